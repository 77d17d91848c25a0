/*
 * Shows the model's extracted rows in a virtual list and starts the output of the home page. The
 * constructor loads the structure, and each change of tab or level has the model work out its
 * columns again before SetListData takes new rows and headings. The list holds no texts of its
 * own: it asks for each cell through callbacks that read m_rows. Both closing buttons store the
 * window's rectangle in the model.
 */
#include "myweb/gui/CMyWebBaseListDlg.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"
#include "myweb/gui/CMyWebHtmlFileOutKakuninDlg.h"
#include "myweb/gui/MyWebIcons.h"
#include "myweb/gui/MyWebRowList.h"

namespace {

constexpr const char* kIdTabs = "1467";
constexpr const char* kIdList = "1476";
constexpr const char* kIdLevelHyoujun = "1538";
constexpr const char* kIdLevelGroup = "1539";
constexpr const char* kIdLevelPage = "1540";
constexpr const char* kLevelRadios[] = {kIdLevelHyoujun, kIdLevelGroup, kIdLevelPage};
constexpr int kLastTabIcon = 11;
}  // namespace

CMyWebBaseListDlg::CMyWebBaseListDlg(wxWindow* parent, CMyWebBaseListDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("203"));
  // The callbacks index m_rows without a check, so the row count given to the list must always
  // match that vector.
  m_list = new MyWebRowList(
      this, XRCID(kIdList),
      [this](long row, long column) {
        return m_model.GetCell(m_rows[static_cast<std::size_t>(row)], static_cast<int>(column),
                               m_model.m_nHyoujiLevel);
      },
      [this](long row) { return m_rows[static_cast<std::size_t>(row)].nIcon; });
  // Puts the list in the place that the dialog resource keeps for a custom control.
  wxXmlResource::Get()->AttachUnknownControl(wxString::FromAscii(kIdList), m_list, this);
  // Assigning, unlike setting, makes the control the owner of the image list, so nothing here
  // deletes it.
  m_list->AssignImageList(MakeMyWebRowIcons(), wxIMAGE_LIST_SMALL);

  // Each run starts on the first tab at level 0, whatever the model held before.
  m_model.m_iTab = 0;
  m_model.m_nHyoujiLevel = 0;
  m_model.m_tabNames = m_model.GetTabNames();
  auto* tabs = XRCCTRL(*this, kIdTabs, wxNotebook);
  tabs->AssignImageList(MakeMyWebTabIcons());
  // The pages are empty panels, since one list serves all tabs and is refilled on a change. Tabs
  // beyond the last icon share it: tab 14 shows icon 11.
  for (std::size_t i = 0; i < m_model.m_tabNames.size(); ++i) {
    auto* page = new wxPanel(tabs, wxID_ANY, wxDefaultPosition, wxSize(-1, 1));
    tabs->AddPage(page, TabTitle(m_model.m_tabNames[i]), i == 0,
                  std::min<int>(static_cast<int>(i), kLastTabIcon));
  }
  PaintThinTabPages(tabs);
  // The order matters: the structure must be loaded before the columns are worked out and the rows
  // are fetched.
  m_model.LoadExtractedStructure();
  m_model.GetCountColumnForBaseInDlg(0);
  SetListData();

  // Bound after the tabs are filled, so that page changes during the filling do not reach the
  // handler.
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CMyWebBaseListDlg::OnTcnSelchangeTab, this);
  for (const char* name : kLevelRadios)
    FindWindow(wxString::FromUTF8(name))
        ->Bind(wxEVT_RADIOBUTTON, &CMyWebBaseListDlg::OnBnClickedRadioHyoujiLevel, this);
  Bind(wxEVT_BUTTON, &CMyWebBaseListDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CMyWebBaseListDlg::OnCancel, this, wxID_CANCEL);

  m_list->SetMinSize(ConvertDialogToPixels(wxSize(120, 38)));  // it scrolls: not all its columns
  SizeResizableWindow(*this, wxSize(210, 123), wxSize(380, 226));
  const CRect& rect = m_model.m_rectMyWebBaseListDlg;
  // A rectangle of all zeros means that no place was stored yet.
  if (rect == CRect{}) {
    CentreOverOwner(*this);
  } else {
    SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    KeepPlaceWhenMapped(*this);
  }
}

void CMyWebBaseListDlg::SetListData() {
  // Replaced before Reset, so that cells drawn afterwards come from the new rows.
  m_rows = m_model.GetRows(m_model.m_iTab);
  std::vector<std::pair<std::string, int>> columns;
  for (int c = 0; c < m_model.GetColumnCount(); ++c) {
    std::string title = m_model.GetListColumnDataInDlg(c, m_model.m_nHyoujiLevel);
    // Read before the title is moved into the list of columns.
    const int width = CMyWebBaseListDlgModel::GetColumnWide(title);
    columns.emplace_back(std::move(title), width);
  }
  m_list->Reset(columns, m_rows.size());
}

void CMyWebBaseListDlg::OnTcnSelchangeTab(wxBookCtrlEvent& event) {
  m_model.m_iTab = event.GetSelection();
  m_model.GetCountColumnForBaseInDlg(m_model.m_nHyoujiLevel);
  SetListData();
}

void CMyWebBaseListDlg::OnBnClickedRadioHyoujiLevel(wxCommandEvent&) {
  // The position of a button in kLevelRadios is its level, so the order of that array matters.
  for (int level = 0; level < 3; ++level)
    if (XRCCTRL(*this, kLevelRadios[level], wxRadioButton)->GetValue()) m_model.m_nHyoujiLevel = level;
  m_model.GetCountColumnForBaseInDlg(m_model.m_nHyoujiLevel);
  SetListData();
}

void CMyWebBaseListDlg::StoreRect() {
  const wxRect r = GetRect();
  // The right and bottom edges of a wxRect lie inside it, those of a CRect just outside: left 100
  // and width 300 give GetRight 399, stored as 400, so Width() is 300 again.
  m_model.m_rectMyWebBaseListDlg = CRect{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
}

void CMyWebBaseListDlg::OnOK(wxCommandEvent&) {
  CMyWebHtmlFileOutKakuninDlg options(this);
  options.m_nMyWebDesignType = m_model.m_nMyWebDesignType;
  options.m_bMyWebEntityFlg = m_model.m_bMyWebEntityFlg;
  options.m_bMyWebOpenBrowser = m_model.m_bMyWebOpenBrowser;
  options.m_bMyWebOpenFolder = m_model.m_bMyWebOpenFolder;
  // The options go back to the model only after OK; a cancelled dialog leaves them as they were
  // and writes nothing.
  if (options.ShowModal() == wxID_OK) {
    m_model.m_nMyWebDesignType = options.m_nMyWebDesignType;
    m_model.m_bMyWebEntityFlg = options.m_bMyWebEntityFlg;
    m_model.m_bMyWebOpenBrowser = options.m_bMyWebOpenBrowser;
    m_model.m_bMyWebOpenFolder = options.m_bMyWebOpenFolder;
    wxBusyCursor wait;
    m_model.RunOutput();
  }
  // The list closes with OK also when the options were cancelled.
  StoreRect();
  EndModal(wxID_OK);
}

void CMyWebBaseListDlg::OnCancel(wxCommandEvent&) {
  StoreRect();
  EndModal(wxID_CANCEL);
}
