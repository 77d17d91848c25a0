/*
 * Edits the minimum and maximum of one axis in a modal dialog that works on its own copy of the
 * caller's data. The constructor fills the controls from that copy; OnOK reads both fields into
 * locals, checks each alone and then the two together, and stores them only when everything has
 * passed. RunMesureLineDialog hands the copy back after OK alone, so a cancelled dialog leaves the
 * caller's data as it was.
 */
#include "shell/gui/CMesureLineSetteiHDlg.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "shell/GraphOptions.h"

namespace {

constexpr const char* kIdMin = "1084";
constexpr const char* kIdMax = "1319";
constexpr const char* kIdTanni = "1556";
constexpr const char* kIdMesureLineName = "1557";
constexpr const char* kIdGraphTypeName = "1558";

// Fifteen significant digits hide binary rounding and drop trailing zeros: 0.1 shows as 0.1, not
// 0.10000000000000001.
wxString NumberText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  return wxString::FromUTF8(text);
}

}  // namespace

CMesureLineSetteiHDlg::CMesureLineSetteiHDlg(wxWindow* parent, const MesureLineDialogData& data)
    : m_data(data) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("211"));
  Bind(wxEVT_BUTTON, &CMesureLineSetteiHDlg::OnOK, this, wxID_OK);
  // Filled before Fit, so that the dialog is measured with its real label texts.
  TransferDataToWindow();
  Fit();
  CentreOnScreen();
}

bool CMesureLineSetteiHDlg::TransferDataToWindow() {
  auto label = [this](const char* name, const std::string& text) {
    if (auto* s = dynamic_cast<wxStaticText*>(FindWindow(XRCID(name)))) s->SetLabel(wxString::FromUTF8(text));
  };
  label(kIdTanni, m_data.m_strTanni);
  label(kIdMesureLineName, m_data.m_strMesureLineName);
  label(kIdGraphTypeName, m_data.m_strGraphTypeName);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID(kIdMin))))
    t->ChangeValue(NumberText(m_data.m_dMin));
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID(kIdMax))))
    t->ChangeValue(NumberText(m_data.m_dMax));
  return true;
}

void CMesureLineSetteiHDlg::OnOK(wxCommandEvent&) {
  // Each field is read as the user typed it; a refused field keeps its text and the focus.
  struct Field {
    const char* name;
    double low, high;
    double* value;
  };
  // Starting from the stored values lets a field whose control is not found keep its old number,
  // and the range check still gets a pair.
  double dMin = m_data.m_dMin, dMax = m_data.m_dMax;
  const Field fields[] = {{kIdMin, kAxisMinLow, kAxisMinHigh, &dMin},
                          {kIdMax, kAxisMaxLow, kAxisMaxHigh, &dMax}};
  for (const Field& f : fields) {
    auto* text = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID(f.name)));
    if (!text) continue;
    const std::string message = ReadAxisNumber(text->GetValue().utf8_string(), f.low, f.high, f.value);
    if (!message.empty()) {
      platform::MessageBox(message, platform::MB_OK, platform::MB_ICONWARNING);
      text->SetFocus();
      return;
    }
  }
  const AxisRangeCheck check = CheckAxisRange(dMin, dMax);
  if (!check.strMessage.empty()) {
    platform::MessageBox(check.strMessage);
    return;
  }
  m_data.m_dMin = dMin;
  m_data.m_dMax = dMax;
  // The mode belongs to the range just checked, so it changes together with the two limits.
  m_data.m_nMemoriTextHyoujiFlg = check.nMode;
  EndModal(wxID_OK);
}

bool RunMesureLineDialog(wxWindow* parent, MesureLineDialogData& data) {
  CMesureLineSetteiHDlg dialog(parent, data);
  if (dialog.ShowModal() != wxID_OK) return false;
  data = dialog.Data();
  return true;
}
