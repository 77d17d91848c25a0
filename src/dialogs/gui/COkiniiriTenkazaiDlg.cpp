/*
 * Connects the shared favourite list dialog to the additive model. Choices and button presses go
 * to the model, and the state to display is read back from it. The model decides what to do with
 * the result of the editor dialog, which it reaches through a callback.
 */
#include "dialogs/gui/COkiniiriTenkazaiDlg.h"

#include "dialogs/COkiniiriTenkazaiDlgModel.h"
#include "dialogs/gui/COkiniiriTenkazaiShinkiDlg.h"

namespace {

// The editor dialog lives only for this call, while its edits remain in the caller's model. True
// means it was closed with OK.
bool RunShinki(wxWindow* parent, COkiniiriTenkazaiShinkiDlgModel& editor) {
  COkiniiriTenkazaiShinkiDlg dlg(parent, editor);
  return dlg.ShowModal() == wxID_OK;
}

}  // namespace

COkiniiriTenkazaiDlg::COkiniiriTenkazaiDlg(wxWindow* parent, COkiniiriTenkazaiDlgModel& model)
    : FavouriteListDlg(parent, model, "141", "103", "1015", COkiniiriTenkazaiDlgModel::ComboEntries()), m_model(model) {
  // The model is opened before it is shown, and both wait until the base constructor has finished
  // and m_model is bound.
  m_model.OnInitDialog();
  ShowModel();
}

int COkiniiriTenkazaiDlg::ComboSelection() const { return m_model.m_nComboYouto; }
bool COkiniiriTenkazaiDlg::IsButtonEnabled() const { return m_model.IsButtonEnabled(); }
void COkiniiriTenkazaiDlg::OnComboSelchange(int index) { m_model.OnCbnSelchangeComboYouto(index); }

void COkiniiriTenkazaiDlg::OnShinki() {
  m_model.OnBnClickedButtonShinki([this](COkiniiriTenkazaiShinkiDlgModel& editor) { return RunShinki(this, editor); });
}

void COkiniiriTenkazaiDlg::OnHensyuu() {
  m_model.OnBnClickedButtonHensyuu([this](COkiniiriTenkazaiShinkiDlgModel& editor) { return RunShinki(this, editor); });
}

void COkiniiriTenkazaiDlg::OnSakujo() { m_model.OnBnClickedButtonSakujo(); }
void COkiniiriTenkazaiDlg::OnHomePage() { m_model.OnBnClickedButtonHomePage(); }
bool COkiniiriTenkazaiDlg::OnChoose() { return m_model.OnOK(); }
