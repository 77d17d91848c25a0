#include "widgets/gui/ListRowPainter.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/LoadedRelease.h"
#include "widgets/ListRowGeometry.h"
#include "widgets/gui/gtk/GtkVersion.h"
#include "widgets/gui/gtk/KeptTextLayouts.h"
#include "widgets/gui/gtk/PaintClip.h"

namespace {

constexpr list_row::Version kBuiltWx{wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER};
// wx's shared libraries name their symbol versions by release ("WXU_3.2.2").
constexpr char kWxVersionPrefix[] = "WXU_";

list_row::Align AlignOf(int format) {
  if (format == wxLIST_FORMAT_RIGHT) return list_row::Align::right;
  if (format == wxLIST_FORMAT_CENTRE) return list_row::Align::centre;
  return list_row::Align::left;
}

wxRect RectOf(const list_row::Box& box) { return wxRect(box.x, box.y, box.width, box.height); }

}  // namespace

ListRowPainter::ListRowPainter(wxListCtrl& list, wxWindow& rows, TextOf text, ImageOf image)
    : m_list(list), m_rows(rows), m_text(std::move(text)), m_image(std::move(image)) {}

bool ListRowPainter::ProvenOn(const list_row::Version& wxRunning, const list_row::Version& gtkRunning) {
  return list_row::OwnRowPaintProven(kBuiltWx, wxRunning, gtkRunning);
}

bool ListRowPainter::ProvenHere() {
  static const bool bProven = [] {
    // The running wx as its libraries name their releases: wx's own version report fills its platform
    // information, which runs uname and lsb_release, some 0.3 s before the first window shows. A release
    // that added no symbol reads as the one before it (3.2.2 for a later 3.2.x without new symbols): the
    // gate takes the reading as the least release and opens only where it equals the build's own.
    const std::optional<platform::Release> wx = platform::NewestLoadedRelease(kWxVersionPrefix);
    if (!wx) return false;
    const gtk_parts::GtkVersion gtk = gtk_parts::RunningGtkVersion();
    return ProvenOn({wx->nMajor, wx->nMinor, wx->nMicro}, {gtk.nMajor, gtk.nMinor, gtk.nMicro});
  }();
  return bProven;
}

bool ListRowPainter::Fits() const { return !m_list.GetAlternateRowColour().IsOk(); }

std::vector<int> ListRowPainter::ColumnWidths() const {
  std::vector<int> widths(static_cast<std::size_t>(std::max(m_list.GetColumnCount(), 0)));
  for (std::size_t col = 0; col < widths.size(); ++col)
    widths[col] = m_list.GetColumnWidth(static_cast<int>(col));
  return widths;
}

int ListRowPainter::RowHeight() const {
  wxRect rect;
  if (m_list.GetItemCount() > 0 && m_list.GetItemRect(0, rect)) return rect.height;
  return 0;
}

void ListRowPainter::Paint(long nFirstColumn, long nLastColumn) {
  std::vector<long> rows;
  const long nCurrent = PaintRowBackgrounds(rows);
  if (nCurrent < 0) return;
  DrawCellTexts(gtk_parts::PaintContext(m_rows), rows, nFirstColumn, nLastColumn);
  // The current row's focus frame goes over its texts, as wx draws it.
  wxPaintDC dc(&m_rows);
  m_list.PrepareDC(dc);
  const int nHeight = RowHeight();
  const std::vector<int> widths = ColumnWidths();
  wxRendererNative::Get().DrawFocusRect(
      &m_rows, dc,
      wxRect(0, static_cast<int>(nCurrent) * nHeight, std::accumulate(widths.begin(), widths.end(), 0),
             nHeight),
      m_list.GetItemState(nCurrent, wxLIST_STATE_SELECTED) ? int{wxCONTROL_SELECTED} : 0);
}

long ListRowPainter::PaintRowBackgrounds(std::vector<long>& rows) {
  wxPaintDC dc(&m_rows);
  const long nCount = m_list.GetItemCount();
  if (nCount <= 0) return -1;       // an empty list shows its background only
  const int nHeight = RowHeight();  // also lays the rows out if a change left them to be
  if (nHeight <= 0) return -1;
  // wx makes the first row current once it has laid new rows out.
  long current = m_list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
  if (current < 0) {
    m_list.SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    current = 0;
  }
  m_list.PrepareDC(dc);
  const std::vector<int> widths = ColumnWidths();
  const int nWidth = std::accumulate(widths.begin(), widths.end(), 0);
  const long nFrom = std::min(static_cast<long>(m_list.GetTopItem()), nCount - 1);
  const long nTo = std::min(nFrom + m_list.GetCountPerPage(), nCount - 1);
  const wxPoint origin(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
  wxImageList* images = m_list.GetImageList(wxIMAGE_LIST_SMALL);
  const bool bFocus = m_list.HasFocus();
  // Each row the paint reaches: the selection's background, the icon in the first column.
  for (long row = nFrom; row <= nTo; ++row) {
    const wxRect line(0, static_cast<int>(row) * nHeight, nWidth, nHeight);
    if (!m_rows.IsExposed(line.x + origin.x, line.y + origin.y, line.width, line.height)) continue;
    rows.push_back(row);
    if (m_list.GetItemState(row, wxLIST_STATE_SELECTED)) {
      int flags = wxCONTROL_SELECTED;
      if (bFocus) flags |= wxCONTROL_FOCUSED;
      if (row == current) flags |= wxCONTROL_CURRENT;
      wxRendererNative::Get().DrawItemSelectionRect(&m_rows, dc, line, flags);
    }
    const int icon = m_image(row);
    if (icon >= 0 && images && !widths.empty()) {
      int ix = 0, iy = 0;
      images->GetSize(icon, ix, iy);
      const list_row::IconPlace place = list_row::PlaceIcon(line.y, nHeight, iy, widths[0]);
      wxDCClipper clip(dc, RectOf(place.clip));
      images->Draw(icon, dc, place.x, place.y, wxIMAGELIST_DRAW_TRANSPARENT);
    }
  }
  // The rules: under every row shown but the first (and under the last row of all), and at the right of
  // every column.
  const int nLeft = -m_list.CalcScrolledPosition(wxPoint(0, 0)).x, nRight = nLeft + m_rows.GetClientSize().x;
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_SOLID));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  for (long i = std::max(nFrom, 1L); i <= nTo + (nTo == nCount - 1 ? 1 : 0); ++i)
    dc.DrawLine(nLeft, static_cast<int>(i) * nHeight, nRight, static_cast<int>(i) * nHeight);
  for (const int xRule : list_row::ColumnRules(widths))
    dc.DrawLine(xRule, static_cast<int>(nFrom) * nHeight - 1, xRule, static_cast<int>(nTo + 1) * nHeight);
  return current;
}

void ListRowPainter::DrawCellTexts(void* cr, const std::vector<long>& rows, long nFirstColumn,
                                   long nLastColumn) {
  if (!cr || rows.empty() || nLastColumn < nFirstColumn) return;
  const int nHeight = RowHeight();
  if (nHeight <= 0) return;

  int nViewY = 0;
  m_list.GetViewStart(nullptr, &nViewY);
  int nScrollX = 0, nUnitX = 0, nUnitY = 0;
  m_list.GetViewStart(&nScrollX, nullptr);
  m_list.GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
  nScrollX *= nUnitX;
  const wxFont font = m_list.GetFont();
  // One store for every list: the texts of a few pages of rows.
  static auto* const store = new KeptTextLayouts(2000);
  const std::string key = KeptTextLayouts::FontKey(font);
  auto layoutOf = [&](std::string_view text) { return store->LayoutOf(cr, key, font, text); };
  // The layout of the text last measured: the one drawn where the text fits.
  std::string_view measured;
  void* measuredLayout = nullptr;
  const list_row::Measure measure = [&](std::string_view text) {
    void* layout = layoutOf(text);
    measured = text;
    measuredLayout = layout;
    const wxSize size = KeptTextLayouts::Size(layout);
    return list_row::Extent{size.x, size.y};
  };
  const wxColour normal = m_list.GetForegroundColour();
  const wxColour selected = wxSystemSettings::GetColour(
      m_list.HasFocus() ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT);
  const std::vector<list_row::Span> spans = list_row::CellSpans(
      ColumnWidths(), static_cast<int>(nFirstColumn), static_cast<int>(nLastColumn), nScrollX);
  std::vector<list_row::Align> aligns;
  for (std::size_t n = 0; n < spans.size(); ++n) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_FORMAT);
    m_list.GetColumn(static_cast<int>(nFirstColumn + static_cast<long>(n)), item);
    aligns.push_back(AlignOf(item.GetAlign()));
  }
  const wxImageList* images = m_list.GetImageList(wxIMAGE_LIST_SMALL);
  const int nRowsY = -nViewY * nHeight;

  for (const long row : rows) {
    const int nRowTop = nRowsY + static_cast<int>(row) * nHeight;
    const wxColour& colour = m_list.GetItemState(row, wxLIST_STATE_SELECTED) ? selected : normal;
    for (std::size_t n = 0; n < spans.size(); ++n) {
      const long col = nFirstColumn + static_cast<long>(n);
      std::string text = m_text(row, col);
      std::replace(text.begin(), text.end(), '\n', ' ');
      int nIconWidth = -1;
      if (const int icon = col == 0 ? m_image(row) : -1; icon >= 0) {
        int ix = 0, iy = 0;
        if (images) images->GetSize(icon, ix, iy);
        nIconWidth = ix;
      }
      const list_row::Box cell{spans[n].x, nRowTop, spans[n].width, nHeight};
      const list_row::CellText placed = list_row::PlaceCellText(cell, nIconWidth, text, aligns[n], measure);
      if (!placed.bDrawn) continue;
      gtk_parts::PaintClip clip(cr, RectOf(placed.clip));
      const std::string_view shown = std::string_view(text).substr(0, placed.nShown);
      KeptTextLayouts::Show(cr, shown == measured ? measuredLayout : layoutOf(shown), colour, placed.x,
                            placed.y);
      if (placed.nDots > 0)
        KeptTextLayouts::Show(cr, layoutOf(std::string_view("...", placed.nDots)), colour, placed.nDotsX,
                              placed.y);
    }
  }
}
