#include "widgets/FrameTricks.h"

#include <gtest/gtest.h>

TEST(FrameTricks, ListNamesFindsWholeNamesOnly) {
  struct Case {
    const char* list;
    const char* name;
    bool bNamed;
  };
  const Case cases[] = {
      {"", "copy-ahead", false},
      {"copy-ahead", "copy-ahead", true},
      {"menu-swap,copy-ahead", "copy-ahead", true},
      {"menu-swap, copy-ahead ", "copy-ahead", true},
      {"copy-ahead-x,x-copy-ahead", "copy-ahead", false},
      {"copy", "copy-ahead", false},
      {",,copy-ahead,", "copy-ahead", true},
      {"menu-swap", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ListNames(c.list, c.name), c.bNamed) << c.list << " / " << c.name;
}
