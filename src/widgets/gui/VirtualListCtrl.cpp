#include "widgets/gui/VirtualListCtrl.h"

#include <algorithm>

#include "widgets/FrameTricks.h"
#include "widgets/ListRowGeometry.h"
#include "widgets/gui/KeptHeaderRenderer.h"
#include "widgets/gui/ListColumnWidth.h"
#include "widgets/gui/ListRowPainter.h"
#include "widgets/gui/gtk/GtkWindowParts.h"
#include "widgets/gui/gtk/WxPrivateParts.h"

// wx's list lays out and draws the text of every column of a row it paints, on screen or not (the clip
// hides them but pango still measures and shapes them), and sets and removes a clip for every column of
// every row: a wide list paid for 30 or 40 columns where ten show. The list paints its rows itself, as wx
// would, for the columns the paint reaches only, each cell's text from one layout kept for it
// (ListRowPainter), on the wx and GTK that paint was proven on; elsewhere it leaves them to wx. This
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
      m_image(std::move(image)),
      m_bOwnPaint(ListRowPainter::ProvenHere() && !FrameTrickOff(FrameTrick::ListRowPaint)) {
  // The headers' cells, drawn through GTK's style machinery with every paint, are laid from kept pictures.
  KeptHeaderRenderer::Install();
  m_rows = wx_private::ListRowsWindow(*this);
  m_header = wx_private::ListHeaderWindow(*this);
  if (m_rows) {
    m_painter = std::make_unique<ListRowPainter>(*this, *m_rows, m_text, m_image);
    m_paintScope = new PaintScope(*this);
    m_rows->PushEventHandler(m_paintScope);
    // Bound before anything else binds it: others' handlers see the paint first and skip it on to here.
    m_rows->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      // A list shown again after it was hidden or moved gets its size while GTK has not yet given it one:
      // its first paint is the first sure sign that it has one.
      if (!m_bLayoutKeptInside) CallAfter([this] { KeepLayoutInside(); });
      if (m_bOwnPaint && m_painter->Fits())
        m_painter->Paint(m_nFirstPainted, m_nLastPainted);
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
  // wx's list asserts on every key while it shows no whole row (a window made very small), and the
  // assertion's dialog stops the program: such a key has no row to move to, and ends here. Tab still
  // moves the focus on.
  Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
    if (GetCountPerPage() > 0 || event.GetKeyCode() == WXK_TAB) event.Skip();
  });
  if (m_header)
    m_header->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      m_nHeaderX = ScrollX();
      event.Skip();
    });
}

void VirtualListCtrl::KeepLayoutInside() {
  if (!m_bLayoutKeptInside && !FrameTrickOff(FrameTrick::ResizesInside))
    m_bLayoutKeptInside = gtk_parts::KeepResizesInside(*this);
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
  // The hit test counts in the rows' own window, below the header.
  const wxWindow* rows = m_rows ? m_rows : this;
  flags = 0;
  const long nRow = HitTest(rows->ScreenToClient(screen), flags);
  // wx's generic list tests for the icon in its size at the top of the row, but draws it at the row's
  // middle: in rows taller than the icon (a large text size) a click on its lower part was a click on the
  // text. The icon as drawn decides, placed where wx's report rows draw it (at the left of the first cell,
  // in the middle of the row), as the list's own row paint draws it too.
  const wxImageList* images = GetImageList(wxIMAGE_LIST_SMALL);
  const int icon = nRow >= 0 && images && GetColumnCount() > 0 ? m_image(nRow) : -1;
  wxRect line;
  if (icon >= 0 && GetItemRect(nRow, line)) {
    int ix = 0, iy = 0;
    images->GetSize(icon, ix, iy);
    const list_row::IconPlace place = list_row::PlaceIcon(line.y, line.height, iy, GetColumnWidth(0));
    const wxRect drawn(line.x + place.x, place.y, std::min(ix, place.clip.width), iy);
    flags &= ~(wxLIST_HITTEST_ONITEMICON | wxLIST_HITTEST_ONITEMLABEL);
    flags |= drawn.Contains(ScreenToClient(screen)) ? wxLIST_HITTEST_ONITEMICON : wxLIST_HITTEST_ONITEMLABEL;
  }
  return nRow;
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
