/*
 * Ties the alarm page's controls to its page model and repaints them from it. The radio, check box
 * and spin handlers share one path: the fields go into the model, the model reacts, and ShowModel
 * writes the outcome back, ending with ShowHideCtr for the visible groups. Typing a distance takes
 * a shorter path that refreshes just the two results. Validators and spin handlers keep pointers
 * into the model, so the model has to outlive the page.
 */
#include "dialogs/gui/CEditTeikiAlarmPPage.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "dialogs/gui/DialogValidators.h"

namespace {

constexpr const char* kIdSyubetuNissuu = "1003";
constexpr const char* kIdSyubetuHayaiHou = "1005";
constexpr const char* kIdAlarmNenSpin = "1090";
constexpr const char* kIdAlarmKyori = "1095";
constexpr const char* kIdAlarmTuki = "1097";
constexpr const char* kIdAlarmTukiSpin = "1098";
constexpr const char* kIdAlarmNen = "1100";
constexpr const char* kIdAlarmKeihouSetteiHiduke = "1101";
constexpr const char* kIdSyubetuKyori = "1102";
constexpr const char* kIdChuuihouNissuuSpin = "1104";
constexpr const char* kIdAlarmChuuihouSetteiHiduke = "1105";
constexpr const char* kIdChuuihouKyori = "1106";
constexpr const char* kIdAlarmKyoriLabel = "1108";
constexpr const char* kIdChuuihouKyoriLabel = "1109";
constexpr const char* kIdKeihouSetteiKyoriLabel = "1110";
constexpr const char* kIdChuuihouSetteiKyoriLabel = "1111";
constexpr const char* kIdAlarmChuuihouSetteiKyori = "1112";
constexpr const char* kIdKyoriTanniChuui = "1113";
constexpr const char* kIdAlarmHidukeLabel = "1114";
constexpr const char* kIdChuuihouNissuuLabel = "1115";
constexpr const char* kIdKeihouSetteiHidukeLabel = "1116";
constexpr const char* kIdChuuihouSetteiHidukeLabel = "1117";
constexpr const char* kIdAlarmNenLabel = "1118";
constexpr const char* kIdAlarmTukiLabel = "1119";
constexpr const char* kIdKyoriTanniMae = "1120";
constexpr const char* kIdChuuihouNissuu = "1121";
constexpr const char* kIdKyoriTanniKeiho = "1122";
constexpr const char* kIdAlarmKeihouSetteiKyori = "1123";
constexpr const char* kIdKyoriSyubetuLabel = "1124";
constexpr const char* kIdNissuuSyubetuLabel = "1125";
constexpr const char* kIdKyoriTanniAto = "1126";
constexpr const char* kIdChuuihouNissuuMaeLabel = "1127";
constexpr const char* kIdSetteiFukaNotice = "1280";
constexpr const char* kIdSyubetuBox = "1281";
constexpr const char* kIdSyubetuNasi = "1282";
constexpr const char* kIdKeihouKakunin = "1283";
constexpr const char* kIdChuuihouKakunin = "1284";

// The position in this array is the value of m_iAlarmSyubetu, and the same index goes to
// OnBnClickedRadioAlarmSyubetu. The order therefore matters and does not follow the control ids:
// kind 0 is "1102", kind 1 is "1003", kind 2 is "1005" and kind 3 is "1282".
const char* const kKindRadios[] = {kIdSyubetuKyori, kIdSyubetuNissuu, kIdSyubetuHayaiHou, kIdSyubetuNasi};

}  // namespace

CEditTeikiAlarmPPage::CEditTeikiAlarmPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::alarm, "147",
                      "定期交換/整備/洗車データウィザード　(３/４)　－　アラームページ") {
  CEditTeikiAlarmPPageModel& m = PageModel();
  using M = CEditTeikiAlarmPPageModel;
  Ctrl(kIdAlarmNen)->SetValidator(NumberRangeValidator(&m.m_nAlarmNen, 0, M::kNenMax));
  Ctrl(kIdAlarmTuki)->SetValidator(NumberRangeValidator(&m.m_nAlarmTuki, 0, M::kTukiMax));
  Ctrl(kIdChuuihouNissuu)->SetValidator(NumberRangeValidator(&m.m_nChuuihouNissuu, 0, M::kNissuuMax));
  Ctrl(kIdAlarmKyori)->SetValidator(NumberRangeValidator(&m.m_nAlarmKyori, 0, 1000000));
  Ctrl(kIdChuuihouKyori)->SetValidator(NumberRangeValidator(&m.m_nChuuihouKyori, 0, 1000000));
  // The two result distances accept negative numbers, unlike the typed distances above, which
  // start at 0.
  Ctrl(kIdAlarmKeihouSetteiKyori)
      ->SetValidator(NumberRangeValidator(&m.m_nAlarmKeihouSetteiKyori, -2000000, 2000000));
  Ctrl(kIdAlarmChuuihouSetteiKyori)
      ->SetValidator(NumberRangeValidator(&m.m_nAlarmChuuihouSetteiKyori, -2000000, 2000000));
  Ctrl(kIdAlarmKeihouSetteiHiduke)->SetValidator(Cp932TextValidator(&m.m_strAlarmKeihouSetteiHiduke, 0));
  Ctrl(kIdAlarmChuuihouSetteiHiduke)->SetValidator(Cp932TextValidator(&m.m_strAlarmChuuihouSetteiHiduke, 0));

  // The fields are read before the model reacts, because ShowModel rewrites them from the model
  // and would otherwise throw away what was just typed. The kind is captured by value, so each
  // button keeps its own index after the loop ends.
  for (int kind = 0; kind < 4; ++kind)
    Ctrl(kKindRadios[kind])->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) {
      TransferDataFromWindow();
      PageModel().OnBnClickedRadioAlarmSyubetu(kind);
      ShowModel();
    });
  for (bool keihou : {true, false})
    Ctrl(keihou ? kIdKeihouKakunin : kIdChuuihouKakunin)
        ->Bind(wxEVT_CHECKBOX, [this, keihou](wxCommandEvent&) {
          TransferDataFromWindow();
          PageModel().OnBnClickedCheckKakunin(keihou);
          ShowModel();
        });
  // Both distance fields share this handler, since the model takes the two numbers together
  // whichever of them changed.
  for (const char* name : {kIdAlarmKyori, kIdChuuihouKyori})
    Ctrl(name)->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
      long kyori = 0, chuui = 0;
      // ToLong fails on an empty or half-typed number such as "-". The handler then leaves, and
      // the model and the displayed results stay as they were until both fields parse again.
      if (!CtrlAs<wxTextCtrl>(kIdAlarmKyori)->GetValue().ToLong(&kyori) ||
          !CtrlAs<wxTextCtrl>(kIdChuuihouKyori)->GetValue().ToLong(&chuui))
        return;
      CEditTeikiAlarmPPageModel& model = PageModel();
      model.OnEnChangeKyori(static_cast<int>(kyori), static_cast<int>(chuui));
      // The results only: the field being typed in keeps its caret.
      Ctrl(kIdAlarmKeihouSetteiKyori)->GetValidator()->TransferToWindow();
      Ctrl(kIdAlarmChuuihouSetteiKyori)->GetValidator()->TransferToWindow();
      event.Skip();
    });
  // The upper limit given to each spin is the one its field's validator uses, so a number the
  // field accepts is also a position the spin can take.
  BindSpin(kIdAlarmNenSpin, M::kNenMax, &m.m_nAlarmNen, &M::OnDeltaposSpinNen);
  BindSpin(kIdAlarmTukiSpin, M::kTukiMax, &m.m_nAlarmTuki, &M::OnDeltaposSpinTuki);
  BindSpin(kIdChuuihouNissuuSpin, M::kNissuuMax, &m.m_nChuuihouNissuu, &M::OnDeltaposSpinNissuu);
}

// Lets the model do the stepping. The position pointer is read only after TransferDataFromWindow,
// so a number typed but not yet stored is the one that gets stepped: with 5 typed over an older 2,
// an up click calls step(5, 1) and a down click step(5, -1).
void CEditTeikiAlarmPPage::BindSpin(const char* spinName, int high, int* position,
                                    void (CEditTeikiAlarmPPageModel::*step)(int, int)) {
  auto* spin = CtrlAs<wxSpinButton>(spinName);
  spin->SetRange(0, high);
  for (auto [type, delta] : {std::pair{wxEVT_SPIN_UP, 1}, std::pair{wxEVT_SPIN_DOWN, -1}})
    spin->Bind(type, [this, position, step, delta](wxSpinEvent& event) {
      TransferDataFromWindow();
      (PageModel().*step)(*position, delta);
      // Without the veto the spin button would also move by itself, on top of the value ShowModel
      // sets.
      event.Veto();  // the model moves the field; the spin follows it
      ShowModel();
    });
}

// Repaints the page from the model. The base class goes first, then come the parts with no
// validator: radios, check boxes, spin positions and unit labels. Setting a radio button or check
// box from code sends no click event, so the handlers above are not entered again.
void CEditTeikiAlarmPPage::ShowModel() {
  const CEditTeikiAlarmPPageModel& m = PageModel();
  TeikiWizardPage::ShowModel();
  // A kind outside 0 to 3 leaves the radio buttons alone and keeps the array index in range.
  if (m.m_iAlarmSyubetu >= 0 && m.m_iAlarmSyubetu < 4)
    CtrlAs<wxRadioButton>(kKindRadios[m.m_iAlarmSyubetu])->SetValue(true);
  CtrlAs<wxCheckBox>(kIdKeihouKakunin)->SetValue(m.m_bAlarmKeihouKakuninFlg == 1);
  CtrlAs<wxCheckBox>(kIdChuuihouKakunin)->SetValue(m.m_bAlarmChuuihouKakuninFlg == 1);
  CtrlAs<wxSpinButton>(kIdAlarmNenSpin)->SetValue(m.m_nAlarmNen);
  CtrlAs<wxSpinButton>(kIdAlarmTukiSpin)->SetValue(m.m_nAlarmTuki);
  CtrlAs<wxSpinButton>(kIdChuuihouNissuuSpin)->SetValue(m.m_nChuuihouNissuu);
  SetLabelOf(kIdKyoriTanniAto, m.m_strKyoriTanniAto);
  SetLabelOf(kIdKyoriTanniMae, m.m_strKyoriTanniMae);
  SetLabelOf(kIdKyoriTanniChuui, m.m_strKyoriTanniChuui);
  SetLabelOf(kIdKyoriTanniKeiho, m.m_strKyoriTanniKeiho);
  ShowHideCtr();
  // The model asks for the focus by leaving a control id in m_nFocusId.
  if (m.m_nFocusId == CEditTeikiAlarmPPageModel::kIdAlarmKyori) FocusLater(kIdAlarmKyori);
  if (m.m_nFocusId == CEditTeikiAlarmPPageModel::kIdChuuihouKyori) FocusLater(kIdChuuihouKyori);
  // The request is cleared once served; otherwise each later repaint would pull the focus back to
  // that field. It goes through PageModel() because m is a const reference.
  PageModel().m_nFocusId = 0;
}

// Shows or hides whole groups by the flags in m_shown; which groups belong together is decided
// here, when they appear is decided by the model. A control added to the page has to join its
// group's list, or it stays visible whatever the flags say.
void CEditTeikiAlarmPPage::ShowHideCtr() {
  const AlarmPageShown& s = PageModel().m_shown;
  ShowCtrls({kIdSetteiFukaNotice}, s.notice);
  ShowCtrls({kIdSyubetuBox, kIdSyubetuKyori, kIdSyubetuNissuu, kIdSyubetuHayaiHou, kIdSyubetuNasi}, s.kinds);
  ShowCtrls(
      {kIdKyoriSyubetuLabel, kIdAlarmKyoriLabel, kIdAlarmKyori, kIdKyoriTanniAto, kIdKeihouSetteiKyoriLabel,
       kIdAlarmKeihouSetteiKyori, kIdKyoriTanniKeiho, kIdChuuihouKyoriLabel, kIdChuuihouKyori,
       kIdKyoriTanniMae, kIdChuuihouSetteiKyoriLabel, kIdAlarmChuuihouSetteiKyori, kIdKyoriTanniChuui},
      s.distance);
  ShowCtrls({kIdNissuuSyubetuLabel, kIdAlarmHidukeLabel, kIdAlarmNen, kIdAlarmNenSpin, kIdAlarmNenLabel,
             kIdAlarmTuki, kIdAlarmTukiSpin, kIdAlarmTukiLabel, kIdKeihouSetteiHidukeLabel,
             kIdAlarmKeihouSetteiHiduke, kIdChuuihouNissuuLabel, kIdChuuihouNissuu, kIdChuuihouNissuuSpin,
             kIdChuuihouNissuuMaeLabel, kIdChuuihouSetteiHidukeLabel, kIdAlarmChuuihouSetteiHiduke},
            s.date);
  ShowCtrls({kIdKeihouKakunin}, s.keihouCheck);
  ShowCtrls({kIdChuuihouKakunin}, s.chuuihouCheck);
  // Needed after the visibility changes, as the sizers give no room to hidden controls and have to
  // place the remaining ones again.
  m_panel->Layout();
}
