#include "dialogs/gui/CToolEditOderPartsDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolCarListDlgModel.h"
#include "dialogs/CToolEditOderPartsDlgModel.h"
#include "dialogs/gui/CToolCarListDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/QuantityValidator.h"
#include "tables/ConstStrings.h"
#include "settings/CSetteiCarData.h"

namespace {

const char* const kCarFields[7] = {"1227", "1228", "1229", "1230", "1231", "1232", "1233"};

}  // namespace

CToolEditOderPartsDlg::CToolEditOderPartsDlg(wxWindow* parent, CToolEditOderPartsDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("162"));
  using M = CToolEditOderPartsDlgModel;
  struct Field {
    const char* name;
    std::string* member;
    int limit;
  };
  const Field fields[] = {
      {"1234", &m_model.m_strBuhinMei, M::kBuhinMeiLimit},
      {"1235", &m_model.m_strHinban, M::kHinbanLimit},
      {"1238", &m_model.m_strBuhinMaker, M::kBuhinMakerLimit},
      {"1237", &m_model.m_strSankouJunseiBuban, M::kSankouJunseiBubanLimit},
      {"1240", &m_model.m_strBikou, M::kBikouLimit},
  };
  for (const Field& f : fields)
    FindWindow(wxString::FromUTF8(f.name))->SetValidator(Cp932TextValidator(f.member, f.limit));
  FindWindow(wxS("1245"))->SetValidator(QuantityValidator(&m_model.m_dSuuryou));
  auto* syumoku = XRCCTRL(*this, "1243", wxChoice);
  for (const char* name : g_strMoneySyumokuName) syumoku->Append(wxString::FromUTF8(name));
  Bind(wxEVT_BUTTON, &CToolEditOderPartsDlg::OnBnClickedButtonCarSelect, this, XRCID("1225"));
  Bind(wxEVT_BUTTON, &CToolEditOderPartsDlg::OnOK, this, wxID_OK);
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CToolEditOderPartsDlg::TransferDataToWindow() {
  const auto texts = m_model.CarTexts();
  for (int i = 0; i < 7; ++i)
    XRCCTRL(*this, kCarFields[i], wxTextCtrl)->ChangeValue(wxString::FromUTF8(texts[static_cast<std::size_t>(i)]));
  auto* syumoku = XRCCTRL(*this, "1243", wxChoice);
  syumoku->SetSelection(syumoku->FindString(wxString::FromUTF8(m_model.m_strSyumoku), true));
  return wxDialog::TransferDataToWindow();
}

bool CToolEditOderPartsDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  // A category the list does not hold stays what it was.
  auto* syumoku = XRCCTRL(*this, "1243", wxChoice);
  if (syumoku->GetSelection() != wxNOT_FOUND) m_model.m_strSyumoku = syumoku->GetStringSelection().utf8_string();
  return true;
}

void CToolEditOderPartsDlg::OnBnClickedButtonCarSelect(wxCommandEvent&) {
  TransferDataFromWindow();
  CToolCarListDlgModel carList;
  carList.m_nCarListMode = 0;
  {
    CToolCarListDlg dlg(this, carList);
    if (dlg.ShowModal() != wxID_OK || !carList.m_pSetteiCarData) return;
  }
  m_model.SelectCar(*carList.m_pSetteiCarData);
  TransferDataToWindow();
}

void CToolEditOderPartsDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (!m_model.OnOK()) {
    FindWindow(wxS("1245"))->SetFocus();
    return;
  }
  EndModal(wxID_OK);
}
