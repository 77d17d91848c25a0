/*
 * Fills a dialog loaded from resource 209 from its own copy of the graph options, and reads the
 * controls back into that copy when the dialog is accepted. The constructor loads and fills the
 * controls, sets which checks are visible and only then sizes the window. Both transfers walk the
 * same tables of control names, so a check needs one row there to travel both ways. The caller's
 * values are not changed; the result is taken from Values.
 */
#include "shell/gui/CGraphicWindowGraphOptionDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace {

constexpr const char* kIdHyoujiSaiteiNenpi = "1318";
constexpr const char* kIdYokojikuReset = "1362";
constexpr const char* kIdHyoujiSaikouNenpi = "1427";
constexpr const char* kIdHyoujiSoukouHeikin = "1531";
constexpr const char* kIdFontChuu = "1551";
constexpr const char* kIdFontSyou = "1552";
constexpr const char* kIdFontDai = "1553";
constexpr const char* kIdComment = "1559";
constexpr const char* kIdHyoujiHeikinNenpi = "1568";
constexpr const char* kIdHyoujiSyamei = "1569";
constexpr const char* kIdHyoujiLogKensuu = "1570";
constexpr const char* kIdHyoujiLogKikan = "1571";
constexpr const char* kIdHyoujiGoukeiKingaku = "1572";
constexpr const char* kIdHyoujiKyounoHiduke = "1573";
constexpr const char* kIdHyoujiPageNo = "1574";

struct FlagControl {
  const char* name;
  int GraphOptionValues::*flag;
};

constexpr FlagControl kFlagControls[] = {
    {kIdHyoujiHeikinNenpi, &GraphOptionValues::m_bHyoujiHeikinNenpi},
    {kIdHyoujiSaiteiNenpi, &GraphOptionValues::m_bHyoujiSaiteiNenpi},
    {kIdHyoujiSaikouNenpi, &GraphOptionValues::m_bHyoujiSaikouNenpi},
    {kIdHyoujiSoukouHeikin, &GraphOptionValues::m_bHyoujiSoukouHeikin},
    {kIdHyoujiLogKensuu, &GraphOptionValues::m_bHyoujiLogKensuu},
    {kIdHyoujiSyamei, &GraphOptionValues::m_bHyoujiSyamei},
    {kIdHyoujiLogKikan, &GraphOptionValues::m_bHyoujiLogKikan},
    {kIdHyoujiGoukeiKingaku, &GraphOptionValues::m_bHyoujiGoukeiKingaku},
    {kIdHyoujiKyounoHiduke, &GraphOptionValues::m_bHyoujiKyounoHiduke},
    {kIdHyoujiPageNo, &GraphOptionValues::m_bHyoujiPageNo},
};
// The index is the value of m_nFontSizeType, and the names are not in number order: type 0 is
// "1552", type 1 is "1551", type 2 is "1553".
constexpr const char* kFontRadios[] = {kIdFontSyou, kIdFontChuu, kIdFontDai};

}  // namespace

CGraphicWindowGraphOptionDlg::CGraphicWindowGraphOptionDlg(wxWindow* parent, const GraphOptionValues& values)
    : m_values(values) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("209"));
  Bind(wxEVT_BUTTON, &CGraphicWindowGraphOptionDlg::OnButtonResetAll, this, XRCID(kIdYokojikuReset));
  for (const char* name :
       {kIdHyoujiHeikinNenpi, kIdHyoujiSaiteiNenpi, kIdHyoujiSaikouNenpi, kIdHyoujiSoukouHeikin})
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { ShowHideCtr(); }, XRCID(name));
  // Filled before Fit, because the comment's text and the visible checks decide the size.
  // WidenForTitle follows Fit, which would undo its width, and centring comes last, with the final
  // size.
  TransferDataToWindow();
  ShowHideCtr();
  Fit();
  WidenForTitle();
  CentreOnScreen();
}

void CGraphicWindowGraphOptionDlg::WidenForTitle() {
  // The window manager shortens a title wider than the window ("グラフ設定　(グ…クウインドウ)"): room
  // for the whole title in a bold title-bar font, beside the frame's icon and three buttons.
  constexpr int kTitleBarFurniture = 120;
  const wxFont bold = GetFont().Bold();
  int nTitle = 0, nHeight = 0;
  GetTextExtent(GetTitle(), &nTitle, &nHeight, nullptr, nullptr, &bold);
  const int nWidth = nTitle + FromDIP(kTitleBarFurniture);
  // In client sizes: the frame's own height is not known before the window manager has it, and a
  // guessed one squeezed the buttons below their least height.
  const wxSize client = GetClientSize();
  // With a title of 300 pixels and 120 for the furniture, a client area 350 wide grows to 420, and
  // one of 500 stays. The minimum is set too, so that the window cannot be made narrower again.
  if (client.x < nWidth) {
    SetMinClientSize(wxSize(nWidth, client.y));
    SetClientSize(wxSize(nWidth, client.y));
  }
}

bool CGraphicWindowGraphOptionDlg::TransferDataToWindow() {
  if (auto* comment = dynamic_cast<wxStaticText*>(FindWindow(XRCID(kIdComment))))
    comment->SetLabel(wxString::FromUTF8(m_values.m_strTabTypeComment));
  for (int i = 0; i < 3; ++i)
    if (auto* radio = dynamic_cast<wxRadioButton*>(FindWindow(XRCID(kFontRadios[i]))))
      radio->SetValue(m_values.m_nFontSizeType == i);
  // A control that is not found is passed over, here and on the way back, where its member then
  // keeps its value.
  for (const FlagControl& c : kFlagControls)
    if (auto* check = dynamic_cast<wxCheckBox*>(FindWindow(XRCID(c.name))))
      check->SetValue(m_values.*c.flag != 0);
  return true;
}

bool CGraphicWindowGraphOptionDlg::TransferDataFromWindow() {
  // With no radio chosen, m_nFontSizeType stays as it was.
  for (int i = 0; i < 3; ++i)
    if (auto* radio = dynamic_cast<wxRadioButton*>(FindWindow(XRCID(kFontRadios[i])));
        radio && radio->GetValue())
      m_values.m_nFontSizeType = i;
  // Hidden checks are read as well, so a marker flag keeps its setting while its check is out of
  // sight. Any nonzero flag comes back as 1.
  for (const FlagControl& c : kFlagControls)
    if (auto* check = dynamic_cast<wxCheckBox*>(FindWindow(XRCID(c.name))))
      m_values.*c.flag = check->GetValue() ? 1 : 0;
  return true;
}

// Visibility follows the axis flags in m_values, not the state of the checks. A negative answer
// from GraphOptionChecksShown leaves the checks as they are, 1 shows them, and 0 or another
// positive number hides them.
void CGraphicWindowGraphOptionDlg::ShowHideCtr() {
  const int nenpi =
      GraphOptionChecksShown(m_values.m_bMesureLineHyoujiFlgNenpi, "m_bMesureLineHyoujiFlgNenpi");
  if (nenpi >= 0)
    for (const char* name : {kIdHyoujiHeikinNenpi, kIdHyoujiSaiteiNenpi, kIdHyoujiSaikouNenpi})
      if (wxWindow* w = FindWindow(XRCID(name))) w->Show(nenpi == 1);
  const int soukou =
      GraphOptionChecksShown(m_values.m_bMesureLineHyoujiFlgSoukou, "m_bMesureLineHyoujiFlgSoukou");
  if (soukou >= 0)
    if (wxWindow* w = FindWindow(XRCID(kIdHyoujiSoukouHeikin))) w->Show(soukou == 1);
}

// Ends the dialog as accepted, with the other edits read in too. The transfer does not touch
// m_bResetAll, so the caller finds it set in Values and can tell this ending from a plain OK.
void CGraphicWindowGraphOptionDlg::OnButtonResetAll(wxCommandEvent&) {
  m_values.m_bResetAll = 1;
  if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
}
