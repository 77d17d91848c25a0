#pragma once
// The favourite item list (179): items of one periodic category over a virtual list; picks one with OK.
#include "dialogs/COkiniiriItemDlgModel.h"
#include "dialogs/gui/COkiniiriItemShinkiDlg.h"
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriItemDlg : public FavouriteListDlgOf<COkiniiriItemDlgModel, COkiniiriItemShinkiDlg> {
 public:
  /// Opens the model (the caller has set its category).
  COkiniiriItemDlg(wxWindow* parent, COkiniiriItemDlgModel& model)
      : FavouriteListDlgOf(parent, model, "179", "106", "1388", {.shinki = "1362", .hensyuu = "1322", .sakujo = "1389", .homePage = "1390"}) {}
};
