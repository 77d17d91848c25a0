/*
 * Turns what the user does in the section list into messages for the owner and lets the model
 * decide which buttons may be pressed. Button presses, selection changes, arrow keys, moves and
 * the close request all end in Post, and no handler here changes a section. The owner drives the
 * other direction: it fills m_header and calls UpdateDataToDlg, then passes the sections to
 * FillSections. EnableButtons is run again after each change of rows or selection, because the
 * button states follow from the selected row and the row count.
 */
#include "myweb/gui/CMyWebLogViewDlg.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ToolWindowParts.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebPageSectionData.h"
#include "myweb/gui/MyWebControls.h"
#include "myweb/gui/MyWebIcons.h"
#include "widgets/gui/ListColumnWidth.h"

namespace {

// The numbers are resource names that hold for this dialog alone; the other dialogs use some of
// the same numbers, such as "1322", for different controls.
constexpr const char* kIdHensyu = "1322";
constexpr const char* kIdTuika = "1362";
constexpr const char* kIdLogKind = "1409";
constexpr const char* kIdShita = "1462";
constexpr const char* kIdLogDate = "1474";
constexpr const char* kIdLogGaiyou = "1485";
constexpr const char* kIdLogTitle = "1514";
constexpr const char* kIdSectionList = "1516";
constexpr const char* kIdSakujo = "1532";
constexpr const char* kIdUe = "1535";
constexpr const char* kIdLogOdometer = "1536";

}  // namespace

CMyWebLogViewDlg::CMyWebLogViewDlg(wxWindow* parent, wxEvtHandler* pOwnerView) : m_pOwnerView(pOwnerView) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("200"));
  m_list = XRCCTRL(*this, kIdSectionList, wxListCtrl);
  // AssignImageList makes the list control the owner of the new image list, so nothing here
  // deletes it; SetImageList would leave that to the dialog.
  m_list->AssignImageList(MakeMyWebRowIcons(), wxIMAGE_LIST_SMALL);
  const std::pair<const char*, MyWebLogViewRequest> buttons[] = {{kIdTuika, kMyWebSectionTuika},
                                                                 {kIdHensyu, kMyWebSectionHensyu},
                                                                 {kIdSakujo, kMyWebSectionSakujo},
                                                                 {kIdUe, kMyWebSectionUe},
                                                                 {kIdShita, kMyWebSectionShita}};
  // A structured binding can't be captured by plain name in C++17, so the request is copied into
  // the lambda, which outlives the loop.
  for (const auto& [name, request] : buttons)
    mywebgui::OnButton(*this, name,
                       [this, request = request] { Post(EVT_MYWEBPAGESECTION_COMMAND, 0, request); });
  // Moving the selection from one row to another can raise both events, so the owner may get the
  // click message twice for one click and must cope with the repeat.
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED}) {
    m_list->Bind(type, [this](wxListEvent& event) {
      event.Skip();
      EnableButtons();
      // While a key is being handled the owner hears of it through the key messages, so the
      // selection events it causes are kept back here.
      if (!m_bKeyMoving) Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyClick);
    });
  }
  m_list->Bind(wxEVT_LIST_KEY_DOWN, &CMyWebLogViewDlg::OnListKeyDown, this);
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyMoved);
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // Without Skip the dialog's own size handling, which lays out the sizer, would not run.
    event.Skip();
    Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyMoved);
  });
  // Esc and the close box only tell the owner, which destroys the window.
  BindCloseRequests(*this, [this] { Post(EVT_MYWEBLOGVIEW_CLOSE, 2, 0); });
  GetSizer()->SetSizeHints(this);
  EnableButtons();
}

// The pointer is fetched from the weak reference for each message, because it becomes null once
// the owner is destroyed.
void CMyWebLogViewDlg::Post(const wxEventType& type, int wParam, long lParam) {
  PostToolWindowMessage(m_pOwnerView.get(), type, wParam, lParam);
}

void CMyWebLogViewDlg::OnListKeyDown(wxListEvent& event) {
  event.Skip();
  // The selection moves after this handler; its events are part of this key, not a click.
  m_bKeyMoving = true;
  // CallAfter runs once the current event is done, when the list has moved its selection. The flag
  // is cleared then, and the buttons are set from the new row; the call to EnableButtons below
  // still sees the old one.
  CallAfter([this] {
    m_bKeyMoving = false;
    EnableButtons();
  });
  EnableButtons();
  if (event.GetKeyCode() == WXK_UP) Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyKeyUp);
  if (event.GetKeyCode() == WXK_DOWN) Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyKeyDown);
}

void CMyWebLogViewDlg::UpdateDataToDlg() {
  const std::pair<const char*, const std::string*> fields[] = {{kIdLogKind, &m_header.m_strLogKind},
                                                               {kIdLogDate, &m_header.m_strLogDate},
                                                               {kIdLogOdometer, &m_header.m_strLogOdometer},
                                                               {kIdLogTitle, &m_header.m_strLogTitle},
                                                               {kIdLogGaiyou, &m_header.m_strLogGaiyou}};
  // ChangeValue sets the text without sending a text event, which SetValue would do. The found
  // window is used unchecked, so each of these names must exist in the resource as a text control.
  for (const auto& [name, text] : fields)
    static_cast<wxTextCtrl*>(FindWindow(wxString::FromUTF8(name)))->ChangeValue(wxString::FromUTF8(*text));
}

// The search starts before the first row (-1), so row 0 is included; with several rows selected
// the topmost is returned.
int CMyWebLogViewDlg::SelectedRow() const {
  return static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void CMyWebLogViewDlg::EnableButtons() {
  // The model gets -1 as the row when nothing is selected, and a count of 0 for an empty list.
  const auto s = CMyWebLogViewDlgModel::EnableButtons(SelectedRow(), m_list->GetItemCount());
  mywebgui::EnableByName(*this, kIdTuika, s.bTuika);
  mywebgui::EnableByName(*this, kIdHensyu, s.bHensyu);
  mywebgui::EnableByName(*this, kIdSakujo, s.bSakujo);
  mywebgui::EnableByName(*this, kIdUe, s.bUe);
  mywebgui::EnableByName(*this, kIdShita, s.bShita);
}

void CMyWebLogViewDlg::FillSections(const std::vector<std::unique_ptr<CMyWebPageSectionData>>& sections) {
  m_list->Freeze();
  // Deleting the rows also drops the selection, so the owner has to select a row again after a
  // refill.
  m_list->DeleteAllItems();
  m_list->DeleteAllColumns();
  if (!sections.empty()) {
    int nColumns = 0;
    // The first empty title ends the columns, and nColumns is then their number: with three titles
    // it stops at 3, and the row loop below fills columns 1 and 2 after InsertItem has set column
    // 0.
    for (std::string title; !(title = CMyWebPageSectionData::GetListColumnData(nColumns)).empty(); ++nColumns)
      m_list->InsertColumn(
          nColumns, wxString::FromUTF8(title), wxLIST_FORMAT_LEFT,
          ListColumnPixels(*m_list, nColumns, title, CMyWebPageSectionData::GetListColumnWide(title)));
    for (std::size_t row = 0; row < sections.size(); ++row) {
      // Each pointer is dereferenced unchecked, so the vector must not hold null entries.
      const CMyWebPageSectionData& s = *sections[row];
      // The icon is an index into the image list from MakeMyWebRowIcons, so the numbers GetRowIcon
      // returns and the order in which the icons are added there must change together.
      const long item = m_list->InsertItem(static_cast<long>(row), wxString::FromUTF8(s.GetListData(0)),
                                           CMyWebBaseListDlgModel::GetRowIcon(s, s.m_nGroupNoInPageSection));
      m_list->SetItemData(item, static_cast<long>(row));
      for (int c = 1; c < nColumns; ++c) m_list->SetItem(item, c, wxString::FromUTF8(s.GetListData(c)));
    }
  }
  m_list->Thaw();
  EnableButtons();
}
