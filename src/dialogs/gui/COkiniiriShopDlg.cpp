/*
 * Connects the shared favourite list dialog to the shop model by forwarding each hook to a model
 * method. For adding and editing, the model gets a callback that runs the editor dialog, so the
 * model itself opens no window.
 */
#include "dialogs/gui/COkiniiriShopDlg.h"

#include "dialogs/COkiniiriShopDlgModel.h"
#include "dialogs/gui/COkiniiriShopShinkiDlg.h"

namespace {

// Blocks until the editor closes. Any result but OK gives false; the editor model belongs to the
// caller and outlives the dialog.
bool RunShinki(wxWindow* parent, COkiniiriShopShinkiDlgModel& editor) {
  COkiniiriShopShinkiDlg dlg(parent, editor);
  return dlg.ShowModal() == wxID_OK;
}

}  // namespace

COkiniiriShopDlg::COkiniiriShopDlg(wxWindow* parent, COkiniiriShopDlgModel& model)
    : FavouriteListDlg(parent, model, "143", "104", "1044", COkiniiriShopDlgModel::ComboEntries()), m_model(model) {
  // While the base constructor runs, m_model is not bound and virtual calls do not reach this
  // class, so the model is opened and shown here.
  m_model.OnInitDialog();
  ShowModel();
}

int COkiniiriShopDlg::ComboSelection() const { return m_model.m_nComboSyubetu; }
bool COkiniiriShopDlg::IsButtonEnabled() const { return m_model.IsButtonEnabled(); }
void COkiniiriShopDlg::OnComboSelchange(int index) { m_model.OnCbnSelchangeComboSyubetu(index); }

void COkiniiriShopDlg::OnShinki() {
  m_model.OnBnClickedButtonShinki([this](COkiniiriShopShinkiDlgModel& editor) { return RunShinki(this, editor); });
}

void COkiniiriShopDlg::OnHensyuu() {
  m_model.OnBnClickedButtonHensyuu([this](COkiniiriShopShinkiDlgModel& editor) { return RunShinki(this, editor); });
}

void COkiniiriShopDlg::OnSakujo() { m_model.OnBnClickedButtonSakujo(); }
void COkiniiriShopDlg::OnHomePage() { m_model.OnBnClickedButtonHomePage(); }
bool COkiniiriShopDlg::OnChoose() { return m_model.OnOK(); }
