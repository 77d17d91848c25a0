#pragma once
// The pagination of the graph window kept between its paints. Every paint must find the entries of the
// page it shows cleared and plotted, but which entries those are changes only with the book, the graph
// type, its zoom and options, the page or the rows a page holds, all in the layout's key (the book by its
// revision): a paint after such a change lays out the whole book, the others
// clear and plot only the entries of the page, leaving every entry as the whole layout would; a paint that
// finds the page plotted by this layout, with nothing marked or laid out since (a hover's repaint), draws
// the plots as they are.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class CGraphREF;
class CLog;
class CProt;
class CTavimorDoc;

class GraphPageLayout {
 public:
  /// Clears and lays out what the page shown needs (LayoutGraphPage's result for every entry) and
  /// returns the page count. pLabelShown: the label the paint's hover highlighted last, which the paint
  /// wipes through its pointer, so it is not given back.
  int Layout(CTavimorDoc& doc, const CProt* pLabelShown = nullptr);
  /// Positions in the log list of the entries on the page, oldest first, as of the last Layout.
  const std::vector<std::size_t>& Entries() const { return m_entries; }
  /// Entries() while they still name the page shown (no change since the last Layout), else null.
  const std::vector<std::size_t>* CurrentEntries(const CTavimorDoc& doc) const {
    return m_bValid && KeyOf(doc) == m_key ? &m_entries : nullptr;
  }

 private:
  struct Key {
    int nGraphType = -1;
    int nPage = 0;
    int nRowsPerPage = 0;
    std::size_t nEntries = 0;
    const CGraphREF* pGraphREF = nullptr;
    int nZoomH = 0;
    int nZoomV = 0;
    unsigned long long nOptionsSerial = 0;
    unsigned long long nRevision = 0;  ///< the book's: an entry edited, added or deleted moves it
    friend bool operator==(const Key&, const Key&) = default;
  };
  static Key KeyOf(const CTavimorDoc& doc);
  int LayoutAll(CTavimorDoc& doc);
  /// Another page of the same pagination: the old page's entries reset as entries off the page, the new
  /// page's cleared; false when the page lies outside the pages (the whole layout corrects it).
  bool TurnPage(CTavimorDoc& doc, const CProt* pLabelShown);
  void PlotPage(CTavimorDoc& doc);
  /// Gives back the plot objects of the entries left by earlier layouts that no paint has used since
  /// (a turn leaves them reset, and nothing else would come back to them), so that paging through the
  /// book holds the plot objects of a few pages only.
  void ReleaseLeft(CTavimorDoc& doc, const CProt* pLabelShown, std::span<const std::size_t> turnedTo);

  bool m_bValid = false;
  Key m_key;
  std::vector<std::size_t> m_entries;
  std::vector<std::size_t> m_shown;  ///< every entry of the graph type, oldest first
  std::vector<std::size_t> m_held;   ///< entries off the page that may still hold plot objects
  /// The book's revision and layout serial when PlotPage last plotted the page (none before the first):
  /// the page is plotted again once either has moved.
  struct Plotted {
    unsigned long long nRevision = 0;
    unsigned long long nSerial = 0;
    friend bool operator==(const Plotted&, const Plotted&) = default;
  };
  static Plotted PlottedNow(const CTavimorDoc& doc);
  std::optional<Plotted> m_plotted;
  // The layout counters of the settings as the whole layout left them.
  int m_nProtCountInPage = 0;
  int m_nLogCount = 0;
  int m_nPageLayout = 0;
};
