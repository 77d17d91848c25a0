#include "dialogs/gui/CEditTeikiAlarmPPage.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "dialogs/gui/DialogValidators.h"

namespace {

const char* const kKindRadios[] = {"1102", "1003", "1005", "1282"};

}  // namespace

CEditTeikiAlarmPPage::CEditTeikiAlarmPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::alarm, "147", "定期交換/整備/洗車データウィザード　(３/４)　－　アラームページ") {
  CEditTeikiAlarmPPageModel& m = PageModel();
  using M = CEditTeikiAlarmPPageModel;
  Ctrl("1100")->SetValidator(NumberRangeValidator(&m.m_nAlarmNen, 0, M::kNenMax));
  Ctrl("1097")->SetValidator(NumberRangeValidator(&m.m_nAlarmTuki, 0, M::kTukiMax));
  Ctrl("1121")->SetValidator(NumberRangeValidator(&m.m_nChuuihouNissuu, 0, M::kNissuuMax));
  Ctrl("1095")->SetValidator(NumberRangeValidator(&m.m_nAlarmKyori, 0, 1000000));
  Ctrl("1106")->SetValidator(NumberRangeValidator(&m.m_nChuuihouKyori, 0, 1000000));
  Ctrl("1123")->SetValidator(NumberRangeValidator(&m.m_nAlarmKeihouSetteiKyori, -2000000, 2000000));
  Ctrl("1112")->SetValidator(NumberRangeValidator(&m.m_nAlarmChuuihouSetteiKyori, -2000000, 2000000));
  Ctrl("1101")->SetValidator(Cp932TextValidator(&m.m_strAlarmKeihouSetteiHiduke, 0));
  Ctrl("1105")->SetValidator(Cp932TextValidator(&m.m_strAlarmChuuihouSetteiHiduke, 0));

  for (int kind = 0; kind < 4; ++kind)
    Ctrl(kKindRadios[kind])->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) {
      TransferDataFromWindow();
      PageModel().OnBnClickedRadioAlarmSyubetu(kind);
      ShowModel();
    });
  for (bool keihou : {true, false})
    Ctrl(keihou ? "1283" : "1284")->Bind(wxEVT_CHECKBOX, [this, keihou](wxCommandEvent&) {
      TransferDataFromWindow();
      PageModel().OnBnClickedCheckKakunin(keihou);
      ShowModel();
    });
  for (const char* name : {"1095", "1106"})
    Ctrl(name)->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
      long kyori = 0, chuui = 0;
      if (!CtrlAs<wxTextCtrl>("1095")->GetValue().ToLong(&kyori) ||
          !CtrlAs<wxTextCtrl>("1106")->GetValue().ToLong(&chuui))
        return;
      CEditTeikiAlarmPPageModel& model = PageModel();
      model.OnEnChangeKyori(static_cast<int>(kyori), static_cast<int>(chuui));
      // The results only: the field being typed in keeps its caret.
      Ctrl("1123")->GetValidator()->TransferToWindow();
      Ctrl("1112")->GetValidator()->TransferToWindow();
      event.Skip();
    });
  BindSpin("1090", M::kNenMax, &m.m_nAlarmNen, &M::OnDeltaposSpinNen);
  BindSpin("1098", M::kTukiMax, &m.m_nAlarmTuki, &M::OnDeltaposSpinTuki);
  BindSpin("1104", M::kNissuuMax, &m.m_nChuuihouNissuu, &M::OnDeltaposSpinNissuu);
}

void CEditTeikiAlarmPPage::BindSpin(const char* spinName, int high, int* position,
                                    void (CEditTeikiAlarmPPageModel::*step)(int, int)) {
  auto* spin = CtrlAs<wxSpinButton>(spinName);
  spin->SetRange(0, high);
  for (auto [type, delta] : {std::pair{wxEVT_SPIN_UP, 1}, std::pair{wxEVT_SPIN_DOWN, -1}})
    spin->Bind(type, [this, position, step, delta](wxSpinEvent& event) {
      TransferDataFromWindow();
      (PageModel().*step)(*position, delta);
      event.Veto();  // the model moves the field; the spin follows it
      ShowModel();
    });
}

void CEditTeikiAlarmPPage::ShowModel() {
  const CEditTeikiAlarmPPageModel& m = PageModel();
  TeikiWizardPage::ShowModel();
  if (m.m_iAlarmSyubetu >= 0 && m.m_iAlarmSyubetu < 4) CtrlAs<wxRadioButton>(kKindRadios[m.m_iAlarmSyubetu])->SetValue(true);
  CtrlAs<wxCheckBox>("1283")->SetValue(m.m_bAlarmKeihouKakuninFlg == 1);
  CtrlAs<wxCheckBox>("1284")->SetValue(m.m_bAlarmChuuihouKakuninFlg == 1);
  CtrlAs<wxSpinButton>("1090")->SetValue(m.m_nAlarmNen);
  CtrlAs<wxSpinButton>("1098")->SetValue(m.m_nAlarmTuki);
  CtrlAs<wxSpinButton>("1104")->SetValue(m.m_nChuuihouNissuu);
  SetLabelOf("1126", m.m_strKyoriTanniAto);
  SetLabelOf("1120", m.m_strKyoriTanniMae);
  SetLabelOf("1113", m.m_strKyoriTanniChuui);
  SetLabelOf("1122", m.m_strKyoriTanniKeiho);
  ShowHideCtr();
  if (m.m_nFocusId == CEditTeikiAlarmPPageModel::kIdAlarmKyori) FocusLater("1095");
  if (m.m_nFocusId == CEditTeikiAlarmPPageModel::kIdChuuihouKyori) FocusLater("1106");
  PageModel().m_nFocusId = 0;
}

void CEditTeikiAlarmPPage::ShowHideCtr() {
  const AlarmPageShown& s = PageModel().m_shown;
  ShowCtrls({"1280"}, s.notice);
  ShowCtrls({"1281", "1102", "1003", "1005", "1282"}, s.kinds);
  ShowCtrls({"1124", "1108", "1095", "1126", "1110", "1123", "1122", "1109", "1106", "1120", "1111", "1112", "1113"},
            s.distance);
  ShowCtrls({"1125", "1114", "1100", "1090", "1118", "1097", "1098", "1119", "1116", "1101", "1115", "1121", "1104",
             "1127", "1117", "1105"},
            s.date);
  ShowCtrls({"1283"}, s.keihouCheck);
  ShowCtrls({"1284"}, s.chuuihouCheck);
  m_panel->Layout();
}
