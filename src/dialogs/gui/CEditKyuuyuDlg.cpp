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
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiTenkazaiData.h"

namespace {

constexpr std::initializer_list<int> kNenryouModeIds = {1561, 1562, 1563};
constexpr std::initializer_list<int> kTenkazaiModeIds = {1564, 1565, 1566};
constexpr std::initializer_list<int> kPatternIds = {1428, 1003, 1005, 1006};

}  // namespace

CEditKyuuyuDlg::CEditKyuuyuDlg(wxWindow* parent, CEditKyuuyuDlgModel& m) : m_model(m) {
  LoadLayout(parent, "175");
  using M = CEditKyuuyuDlgModel;
  Ctrl(1327)->SetValidator(Cp932TextValidator(&m.m_strEventTitle, M::kEventTitleLimit));
  Ctrl(1468)->SetValidator(Cp932TextValidator(&m.m_strMantanKukanSoukouJoukyou, M::kMantanKukanLimit));
  Ctrl(1319)->SetValidator(Cp932TextValidator(&m.m_strBikou, M::kBikouLimit));
  Ctrl(1328)->SetValidator(OleDateValidator(&m.m_timeHiduke));
  struct IntField {
    int id;
    int* member;
    int high;
  };
  for (const IntField& f : {IntField{1329, &m.m_nOdometer, 1000000}, IntField{1337, &m.m_nNenryouTanka, 1000},
                            IntField{1341, &m.m_nNenryouKingaku, 100000}, IntField{1470, &m.m_nSonotaKeihi, 100000},
                            IntField{1344, &m.m_nTenkazaiTanka, 10000}, IntField{1345, &m.m_nTenkazaiKingaku, 100000}})
    Ctrl(f.id)->SetValidator(NumberRangeValidator(f.member, 0, f.high));
  struct DoubleField {
    int id;
    double* member;
    double high;
    const char* highText;
  };
  for (const DoubleField& f :
       {DoubleField{1338, &m.m_dKyuuyuRyou, 1000, "1000"}, DoubleField{1339, &m.m_dSyouhizeiritu, 100, "100"},
        DoubleField{1347, &m.m_dTenkazaiHonsuu, 10, "10"}, DoubleField{1350, &m.m_dTenkazaiRyou, 1, "1"},
        DoubleField{1343, &m.m_dTenkazaiSyouhizeiritu, 100, "100"}, DoubleField{1367, &m.m_dNenpikei, 100, "100"}})
    Ctrl(f.id)->SetValidator(NumberRangeValidator(f.member, 0.0, f.high, "0", f.highText));

  auto kyuuyu = [this] {
    m_model.CalKyuuyuKingaku();
    return true;
  };
  auto tenkazai = [this] {
    m_model.CalTenkazaiKingaku();
    return true;
  };
  for (int id : {1337, 1339, 1341, 1470}) BindLeave(id, [this, kyuuyu] { return Step(kyuuyu); });
  for (int id : {1344, 1343, 1345}) BindLeave(id, [this, tenkazai] { return Step(tenkazai); });
  BindLeave(1338, [this] { return Step([this] { return m_model.OnKillfocusKyuuyuRyou(); }); });
  BindLeave(1347, [this] { return Step([this] { return m_model.OnKillfocusTenkazaiHonsuu(); }); });
  for (int id : kNenryouModeIds) Ctrl(id)->Bind(wxEVT_RADIOBUTTON, [this, kyuuyu](wxCommandEvent&) { Step(kyuuyu); });
  for (int id : kTenkazaiModeIds)
    Ctrl(id)->Bind(wxEVT_RADIOBUTTON, [this, tenkazai](wxCommandEvent&) { Step(tenkazai); });
  Ctrl(1336)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Step([] { return true; }); });
  Ctrl(1318)->Bind(wxEVT_CHECKBOX, [this, tenkazai](wxCommandEvent&) { Step(tenkazai); });
  Ctrl(1368)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    Step([] { return true; });
    if (IsTicked(1368)) FocusId(1367);
  });
  Ctrl(1349)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    Step([this] {
      m_model.OnNenpiSansyutuJogai();
      return true;
    });
  });
  Ctrl(1328)->Bind(wxEVT_DATE_CHANGED, &CEditKyuuyuDlg::OnDateChanged, this);
  Ctrl(1322)->Bind(wxEVT_BUTTON, &CEditKyuuyuDlg::OnStationSelect, this);
  Ctrl(1362)->Bind(wxEVT_BUTTON, &CEditKyuuyuDlg::OnAdditiveSelect, this);
  Bind(wxEVT_BUTTON, &CEditKyuuyuDlg::OnOK, this, wxID_OK);

  EditorEvents events;
  m_model.OnInitDialog(events);
  auto* fuel = CtrlAs<wxChoice>(1335);
  for (const std::string& name : m_model.m_aNenryouItems) fuel->Append(wxString::FromUTF8(name));
  FillEventTitles(CtrlAs<wxComboBox>(1327), m_model.m_aEventTitles);
  TransferDataToWindow();
  Relayout();
  CentreOnParent();
}

bool CEditKyuuyuDlg::TransferDataToWindow() {
  const CEditKyuuyuDlgModel& m = m_model;
  SetLabelId(1330, m.m_strKyoriTanni);
  SetLabelId(1334, m.m_strKyoriTanni2);
  SetLabelId(1365, m.m_strNenpikeiTanni);
  SetTextId(1331, m.m_aSaikinEvent.m_strSaikinEventHiduke);
  SetTextId(1332, m.m_aSaikinEvent.m_strSaikinEventTitle);
  SetNumberId(1333, m.m_aSaikinEvent.m_nSaikinEventOdometer);
  auto* fuel = CtrlAs<wxChoice>(1335);
  fuel->SetSelection(fuel->FindString(wxString::FromUTF8(m.m_strNenryouSyurui), true));
  Tick(1336, m.m_bMantan);
  Tick(1284, m.m_bSelf);
  Tick(1318, m.m_bTenkazaiUmu);
  Tick(1349, m.m_bNenpiSansyutuJogai);
  Tick(1427, m.m_bNenpiToukeiSansyutuJogai);
  Tick(1429, m.m_bAirconOff);
  Tick(1368, m.m_bNenpikeiNyuuryoku);
  SetRadioValue(kNenryouModeIds, m.m_nZeiModeNenryou);
  SetRadioValue(kTenkazaiModeIds, m.m_nZeiModeTenkazai);
  SetRadioValue(kPatternIds, m.m_nSoukouPattern);
  SetNumberId(1070, m.m_nSyoukei);
  SetNumberId(1340, m.m_nSyouhizei);
  SetNumberId(1471, m.m_nNenryouKingakuKeihiKomi);
  SetNumberId(1071, m.m_nTenkazaiSyoukei);
  SetNumberId(1346, m.m_nTenkazaiSyouhizei);
  SetNumberId(1348, m.m_nGoukeiKingaku);
  SetTextId(1342, m.m_strTenkazaiName);
  SetTextId(1363, m.m_strShopName);
  SetTextId(1364, m.m_strShopKeiretu);
  SetZeiModeCtr();
  SetCtrlShowHide();
  return wxDialog::TransferDataToWindow();
}

bool CEditKyuuyuDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  CEditKyuuyuDlgModel& m = m_model;
  auto* fuel = CtrlAs<wxChoice>(1335);
  if (const int sel = fuel->GetSelection(); sel != wxNOT_FOUND) m.m_strNenryouSyurui = fuel->GetString(sel).utf8_string();
  m.m_bMantan = IsTicked(1336);
  m.m_bSelf = IsTicked(1284);
  m.m_bTenkazaiUmu = IsTicked(1318);
  m.m_bNenpiSansyutuJogai = IsTicked(1349);
  m.m_bNenpiToukeiSansyutuJogai = IsTicked(1427);
  m.m_bAirconOff = IsTicked(1429);
  m.m_bNenpikeiNyuuryoku = IsTicked(1368);
  if (const int v = RadioValue(kNenryouModeIds); v >= 0) m.m_nZeiModeNenryou = v;
  if (const int v = RadioValue(kTenkazaiModeIds); v >= 0) m.m_nZeiModeTenkazai = v;
  if (const int v = RadioValue(kPatternIds); v >= 0) m.m_nSoukouPattern = v;
  return true;
}

void CEditKyuuyuDlg::SetZeiModeCtr() {
  const ZeiModeInput fuel = m_model.NenryouInput();
  SetEditableId(1341, fuel.totalEditable);
  SetEditableId(1337, fuel.tankaEditable);
  ShowIds({1339, 1340, 1075, 1076, 1077, 1390}, fuel.taxShown);
  const ZeiModeInput additive = m_model.TenkazaiInput();
  SetEditableId(1345, additive.totalEditable);
  SetEditableId(1344, additive.tankaEditable);
  ShowIds({1343, 1346, 1078, 1079, 1080, 1360}, additive.taxShown);
}

void CEditKyuuyuDlg::SetCtrlShowHide() {
  FindWindow(wxS("mantan"))->Show(m_model.IsMantanGroupShown());
  ShowIds({1368}, m_model.IsNenpikeiCheckShown());
  ShowIds({1367, 1365, 1369}, m_model.IsNenpikeiEditShown());
  FindWindow(wxS("tenkazai"))->Show(m_model.IsTenkazaiGroupShown());
  Ctrl(1427)->Enable(m_model.IsToukeiJogaiEnabled());
  FindWindow(wxS("saikin"))->Show(m_model.m_aSaikinEvent.shown);
  Relayout();
}

void CEditKyuuyuDlg::OnDateChanged(wxDateEvent&) {
  TransferDataFromWindow();
  EditorEvents events;
  m_model.OnDateChanged(events);
  FillEventTitles(CtrlAs<wxComboBox>(1327), m_model.m_aEventTitles);
  TransferDataToWindow();
}

void CEditKyuuyuDlg::OnStationSelect(wxCommandEvent&) {
  TransferDataFromWindow();
  CSetteiShopData shop;
  if (!pickers::PickFavouriteShop(this, "ガソリンスタンド", shop)) return;
  m_model.SelectShop(shop);
  TransferDataToWindow();
}

void CEditKyuuyuDlg::OnAdditiveSelect(wxCommandEvent&) {
  TransferDataFromWindow();
  CSetteiTenkazaiData additive;
  if (!pickers::PickFavouriteAdditive(this, "燃料", additive)) return;
  m_model.SelectTenkazai(additive);
  TransferDataToWindow();
}

void CEditKyuuyuDlg::OnOK(wxCommandEvent&) {
  FinishOk([this](EditorEvents& events) { return m_model.OnOK(events); });
}
