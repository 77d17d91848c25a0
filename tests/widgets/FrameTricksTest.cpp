#include "widgets/FrameTricks.h"

#include <gtest/gtest.h>

TEST(FrameTricks, ListNamesFindsWholeNamesOnly) {
  struct Case {
    const char* list;
    const char* name;
    bool bNamed;
  };
  const Case cases[] = {
      {"", "pages-ahead", false},
      {"pages-ahead", "pages-ahead", true},
      {"menu-swap,pages-ahead", "pages-ahead", true},
      {"menu-swap, pages-ahead ", "pages-ahead", true},
      {"pages-ahead-x,x-pages-ahead", "pages-ahead", false},
      {"copy", "pages-ahead", false},
      {",,pages-ahead,", "pages-ahead", true},
      {"menu-swap", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ListNames(c.list, c.name), c.bNamed) << c.list << " / " << c.name;
}
