#pragma once
// The favourite item list (179): items of one periodic category over a virtual list; picks one with OK.
#include "dialogs/COkiniiriItemDlgModel.h"
#include "dialogs/gui/COkiniiriItemShinkiDlg.h"
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriItemDlg : public FavouriteListDlgOf<COkiniiriItemDlgModel, COkiniiriItemShinkiDlg> {
 public:
  static constexpr const char* kIdSyubetu = "1388";
  static constexpr const char* kIdShinki = "1362";
  static constexpr const char* kIdHensyuu = "1322";
  static constexpr const char* kIdSakujo = "1389";
  static constexpr const char* kIdHomePage = "1390";

  /// Opens the model (the caller has set its category).
  COkiniiriItemDlg(wxWindow* parent, COkiniiriItemDlgModel& model)
      : FavouriteListDlgOf(
            parent, model, "179", "106", kIdSyubetu,
            {.shinki = kIdShinki, .hensyuu = kIdHensyuu, .sakujo = kIdSakujo, .homePage = kIdHomePage}) {}
};
