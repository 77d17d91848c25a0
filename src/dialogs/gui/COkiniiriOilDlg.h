#pragma once
// The favourite oil list (130): oils of one type over a virtual list, sortable; picks one with OK.
#include "dialogs/COkiniiriOilDlgModel.h"
#include "dialogs/gui/COkiniiriOilShinkiDlg.h"
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriOilDlg : public FavouriteListDlgOf<COkiniiriOilDlgModel, COkiniiriOilShinkiDlg> {
 public:
  static constexpr const char* kIdOilSyu = "1015";

  /// Opens the model (the caller has set its oil type).
  COkiniiriOilDlg(wxWindow* parent, COkiniiriOilDlgModel& model)
      : FavouriteListDlgOf(parent, model, "130", "102", kIdOilSyu) {}
};
