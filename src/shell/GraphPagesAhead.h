#pragma once
// The graph window's pages drawn ahead: while the user reads a page, the pages next to it are drawn in
// idle time and kept, with the page left by a turn, so that a turn to one of them shows it at once.
// What a page shows depends on the book, the graph and its options, which every change repaints (the
// window then forgets every kept page), and on the axis highlight, kept with each page; a page is drawn
// ahead without an entry under the pointer (a turn forgets those), so the pointer crossing entries
// keeps the pages drawn ahead.
#include <optional>
#include <utility>
#include <vector>

#include "document/GraphWindowPage.h"
#include "platform/DateTime.h"

class GraphPageLayout;
class Painter;

template <class Page>
class GraphPagesAhead {
 public:
  void Clear() { m_kept.clear(); }
  /// Keeps page nPage as drawn with the pointer's highlights `hover`, in place of any kept before.
  void Keep(int nPage, const GraphHoverState& hover, Page page) {
    for (Kept& k : m_kept)
      if (k.nPage == nPage) {
        k = Kept{nPage, hover, std::move(page)};
        return;
      }
    m_kept.push_back(Kept{nPage, hover, std::move(page)});
  }
  /// Takes out the page kept as nPage when it was drawn with the same highlights; else nothing.
  std::optional<Page> Take(int nPage, const GraphHoverState& hover) {
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
      if (it->nPage == nPage) {
        std::optional<Page> page;
        if (it->hover == hover) page = std::move(it->page);
        m_kept.erase(it);
        return page;
      }
    return std::nullopt;
  }
  /// Forgets every kept page for which stale(page) holds.
  template <class Stale>
  void ForgetIf(Stale stale) {
    std::erase_if(m_kept, [&stale](const Kept& k) { return stale(k.page); });
  }
  /// Forgets every kept page but the two next to nShown.
  void KeepNeighboursOf(int nShown) {
    std::erase_if(m_kept, [nShown](const Kept& k) { return k.nPage != nShown - 1 && k.nPage != nShown + 1; });
  }
  /// The page to draw ahead of nShown (of nPages): the next one, then the one before, unless kept with
  /// these highlights; 0 when both are.
  int Wanted(int nShown, int nPages, const GraphHoverState& hover) const {
    for (int n : {nShown + 1, nShown - 1})
      if (n >= 1 && n <= nPages && !Holds(n, hover)) return n;
    return 0;
  }
  /// Whether page nPage is kept, under any highlights.
  bool Holds(int nPage) const {
    for (const Kept& k : m_kept)
      if (k.nPage == nPage) return true;
    return false;
  }
  bool Holds(int nPage, const GraphHoverState& hover) const {
    for (const Kept& k : m_kept)
      if (k.nPage == nPage && k.hover == hover) return true;
    return false;
  }

 private:
  struct Kept {
    int nPage;
    GraphHoverState hover;
    Page page;
  };
  std::vector<Kept> m_kept;
};

/// Draws page nPage of the graph type shown on `dc` as the window would show it if it were the page
/// shown, then lays the page shown out and measures it again through `dc` (drawing nothing), so that the
/// entries, their plots and `hover` are left as the page shown's own paint left them. False, with nothing
/// drawn or changed, when the pagination is not the current one or nPage is not another page.
bool PaintGraphPageAhead(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                         GraphPageLayout& layout, int nPage);
/// What the page shown's paint leaves for the pointer (its layout, its entries' labels and plots, the
/// hover), measured through `dc` without drawing: a page shown from its kept pixels needs no more.
void MeasureGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                      GraphPageLayout& layout);
