#pragma once
// The pagination of the graph window kept between its paints. Every paint must clear and plot the
// entries of the page it shows, but which entries those are changes only with the book, the graph type,
// the page or the rows a page holds: a paint after such a change lays out the whole book, the others
// clear and plot only the entries of the page, leaving every entry as the whole layout would.
#include <cstddef>
#include <vector>

class CGraphREF;
class CLog;
class CTavimorDoc;

class GraphPageLayout {
 public:
  /// The next Layout lays out the whole book (after any change of the document).
  void Invalidate() { m_bValid = false; }
  /// Clears and lays out what the page shown needs (LayoutGraphPage's result for every entry) and
  /// returns the page count.
  int Layout(CTavimorDoc& doc);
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
    friend bool operator==(const Key&, const Key&) = default;
  };
  static Key KeyOf(const CTavimorDoc& doc);
  int LayoutAll(CTavimorDoc& doc);
  /// Another page of the same pagination: the old page's entries reset as entries off the page, the new
  /// page's cleared; false when the page lies outside the pages (the whole layout corrects it).
  bool TurnPage(CTavimorDoc& doc);
  void PlotPage(CTavimorDoc& doc);

  bool m_bValid = false;
  Key m_key;
  std::vector<std::size_t> m_entries;
  std::vector<std::size_t> m_shown;  ///< every entry of the graph type, oldest first
  // The layout counters of the settings as the whole layout left them.
  int m_nProtCountInPage = 0;
  int m_nLogCount = 0;
  int m_nPageLayout = 0;
};
