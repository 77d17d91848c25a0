/*
 * Edits the export targets through a table that ties each model value to its check box or its row
 * of three radio buttons. Both transfer methods walk the same table, so a new setting needs a
 * table entry and no new code in them. While filling the window they note in m_shown what each
 * entry displayed, and on the way back only entries that differ from it are written.
 * TransferDataToWindow must therefore have run before TransferDataFromWindow.
 */
#include "export/gui/CToolBrowseOptionDlg2.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/WindowPlace.h"
#include "export/CToolBrowseOptionDlg2Model.h"

namespace {

// The numbers of a row follow no common pattern (1418, 1003, 1005 for one row, 1419, 1420, 1421
// for another), so the order of levels is set by kControls and not by arithmetic on the names.
constexpr const char* kIdSecurityChuuPc1 = "1003";
constexpr const char* kIdSecurityKouPc1 = "1005";
constexpr const char* kIdSecurityChuuPc2 = "1007";
constexpr const char* kIdSecurityKouPc2 = "1008";
constexpr const char* kIdSecurityChuuKeitai1 = "1010";
constexpr const char* kIdSecurityKouKeitai1 = "1011";
constexpr const char* kIdFileOutKeitai1 = "1318";
constexpr const char* kIdFileOutPc1 = "1415";
constexpr const char* kIdFileOutPc2 = "1416";
constexpr const char* kIdFileOutWeb1 = "1417";
constexpr const char* kIdSecurityNasiPc1 = "1418";
constexpr const char* kIdSecurityNasiWeb1 = "1419";
constexpr const char* kIdSecurityChuuWeb1 = "1420";
constexpr const char* kIdSecurityKouWeb1 = "1421";
constexpr const char* kIdSecurityNasiPc2 = "1422";
constexpr const char* kIdSecurityNasiKeitai1 = "1423";
constexpr const char* kIdKoujunPc2 = "1425";
constexpr const char* kIdKoujunKeitai1 = "1426";
constexpr const char* kIdKoujunWeb1 = "1427";

using M = CToolBrowseOptionDlg2Model;

// The controls of each value: a check box, or the three radios of a security row.
struct Control {
  // Pointer to the int member of the model that this entry edits; switches and levels alike are
  // stored as int.
  int M::*member;
  // For radios the index is the stored level, 0 to 2. A check box fills only the first name and
  // the rest become null, so a null names[1] is what marks a check box.
  const char* names[3];
};

// The entry index is also the index into m_shown, so the count here and the size of that array in
// the header must change together.
constexpr std::array<Control, 11> kControls = {{
    {&M::m_bFileOutPc1, {kIdFileOutPc1}},
    {&M::m_iSecurityLevelPc1, {kIdSecurityNasiPc1, kIdSecurityChuuPc1, kIdSecurityKouPc1}},
    {&M::m_bFileOutPc2, {kIdFileOutPc2}},
    {&M::m_bKoujunPc2, {kIdKoujunPc2}},
    {&M::m_iSecurityLevelPc2, {kIdSecurityNasiPc2, kIdSecurityChuuPc2, kIdSecurityKouPc2}},
    {&M::m_bFileOutKeitai1, {kIdFileOutKeitai1}},
    {&M::m_bKoujunKeitai1, {kIdKoujunKeitai1}},
    {&M::m_iSecurityLevelKeitai1, {kIdSecurityNasiKeitai1, kIdSecurityChuuKeitai1, kIdSecurityKouKeitai1}},
    {&M::m_bFileOutWeb1, {kIdFileOutWeb1}},
    {&M::m_bKoujunWeb1, {kIdKoujunWeb1}},
    {&M::m_iSecurityLevelWeb1, {kIdSecurityNasiWeb1, kIdSecurityChuuWeb1, kIdSecurityKouWeb1}},
}};

}  // namespace

CToolBrowseOptionDlg2::CToolBrowseOptionDlg2(wxWindow* parent, CToolBrowseOptionDlg2Model& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("187"));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CToolBrowseOptionDlg2::TransferDataToWindow() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const Control& c = kControls[i];
    const int value = m_model.*c.member;
    if (!c.names[1]) {
      XRCCTRL(*this, c.names[0], wxCheckBox)->SetValue(value == 1);
      // Records the state shown, not the stored value: a stored 2 appears unticked and is noted as
      // 0.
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

// Reads each entry back as a number in the same form that m_shown holds, then compares the two.
bool CToolBrowseOptionDlg2::TransferDataFromWindow() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const Control& c = kControls[i];
    // For a radio row the search tests the first two buttons and stops at 2 if neither is on, so
    // the third button is taken as chosen without being read.
    int now = 0;
    if (!c.names[1]) {
      now = XRCCTRL(*this, c.names[0], wxCheckBox)->GetValue() ? 1 : 0;
    } else {
      while (now < 2 && !XRCCTRL(*this, c.names[now], wxRadioButton)->GetValue()) ++now;
    }
    // A stored level of 5 shows the first button and is noted as 0. Left untouched, it reads back
    // as 0 and the 5 survives; choosing the third button stores 2.
    if (now != m_shown[i]) m_model.*c.member = now;
  }
  return true;
}
