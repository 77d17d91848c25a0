#include "shell/gui/CGraphicWindowGraphOptionDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace {

struct FlagControl {
  const char* name;
  int GraphOptionValues::*flag;
};

constexpr FlagControl kFlagControls[] = {
    {"1568", &GraphOptionValues::m_bHyoujiHeikinNenpi}, {"1318", &GraphOptionValues::m_bHyoujiSaiteiNenpi},
    {"1427", &GraphOptionValues::m_bHyoujiSaikouNenpi}, {"1531", &GraphOptionValues::m_bHyoujiSoukouHeikin},
    {"1570", &GraphOptionValues::m_bHyoujiLogKensuu},   {"1569", &GraphOptionValues::m_bHyoujiSyamei},
    {"1571", &GraphOptionValues::m_bHyoujiLogKikan},    {"1572", &GraphOptionValues::m_bHyoujiGoukeiKingaku},
    {"1573", &GraphOptionValues::m_bHyoujiKyounoHiduke}, {"1574", &GraphOptionValues::m_bHyoujiPageNo},
};
constexpr const char* kFontRadios[] = {"1552", "1551", "1553"};

}  // namespace

CGraphicWindowGraphOptionDlg::CGraphicWindowGraphOptionDlg(wxWindow* parent, const GraphOptionValues& values)
    : m_values(values) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("209"));
  Bind(wxEVT_BUTTON, &CGraphicWindowGraphOptionDlg::OnButtonResetAll, this, XRCID("1362"));
  for (const char* name : {"1568", "1318", "1427", "1531"})
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ShowHideCtr(); }, XRCID(name));
  TransferDataToWindow();
  ShowHideCtr();
  Fit();
  CentreOnScreen();
}

bool CGraphicWindowGraphOptionDlg::TransferDataToWindow() {
  if (auto* comment = wxDynamicCast(FindWindow(XRCID("1559")), wxStaticText))
    comment->SetLabel(wxString::FromUTF8(m_values.m_strTabTypeComment));
  for (int i = 0; i < 3; ++i)
    if (auto* radio = wxDynamicCast(FindWindow(XRCID(kFontRadios[i])), wxRadioButton))
      radio->SetValue(m_values.m_nFontSizeType == i);
  for (const FlagControl& c : kFlagControls)
    if (auto* check = wxDynamicCast(FindWindow(XRCID(c.name)), wxCheckBox)) check->SetValue(m_values.*c.flag != 0);
  return true;
}

bool CGraphicWindowGraphOptionDlg::TransferDataFromWindow() {
  for (int i = 0; i < 3; ++i)
    if (auto* radio = wxDynamicCast(FindWindow(XRCID(kFontRadios[i])), wxRadioButton); radio && radio->GetValue())
      m_values.m_nFontSizeType = i;
  for (const FlagControl& c : kFlagControls)
    if (auto* check = wxDynamicCast(FindWindow(XRCID(c.name)), wxCheckBox)) m_values.*c.flag = check->GetValue() ? 1 : 0;
  return true;
}

void CGraphicWindowGraphOptionDlg::ShowHideCtr() {
  const int nenpi = GraphOptionChecksShown(m_values.m_bMesureLineHyoujiFlgNenpi, "m_bMesureLineHyoujiFlgNenpi");
  if (nenpi >= 0)
    for (const char* name : {"1568", "1318", "1427"})
      if (wxWindow* w = FindWindow(XRCID(name))) w->Show(nenpi == 1);
  const int soukou = GraphOptionChecksShown(m_values.m_bMesureLineHyoujiFlgSoukou, "m_bMesureLineHyoujiFlgSoukou");
  if (soukou >= 0)
    if (wxWindow* w = FindWindow(XRCID("1531"))) w->Show(soukou == 1);
}

void CGraphicWindowGraphOptionDlg::OnButtonResetAll(wxCommandEvent&) {
  m_values.m_bResetAll = 1;
  if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
}
