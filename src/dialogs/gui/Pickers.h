#pragma once
// The list dialogs one dialog opens from another to pick a record (favourite shop, favourite additive,
// money category). Each runs its dialog modally in pick mode and hands back a copy on OK.
#include <string>

class wxWindow;
class CSetteiShopData;
class CSetteiTenkazaiData;

namespace pickers {

/// The favourite-shop list with its category preset ("ＡＬＬ" for every shop); true and a copy of the
/// chosen shop on OK.
bool PickFavouriteShop(wxWindow* parent, const std::string& presetCategory, CSetteiShopData& chosen);
/// The favourite-additive list with its category preset; true and a copy of the chosen additive on OK.
bool PickFavouriteAdditive(wxWindow* parent, const std::string& presetCategory, CSetteiTenkazaiData& chosen);
/// The money-category dialog in pick mode; true and the chosen category's name on OK.
bool PickMoneySyumoku(wxWindow* parent, std::string& syumoku);

}  // namespace pickers
