/*
 * Joins the controls of a refuelling editor to a model that does the arithmetic and decides what
 * is shown. Text, date and number fields travel through validators bound straight to the model's
 * members; check boxes, radio groups, the fuel choice and computed results are copied by hand in
 * the two transfer methods. Leaving a money or quantity field, or clicking a tax mode, runs a
 * model method as a step. Filling the window also resets which fields are editable or visible. The
 * date and picker handlers read the window before calling the model and write it back afterwards,
 * so typed input survives.
 */
#include "dialogs/gui/CEditKyuuyuDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "dialogs/gui/TypedDates.h"
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiTenkazaiData.h"

namespace {

constexpr int kIdPatternHyoujun = 1003;
constexpr int kIdPatternKouNenpi = 1005;
constexpr int kIdPatternAkuNenpi = 1006;
constexpr int kIdSyoukei = 1070;
constexpr int kIdTenkazaiSyoukei = 1071;
constexpr int kIdZeirituLabel = 1075;
constexpr int kIdZeirituPercent = 1076;
constexpr int kIdSotozeiLabel = 1077;
constexpr int kIdTenkazaiZeirituLabel = 1078;
constexpr int kIdTenkazaiZeirituPercent = 1079;
constexpr int kIdTenkazaiSotozeiLabel = 1080;
constexpr int kIdSelf = 1284;
constexpr int kIdTenkazaiUmu = 1318;
constexpr int kIdBikou = 1319;
constexpr int kIdShopSelect = 1322;
constexpr int kIdEventTitle = 1327;
constexpr int kIdHiduke = 1328;
constexpr int kIdOdometer = 1329;
constexpr int kIdKyoriTanni = 1330;
constexpr int kIdSaikinEventHiduke = 1331;
constexpr int kIdSaikinEventTitle = 1332;
constexpr int kIdSaikinEventOdometer = 1333;
constexpr int kIdKyoriTanni2 = 1334;
constexpr int kIdNenryouSyurui = 1335;
constexpr int kIdMantan = 1336;
constexpr int kIdNenryouTanka = 1337;
// Taken from the model, as are three ids below, so that model and dialog name the same control by
// one constant.
constexpr int kIdKyuuyuRyou = CEditKyuuyuDlgModel::kIdKyuuyuRyou;
constexpr int kIdSyouhizeiritu = 1339;
constexpr int kIdSyouhizei = 1340;
constexpr int kIdNenryouKingaku = 1341;
constexpr int kIdTenkazaiName = CEditKyuuyuDlgModel::kIdTenkazaiName;
constexpr int kIdTenkazaiSyouhizeiritu = 1343;
constexpr int kIdTenkazaiTanka = 1344;
constexpr int kIdTenkazaiKingaku = 1345;
constexpr int kIdTenkazaiSyouhizei = 1346;
constexpr int kIdTenkazaiHonsuu = CEditKyuuyuDlgModel::kIdTenkazaiHonsuu;
constexpr int kIdGoukeiKingaku = 1348;
constexpr int kIdNenpiSansyutuJogai = 1349;
constexpr int kIdTenkazaiRyou = CEditKyuuyuDlgModel::kIdTenkazaiRyou;
constexpr int kIdTenkazaiSotozeiEn = 1360;
constexpr int kIdTenkazaiSelect = 1362;
constexpr int kIdShopName = 1363;
constexpr int kIdShopKeiretu = 1364;
constexpr int kIdNenpikeiTanni = 1365;
constexpr int kIdNenpikei = 1367;
constexpr int kIdNenpikeiNyuuryoku = 1368;
constexpr int kIdNenpikeiNote = 1369;
constexpr int kIdSotozeiEn = 1390;
constexpr int kIdNenpiToukeiSansyutuJogai = 1427;
constexpr int kIdPatternFukusuu = 1428;
constexpr int kIdAirconOff = 1429;
constexpr int kIdMantanKukanSoukouJoukyou = 1468;
constexpr int kIdSonotaKeihi = 1470;
constexpr int kIdNenryouKingakuKeihiKomi = 1471;
constexpr int kIdNenryouSotozei1 = 1561;
constexpr int kIdNenryouSotozei2 = 1562;
constexpr int kIdNenryouUchizei = 1563;
constexpr int kIdTenkazaiSotozei1 = 1564;
constexpr int kIdTenkazaiSotozei2 = 1565;
constexpr int kIdTenkazaiUchizei = 1566;

// The radio helpers get just this list and a number, so the order of the ids settles which button
// stands for which mode. Reordering them would change the meaning of the model's value. The same
// holds for the two lists below.
constexpr std::initializer_list<int> kNenryouModeIds = {kIdNenryouSotozei1, kIdNenryouSotozei2,
                                                        kIdNenryouUchizei};
constexpr std::initializer_list<int> kTenkazaiModeIds = {kIdTenkazaiSotozei1, kIdTenkazaiSotozei2,
                                                         kIdTenkazaiUchizei};
constexpr std::initializer_list<int> kPatternIds = {kIdPatternFukusuu, kIdPatternHyoujun, kIdPatternKouNenpi,
                                                    kIdPatternAkuNenpi};

}  // namespace

// The layout is loaded first because each later call looks up its controls. The validators and
// m_model keep pointers or references into the model, so the model must outlive the dialog.
// Handlers are bound before the model is initialised, and the first fill of the window comes near
// the end.
CEditKyuuyuDlg::CEditKyuuyuDlg(wxWindow* parent, CEditKyuuyuDlgModel& m) : m_model(m) {
  LoadLayout(parent, "175");
  using M = CEditKyuuyuDlgModel;
  Ctrl(kIdEventTitle)->SetValidator(Cp932TextValidator(&m.m_strEventTitle, M::kEventTitleLimit));
  Ctrl(kIdMantanKukanSoukouJoukyou)
      ->SetValidator(Cp932TextValidator(&m.m_strMantanKukanSoukouJoukyou, M::kMantanKukanLimit));
  Ctrl(kIdBikou)->SetValidator(Cp932TextValidator(&m.m_strBikou, M::kBikouLimit));
  Ctrl(kIdHiduke)->SetValidator(OleDateValidator(&m.m_timeHiduke));
  struct IntField {
    int id;
    int* member;
    int high;
  };
  // Whole-number fields run from 0 to the given top, so a negative amount does not pass. The
  // member pointer makes the validator read and write the model directly; these fields therefore
  // do not appear in the hand-written transfer code.
  for (const IntField& f :
       {IntField{kIdOdometer, &m.m_nOdometer, 1000000}, IntField{kIdNenryouTanka, &m.m_nNenryouTanka, 1000},
        IntField{kIdNenryouKingaku, &m.m_nNenryouKingaku, 100000},
        IntField{kIdSonotaKeihi, &m.m_nSonotaKeihi, 100000},
        IntField{kIdTenkazaiTanka, &m.m_nTenkazaiTanka, 10000},
        IntField{kIdTenkazaiKingaku, &m.m_nTenkazaiKingaku, 100000}})
    Ctrl(f.id)->SetValidator(NumberRangeValidator(f.member, 0, f.high));
  struct DoubleField {
    int id;
    double* member;
    double high;
    const char* highText;
  };
  for (const DoubleField& f : {DoubleField{kIdKyuuyuRyou, &m.m_dKyuuyuRyou, 1000, "1000"},
                               DoubleField{kIdSyouhizeiritu, &m.m_dSyouhizeiritu, 100, "100"},
                               DoubleField{kIdTenkazaiHonsuu, &m.m_dTenkazaiHonsuu, 10, "10"},
                               DoubleField{kIdTenkazaiRyou, &m.m_dTenkazaiRyou, 1, "1"},
                               DoubleField{kIdTenkazaiSyouhizeiritu, &m.m_dTenkazaiSyouhizeiritu, 100, "100"},
                               DoubleField{kIdNenpikei, &m.m_dNenpikei, 100, "100"}})
    Ctrl(f.id)->SetValidator(NumberRangeValidator(f.member, 0.0, f.high, "0", f.highText));

  // A step reports success as a bool. The recalculation gives no result that could refuse the
  // input, so the lambda answers true.
  auto kyuuyu = [this] {
    m_model.CalKyuuyuKingaku();
    return true;
  };
  auto tenkazai = [this] {
    m_model.CalTenkazaiKingaku();
    return true;
  };
  // Each of these fields feeds the fuel amounts, so leaving one recalculates them. Other expenses
  // belong here too, not with the additive.
  for (int id : {kIdNenryouTanka, kIdSyouhizeiritu, kIdNenryouKingaku, kIdSonotaKeihi})
    BindLeave(id, [this, kyuuyu] { return Step(kyuuyu); });
  for (int id : {kIdTenkazaiTanka, kIdTenkazaiSyouhizeiritu, kIdTenkazaiKingaku})
    BindLeave(id, [this, tenkazai] { return Step(tenkazai); });
  // The quantity handlers return a verdict of their own, which is passed on through Step to
  // BindLeave, unlike the constant true of the money fields.
  BindLeave(kIdKyuuyuRyou, [this] { return Step([this] { return m_model.OnKillfocusKyuuyuRyou(); }); });
  BindLeave(kIdTenkazaiHonsuu,
            [this] { return Step([this] { return m_model.OnKillfocusTenkazaiHonsuu(); }); });
  // Switching the tax mode changes how the amounts are reckoned, so it recalculates just as
  // leaving a money field does.
  for (int id : kNenryouModeIds)
    Ctrl(id)->Bind(wxEVT_RADIOBUTTON, [this, kyuuyu](wxCommandEvent&) { Step(kyuuyu); });
  for (int id : kTenkazaiModeIds)
    Ctrl(id)->Bind(wxEVT_RADIOBUTTON, [this, tenkazai](wxCommandEvent&) { Step(tenkazai); });
  // This tick has no model method of its own; the empty step is there for the work Step does
  // around it.
  Ctrl(kIdMantan)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Step([] { return true; }); });
  Ctrl(kIdTenkazaiUmu)->Bind(wxEVT_CHECKBOX, [this, tenkazai](wxCommandEvent&) { Step(tenkazai); });
  Ctrl(kIdNenpikeiNyuuryoku)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    Step([] { return true; });
    // Focus moves after the step, since the model decides whether the edit field is visible, and
    // just on ticking, not on clearing.
    if (IsTicked(kIdNenpikeiNyuuryoku)) FocusId(kIdNenpikei);
  });
  Ctrl(kIdNenpiSansyutuJogai)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    Step([this] {
      m_model.OnNenpiSansyutuJogai();
      return true;
    });
  });
  Ctrl(kIdHiduke)->Bind(wxEVT_DATE_CHANGED, &CEditKyuuyuDlg::OnDateChanged, this);
  Ctrl(kIdShopSelect)->Bind(wxEVT_BUTTON, &CEditKyuuyuDlg::OnStationSelect, this);
  Ctrl(kIdTenkazaiSelect)->Bind(wxEVT_BUTTON, &CEditKyuuyuDlg::OnAdditiveSelect, this);
  Bind(wxEVT_BUTTON, &CEditKyuuyuDlg::OnOK, this, wxID_OK);
  FocusFirst(kIdHiduke);  // the event title and the reading follow from the date

  // OnInitDialog has to come first, because it prepares the fuel names and event titles that fill
  // the two lists.
  EditorEvents events;
  m_model.OnInitDialog(events);
  auto* fuel = CtrlAs<wxChoice>(kIdNenryouSyurui);
  for (const std::string& name : m_model.m_aNenryouItems) fuel->Append(wxString::FromUTF8(name));
  FillEventTitles(CtrlAs<wxComboBox>(kIdEventTitle), m_model.m_aEventTitles);
  // The fuel choice must already hold its items here, as the transfer selects the model's fuel by
  // looking its name up among them. Layout and centring follow, once the contents and visible
  // groups are settled.
  TransferDataToWindow();
  Relayout();
  CentreOverOwner(*this);
}

// Copies by hand what has no validator and leaves the rest to the base call at the end. Because it
// also applies the tax mode and the visibility rules, a handler that changes the model needs just
// this one call to bring the window up to date.
bool CEditKyuuyuDlg::TransferDataToWindow() {
  const CEditKyuuyuDlgModel& m = m_model;
  SetLabelId(kIdKyoriTanni, m.m_strKyoriTanni);
  SetLabelId(kIdKyoriTanni2, m.m_strKyoriTanni2);
  SetLabelId(kIdNenpikeiTanni, m.m_strNenpikeiTanni);
  SetTextId(kIdSaikinEventHiduke, m.m_aSaikinEvent.m_strSaikinEventHiduke);
  SetTextId(kIdSaikinEventTitle, m.m_aSaikinEvent.m_strSaikinEventTitle);
  SetNumberId(kIdSaikinEventOdometer, m.m_aSaikinEvent.m_nSaikinEventOdometer);
  auto* fuel = CtrlAs<wxChoice>(kIdNenryouSyurui);
  // The lookup is case-sensitive. A name missing from the list gives wxNOT_FOUND, which leaves the
  // choice with no selection; TransferDataFromWindow then keeps the model's name instead of
  // blanking it.
  fuel->SetSelection(fuel->FindString(wxString::FromUTF8(m.m_strNenryouSyurui), true));
  Tick(kIdMantan, m.m_bMantan);
  Tick(kIdSelf, m.m_bSelf);
  Tick(kIdTenkazaiUmu, m.m_bTenkazaiUmu);
  Tick(kIdNenpiSansyutuJogai, m.m_bNenpiSansyutuJogai);
  Tick(kIdNenpiToukeiSansyutuJogai, m.m_bNenpiToukeiSansyutuJogai);
  Tick(kIdAirconOff, m.m_bAirconOff);
  Tick(kIdNenpikeiNyuuryoku, m.m_bNenpikeiNyuuryoku);
  SetRadioValue(kNenryouModeIds, m.m_nZeiModeNenryou);
  SetRadioValue(kTenkazaiModeIds, m.m_nZeiModeTenkazai);
  SetRadioValue(kPatternIds, m.m_nSoukouPattern);
  SetNumberId(kIdSyoukei, m.m_nSyoukei);
  SetNumberId(kIdSyouhizei, m.m_nSyouhizei);
  SetNumberId(kIdNenryouKingakuKeihiKomi, m.m_nNenryouKingakuKeihiKomi);
  SetNumberId(kIdTenkazaiSyoukei, m.m_nTenkazaiSyoukei);
  SetNumberId(kIdTenkazaiSyouhizei, m.m_nTenkazaiSyouhizei);
  SetNumberId(kIdGoukeiKingaku, m.m_nGoukeiKingaku);
  SetTextId(kIdTenkazaiName, m.m_strTenkazaiName);
  SetTextId(kIdShopName, m.m_strShopName);
  SetTextId(kIdShopKeiretu, m.m_strShopKeiretu);
  SetZeiModeCtr();
  SetCtrlShowHide();
  // The base class runs the validators, which put the model's texts, date and numbers into their
  // controls.
  return wxDialog::TransferDataToWindow();
}

// The validators go first. If one fails, the fuel name, ticks and radio values in the model stay
// as they were and the caller gets false.
bool CEditKyuuyuDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  CEditKyuuyuDlgModel& m = m_model;
  auto* fuel = CtrlAs<wxChoice>(kIdNenryouSyurui);
  if (const int sel = fuel->GetSelection(); sel != wxNOT_FOUND)
    m.m_strNenryouSyurui = fuel->GetString(sel).utf8_string();
  m.m_bMantan = IsTicked(kIdMantan);
  m.m_bSelf = IsTicked(kIdSelf);
  m.m_bTenkazaiUmu = IsTicked(kIdTenkazaiUmu);
  m.m_bNenpiSansyutuJogai = IsTicked(kIdNenpiSansyutuJogai);
  m.m_bNenpiToukeiSansyutuJogai = IsTicked(kIdNenpiToukeiSansyutuJogai);
  m.m_bAirconOff = IsTicked(kIdAirconOff);
  m.m_bNenpikeiNyuuryoku = IsTicked(kIdNenpikeiNyuuryoku);
  // A negative value means no button of the group is set; the model then keeps its previous mode.
  // The same guard protects the other two groups.
  if (const int v = RadioValue(kNenryouModeIds); v >= 0) m.m_nZeiModeNenryou = v;
  if (const int v = RadioValue(kTenkazaiModeIds); v >= 0) m.m_nZeiModeTenkazai = v;
  if (const int v = RadioValue(kPatternIds); v >= 0) m.m_nSoukouPattern = v;
  return true;
}

// Fuel and additive each get their own flags, so the two halves can be in different modes. With
// {true, false, true} the total can be typed, the unit price is locked and the tax fields show;
// with {false, true, false} the price is typed and the tax fields disappear together with their
// labels.
void CEditKyuuyuDlg::SetZeiModeCtr() {
  const ZeiModeInput fuel = m_model.NenryouInput();
  SetEditableId(kIdNenryouKingaku, fuel.totalEditable);
  SetEditableId(kIdNenryouTanka, fuel.tankaEditable);
  ShowIds({kIdSyouhizeiritu, kIdSyouhizei, kIdZeirituLabel, kIdZeirituPercent, kIdSotozeiLabel, kIdSotozeiEn},
          fuel.taxShown);
  const ZeiModeInput additive = m_model.TenkazaiInput();
  SetEditableId(kIdTenkazaiKingaku, additive.totalEditable);
  SetEditableId(kIdTenkazaiTanka, additive.tankaEditable);
  ShowIds({kIdTenkazaiSyouhizeiritu, kIdTenkazaiSyouhizei, kIdTenkazaiZeirituLabel, kIdTenkazaiZeirituPercent,
           kIdTenkazaiSotozeiLabel, kIdTenkazaiSotozeiEn},
          additive.taxShown);
}

// Asks the model about each group and applies the answer. The layout must contain windows named
// mantan, tenkazai and saikin, since the results of FindWindow are used directly. Hiding a named
// window hides its children whatever their own flags say. The statistics exclusion is greyed out
// rather than hidden.
void CEditKyuuyuDlg::SetCtrlShowHide() {
  FindWindow(wxS("mantan"))->Show(m_model.IsMantanGroupShown());
  ShowIds({kIdNenpikeiNyuuryoku}, m_model.IsNenpikeiCheckShown());
  ShowIds({kIdNenpikei, kIdNenpikeiTanni, kIdNenpikeiNote}, m_model.IsNenpikeiEditShown());
  FindWindow(wxS("tenkazai"))->Show(m_model.IsTenkazaiGroupShown());
  Ctrl(kIdNenpiToukeiSansyutuJogai)->Enable(m_model.IsToukeiJogaiEnabled());
  FindWindow(wxS("saikin"))->Show(m_model.m_aSaikinEvent.shown);
  // Showing or hiding windows does not move their neighbours by itself, so the layout is redone
  // last.
  Relayout();
}

// Reads the window first so the model sees the new date and no typed field is lost when everything
// is written back. The title list is refilled before that write, so the model's title goes into
// the combo box after its items have changed.
void CEditKyuuyuDlg::OnDateChanged(wxDateEvent& event) {
  TellDateStep(event, this, [this] {
    TransferDataFromWindow();
    EditorEvents events;
    m_model.OnDateChanged(events);
    FillEventTitles(CtrlAs<wxComboBox>(kIdEventTitle), m_model.m_aEventTitles);
    TransferDataToWindow();
    return true;
  });
}

// Stops if DatesTaken refuses. What has been typed is stored before the picker opens, and
// SelectShop then changes the model on top of it. If the picker is cancelled, the model keeps the
// typed values and the window is left as it is.
void CEditKyuuyuDlg::OnStationSelect(wxCommandEvent&) {
  if (!DatesTaken()) return;
  TransferDataFromWindow();
  CSetteiShopData shop;
  if (!pickers::PickFavouriteShop(this, "ガソリンスタンド", shop)) return;
  m_model.SelectShop(shop);
  TransferDataToWindow();
}

// Follows the same order as OnStationSelect, but the picker gets the fuel category and its result
// goes to SelectTenkazai.
void CEditKyuuyuDlg::OnAdditiveSelect(wxCommandEvent&) {
  if (!DatesTaken()) return;
  TransferDataFromWindow();
  CSetteiTenkazaiData additive;
  if (!pickers::PickFavouriteAdditive(this, "燃料", additive)) return;
  m_model.SelectTenkazai(additive);
  TransferDataToWindow();
}

// The model's OnOK gives the verdict; FinishOk receives it along with the events the model wants
// handled.
void CEditKyuuyuDlg::OnOK(wxCommandEvent&) {
  FinishOk([this](EditorEvents& events) { return m_model.OnOK(events); });
}
