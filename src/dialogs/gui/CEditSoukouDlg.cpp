/*
 * Connects the controls of a trip editor to a model that derives distances, times and patterns.
 * Validators carry texts, dates and odometer readings to and from the model's members, while
 * weather, ticks and derived values are copied by hand. Leaving a field or ticking a box runs a
 * model method as a step, and each fill of the window also settles which pattern and driving-time
 * fields are visible. The expense list works separately: its buttons change the model's expenses
 * and the list is rebuilt from them when something has changed.
 */
#include "dialogs/gui/CEditSoukouDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <climits>

#include "dialogs/CEditSoukouDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/MoneyLineListView.h"
#include "dialogs/gui/TypedDates.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr int kIdOdometerNyuukoTanni = 1113;
constexpr int kIdKukanSoukouKyoriTanni = 1114;
constexpr int kIdOdometerSyukkoTanni = 1126;
constexpr int kIdKouNenpiSoukou = 1284;
constexpr int kIdNyuukoHiduke = CEditSoukouDlgModel::kIdNyuukoHiduke;
constexpr int kIdEventTitle = 1288;
constexpr int kIdSaikinEventHiduke = 1289;
constexpr int kIdSaikinEventTitle = 1290;
constexpr int kIdSaikinEventOdometer = 1291;
constexpr int kIdOdometerNyuuko = CEditSoukouDlgModel::kIdOdometerNyuuko;
constexpr int kIdSyukkoHiduke = 1293;
constexpr int kIdOdometerSyukko = 1296;
constexpr int kIdSyukkoJi = CEditSoukouDlgModel::kIdSyukkoJi;
constexpr int kIdSyukkoFun = CEditSoukouDlgModel::kIdSyukkoFun;
constexpr int kIdNyuukoJi = CEditSoukouDlgModel::kIdNyuukoJi;
constexpr int kIdNyuukoFun = CEditSoukouDlgModel::kIdNyuukoFun;
constexpr int kIdSaikinEventTanni = 1301;
constexpr int kIdKukanSoukouKyori = 1302;
constexpr int kIdTenkouFumei = 1303;
constexpr int kIdTenkouHare = 1304;
constexpr int kIdTenkouHareKumori = 1305;
constexpr int kIdTenkouKumori = 1306;
constexpr int kIdTenkouKumoriAme = 1307;
constexpr int kIdTenkouAme = 1308;
constexpr int kIdMokutekiti = 1309;
constexpr int kIdKeiro = 1310;
constexpr int kIdHeikinSoukouKyori = 1311;
constexpr int kIdHeikinSoukouKyoriTanni = 1312;
constexpr int kIdKouNenpiSoukouKyoriTanni = 1313;
constexpr int kIdAkuNenpiSoukouKyoriTanni = 1314;
constexpr int kIdKouNenpiSoukouKyori = 1315;
constexpr int kIdAkuNenpiSoukouKyori = 1316;
constexpr int kIdHeikinSoukou = 1317;
constexpr int kIdAkuNenpiSoukou = 1318;
constexpr int kIdSoukouMemo = 1319;
constexpr int kIdSoukouMemoList = 1320;
constexpr int kIdSoukouMemoTuika = 1321;
constexpr int kIdSoukouMemoSakujo = 1322;
constexpr int kIdSoukouMemoHensyuu = 1323;
constexpr int kIdJissoukouJi = CEditSoukouDlgModel::kIdJissoukouJi;
constexpr int kIdJissoukouFun = CEditSoukouDlgModel::kIdJissoukouFun;
constexpr int kIdSoukouJoukyouMemo = 1326;
constexpr int kIdJissoukouJikan = 1370;
constexpr int kIdHeikinSokudo = 1371;
constexpr int kIdHeikinSokudoLabel = 1372;
constexpr int kIdSokudoTanni = 1373;
constexpr int kIdJissoukouJikanLabel = 1374;
constexpr int kIdJissoukouFunLabel = 1375;
constexpr int kIdTenkouHareKumoriAme = 1397;

// The model's weather number is matched to a button through this list alone, so the order counts,
// not the ids: kIdTenkouHareKumoriAme has the highest id and also stands last.
constexpr std::initializer_list<int> kTenkouIds = {
    kIdTenkouFumei,     kIdTenkouHare, kIdTenkouHareKumori,   kIdTenkouKumori,
    kIdTenkouKumoriAme, kIdTenkouAme,  kIdTenkouHareKumoriAme};
// The pattern checks, their distance edits and unit texts: average, economical, uneconomical.
constexpr int kPatternCheck[] = {kIdHeikinSoukou, kIdKouNenpiSoukou, kIdAkuNenpiSoukou};
// The index into these three arrays is also the one given to IsPatternShown and IsPatternEditable,
// so they must keep the same order.
constexpr int kPatternEdit[] = {kIdHeikinSoukouKyori, kIdKouNenpiSoukouKyori, kIdAkuNenpiSoukouKyori};
constexpr int kPatternUnit[] = {kIdHeikinSoukouKyoriTanni, kIdKouNenpiSoukouKyoriTanni,
                                kIdAkuNenpiSoukouKyoriTanni};
// Hours stand at even places and minutes at odd ones; the constructor relies on this to pick the
// items, and on the order matching its jikanTexts.
constexpr int kJikanIds[] = {kIdSyukkoJi,  kIdSyukkoFun,   kIdNyuukoJi,
                             kIdNyuukoFun, kIdJissoukouJi, kIdJissoukouFun};

}  // namespace

// The layout comes first, then validators and handlers, then the model's initialisation, and last
// the first fill. Validators point into the model and m_model refers to it, so it must outlive the
// dialog.
CEditSoukouDlg::CEditSoukouDlg(wxWindow* parent, CEditSoukouDlgModel& m) : m_model(m) {
  LoadLayout(parent, "174");
  using M = CEditSoukouDlgModel;
  Ctrl(kIdEventTitle)->SetValidator(Cp932TextValidator(&m.m_strEventTitle, M::kEventTitleLimit));
  Ctrl(kIdMokutekiti)->SetValidator(Cp932TextValidator(&m.m_strMokutekiti, M::kMokutekitiLimit));
  Ctrl(kIdKeiro)->SetValidator(Cp932TextValidator(&m.m_strKeiro, M::kKeiroLimit));
  Ctrl(kIdSoukouJoukyouMemo)->SetValidator(Cp932TextValidator(&m.m_strSoukouJoukyouMemo, 0));
  Ctrl(kIdSoukouMemo)->SetValidator(Cp932TextValidator(&m.m_strSoukouMemo, 0));
  std::string* jikanTexts[] = {&m.m_strSyukkoJi,  &m.m_strSyukkoFun,   &m.m_strNyuukoJi,
                               &m.m_strNyuukoFun, &m.m_strJissoukouJi, &m.m_strJissoukouFun};
  // One pass per time field ties together the control, its items, its text in the model and its
  // leave handler. For i = 3 that is kIdNyuukoFun, the minute items and m_strNyuukoFun.
  for (int i = 0; i < 6; ++i) {
    auto* combo = CtrlAs<wxComboBox>(kJikanIds[i]);
    for (const std::string& item : i % 2 == 0 ? M::HourItems() : M::MinuteItems())
      combo->Append(wxString::FromUTF8(item));
    combo->SetValidator(Cp932TextValidator(jikanTexts[i], M::kJikanLimit));
    // The handler outlives the loop, so it captures this copy of the id by value and tells the
    // model which time field was left.
    const int id = kJikanIds[i];
    BindLeave(id, [this, id] { return Step([this, id] { return m_model.OnKillfocusJikan(id); }); });
  }
  Ctrl(kIdOdometerSyukko)->SetValidator(NumberRangeValidator(&m.m_nOdometerSyukko, 0, 1000000));
  Ctrl(kIdOdometerNyuuko)->SetValidator(NumberRangeValidator(&m.m_nOdometerNyuuko, 0, 1000000));
  // This field accepts negative distances as well, unlike its two neighbours, which stop at 0 and
  // 1000000.
  Ctrl(kIdHeikinSoukouKyori)
      ->SetValidator(NumberRangeValidator(&m.m_nHeikinSoukouKyori, INT_MIN + 1, INT_MAX));
  Ctrl(kIdKouNenpiSoukouKyori)->SetValidator(NumberRangeValidator(&m.m_nKouNenpiSoukouKyori, 0, 1000000));
  Ctrl(kIdAkuNenpiSoukouKyori)->SetValidator(NumberRangeValidator(&m.m_nAkuNenpiSoukouKyori, 0, 1000000));
  Ctrl(kIdSyukkoHiduke)->SetValidator(OleDateValidator(&m.m_timeSyukkoHiduke));
  Ctrl(kIdNyuukoHiduke)->SetValidator(OleDateValidator(&m.m_timeNyuukoHiduke));
  BindLeave(kIdOdometerSyukko, [this] {
    return Step([this] {
      m_model.OnKillfocusOdometerSyukko();
      return true;
    });
  });
  BindLeave(kIdOdometerNyuuko, [this] {
    return Step([this] {
      m_model.OnKillfocusOdometerNyuuko();
      return true;
    });
  });
  // Leaving a distance and ticking a pattern take different paths: a typed distance goes to
  // SetSoukouPatternKyori, a changed tick to SetSoukouPatternDefault. Both answer true because
  // neither model method returns a verdict.
  for (int id : kPatternEdit)
    BindLeave(id, [this] {
      return Step([this] {
        m_model.SetSoukouPatternKyori();
        return true;
      });
    });
  for (int id : kPatternCheck)
    Ctrl(id)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
      Step([this] {
        m_model.SetSoukouPatternDefault();
        return true;
      });
    });
  // There is no model method for this tick; the step is empty and serves for what Step does around
  // it.
  Ctrl(kIdJissoukouJikan)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Step([] { return true; }); });
  Ctrl(kIdSyukkoHiduke)->Bind(wxEVT_DATE_CHANGED, &CEditSoukouDlg::OnSyukkoHiduke, this);
  Ctrl(kIdNyuukoHiduke)->Bind(wxEVT_DATE_CHANGED, &CEditSoukouDlg::OnNyuukoHiduke, this);

  m_list = CtrlAs<wxListCtrl>(kIdSoukouMemoList);
  money_list_view::SetListColumn(m_list, m_model.Expenses());
  // Deselection is watched as well, so Edit and Delete turn grey when the selection is cleared
  // without another line being chosen.
  m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { SetButtonState(); });
  m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { SetButtonState(); });
  // Double-click or Enter on a line acts like the Edit button. OnEdit ignores its argument, so an
  // empty event will do.
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    wxCommandEvent none;
    OnEdit(none);
  });
  Ctrl(kIdSoukouMemoTuika)->Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnAdd, this);
  Ctrl(kIdSoukouMemoHensyuu)->Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnEdit, this);
  Ctrl(kIdSoukouMemoSakujo)->Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnDelete, this);
  Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnOK, this, wxID_OK);
  FocusFirst(kIdSyukkoHiduke);  // the event title and the reading follow from the date

  EditorEvents events;
  // Must precede the lists and the transfer, which show what it prepares: the event titles, the
  // expenses and the field values.
  m_model.OnInitDialog(events);
  FillEventTitles(CtrlAs<wxComboBox>(kIdEventTitle), m_model.m_aEventTitles);
  SetListMoneyData2Soukou();
  TransferDataToWindow();
  Relayout();
  CentreOverOwner(*this);
}

// Writes the values that have no validator, then lets the base class fill the rest. One distance
// unit goes to seven labels, so they cannot disagree. SetPatternCtrl is part of each fill, which
// keeps visibility in step with the model.
bool CEditSoukouDlg::TransferDataToWindow() {
  const CEditSoukouDlgModel& m = m_model;
  for (int id :
       {kIdOdometerSyukkoTanni, kIdSaikinEventTanni, kIdOdometerNyuukoTanni, kIdKukanSoukouKyoriTanni,
        kIdHeikinSoukouKyoriTanni, kIdKouNenpiSoukouKyoriTanni, kIdAkuNenpiSoukouKyoriTanni})
    SetLabelId(id, m.m_strKyoriTanni);
  SetLabelId(kIdSokudoTanni, m.m_strSokudoTanni);
  SetTextId(kIdSaikinEventHiduke, m.m_aSaikinEvent.m_strSaikinEventHiduke);
  SetTextId(kIdSaikinEventTitle, m.m_aSaikinEvent.m_strSaikinEventTitle);
  SetNumberId(kIdSaikinEventOdometer, m.m_aSaikinEvent.m_nSaikinEventOdometer);
  SetNumberId(kIdKukanSoukouKyori, m.m_nKukanSoukouKyori);
  SetTextId(kIdHeikinSokudo, m.m_strHeikinSokudo);
  SetRadioValue(kTenkouIds, m.m_iTenkou);
  Tick(kIdHeikinSoukou, m.m_bHeikinSoukou);
  Tick(kIdKouNenpiSoukou, m.m_bKouNenpiSoukou);
  Tick(kIdAkuNenpiSoukou, m.m_bAkuNenpiSoukou);
  Tick(kIdJissoukouJikan, m.m_bJissoukouJikan);
  SetPatternCtrl();
  return wxDialog::TransferDataToWindow();
}

// If a validator fails, the weather and ticks in the model remain unchanged and the caller gets
// false.
bool CEditSoukouDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  CEditSoukouDlgModel& m = m_model;
  // With no weather button set the value is negative, and the model keeps the one it had.
  if (const int v = RadioValue(kTenkouIds); v >= 0) m.m_iTenkou = v;
  m.m_bHeikinSoukou = IsTicked(kIdHeikinSoukou);
  m.m_bKouNenpiSoukou = IsTicked(kIdKouNenpiSoukou);
  m.m_bAkuNenpiSoukou = IsTicked(kIdAkuNenpiSoukou);
  m.m_bJissoukouJikan = IsTicked(kIdJissoukouJikan);
  return true;
}

// Shows each pattern's distance together with its unit, and locks the distance separately, so one
// can be visible yet not editable. For i = 1 this concerns kIdKouNenpiSoukouKyori and its unit
// label. The driving-time fields and the recent event follow as groups, and the layout is redone
// at the end to close or open the gaps.
void CEditSoukouDlg::SetPatternCtrl() {
  for (int i = 0; i < 3; ++i) {
    ShowIds({kPatternEdit[i], kPatternUnit[i]}, m_model.IsPatternShown(i));
    SetEditableId(kPatternEdit[i], m_model.IsPatternEditable(i));
  }
  ShowIds({kIdJissoukouJi, kIdJissoukouFun, kIdJissoukouJikanLabel, kIdJissoukouFunLabel, kIdHeikinSokudo,
           kIdHeikinSokudoLabel, kIdSokudoTanni},
          m_model.IsJissoukouGroupShown());
  FindWindow(wxS("saikin"))->Show(m_model.m_aSaikinEvent.shown);
  Relayout();
}

// Rebuilding the rows can change the selection, so the buttons are set again straight afterwards.
void CEditSoukouDlg::SetListMoneyData2Soukou() {
  money_list_view::Refill(m_list, m_model.Expenses());
  SetButtonState();
}

// A negative slot means nothing is selected; Edit and Delete need a line to work on, whereas Add
// stays available.
void CEditSoukouDlg::SetButtonState() {
  const bool selected = money_list_view::SelectedSlot(m_list) >= 0;
  Ctrl(kIdSoukouMemoHensyuu)->Enable(selected);
  Ctrl(kIdSoukouMemoSakujo)->Enable(selected);
}

// Stores the typed fields before the model reacts to the new date, then refills the titles ahead
// of the write-back, which puts the model's title into the combo box.
void CEditSoukouDlg::OnSyukkoHiduke(wxDateEvent& event) {
  TellDateStep(event, this, [this] {
    TransferDataFromWindow();
    EditorEvents events;
    m_model.OnSyukkoHidukeChanged(events);
    FillEventTitles(CtrlAs<wxComboBox>(kIdEventTitle), m_model.m_aEventTitles);
    TransferDataToWindow();
    return true;
  });
}

// The model may refuse this date. The window is written back in either case, then focus returns to
// the date field on refusal, and the verdict goes on to TellDateStep. No title list is refilled
// here.
void CEditSoukouDlg::OnNyuukoHiduke(wxDateEvent& event) {
  TellDateStep(event, this, [this] {
    TransferDataFromWindow();
    const bool ok = m_model.OnNyuukoHidukeChanged();
    TransferDataToWindow();
    if (!ok) Ctrl(kIdNyuukoHiduke)->SetFocus();
    return ok;
  });
}

// The window is read first so that NewMoneyLine starts from a model holding the typed values. The
// list is rebuilt just when Add reports a change.
void CEditSoukouDlg::OnAdd(wxCommandEvent&) {
  if (!DatesTaken()) return;
  TransferDataFromWindow();
  if (money_list_view::Add(this, m_model.Expenses(), m_model.NewMoneyLine())) SetListMoneyData2Soukou();
}

// Passes the selected slot on, which is negative if no line is selected; a false result leaves the
// list untouched.
void CEditSoukouDlg::OnEdit(wxCommandEvent&) {
  if (!DatesTaken()) return;
  if (money_list_view::Edit(this, m_model.Expenses(), money_list_view::SelectedSlot(m_list)))
    SetListMoneyData2Soukou();
}

// Works on the model's expenses alone, so neither the dates nor the typed fields are read first.
void CEditSoukouDlg::OnDelete(wxCommandEvent&) {
  if (m_model.Expenses().Delete(money_list_view::SelectedSlot(m_list))) SetListMoneyData2Soukou();
  // Runs even when nothing was deleted and the list was not rebuilt, so the buttons still match
  // the selection.
  SetButtonState();
}

// FinishOk gets the model's verdict and its events; this handler adds no check of its own.
void CEditSoukouDlg::OnOK(wxCommandEvent&) {
  FinishOk([this](EditorEvents& events) { return m_model.OnOK(events); });
}
