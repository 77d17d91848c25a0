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

namespace {

constexpr std::initializer_list<int> kTenkouIds = {1303, 1304, 1305, 1306, 1307, 1308, 1397};
// The pattern checks, their distance edits and unit texts: average, economical, uneconomical.
constexpr int kPatternCheck[] = {1317, 1284, 1318};
constexpr int kPatternEdit[] = {1311, 1315, 1316};
constexpr int kPatternUnit[] = {1312, 1313, 1314};
constexpr int kJikanIds[] = {1297, 1298, 1299, 1300, 1324, 1325};

}  // namespace

CEditSoukouDlg::CEditSoukouDlg(wxWindow* parent, CEditSoukouDlgModel& m) : m_model(m) {
  LoadLayout(parent, "174");
  using M = CEditSoukouDlgModel;
  Ctrl(1288)->SetValidator(Cp932TextValidator(&m.m_strEventTitle, M::kEventTitleLimit));
  Ctrl(1309)->SetValidator(Cp932TextValidator(&m.m_strMokutekiti, M::kMokutekitiLimit));
  Ctrl(1310)->SetValidator(Cp932TextValidator(&m.m_strKeiro, M::kKeiroLimit));
  Ctrl(1326)->SetValidator(Cp932TextValidator(&m.m_strSoukouJoukyouMemo, 0));
  Ctrl(1319)->SetValidator(Cp932TextValidator(&m.m_strSoukouMemo, 0));
  std::string* jikanTexts[] = {&m.m_strSyukkoJi, &m.m_strSyukkoFun, &m.m_strNyuukoJi,
                               &m.m_strNyuukoFun, &m.m_strJissoukouJi, &m.m_strJissoukouFun};
  for (int i = 0; i < 6; ++i) {
    auto* combo = CtrlAs<wxComboBox>(kJikanIds[i]);
    for (const std::string& item : i % 2 == 0 ? M::HourItems() : M::MinuteItems()) combo->Append(wxString::FromUTF8(item));
    combo->SetValidator(Cp932TextValidator(jikanTexts[i], M::kJikanLimit));
    const int id = kJikanIds[i];
    BindLeave(id, [this, id] { return Step([this, id] { return m_model.OnKillfocusJikan(id); }); });
  }
  Ctrl(1296)->SetValidator(NumberRangeValidator(&m.m_nOdometerSyukko, 0, 1000000));
  Ctrl(1292)->SetValidator(NumberRangeValidator(&m.m_nOdometerNyuuko, 0, 1000000));
  Ctrl(1311)->SetValidator(NumberRangeValidator(&m.m_nHeikinSoukouKyori, INT_MIN + 1, INT_MAX));
  Ctrl(1315)->SetValidator(NumberRangeValidator(&m.m_nKouNenpiSoukouKyori, 0, 1000000));
  Ctrl(1316)->SetValidator(NumberRangeValidator(&m.m_nAkuNenpiSoukouKyori, 0, 1000000));
  Ctrl(1293)->SetValidator(OleDateValidator(&m.m_timeSyukkoHiduke));
  Ctrl(1285)->SetValidator(OleDateValidator(&m.m_timeNyuukoHiduke));
  BindLeave(1296, [this] {
    return Step([this] {
      m_model.OnKillfocusOdometerSyukko();
      return true;
    });
  });
  BindLeave(1292, [this] {
    return Step([this] {
      m_model.OnKillfocusOdometerNyuuko();
      return true;
    });
  });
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
  Ctrl(1370)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Step([] { return true; }); });
  Ctrl(1293)->Bind(wxEVT_DATE_CHANGED, &CEditSoukouDlg::OnSyukkoHiduke, this);
  Ctrl(1285)->Bind(wxEVT_DATE_CHANGED, &CEditSoukouDlg::OnNyuukoHiduke, this);

  m_list = CtrlAs<wxListCtrl>(1320);
  money_list_view::SetListColumn(m_list);
  m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { SetButtonState(); });
  m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { SetButtonState(); });
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    wxCommandEvent none;
    OnEdit(none);
  });
  Ctrl(1321)->Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnAdd, this);
  Ctrl(1323)->Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnEdit, this);
  Ctrl(1322)->Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnDelete, this);
  Bind(wxEVT_BUTTON, &CEditSoukouDlg::OnOK, this, wxID_OK);

  EditorEvents events;
  m_model.OnInitDialog(events);
  FillEventTitles(CtrlAs<wxComboBox>(1288), m_model.m_aEventTitles);
  SetListMoneyData2Soukou();
  TransferDataToWindow();
  Relayout();
  CentreOnParent();
}

bool CEditSoukouDlg::TransferDataToWindow() {
  const CEditSoukouDlgModel& m = m_model;
  for (int id : {1126, 1301, 1113, 1114, 1312, 1313, 1314}) SetLabelId(id, m.m_strKyoriTanni);
  SetLabelId(1373, m.m_strSokudoTanni);
  SetTextId(1289, m.m_aSaikinEvent.m_strSaikinEventHiduke);
  SetTextId(1290, m.m_aSaikinEvent.m_strSaikinEventTitle);
  SetNumberId(1291, m.m_aSaikinEvent.m_nSaikinEventOdometer);
  SetNumberId(1302, m.m_nKukanSoukouKyori);
  SetTextId(1371, m.m_strHeikinSokudo);
  SetRadioValue(kTenkouIds, m.m_iTenkou);
  Tick(1317, m.m_bHeikinSoukou);
  Tick(1284, m.m_bKouNenpiSoukou);
  Tick(1318, m.m_bAkuNenpiSoukou);
  Tick(1370, m.m_bJissoukouJikan);
  SetPatternCtrl();
  return wxDialog::TransferDataToWindow();
}

bool CEditSoukouDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  CEditSoukouDlgModel& m = m_model;
  if (const int v = RadioValue(kTenkouIds); v >= 0) m.m_iTenkou = v;
  m.m_bHeikinSoukou = IsTicked(1317);
  m.m_bKouNenpiSoukou = IsTicked(1284);
  m.m_bAkuNenpiSoukou = IsTicked(1318);
  m.m_bJissoukouJikan = IsTicked(1370);
  return true;
}

void CEditSoukouDlg::SetPatternCtrl() {
  for (int i = 0; i < 3; ++i) {
    ShowIds({kPatternEdit[i], kPatternUnit[i]}, m_model.IsPatternShown(i));
    SetEditableId(kPatternEdit[i], m_model.IsPatternEditable(i));
  }
  ShowIds({1324, 1325, 1374, 1375, 1371, 1372, 1373}, m_model.IsJissoukouGroupShown());
  FindWindow(wxS("saikin"))->Show(m_model.m_aSaikinEvent.shown);
  Relayout();
}

void CEditSoukouDlg::SetListMoneyData2Soukou() {
  money_list_view::Refill(m_list, m_model.Expenses());
  SetButtonState();
}

void CEditSoukouDlg::SetButtonState() {
  const bool selected = money_list_view::SelectedSlot(m_list) >= 0;
  Ctrl(1323)->Enable(selected);
  Ctrl(1322)->Enable(selected);
}

void CEditSoukouDlg::OnSyukkoHiduke(wxDateEvent&) {
  TransferDataFromWindow();
  EditorEvents events;
  m_model.OnSyukkoHidukeChanged(events);
  FillEventTitles(CtrlAs<wxComboBox>(1288), m_model.m_aEventTitles);
  TransferDataToWindow();
}

void CEditSoukouDlg::OnNyuukoHiduke(wxDateEvent&) {
  TransferDataFromWindow();
  const bool ok = m_model.OnNyuukoHidukeChanged();
  TransferDataToWindow();
  if (!ok) Ctrl(1285)->SetFocus();
}

void CEditSoukouDlg::OnAdd(wxCommandEvent&) {
  TransferDataFromWindow();
  if (money_list_view::Add(this, m_model.Expenses(), m_model.NewMoneyLine())) SetListMoneyData2Soukou();
}

void CEditSoukouDlg::OnEdit(wxCommandEvent&) {
  if (money_list_view::Edit(this, m_model.Expenses(), money_list_view::SelectedSlot(m_list))) SetListMoneyData2Soukou();
}

void CEditSoukouDlg::OnDelete(wxCommandEvent&) {
  if (m_model.Expenses().Delete(money_list_view::SelectedSlot(m_list))) SetListMoneyData2Soukou();
  SetButtonState();
}

void CEditSoukouDlg::OnOK(wxCommandEvent&) {
  FinishOk([this](EditorEvents& events) { return m_model.OnOK(events); });
}
