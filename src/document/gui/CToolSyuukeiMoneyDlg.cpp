#include "document/gui/CToolSyuukeiMoneyDlg.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ToolWindowParts.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "platform/StringHelpers.h"

CToolSyuukeiMoneyDlg::CToolSyuukeiMoneyDlg(wxWindow* parent, CToolSyuukeiMoneyDlgModel& model,
                                           const std::string& strTitle)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("195"));
  m_listMoneyLog = AttachToolList(this, "1460", [this](long r, long c) {
    return m_model.MoneyLogCell(static_cast<std::size_t>(r), static_cast<int>(c));
  });
  m_listSyuukei = AttachToolList(this, "1476", [this](long r, long c) {
    return m_model.SyuukeiCell(static_cast<std::size_t>(r), static_cast<int>(c));
  });
  m_model.OnInitDialog(strTitle);
  auto* tabSyumoku = XRCCTRL(*this, "1467", wxNotebook);
  auto* tabSyuukei = XRCCTRL(*this, "1475", wxNotebook);
  SetTabTexts(tabSyumoku, m_model.m_strSyumokuTab, m_model.m_nTabSyumoku);
  SetTabTexts(tabSyuukei, {m_model.kSyuukeiTabText.begin(), m_model.kSyuukeiTabText.end()}, m_model.m_nTabSyuukei);
  tabSyumoku->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    m_model.OnTcnSelchangeTabMoneyLog(event.GetSelection());
    SetListMoneyLogData();
  });
  tabSyuukei->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    m_model.OnTcnSelchangeTabSyuukei(event.GetSelection());
    SetListSyuukeiData();
  });
  SetListMoneyLogData();
  SetListSyuukeiData();
  SetMinSize(FromDIP(wxSize(420, 420)));
  SetSize(FromDIP(wxSize(900, 640)));
  CentreOnParent();
}

void CToolSyuukeiMoneyDlg::SetListMoneyLogData() {
  FillToolList(m_listMoneyLog, CToolSyuukeiMoneyDlgModel::kMoneyLogColumnCount,
               &CToolSyuukeiMoneyDlgModel::MoneyLogColumnTitle, &CToolSyuukeiMoneyDlgModel::MoneyLogColumnWidth,
               m_model.MoneyLogRowCount());
  XRCCTRL(*this, "1477", wxTextCtrl)->ChangeValue(wxString::FromUTF8(GetStrFromLong(m_model.m_nGoukeiKingaku)));
}

void CToolSyuukeiMoneyDlg::SetListSyuukeiData() {
  FillToolList(
      m_listSyuukei, m_model.SyuukeiColumnCount(), [this](int c) { return m_model.SyuukeiColumnTitle(c); },
      [this](int c) { return m_model.SyuukeiColumnWidth(c); }, m_model.SyuukeiRowCount());
}
