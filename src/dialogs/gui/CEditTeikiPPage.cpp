/*
 * Drives the event page: kind of work, title, date, odometer and time taken. Validators carry the
 * fields to and from the page model, while the handlers tell the model about choices that affect
 * other parts of the page. ShowModel then repaints, including the parts without validators: title
 * list, latest-event box, unit labels and spin positions. The odometer and the seven type buttons
 * only update the model and cause no repaint.
 */
#include "dialogs/gui/CEditTeikiPPage.h"

#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/TypedDates.h"

namespace {

constexpr const char* kIdHiduke = "1000";
constexpr const char* kIdTeikiSeibi = "1002";
constexpr const char* kIdSensya = "1003";
constexpr const char* kIdSyubetuBox = "1004";
constexpr const char* kIdSyubetuOil = "1005";
constexpr const char* kIdSyubetuWater = "1006";
constexpr const char* kIdSyubetuAir = "1007";
constexpr const char* kIdSyubetuRubber = "1008";
constexpr const char* kIdSyubetuLight = "1009";
constexpr const char* kIdSyubetuFilter = "1010";
constexpr const char* kIdSyubetuSonota = "1011";
constexpr const char* kIdOdometer = "1013";
constexpr const char* kIdKyoriTanni = "1014";
constexpr const char* kIdEventTitle = "1039";
constexpr const char* kIdSaikinEventHiduke = "1053";
constexpr const char* kIdSaikinEventTitle = "1054";
constexpr const char* kIdSaikinEventOdometer = "1055";
constexpr const char* kIdKyoriTanni2 = "1056";
constexpr const char* kIdSyoyouJikanSpin = "1089";
constexpr const char* kIdSyoyouFunSpin = "1090";
constexpr const char* kIdSyoyouFun = "1091";
constexpr const char* kIdSyoyouJikan = "1092";
constexpr const char* kIdSyoyouNissuuSpin = "1093";
constexpr const char* kIdSyoyouNissuu = "1094";

// The position in this array is the value of m_nTeikiType, from 0 for "1005" to 6 for "1011".
// Reordering it would change the meaning of the stored number.
const char* const kKindRadios[] = {kIdSyubetuOil,   kIdSyubetuWater,  kIdSyubetuAir,   kIdSyubetuRubber,
                                   kIdSyubetuLight, kIdSyubetuFilter, kIdSyubetuSonota};

}  // namespace

CEditTeikiPPage::CEditTeikiPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::event, "107",
                      "定期交換/整備/洗車データウィザード　（１／４）　－　イベントページ") {
  CEditTeikiPPageModel& m = PageModel();
  Ctrl(kIdEventTitle)
      ->SetValidator(Cp932TextValidator(&m.m_strEventTitle, CEditTeikiPPageModel::kEventTitleLimit));
  Ctrl(kIdOdometer)->SetValidator(NumberRangeValidator(&m.m_nOdometer, 0, 1000000));
  Ctrl(kIdHiduke)->SetValidator(OleDateValidator(&m.m_timeHiduke));
  // The hours field accepts far more than its spin button reaches, 8760 against 23, and the
  // minutes field takes 60 where the spin stops at 59. ShowModel limits the spin positions for
  // that reason.
  Ctrl(kIdSyoyouJikan)->SetValidator(NumberRangeValidator(&m.m_nSyoyouJikan, 0, 8760));
  Ctrl(kIdSyoyouFun)->SetValidator(NumberRangeValidator(&m.m_nSyoyouFun, 0, 60));
  Ctrl(kIdSyoyouNissuu)->SetValidator(NumberRangeValidator(&m.m_nSyoyouNissuu, 0, 365));
  BindSpin(kIdSyoyouJikanSpin, &m.m_nSyoyouJikan, 23);
  BindSpin(kIdSyoyouFunSpin, &m.m_nSyoyouFun, 59);
  BindSpin(kIdSyoyouNissuuSpin, &m.m_nSyoyouNissuu, 365);

  for (int flg : {0, 1})
    Ctrl(flg == 0 ? kIdTeikiSeibi : kIdSensya)->Bind(wxEVT_RADIOBUTTON, [this, flg](wxCommandEvent&) {
      PageModel().OnBnClickedRadioTeikiSeibiFlg(flg);
      ShowModel();
    });
  for (int kind = 0; kind < 7; ++kind)
    Ctrl(kKindRadios[kind])->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) {
      PageModel().m_nTeikiType = kind;
    });
  Ctrl(kIdHiduke)->Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent& event) {
    // The work is handed to TellDateStep as a callback. Inside it the fields are transferred
    // first, so that m_timeHiduke already holds the new date when it is passed to the model.
    TellDateStep(event, this, [this] {
      TransferDataFromWindow();
      PageModel().OnDatetimechangeHiduke(PageModel().m_timeHiduke);
      ShowModel();
      return true;
    });
  });
  // Text that is not a whole number, an empty field included, is ignored and the model keeps its
  // last odometer value. There is no repaint, so the caret stays where the user is typing.
  Ctrl(kIdOdometer)->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    long odometer = 0;
    if (event.GetString().ToLong(&odometer)) PageModel().OnEnChangeOdometer(static_cast<int>(odometer));
  });
}

// Connects a spin button to a number in the model. The transfer has to come before the assignment,
// because it writes the field's old number into the same variable: with 5 in the field and the
// spin moved to 6, the transfer stores 5, the assignment makes it 6, and ShowModel displays 6. The
// other way round the step would be lost.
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
  // Only the value 1 selects kIdSensya; any other value falls to kIdTeikiSeibi, and the same test
  // decides below whether the type buttons are shown.
  CtrlAs<wxRadioButton>(m.m_nTeikiSeibiFlg == 1 ? kIdSensya : kIdTeikiSeibi)->SetValue(true);
  if (m.m_nTeikiType >= 0 && m.m_nTeikiType < 7)
    CtrlAs<wxRadioButton>(kKindRadios[m.m_nTeikiType])->SetValue(true);
  const bool periodic = m.m_nTeikiSeibiFlg != 1;
  ShowCtrls({kIdSyubetuBox, kIdSyubetuOil, kIdSyubetuWater, kIdSyubetuAir, kIdSyubetuRubber, kIdSyubetuLight,
             kIdSyubetuFilter, kIdSyubetuSonota},
            periodic);
  auto* title = CtrlAs<wxComboBox>(kIdEventTitle);
  // Clearing a combo box empties its text as well as its list, so the title has to be written
  // again once the items are in. ChangeValue does this without sending a text event.
  title->Clear();
  for (const EventTitleItem& item : m.m_aEventTitleItems) title->Append(wxString::FromUTF8(item.title));
  title->ChangeValue(wxString::FromUTF8(m.m_strEventTitle));
  const SaikinEventBox& box = m.m_aSaikinEvent;
  ShowCtrls({kIdSaikinEventHiduke, kIdSaikinEventTitle, kIdSaikinEventOdometer, kIdKyoriTanni2}, box.shown);
  CtrlAs<wxTextCtrl>(kIdSaikinEventHiduke)->ChangeValue(wxString::FromUTF8(box.m_strSaikinEventHiduke));
  CtrlAs<wxTextCtrl>(kIdSaikinEventTitle)->ChangeValue(wxString::FromUTF8(box.m_strSaikinEventTitle));
  // A hidden box gets an empty text rather than a misleading 0.
  CtrlAs<wxTextCtrl>(kIdSaikinEventOdometer)
      ->ChangeValue(box.shown ? wxString::Format(wxS("%d"), box.m_nSaikinEventOdometer) : wxString());
  SetLabelOf(kIdKyoriTanni, m.m_strKyoriTanni);
  SetLabelOf(kIdKyoriTanni2, m.m_strKyoriTanni2);
  // The position is capped at the spin's range while the field keeps the full number: 100 hours
  // show as 100 in the field and leave the spin at 23.
  CtrlAs<wxSpinButton>(kIdSyoyouJikanSpin)->SetValue(std::min(m.m_nSyoyouJikan, 23));
  CtrlAs<wxSpinButton>(kIdSyoyouFunSpin)->SetValue(std::min(m.m_nSyoyouFun, 59));
  CtrlAs<wxSpinButton>(kIdSyoyouNissuuSpin)->SetValue(std::min(m.m_nSyoyouNissuu, 365));
  m_panel->Layout();
}
