#include "export/gui/CToolBrowseOptionDlg2.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "export/CToolBrowseOptionDlg2Model.h"

namespace {

using M = CToolBrowseOptionDlg2Model;

// The controls of each value: a check box, or the three radios of a security row.
struct Control {
  int M::*member;
  const char* names[3];
};

constexpr std::array<Control, 11> kControls = {{
    {&M::m_bFileOutPc1, {"1415"}},
    {&M::m_iSecurityLevelPc1, {"1418", "1003", "1005"}},
    {&M::m_bFileOutPc2, {"1416"}},
    {&M::m_bKoujunPc2, {"1425"}},
    {&M::m_iSecurityLevelPc2, {"1422", "1007", "1008"}},
    {&M::m_bFileOutKeitai1, {"1318"}},
    {&M::m_bKoujunKeitai1, {"1426"}},
    {&M::m_iSecurityLevelKeitai1, {"1423", "1010", "1011"}},
    {&M::m_bFileOutWeb1, {"1417"}},
    {&M::m_bKoujunWeb1, {"1427"}},
    {&M::m_iSecurityLevelWeb1, {"1419", "1420", "1421"}},
}};

}  // namespace

CToolBrowseOptionDlg2::CToolBrowseOptionDlg2(wxWindow* parent, CToolBrowseOptionDlg2Model& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("187"));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CToolBrowseOptionDlg2::TransferDataToWindow() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const Control& c = kControls[i];
    const int value = m_model.*c.member;
    if (!c.names[1]) {
      XRCCTRL(*this, c.names[0], wxCheckBox)->SetValue(value == 1);
      m_shown[i] = value == 1;
      continue;
    }
    // A level outside the row shows its first button, as a radio row cannot show none.
    const int shown = value >= 0 && value <= 2 ? value : 0;
    XRCCTRL(*this, c.names[shown], wxRadioButton)->SetValue(true);
    m_shown[i] = shown;
  }
  return true;
}

bool CToolBrowseOptionDlg2::TransferDataFromWindow() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const Control& c = kControls[i];
    int now = 0;
    if (!c.names[1]) {
      now = XRCCTRL(*this, c.names[0], wxCheckBox)->GetValue() ? 1 : 0;
    } else {
      while (now < 2 && !XRCCTRL(*this, c.names[now], wxRadioButton)->GetValue()) ++now;
    }
    if (now != m_shown[i]) m_model.*c.member = now;
  }
  return true;
}
