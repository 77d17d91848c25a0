// The favourite shop and additive lists run as pickers from another dialog.
#include "dialogs/COkiniiriShopDlgModel.h"
#include "dialogs/COkiniiriTenkazaiDlgModel.h"
#include "dialogs/gui/COkiniiriShopDlg.h"
#include "dialogs/gui/COkiniiriTenkazaiDlg.h"
#include "dialogs/gui/Pickers.h"

namespace pickers {

// The category is set before the dialog is constructed, so that the dialog finds it when it first
// reads the model.
bool PickFavouriteShop(wxWindow* parent, const std::string& presetCategory, CSetteiShopData& chosen) {
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = presetCategory;
  COkiniiriShopDlg dlg(parent, model);
  // OK alone is not enough: without a chosen record the result is false and chosen stays
  // untouched.
  if (dlg.ShowModal() != wxID_OK || !model.m_pSetteiShopData) return false;
  chosen.Copy(model.m_pSetteiShopData.get());
  return true;
}

bool PickFavouriteAdditive(wxWindow* parent, const std::string& presetCategory, CSetteiTenkazaiData& chosen) {
  COkiniiriTenkazaiDlgModel model;
  model.m_strYouto = presetCategory;
  COkiniiriTenkazaiDlg dlg(parent, model);
  if (dlg.ShowModal() != wxID_OK || !model.m_pSetteiTenkazaiData) return false;
  // The model ends with this function, so the caller gets a copy of the record.
  chosen = *model.m_pSetteiTenkazaiData;
  return true;
}

}  // namespace pickers
