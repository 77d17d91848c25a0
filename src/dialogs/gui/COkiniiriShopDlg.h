#pragma once
// The favourite shop list (143): shops of one category over a virtual list; picks one with OK.
#include "dialogs/COkiniiriShopDlgModel.h"
#include "dialogs/gui/COkiniiriShopShinkiDlg.h"
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriShopDlg : public FavouriteListDlgOf<COkiniiriShopDlgModel, COkiniiriShopShinkiDlg> {
 public:
  static constexpr const char* kIdCategory = "1044";

  /// Opens the model (the caller has set its category).
  COkiniiriShopDlg(wxWindow* parent, COkiniiriShopDlgModel& model)
      : FavouriteListDlgOf(parent, model, "143", "104", kIdCategory) {}
};
