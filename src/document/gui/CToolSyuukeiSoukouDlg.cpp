/*
 * Fills the driving totals window from its dialog resource and keeps its list in step with the
 * model. The constructor attaches the list with a callback that fetches cell text from the model,
 * lets the model set itself up, then labels the tabs. A later tab change goes to the model first
 * and only then refills the list.
 */
#include "document/gui/CToolSyuukeiSoukouDlg.h"

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "document/CToolSyuukeiSoukouDlgModel.h"

namespace {

constexpr const char* kIdList = "1460";
constexpr const char* kIdTabs = "1467";

}  // namespace

CToolSyuukeiSoukouDlg::CToolSyuukeiSoukouDlg(wxWindow* parent, CToolSyuukeiSoukouDlgModel& model,
                                             const std::string& strTitle)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("196"));
  m_list = AttachToolList(this, kIdList, [this](long r, long c) {
    return m_model.CellText(static_cast<std::size_t>(r), static_cast<int>(c));
  });
  // Must run before the tab labels and the first fill, which take m_nTab and the row count from
  // the model.
  m_model.OnInitDialog(strTitle);
  auto* tabs = XRCCTRL(*this, kIdTabs, wxNotebook);
  // The same period tabs as the money totals window's.
  const auto& texts = CToolSyuukeiMoneyDlgModel::kSyuukeiTabText;
  SetTabTexts(tabs, {texts.begin(), texts.end()}, m_model.m_nTab);
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    m_model.OnTcnSelchangeTab(event.GetSelection());
    // The row count is read during this call, so the model has to know the new tab already.
    SetListData();
  });
  SetListData();
  SizeResizableWindow(*this, wxSize(210, 123), wxSize(450, 226));
  CentreOverOwner(*this);
}

void CToolSyuukeiSoukouDlg::SetListData() {
  FillToolList(
      m_list, CToolSyuukeiSoukouDlgModel::kColumnCount, &CToolSyuukeiSoukouDlgModel::GetColumnDataInDlg,
      [](int) { return CToolSyuukeiSoukouDlgModel::kColumnWidth; }, m_model.RowCount());
}
