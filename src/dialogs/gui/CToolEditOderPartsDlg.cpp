/*
 * Edits one part record held by a model. Text and quantity pass through validators bound to model
 * members, while the car texts and the category are moved by hand in the two transfer overrides.
 * Choosing a car opens a nested list dialog, hands the chosen car to the model and then rewrites
 * the fields from it.
 */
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
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSetteiCarData.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdCarSelect = "1225";
constexpr const char* kIdCarAisyou = "1227";
constexpr const char* kIdCarMaker = "1228";
constexpr const char* kIdCarName = "1229";
constexpr const char* kIdCarGrade = "1230";
constexpr const char* kIdCarOrgaNo = "1231";
constexpr const char* kIdCarKatasiki = "1232";
constexpr const char* kIdCarSyadaiBangou = "1233";
constexpr const char* kIdBuhinMei = "1234";
constexpr const char* kIdHinban = "1235";
constexpr const char* kIdSankouJunseiBuban = "1237";
constexpr const char* kIdBuhinMaker = "1238";
constexpr const char* kIdBikou = "1240";
constexpr const char* kIdSyumoku = "1243";
constexpr const char* kIdSuuryou = "1245";

// The position here is the index into the model's CarTexts: text 0 goes to control 1227 and text 6
// to 1233, so both orders must change together.
const char* const kCarFields[7] = {kIdCarAisyou, kIdCarMaker,    kIdCarName,        kIdCarGrade,
                                   kIdCarOrgaNo, kIdCarKatasiki, kIdCarSyadaiBangou};

}  // namespace

CToolEditOderPartsDlg::CToolEditOderPartsDlg(wxWindow* parent, CToolEditOderPartsDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("162"));
  using M = CToolEditOderPartsDlgModel;
  struct Field {
    const char* name;
    std::string* member;
    int limit;
  };
  const Field fields[] = {
      {kIdBuhinMei, &m_model.m_strBuhinMei, M::kBuhinMeiLimit},
      {kIdHinban, &m_model.m_strHinban, M::kHinbanLimit},
      {kIdBuhinMaker, &m_model.m_strBuhinMaker, M::kBuhinMakerLimit},
      {kIdSankouJunseiBuban, &m_model.m_strSankouJunseiBuban, M::kSankouJunseiBubanLimit},
      {kIdBikou, &m_model.m_strBikou, M::kBikouLimit},
  };
  for (const Field& f : fields)
    FindWindow(wxString::FromUTF8(f.name))->SetValidator(Cp932TextValidator(f.member, f.limit));
  FindWindow(wxString::FromAscii(kIdSuuryou))
      ->SetValidator(QuantityValidator(&m_model.m_dSuuryou, dialogs::QuantityEntry::digits));
  // The choices must be in place before the first TransferDataToWindow, which looks the category
  // up among them.
  auto* syumoku = XRCCTRL(*this, kIdSyumoku, wxChoice);
  for (const char* name : g_strMoneySyumokuName) syumoku->Append(wxString::FromUTF8(name));
  Bind(wxEVT_BUTTON, &CToolEditOderPartsDlg::OnBnClickedButtonCarSelect, this, XRCID(kIdCarSelect));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CToolEditOderPartsDlg::TransferDataToWindow() {
  const auto texts = m_model.CarTexts();
  // ChangeValue sends no text event. These seven fields are display only here:
  // TransferDataFromWindow does not read them back.
  for (int i = 0; i < 7; ++i)
    XRCCTRL(*this, kCarFields[i], wxTextCtrl)
        ->ChangeValue(wxString::FromUTF8(texts[static_cast<std::size_t>(i)]));
  auto* syumoku = XRCCTRL(*this, kIdSyumoku, wxChoice);
  // The lookup is case-sensitive; a name that is not found gives wxNOT_FOUND, which leaves the box
  // with no selection.
  syumoku->SetSelection(syumoku->FindString(wxString::FromUTF8(m_model.m_strSyumoku), true));
  return wxDialog::TransferDataToWindow();
}

bool CToolEditOderPartsDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  // A category the list does not hold stays what it was.
  auto* syumoku = XRCCTRL(*this, kIdSyumoku, wxChoice);
  if (syumoku->GetSelection() != wxNOT_FOUND)
    m_model.m_strSyumoku = syumoku->GetStringSelection().utf8_string();
  return true;
}

void CToolEditOderPartsDlg::OnBnClickedButtonCarSelect(wxCommandEvent&) {
  // What has been typed goes into the model first, because the TransferDataToWindow at the end
  // rewrites the fields from it.
  TransferDataFromWindow();
  CToolCarListDlgModel carList;
  carList.m_nCarListMode = 0;
  {
    // The inner block destroys the list dialog before this one is updated; carList stands outside
    // it because the chosen car is read from it afterwards.
    CToolCarListDlg dlg(this, carList);
    if (dlg.ShowModal() != wxID_OK || !carList.m_pSetteiCarData) return;
  }
  m_model.SelectCar(*carList.m_pSetteiCarData);
  TransferDataToWindow();
}
