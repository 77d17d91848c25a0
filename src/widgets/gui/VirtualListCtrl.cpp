#include "widgets/gui/VirtualListCtrl.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

#include "widgets/gui/ListColumnWidth.h"
#include "widgets/gui/gtk/CairoClip.h"
#include "widgets/gui/gtk/GtkWindowParts.h"
#include "widgets/gui/gtk/KeptTextLayouts.h"

namespace {

// Where wx's report rows place things: a row's cells start 2 pixels in (on GTK), and a cell's icon and
// text are clipped to its column less 8 pixels.
constexpr int kRowLeft = 2;
constexpr int kCellMargin = 8;

}  // namespace

// wx's list lays out and draws the text of every column of a row it paints, on screen or not (the clip
// hides them but pango still measures and shapes them), and sets and removes a clip for every column of
// every row: a wide list paid for 30 or 40 columns where ten show. The list paints its rows itself, as wx
// would, for the columns the paint reaches only, each cell's text from one layout kept for it. This
// handler, pushed on the rows' window, tells the list which columns a paint reaches; where the list
// leaves its rows to wx, the columns off the paint read as empty while wx paints them.
class VirtualListCtrl::PaintScope : public wxEvtHandler {
 public:
  explicit PaintScope(VirtualListCtrl& list) : m_list(list) {}

  bool ProcessEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_PAINT) return wxEvtHandler::ProcessEvent(event);
    m_list.BeginPaint(m_list.m_rows->GetUpdateRegion().GetBox());
    const bool bDone = wxEvtHandler::ProcessEvent(event);
    m_list.EndPaint();
    return bDone;
  }

 private:
  VirtualListCtrl& m_list;
};

VirtualListCtrl::VirtualListCtrl(wxWindow* parent, wxWindowID id, TextOf text, ImageOf image)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN),
      m_text(std::move(text)),
      m_image(std::move(image)) {
  // The rows' window is the list's own child that it keeps as its main window (the other is the header).
  for (wxWindow* child : GetChildren()) {
    if (static_cast<const void*>(child) == static_cast<const void*>(m_mainWin)) m_rows = child;
    if (static_cast<const void*>(child) == static_cast<const void*>(m_headerWin)) m_header = child;
  }
  if (m_rows) {
    m_paintScope = new PaintScope(*this);
    m_rows->PushEventHandler(m_paintScope);
    // Bound before anything else binds it: others' handlers see the paint first and skip it on to here.
    m_rows->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      // A list shown again after it was hidden or moved gets its size while GTK has not yet given it one:
      // its first paint is the first sure sign that it has one.
      if (!m_bLayoutKeptInside) CallAfter([this] { KeepLayoutInside(); });
      if (m_bOwnPaint)
        PaintRows();
      else
        event.Skip();  // wx's own paint
    });
  }
  // A scroll bar asks for a new layout when its thumb moves; GTK passed that up to the top-level
  // window, which laid out and redrew the whole document window each time End or Home reached an end of
  // the list. Queued here, the new layout stays inside the list -- once the list
  // has a size it can be laid out in: before that, it would lay its scroll bars out at GTK's 1 x 1.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    KeepLayoutInside();
  });
  if (m_header)
    m_header->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      m_nHeaderX = ScrollX();
      event.Skip();
    });
}

void VirtualListCtrl::KeepLayoutInside() {
  if (!m_bLayoutKeptInside) m_bLayoutKeptInside = gtk_parts::KeepResizesInside(*this);
}

bool VirtualListCtrl::Reparent(wxWindowBase* newParent) {
  // A list moved while it queues its own re-layouts is left wanting one that never comes: GTK then runs
  // its frame clock, 60 wake-ups a second, for as long as the program runs (GTK 3.24.38, wx 3.2.2). It
  // passes them up again until its next size in the new parent.
  if (m_bLayoutKeptInside) {
    gtk_parts::PassResizesUp(*this);
    m_bLayoutKeptInside = false;
  }
  return wxListCtrl::Reparent(newParent);
}

VirtualListCtrl::~VirtualListCtrl() {
  if (m_rows) m_rows->PopEventHandler(true);  // wx wants pushed handlers gone before the window goes
}

void VirtualListCtrl::BeginPaint(const wxRect& update) {
  // Scrolling by the list's own Scroll, or any way that sends the list no scroll event, moves the rows
  // and leaves the header where it was: the header follows the rows whenever they are drawn elsewhere.
  if (m_header && m_header->IsShown() && ScrollX() != m_nHeaderX) m_header->Refresh();
  m_bPainting = true;
  m_nFirstPainted = 0;
  m_nLastPainted = -1;
  if (update.IsEmpty()) {  // no region to go by: every column
    m_nLastPainted = GetColumnCount() - 1;
    return;
  }
  // A little slack on each side covers the list's own offsets of the first column and its margins.
  const int nSlack = 16;
  const int nLeft = update.GetLeft() + ScrollX() - nSlack;
  const int nRight = update.GetRight() + 1 + ScrollX() + nSlack;
  int x = 0;
  for (int col = 0, n = GetColumnCount(); col < n && x < nRight; ++col) {
    const int nEnd = x + GetColumnWidth(col);
    if (nEnd <= nLeft) m_nFirstPainted = col + 1;
    m_nLastPainted = col;
    x = nEnd;
  }
}

void VirtualListCtrl::EndPaint() { m_bPainting = false; }

int VirtualListCtrl::RowsWidth() const {
  int nWidth = 0;
  for (int col = 0, n = GetColumnCount(); col < n; ++col) nWidth += GetColumnWidth(col);
  return nWidth;
}

void VirtualListCtrl::PaintRows() {
  std::vector<long> rows;
  const long nCurrent = PaintRowBackgrounds(rows);
  if (nCurrent < 0) return;
  DrawCellTexts(m_rows->GTKPaintContext(), rows);
  // The current row's focus frame goes over its texts, as wx draws it.
  wxPaintDC dc(m_rows);
  PrepareDC(dc);
  const int nHeight = RowHeight();
  wxRendererNative::Get().DrawFocusRect(
      m_rows, dc, wxRect(0, static_cast<int>(nCurrent) * nHeight, RowsWidth(), nHeight),
      GetItemState(nCurrent, wxLIST_STATE_SELECTED) ? int{wxCONTROL_SELECTED} : 0);
}

long VirtualListCtrl::PaintRowBackgrounds(std::vector<long>& rows) {
  wxPaintDC dc(m_rows);
  const long nCount = GetItemCount();
  if (nCount <= 0) return -1;       // an empty list shows its background only
  const int nHeight = RowHeight();  // also lays the rows out if a change left them to be
  if (nHeight <= 0) return -1;
  // wx makes the first row current once it has laid new rows out.
  long current = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
  if (current < 0) {
    SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    current = 0;
  }
  PrepareDC(dc);
  const int nWidth = RowsWidth();
  const long nFrom = std::min(static_cast<long>(GetTopItem()), nCount - 1);
  const long nTo = std::min(nFrom + GetCountPerPage(), nCount - 1);
  const wxPoint origin(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
  wxImageList* images = GetImageList(wxIMAGE_LIST_SMALL);
  const bool bFocus = HasFocus();
  // Each row the paint reaches: the selection's background, the icon in the first column.
  for (long row = nFrom; row <= nTo; ++row) {
    const wxRect line(0, static_cast<int>(row) * nHeight, nWidth, nHeight);
    if (!m_rows->IsExposed(line.x + origin.x, line.y + origin.y, line.width, line.height)) continue;
    rows.push_back(row);
    if (GetItemState(row, wxLIST_STATE_SELECTED)) {
      int flags = wxCONTROL_SELECTED;
      if (bFocus) flags |= wxCONTROL_FOCUSED;
      if (row == current) flags |= wxCONTROL_CURRENT;
      wxRendererNative::Get().DrawItemSelectionRect(m_rows, dc, line, flags);
    }
    const int icon = m_image(row);
    if (icon >= 0 && images && GetColumnCount() > 0) {
      int ix = 0, iy = 0;
      images->GetSize(icon, ix, iy);
      wxDCClipper clip(dc, kRowLeft, line.y, GetColumnWidth(0) - kCellMargin, nHeight);
      images->Draw(icon, dc, kRowLeft, line.y + nHeight / 2 - iy / 2, wxIMAGELIST_DRAW_TRANSPARENT);
    }
  }
  // The rules: under every row shown but the first (and under the last row of all), and at the right of
  // every column, 2 pixels in but for the last.
  const int nLeft = -CalcScrolledPosition(wxPoint(0, 0)).x, nRight = nLeft + m_rows->GetClientSize().x;
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_SOLID));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  for (long i = std::max(nFrom, 1L); i <= nTo + (nTo == nCount - 1 ? 1 : 0); ++i)
    dc.DrawLine(nLeft, static_cast<int>(i) * nHeight, nRight, static_cast<int>(i) * nHeight);
  for (int col = 0, n = GetColumnCount(), x = 0; col < n; ++col) {
    x += GetColumnWidth(col);
    const int xRule = col < n - 1 ? x - 2 : x;
    dc.DrawLine(xRule, static_cast<int>(nFrom) * nHeight - 1, xRule, static_cast<int>(nTo + 1) * nHeight);
  }
  return current;
}

void VirtualListCtrl::DrawCellTexts(void* cr, const std::vector<long>& rows) {
  if (!cr || rows.empty() || m_nLastPainted < m_nFirstPainted) return;
  const int nHeight = RowHeight();
  if (nHeight <= 0) return;

  // The places, colours and font of wx's own report rows: each cell's text is clipped to its column less
  // 8 pixels, starts after the row's icon in the first column, is centred on the row, and is aligned as
  // its column says when it fits, else cut with an ellipsis.
  int nViewY = 0;
  GetViewStart(nullptr, &nViewY);
  const int nLeft = kRowLeft - ScrollX();
  const wxFont font = GetFont();
  // One store for every list: the texts of a few pages of rows.
  static auto* const store = new KeptTextLayouts(2000);
  const std::string key = KeptTextLayouts::FontKey(font);
  auto layoutOf = [&](std::string_view text) { return store->LayoutOf(cr, key, font, text); };
  auto layoutOfWx = [&](const wxString& text) {
    const auto utf8 = text.utf8_str();
    return layoutOf(std::string_view(utf8.data(), utf8.length()));
  };
  const wxColour normal = GetForegroundColour();
  const wxColour selected = wxSystemSettings::GetColour(HasFocus() ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                                   : wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT);
  struct Column {
    int x, width, align;
  };
  std::vector<Column> columns;
  for (int col = 0, x = nLeft; col <= m_nLastPainted; ++col) {
    const int width = GetColumnWidth(col);
    if (col >= m_nFirstPainted) {
      wxListItem item;
      item.SetMask(wxLIST_MASK_FORMAT);
      GetColumn(col, item);
      columns.push_back({x, width - kCellMargin, item.GetAlign()});
    }
    x += width;
  }
  const wxImageList* images = GetImageList(wxIMAGE_LIST_SMALL);
  const int nRowsY = -nViewY * nHeight;

  for (const long row : rows) {
    const int nRowTop = nRowsY + static_cast<int>(row) * nHeight;
    const int yMid = nRowTop + nHeight / 2;
    const wxColour& colour = GetItemState(row, wxLIST_STATE_SELECTED) ? selected : normal;
    for (std::size_t n = 0; n < columns.size(); ++n) {
      const long col = m_nFirstPainted + static_cast<long>(n);
      std::string text = m_text(row, col);
      std::replace(text.begin(), text.end(), '\n', ' ');
      int x = columns[n].x;
      int width = columns[n].width;
      const wxRect cell(x, nRowTop, width, nHeight);
      const int icon = col == 0 ? m_image(row) : -1;
      if (icon >= 0) {
        int ix = 0, iy = 0;
        if (images) images->GetSize(icon, ix, iy);
        x += ix + 5;
        width -= ix + 5;
      }
      if (text.empty() || width <= 0) continue;
      void* layout = layoutOf(text);
      const wxSize extent = KeptTextLayouts::Size(layout);
      const int y = yMid - (extent.y + 1) / 2;
      const wxRect line(x, y, width, extent.y);
      if (cell.Intersect(line).IsEmpty()) continue;
      const gtk_parts::CairoClip clip(cr, cell, line);
      if (extent.x <= width) {
        if (columns[n].align == wxLIST_FORMAT_RIGHT) x += width - extent.x;
        if (columns[n].align == wxLIST_FORMAT_CENTRE) x += (width - extent.x) / 2;
        KeptTextLayouts::Show(cr, layout, colour, x, y);
      } else {
        // As wx cuts it: characters off the end, each measured alone, until the rest and "..." fit; then
        // dots off the ellipsis while even that does not.
        wxString ellipsis = wxS("...");
        int nEllipsis = KeptTextLayouts::Size(layoutOfWx(ellipsis)).x;
        int w = extent.x;
        wxString shown = wxString::FromUTF8(text);
        while (shown.length() > 1) {
          w -= KeptTextLayouts::Size(layoutOfWx(wxString(shown.Last()))).x;
          shown.RemoveLast();
          if (w + nEllipsis <= width) break;
        }
        while (!ellipsis.empty() && w + nEllipsis > width) {
          ellipsis.RemoveLast();
          nEllipsis = ellipsis.empty() ? 0 : KeptTextLayouts::Size(layoutOfWx(ellipsis)).x;
        }
        KeptTextLayouts::Show(cr, layoutOfWx(shown), colour, x, y);
        if (!ellipsis.empty()) KeptTextLayouts::Show(cr, layoutOfWx(ellipsis), colour, x + w, y);
      }
    }
  }
}

void VirtualListCtrl::Fill(const std::vector<ListHeaderColumn>& header, int nRows, wxListColumnFormat align) {
  SetItemCount(0);
  if (GetColumnCount() != static_cast<int>(header.size())) DeleteAllColumns();
  for (std::size_t n = 0; n < header.size(); ++n) {
    const wxString title = wxString::FromUTF8(header[n].strTitle);
    const int col = static_cast<int>(n);
    const int nWidth = ListColumnPixels(*this, col, header[n].strTitle, header[n].nWidth);
    if (col < GetColumnCount()) {
      wxListItem item;
      item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
      item.SetText(title);
      item.SetWidth(nWidth);
      item.SetAlign(align);
      SetColumn(col, item);
    } else {
      InsertColumn(col, title, align, nWidth);
    }
  }
  SetItemCount(nRows);
  Refresh();
}

long VirtualListCtrl::SelectedRow() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

void VirtualListCtrl::SelectOnly(long nRow) {
  for (long r = SelectedRow(); r >= 0; r = GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    SetItemState(r, 0, wxLIST_STATE_SELECTED);
  if (nRow >= 0 && nRow < GetItemCount())
    SetItemState(nRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

long VirtualListCtrl::RowAtScreen(const wxPoint& screen, int& flags) const {
  // The hit test counts in the rows' own window, below the header: the tallest child.
  const wxWindow* rows = this;
  for (const wxWindow* child : GetChildren())
    if (rows == this || child->GetSize().y > rows->GetSize().y) rows = child;
  flags = 0;
  return HitTest(rows->ScreenToClient(screen), flags);
}

int VirtualListCtrl::TopRow() const { return GetItemCount() > 0 ? static_cast<int>(GetTopItem()) : 0; }

int VirtualListCtrl::ScrollX() const {
  int x = 0, y = 0, unitX = 0, unitY = 0;
  GetViewStart(&x, &y);
  GetScrollPixelsPerUnit(&unitX, &unitY);
  return x * unitX;
}

int VirtualListCtrl::RowHeight() const {
  wxRect rect;
  if (GetItemCount() > 0 && GetItemRect(0, rect)) return rect.height;
  return 0;
}

void VirtualListCtrl::ScrollTo(int nRow, int nX) {
  const int h = RowHeight();  // also lays the rows out, so that the scroll range is up to date
  if (h > 0) ScrollList(0, (nRow - TopRow()) * h);
  int unitX = 0, unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  if (unitX > 0) Scroll(nX / unitX, -1);  // the list scrolls only vertically by ScrollList
}

wxString VirtualListCtrl::OnGetItemText(long item, long column) const {
  if (m_bPainting && (column < m_nFirstPainted || column > m_nLastPainted)) return wxString();
  return wxString::FromUTF8(m_text(item, column));
}

int VirtualListCtrl::OnGetItemImage(long item) const { return m_image(item); }
