#include "dialogs/gui/CEditTeikiPPage.h"

#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/datectrl.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "dialogs/gui/DialogValidators.h"

namespace {

const char* const kKindRadios[] = {"1005", "1006", "1007", "1008", "1009", "1010", "1011"};

}  // namespace

CEditTeikiPPage::CEditTeikiPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::event, "107", "定期交換/整備/洗車データウィザード　（１／４）　－　イベントページ") {
  CEditTeikiPPageModel& m = PageModel();
  Ctrl("1039")->SetValidator(Cp932TextValidator(&m.m_strEventTitle, 200));
  Ctrl("1013")->SetValidator(NumberRangeValidator(&m.m_nOdometer, 0, 1000000));
  Ctrl("1000")->SetValidator(OleDateValidator(&m.m_timeHiduke));
  Ctrl("1092")->SetValidator(NumberRangeValidator(&m.m_nSyoyouJikan, 0, 8760));
  Ctrl("1091")->SetValidator(NumberRangeValidator(&m.m_nSyoyouFun, 0, 60));
  Ctrl("1094")->SetValidator(NumberRangeValidator(&m.m_nSyoyouNissuu, 0, 365));
  BindSpin("1089", &m.m_nSyoyouJikan, 23);
  BindSpin("1090", &m.m_nSyoyouFun, 59);
  BindSpin("1093", &m.m_nSyoyouNissuu, 365);

  for (int flg : {0, 1})
    Ctrl(flg == 0 ? "1002" : "1003")->Bind(wxEVT_RADIOBUTTON, [this, flg](wxCommandEvent&) {
      PageModel().OnBnClickedRadioTeikiSeibiFlg(flg);
      ShowModel();
    });
  for (int kind = 0; kind < 7; ++kind)
    Ctrl(kKindRadios[kind])->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) { PageModel().m_nTeikiType = kind; });
  Ctrl("1000")->Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent&) {
    TransferDataFromWindow();
    PageModel().OnDatetimechangeHiduke(PageModel().m_timeHiduke);
    ShowModel();
  });
  Ctrl("1013")->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    long odometer = 0;
    if (event.GetString().ToLong(&odometer)) PageModel().OnEnChangeOdometer(static_cast<int>(odometer));
  });
}

void CEditTeikiPPage::BindSpin(const char* spinName, int* value, int high) {
  auto* spin = CtrlAs<wxSpinButton>(spinName);
  spin->SetRange(0, high);
  spin->Bind(wxEVT_SPIN, [this, value](wxSpinEvent& event) {
    TransferDataFromWindow();
    *value = event.GetPosition();
    ShowModel();
  });
}

void CEditTeikiPPage::ShowModel() {
  const CEditTeikiPPageModel& m = PageModel();
  TeikiWizardPage::ShowModel();
  CtrlAs<wxRadioButton>(m.m_nTeikiSeibiFlg == 1 ? "1003" : "1002")->SetValue(true);
  if (m.m_nTeikiType >= 0 && m.m_nTeikiType < 7) CtrlAs<wxRadioButton>(kKindRadios[m.m_nTeikiType])->SetValue(true);
  const bool periodic = m.m_nTeikiSeibiFlg != 1;
  ShowCtrls({"1004", "1005", "1006", "1007", "1008", "1009", "1010", "1011"}, periodic);
  auto* title = CtrlAs<wxComboBox>("1039");
  title->Clear();
  for (const EventTitleItem& item : m.m_aEventTitleItems) title->Append(wxString::FromUTF8(item.title));
  title->ChangeValue(wxString::FromUTF8(m.m_strEventTitle));
  const SaikinEventBox& box = m.m_aSaikinEvent;
  ShowCtrls({"1053", "1054", "1055", "1056"}, box.shown);
  CtrlAs<wxTextCtrl>("1053")->ChangeValue(wxString::FromUTF8(box.m_strSaikinEventHiduke));
  CtrlAs<wxTextCtrl>("1054")->ChangeValue(wxString::FromUTF8(box.m_strSaikinEventTitle));
  CtrlAs<wxTextCtrl>("1055")->ChangeValue(box.shown ? wxString::Format(wxS("%d"), box.m_nSaikinEventOdometer) : wxString());
  SetLabelOf("1014", m.m_strKyoriTanni);
  SetLabelOf("1056", m.m_strKyoriTanni2);
  CtrlAs<wxSpinButton>("1089")->SetValue(std::min(m.m_nSyoyouJikan, 23));
  CtrlAs<wxSpinButton>("1090")->SetValue(std::min(m.m_nSyoyouFun, 59));
  CtrlAs<wxSpinButton>("1093")->SetValue(std::min(m.m_nSyoyouNissuu, 365));
  m_panel->Layout();
}
