#pragma once
// The favourite additive list (141): additives of one use over a virtual list; picks one with OK.
#include "dialogs/COkiniiriTenkazaiDlgModel.h"
#include "dialogs/gui/COkiniiriTenkazaiShinkiDlg.h"
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriTenkazaiDlg
    : public FavouriteListDlgOf<COkiniiriTenkazaiDlgModel, COkiniiriTenkazaiShinkiDlg> {
 public:
  static constexpr const char* kIdYouto = "1015";

  /// Opens the model (the caller has set its use).
  COkiniiriTenkazaiDlg(wxWindow* parent, COkiniiriTenkazaiDlgModel& model)
      : FavouriteListDlgOf(parent, model, "141", "103", kIdYouto) {}
};
