// Stand-ins until the favourites and money-category dialogs exist: they say so and pick nothing.
#include <cstdio>

#include "dialogs/gui/Pickers.h"

namespace pickers {

bool PickMoneySyumoku(wxWindow*, std::string&) {
  std::fprintf(stderr, "not built yet: PickMoneySyumoku\n");
  return false;
}

}  // namespace pickers
