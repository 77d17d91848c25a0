#pragma once
// The graph window's kept pages behind one object: the page shown (a paint with nothing changed is a
// copy), the pages next to it drawn ahead of a turn, and a stock of the pixels of pages no longer kept,
// which the next page of that size and scale takes (a new bitmap's memory is faulted in and zeroed by
// the system, which cost as much as drawing the page). All within one budget of bytes that is the same
// at every desktop scale and that the pages of every graph window share (GraphPageBudget): a window
// that needs room takes it from the stock and the pages drawn ahead of the others.
//
// Page holds one page's pixels and which of them are stale (the window's bitmap; a plain record in tests):
//   static Page Made(CSize size, double scale)  new pixels: size window pixels of scale device pixels each
//   CSize Size() const; double Scale() const    what it was made with
//   void MarkAllStale()                         nothing of it is worth showing any more
// Pages are moved, never copied: the pixels of each belong to one page.
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Types.h"
#include "shell/GraphPageBudget.h"
#include "shell/GraphPageKey.h"

template <class Page>
class GraphPageCache : private GraphPageBudget::Member {
 public:
  /// The bytes of pixels kept at most, by every window together.
  static constexpr long long kBudgetBytes = GraphPageBudget::kProcessBytes;
  /// Pixels of pages gone, kept for the next pages: a turn and a page drawn ahead take one each.
  static constexpr std::size_t kMaxStock = 2;

  /// A window's pages, within the budget of every window's.
  explicit GraphPageCache(GraphPageBudget& budget = GraphPageBudget::Process()) : m_budget(budget) {
    m_budget.Join(*this);
  }
  /// Pages alone within a budget of their own.
  explicit GraphPageCache(long long nBudgetBytes)
      : m_own(std::make_unique<GraphPageBudget>(nBudgetBytes)), m_budget(*m_own) {
    m_budget.Join(*this);
  }
  GraphPageCache(const GraphPageCache&) = delete;
  GraphPageCache& operator=(const GraphPageCache&) = delete;
  ~GraphPageCache() { m_budget.Leave(*this); }

  /// The bytes of a page of `size` window pixels at `scale` device pixels a window pixel.
  static long long Bytes(CSize size, double scale) {
    const auto device = [scale](int n) { return static_cast<long long>(std::ceil(n * scale)); };
    return device(size.cx) * device(size.cy) * 4;
  }
  /// Whether a page that big is kept, shown or drawn ahead: so long as the page shown, the two drawn
  /// ahead and one in the stock fit the budget. A bigger page is drawn straight onto the window.
  bool Keeps(CSize size, double scale) const {
    return size.cx > 0 && size.cy > 0 && Bytes(size, scale) * 4 <= m_budget.Bytes();
  }

  /// The page shown kept for `key` at that size and scale, to draw its stale parts into and copy: the
  /// one kept when it has that size and scale, else pixels from the stock or new ones. A kept page drawn
  /// from anything but `key` is stale as a whole; one that differs only by its axis highlight has the
  /// parts that show the highlight marked stale by markAxisParts(page). Null, with nothing kept, for a
  /// page too big to keep.
  template <class MarkAxisParts>
  Page* Show(const GraphPageKey& key, CSize size, double scale, MarkAxisParts markAxisParts) {
    if (!Keeps(size, scale)) {
      DropShown();
      return nullptr;
    }
    if (m_shown && Fits(m_shown->page, size, scale)) {
      if (!m_shown->key.SameDrawing(key))
        m_shown->page.MarkAllStale();
      else if (m_shown->key.pAxis != key.pAxis)
        markAxisParts(m_shown->page);
      m_shown->key = key;
    } else {
      DropShown();
      m_shown.emplace(Shown{key, Take(size, scale)});
    }
    return &m_shown->page;
  }
  /// As above, for pages that show no axis highlight apart (every part stale when the axis differs).
  Page* Show(const GraphPageKey& key, CSize size, double scale) {
    return Show(key, size, scale, [](Page& page) { page.MarkAllStale(); });
  }
  /// Tells whether the window shows its page on the screen now; a window that does not gives its page
  /// shown up to another window's need of room. Without it the page shown is held as on the screen.
  void ShownOnScreenBy(std::function<bool()> onScreen) { m_onScreen = std::move(onScreen); }
  /// The page shown as kept, or null.
  Page* ShownPage() { return m_shown ? &m_shown->page : nullptr; }
  /// What the page shown was last shown for, or null.
  const GraphPageKey* ShownKey() const { return m_shown ? &m_shown->key : nullptr; }

  /// A change of what every page shows: the pages drawn ahead go, the page shown is stale as a whole.
  void ForgetAll() {
    ForgetAheadIf([](const Ahead&) { return true; });
    if (m_shown) m_shown->page.MarkAllStale();
  }

  /// A turn from page nFrom to nTo, shown for `key` at that size and scale. The page shown is kept for a
  /// turn back when `bKeepLeft` (it shows no entry under the pointer, as pages drawn ahead do). The page
  /// nTo, when kept for `key` at that size and scale, becomes the page shown and is returned; else null,
  /// and the next paint draws it. Only the pages next to nTo stay kept.
  Page* Turn(int nFrom, bool bKeepLeft, int nTo, const GraphPageKey& key, CSize size, double scale) {
    std::optional<Shown> left = std::exchange(m_shown, std::nullopt);
    if (left && bKeepLeft && Fits(left->page, size, scale)) {
      Keep(nFrom, left->key, std::move(left->page));
    } else if (left) {
      Give(std::move(left->page));
    }
    std::optional<Page> kept = TakeKept(nTo, key);
    ForgetAheadIf([nTo](const Ahead& ahead) { return ahead.nPage != nTo - 1 && ahead.nPage != nTo + 1; });
    if (!kept) return nullptr;
    if (!Fits(*kept, size, scale)) {
      Give(std::move(*kept));
      return nullptr;
    }
    m_shown.emplace(Shown{key, std::move(*kept)});
    return &m_shown->page;
  }

  /// The page to draw ahead of nShown (of nPages) for `key` at that size and scale: the next one, then
  /// the one before, unless kept; 0 when both are, or when a page that big is not kept.
  int Wanted(int nShown, int nPages, const GraphPageKey& key, CSize size, double scale) const {
    for (int n : {nShown + 1, nShown - 1})
      if (Wants(n, nPages, key, size, scale)) return n;
    return 0;
  }
  /// Whether page n (of nPages) is worth drawing ahead for `key` at that size and scale: a page of the
  /// book, not kept for `key`, of a size that is kept.
  bool Wants(int n, int nPages, const GraphPageKey& key, CSize size, double scale) const {
    return Keeps(size, scale) && n >= 1 && n <= nPages && !Holds(n, key);
  }
  /// Pixels for a page of that size and scale, all stale: the stock's when it has that size and scale,
  /// else new ones, for which the stock makes room within the budget, then the other windows' pages.
  Page Take(CSize size, double scale) {
    for (auto it = m_stock.begin(); it != m_stock.end(); ++it)
      if (Fits(*it, size, scale)) {
        Page page = std::move(*it);
        m_stock.erase(it);
        page.MarkAllStale();
        return page;
      }
    const long long bytes = Bytes(size, scale);
    while (!m_stock.empty() && m_budget.Held() + bytes > m_budget.Bytes()) m_stock.erase(m_stock.begin());
    m_budget.MakeRoom(bytes, *this);
    return Page::Made(size, scale);
  }
  /// Keeps `page` as page nPage drawn for `key`, in place of any kept as nPage before.
  void Keep(int nPage, const GraphPageKey& key, Page page) {
    for (Ahead& ahead : m_ahead)
      if (ahead.nPage == nPage) {
        Give(std::exchange(ahead.page, std::move(page)));
        ahead.key = key;
        return;
      }
    m_ahead.push_back(Ahead{nPage, key, std::move(page)});
  }
  /// Puts the pixels of a page no longer wanted into the stock, which keeps the newest within the budget.
  void Give(Page page) {
    m_stock.push_back(std::move(page));
    while (!m_stock.empty() && (m_stock.size() > kMaxStock || m_budget.Held() > m_budget.Bytes()))
      m_stock.erase(m_stock.begin());
  }
  /// The user reads a page whose neighbours are all drawn ahead: the stock's pixels go back to the system,
  /// so that paging through a book and back ends where it began. The next turn leaves a page behind whose
  /// pixels the page then drawn ahead takes (new ones only at an end of the book, drawn while idle).
  void Rested() { m_stock.clear(); }
  /// Forgets the pages drawn ahead from anything but `key` (the axis highlight aside): a change no
  /// repaint announced, such as a new day.
  void ForgetStale(const GraphPageKey& key) {
    ForgetAheadIf([&key](const Ahead& ahead) { return !ahead.key.SameDrawing(key); });
  }

  /// Whether page nPage is kept for a turn to it, for any key, or for `key`.
  bool Holds(int nPage) const {
    for (const Ahead& ahead : m_ahead)
      if (ahead.nPage == nPage) return true;
    return false;
  }
  bool Holds(int nPage, const GraphPageKey& key) const {
    for (const Ahead& ahead : m_ahead)
      if (ahead.nPage == nPage && ahead.key == key) return true;
    return false;
  }
  /// The bytes of every page held: shown, ahead and in the stock.
  long long BytesHeld() const override {
    long long bytes = m_shown ? BytesOf(m_shown->page) : 0;
    for (const Ahead& ahead : m_ahead) bytes += BytesOf(ahead.page);
    for (const Page& page : m_stock) bytes += BytesOf(page);
    return bytes;
  }
  std::size_t StockCount() const { return m_stock.size(); }

 private:
  struct Shown {
    GraphPageKey key;
    Page page;
  };
  struct Ahead {
    int nPage;
    GraphPageKey key;
    Page page;
  };

  /// Another window needs room: the oldest pixels of the stock go, else a page drawn ahead, else the page
  /// shown of a window not on the screen (its next paint draws it anew).
  bool GiveUpOne() override {
    if (!m_stock.empty()) {
      m_stock.erase(m_stock.begin());
      return true;
    }
    if (!m_ahead.empty()) {
      m_ahead.erase(m_ahead.begin());
      return true;
    }
    if (!m_shown || !m_onScreen || m_onScreen()) return false;
    m_shown.reset();
    return true;
  }

  static bool Fits(const Page& page, CSize size, double scale) {
    return page.Size() == size && page.Scale() == scale;
  }
  static long long BytesOf(const Page& page) { return Bytes(page.Size(), page.Scale()); }

  /// Takes out the page kept as nPage when drawn for `key`; one drawn for another key goes to the stock.
  std::optional<Page> TakeKept(int nPage, const GraphPageKey& key) {
    for (auto it = m_ahead.begin(); it != m_ahead.end(); ++it)
      if (it->nPage == nPage) {
        Ahead ahead = std::move(*it);
        m_ahead.erase(it);
        if (ahead.key == key) return std::move(ahead.page);
        Give(std::move(ahead.page));
        return std::nullopt;
      }
    return std::nullopt;
  }
  /// Forgets the pages drawn ahead for which gone(ahead) holds, their pixels into the stock.
  template <class Gone>
  void ForgetAheadIf(Gone gone) {
    std::vector<Ahead> all = std::exchange(m_ahead, {});
    std::vector<Page> given;
    for (Ahead& ahead : all) {
      if (gone(ahead)) {
        given.push_back(std::move(ahead.page));
      } else {
        m_ahead.push_back(std::move(ahead));
      }
    }
    for (Page& page : given) Give(std::move(page));
  }
  void DropShown() {
    if (std::optional<Shown> shown = std::exchange(m_shown, std::nullopt)) Give(std::move(shown->page));
  }

  std::unique_ptr<GraphPageBudget> m_own;
  GraphPageBudget& m_budget;
  std::optional<Shown> m_shown;
  std::function<bool()> m_onScreen;
  std::vector<Ahead> m_ahead;
  /// Oldest first.
  std::vector<Page> m_stock;
};
