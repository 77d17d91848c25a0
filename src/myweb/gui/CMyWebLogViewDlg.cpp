#include "myweb/gui/CMyWebLogViewDlg.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ListColumnWidth.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebPageSectionData.h"
#include "myweb/gui/MyWebControls.h"
#include "myweb/gui/MyWebIcons.h"


CMyWebLogViewDlg::CMyWebLogViewDlg(wxWindow* parent, wxEvtHandler* pOwnerView) : m_pOwnerView(pOwnerView) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("200"));
  m_list = XRCCTRL(*this, "1516", wxListCtrl);
  m_list->AssignImageList(MakeMyWebRowIcons(), wxIMAGE_LIST_SMALL);
  const std::pair<const char*, MyWebLogViewRequest> buttons[] = {{"1362", kMyWebSectionTuika},
                                                                 {"1322", kMyWebSectionHensyu},
                                                                 {"1532", kMyWebSectionSakujo},
                                                                 {"1535", kMyWebSectionUe},
                                                                 {"1462", kMyWebSectionShita}};
  for (const auto& [name, request] : buttons)
    mywebgui::OnButton(*this, name,
                       [this, request = request] { Post(EVT_MYWEBPAGESECTION_COMMAND, 0, request); });
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED}) {
    m_list->Bind(type, [this](wxListEvent& event) {
      event.Skip();
      EnableButtons();
      if (!m_bKeyMoving) Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyClick);
    });
  }
  m_list->Bind(wxEVT_LIST_KEY_DOWN, &CMyWebLogViewDlg::OnListKeyDown, this);
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyMoved);
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyMoved);
  });
  // Esc and the close box only tell the owner, which destroys the window.
  BindCloseRequests(*this, [this] { Post(EVT_MYWEBLOGVIEW_CLOSE, 2, 0); });
  GetSizer()->SetSizeHints(this);
  EnableButtons();
}

void CMyWebLogViewDlg::Post(const wxEventType& type, int wParam, long lParam) {
  PostToolWindowMessage(m_pOwnerView.get(), type, wParam, lParam);
}

void CMyWebLogViewDlg::OnListKeyDown(wxListEvent& event) {
  event.Skip();
  // The selection moves after this handler; its events are part of this key, not a click.
  m_bKeyMoving = true;
  CallAfter([this] {
    m_bKeyMoving = false;
    EnableButtons();
  });
  EnableButtons();
  if (event.GetKeyCode() == WXK_UP) Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyKeyUp);
  if (event.GetKeyCode() == WXK_DOWN) Post(EVT_MYWEBLOGVIEW_NOTIFY, 0, kMyWebNotifyKeyDown);
}

void CMyWebLogViewDlg::UpdateDataToDlg() {
  const std::pair<const char*, const std::string*> fields[] = {{"1409", &m_header.m_strLogKind},
                                                               {"1474", &m_header.m_strLogDate},
                                                               {"1536", &m_header.m_strLogOdometer},
                                                               {"1514", &m_header.m_strLogTitle},
                                                               {"1485", &m_header.m_strLogGaiyou}};
  for (const auto& [name, text] : fields)
    static_cast<wxTextCtrl*>(FindWindow(wxString::FromUTF8(name)))->ChangeValue(wxString::FromUTF8(*text));
}

int CMyWebLogViewDlg::SelectedRow() const {
  return static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void CMyWebLogViewDlg::EnableButtons() {
  const auto s = CMyWebLogViewDlgModel::EnableButtons(SelectedRow(), m_list->GetItemCount());
  mywebgui::EnableByName(*this, "1362", s.bTuika);
  mywebgui::EnableByName(*this, "1322", s.bHensyu);
  mywebgui::EnableByName(*this, "1532", s.bSakujo);
  mywebgui::EnableByName(*this, "1535", s.bUe);
  mywebgui::EnableByName(*this, "1462", s.bShita);
}

void CMyWebLogViewDlg::FillSections(const std::vector<std::unique_ptr<CMyWebPageSectionData>>& sections) {
  m_list->Freeze();
  m_list->DeleteAllItems();
  m_list->DeleteAllColumns();
  if (!sections.empty()) {
    int nColumns = 0;
    for (std::string title; !(title = CMyWebPageSectionData::GetListColumnData(nColumns)).empty(); ++nColumns)
      m_list->InsertColumn(nColumns, wxString::FromUTF8(title), wxLIST_FORMAT_LEFT,
                           ListColumnPixels(*m_list, CMyWebPageSectionData::GetListColumnWide(title)));
    for (std::size_t row = 0; row < sections.size(); ++row) {
      const CMyWebPageSectionData& s = *sections[row];
      const long item = m_list->InsertItem(static_cast<long>(row), wxString::FromUTF8(s.GetListData(0)),
                                           CMyWebBaseListDlgModel::GetRowIcon(s, s.m_nGroupNoInPageSection));
      m_list->SetItemData(item, static_cast<long>(row));
      for (int c = 1; c < nColumns; ++c) m_list->SetItem(item, c, wxString::FromUTF8(s.GetListData(c)));
    }
  }
  m_list->Thaw();
  EnableButtons();
}
