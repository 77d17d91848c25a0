/*
 * Edits period rows whose controls exist once and serve every tab. On a tab change they are read
 * into the model, the model is told of the new tab, the controls are filled again, and the window
 * holding them is moved to the new page. Names and dates travel through validators bound to the
 * model's arrays, and the check boxes through the transfer overrides. OK validates, stores the
 * controls and hands the current tab number to the model before closing.
 */
#include "dialogs/gui/CToolOptionSyuukeiDlg.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <array>

#include "dialogs/CToolOptionSyuukeiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdNenpiSyousai = "1435";
constexpr const char* kIdTabs = "1467";

constexpr const char* kIdKikan1Yuukou = "1453";
constexpr const char* kIdKikan1Name = "1439";
constexpr const char* kIdKikan1Start = "1440";
constexpr const char* kIdKikan1End = "1438";
constexpr const char* kIdKikan2Yuukou = "1454";
constexpr const char* kIdKikan2Name = "1319";
constexpr const char* kIdKikan2Start = "1441";
constexpr const char* kIdKikan2End = "1442";
constexpr const char* kIdKikan3Yuukou = "1318";
constexpr const char* kIdKikan3Name = "1443";
constexpr const char* kIdKikan3Start = "1446";
constexpr const char* kIdKikan3End = "1450";
constexpr const char* kIdKikan4Yuukou = "1427";
constexpr const char* kIdKikan4Name = "1444";
constexpr const char* kIdKikan4Start = "1448";
constexpr const char* kIdKikan4End = "1451";
constexpr const char* kIdKikan5Yuukou = "1429";
constexpr const char* kIdKikan5Name = "1445";
constexpr const char* kIdKikan5Start = "1449";
constexpr const char* kIdKikan5End = "1452";

struct RowIds {
  const char* yuukou;
  const char* name;
  const char* start;
  const char* end;
};
// Row k here goes with element k of the model's arrays. The control ids follow no regular order,
// so this table is what links them: k = 1 has its name in 1319 and its start in 1441. The array
// takes its size from kRowCount; a larger count would leave rows with null ids.
constexpr std::array<RowIds, CToolOptionSyuukeiDlgModel::kRowCount> kRows{{
    {kIdKikan1Yuukou, kIdKikan1Name, kIdKikan1Start, kIdKikan1End},
    {kIdKikan2Yuukou, kIdKikan2Name, kIdKikan2Start, kIdKikan2End},
    {kIdKikan3Yuukou, kIdKikan3Name, kIdKikan3Start, kIdKikan3End},
    {kIdKikan4Yuukou, kIdKikan4Name, kIdKikan4Start, kIdKikan4End},
    {kIdKikan5Yuukou, kIdKikan5Name, kIdKikan5Start, kIdKikan5End},
}};

wxCheckBox* Check(wxWindow& dialog, const char* id) {
  // The cast is unchecked, so the id must belong to a check box.
  return static_cast<wxCheckBox*>(dialog.FindWindow(XRCID(id)));
}

}  // namespace

CToolOptionSyuukeiDlg::CToolOptionSyuukeiDlg(wxWindow* parent, CToolOptionSyuukeiDlgModel& model)
    : m_model(model) {
  // The row fields sit inside notebook pages rather than directly in the dialog, so validation and
  // transfer have to go down through the children.
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("191"));
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    FindWindow(XRCID(kRows[k].name))
        ->SetValidator(
            Cp932TextValidator(&m_model.m_strKikanName[k], CToolOptionSyuukeiDlgModel::kKikanNameMaxBytes));
    FindWindow(XRCID(kRows[k].start))->SetValidator(OleDateValidator(&m_model.m_dtKikanStart[k]));
    FindWindow(XRCID(kRows[k].end))->SetValidator(OleDateValidator(&m_model.m_dtKikanEnd[k]));
  }
  XRCCTRL(*this, kIdTabs, wxNotebook)
      ->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CToolOptionSyuukeiDlg::OnTcnSelchangeTab, this);
  Bind(wxEVT_BUTTON, &CToolOptionSyuukeiDlg::OnOK, this, wxID_OK);
  m_model.OnInitDialog();
  // Set before SetSizeHints, because sizers leave hidden controls out of the size they work out.
  Check(*this, kIdNenpiSyousai)->Show(m_model.IsSyousaiShown());
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CToolOptionSyuukeiDlg::TransferDataToWindow() {
  for (std::size_t k = 0; k < kRows.size(); ++k)
    Check(*this, kRows[k].yuukou)->SetValue(m_model.m_bKikanYuukou[k] != 0);
  Check(*this, kIdNenpiSyousai)->SetValue(m_model.m_bNenpiSyuukeiSyousai != 0);
  return wxDialog::TransferDataToWindow();
}

bool CToolOptionSyuukeiDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  for (std::size_t k = 0; k < kRows.size(); ++k)
    m_model.m_bKikanYuukou[k] = Check(*this, kRows[k].yuukou)->GetValue() ? 1 : 0;
  m_model.m_bNenpiSyuukeiSyousai = Check(*this, kIdNenpiSyousai)->GetValue() ? 1 : 0;
  return true;
}

void CToolOptionSyuukeiDlg::OnTcnSelchangeTab(wxBookCtrlEvent& event) {
  // Edits are read in before the model is told of the new tab, so they are in its members when it
  // switches.
  TransferDataFromWindow();
  m_model.OnTcnSelchangeTab(event.GetSelection());
  TransferDataToWindow();
  PutRowsOnPage(m_model.m_nTabCurrent);
  Check(*this, kIdNenpiSyousai)->Show(m_model.IsSyousaiShown());
  Layout();
}

void CToolOptionSyuukeiDlg::PutRowsOnPage(int nTab) {
  wxWindow* rows = FindWindow(XRCID("rows"));
  wxWindow* page = XRCCTRL(*this, kIdTabs, wxNotebook)->GetPage(static_cast<std::size_t>(nTab));
  wxWindow* from = rows->GetParent();
  if (from == page) return;
  // Detach takes the window out of the old sizer without destroying it. It has to leave that sizer
  // before it gets a new parent, because a sizer should lay out only children of its own page.
  from->GetSizer()->Detach(rows);
  rows->Reparent(page);
  page->GetSizer()->Add(rows, 1, wxEXPAND | wxALL, FromDIP(6));
  page->Layout();
}

void CToolOptionSyuukeiDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  m_model.OnOK(XRCCTRL(*this, kIdTabs, wxNotebook)->GetSelection());
  EndModal(wxID_OK);
}
