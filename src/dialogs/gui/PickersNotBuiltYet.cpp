// Stand-ins until the favourites and money-category dialogs exist: they say so and pick nothing.
#include <cstdio>

#include "dialogs/gui/Pickers.h"

namespace pickers {

bool PickFavouriteShop(wxWindow*, const std::string&, CSetteiShopData&) {
  std::fprintf(stderr, "not built yet: PickFavouriteShop\n");
  return false;
}

bool PickFavouriteAdditive(wxWindow*, const std::string&, CSetteiTenkazaiData&) {
  std::fprintf(stderr, "not built yet: PickFavouriteAdditive\n");
  return false;
}

}  // namespace pickers
