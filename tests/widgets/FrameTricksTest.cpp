/*
 * Checks how a comma-separated list of switch names is read: ListNames matches one name,
 * ListSwitchesOff applies that to a mechanism or to "all", and UnknownFrameTricks gives back what
 * matches nothing. The loops cast an index of kFrameTrickNames to FrameTrick, so the names must
 * stand in the enum's order.
 */
#include "widgets/FrameTricks.h"

#include <gtest/gtest.h>

TEST(FrameTricks, ListNamesFindsWholeNamesOnly) {
  struct Case {
    const char* list;
    const char* name;
    bool bNamed;
  };
  // Blanks around an entry and empty entries are passed over, while a name that is only part of a
  // longer entry does not count; an empty name is not found.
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

// Each switch is named once, and its name switches off that mechanism alone.
TEST(FrameTricks, EachNameSwitchesOffItsOwnMechanismAlone) {
  for (std::size_t i = 0; i < kFrameTrickCount; ++i) {
    const std::string_view name = kFrameTrickNames[i];
    ASSERT_FALSE(name.empty()) << "switch " << i << " has no name";
    // Trying each name against each switch makes a repeated name fail too, at the pair where i and
    // j differ.
    for (std::size_t j = 0; j < kFrameTrickCount; ++j)
      EXPECT_EQ(ListSwitchesOff(name, static_cast<FrameTrick>(j)), i == j)
          << name << " / " << kFrameTrickNames[j];
  }
}

TEST(FrameTricks, AllSwitchesOffEveryMechanism) {
  for (std::size_t i = 0; i < kFrameTrickCount; ++i) {
    EXPECT_TRUE(ListSwitchesOff("all", static_cast<FrameTrick>(i))) << kFrameTrickNames[i];
    EXPECT_TRUE(ListSwitchesOff("menu-swap, all", static_cast<FrameTrick>(i))) << kFrameTrickNames[i];
    EXPECT_FALSE(ListSwitchesOff("al,xall", static_cast<FrameTrick>(i))) << kFrameTrickNames[i];
  }
}

// A misspelt name switches nothing off and is said.
TEST(FrameTricks, UnknownNamesAreFound) {
  struct Case {
    const char* list;
    const char* unknown;
  };
  // Unknown names come back in list order, trimmed and joined by bare commas; case counts, so
  // "Pages-Ahead" is unknown.
  const Case cases[] = {
      {"", ""},
      {"pages-ahead,all", ""},
      {"pages-ahed", "pages-ahed"},
      {"menu-swap, page-ahead ,header-cell", "page-ahead,header-cell"},
      {"Pages-Ahead", "Pages-Ahead"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnknownFrameTricks(c.list), c.unknown) << c.list;
}
