// The main window's placement as the profile keeps it, and where a kept rectangle goes on the displays
// present.
#include "widgets/WindowPlacement.h"

#include <gtest/gtest.h>

#include "platform/Profile.h"
#include "support/TestEnv.h"

namespace {

TEST(WindowPlacement, DefaultsOnAnEmptyProfileAndWhatWasWrittenAfterwards) {
  // The temporary home comes first, so that the read below finds no stored placement and has to
  // return the defaults.
  testenv::TempHome home;
  const WindowPlacement fresh = ReadWindowPlacement();
  EXPECT_EQ(fresh.rect.left, 0);
  EXPECT_EQ(fresh.rect.top, 0);
  EXPECT_EQ(fresh.rect.right, 800);
  EXPECT_EQ(fresh.rect.bottom, 580);
  EXPECT_EQ(fresh.showCmd, 3);

  WriteWindowPlacement({{10, 20, 650, 500}, ShowStateOf(true, false)});
  // The reset sits between the write and the second read, so the values checked afterwards are
  // ones that outlast it.
  platform::Profile::ResetForTest();
  const WindowPlacement read = ReadWindowPlacement();
  EXPECT_EQ(read.rect.left, 10);
  EXPECT_EQ(read.rect.bottom, 500);
  EXPECT_EQ(read.showCmd, 2);
  // This goes past ReadWindowPlacement to pin the section and key names, since renaming them in
  // both reader and writer would still round-trip.
  EXPECT_EQ(platform::Profile::Get().GetInt("Settings", "right", -1), 650);
}

// The first argument is minimised and the second maximised; 3, the state a fresh profile gives,
// therefore means maximised.
TEST(WindowPlacement, ShowStates) {
  EXPECT_EQ(ShowStateOf(false, false), 1);
  EXPECT_EQ(ShowStateOf(true, false), 2);
  EXPECT_EQ(ShowStateOf(false, true), 3);
  EXPECT_EQ(ShowStateOf(true, true), 2) << "a minimised window that was maximised comes back minimised";
}

TEST(WindowPlacement, ARectangleOnNoPresentDisplayTakesTheDefault) {
  // Rectangles hold edges, not sizes: the second display starts at x = 1280, where the first ends,
  // and is 2560 - 1280 = 1280 wide.
  const WindowRect screens[] = {{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
  struct Case {
    WindowRect stored;
    bool kept;
  };
  // The two rows with negative left edges bracket the visible width required: 10 pixels is too
  // little, 40 is enough.
  const Case cases[] = {
      {{0, 0, 800, 580}, true},        {{1300, 100, 2000, 700}, true},  // on the second display
      {{3000, 100, 3800, 700}, false},                                  // a display that is gone
      {{-790, 10, 10, 590}, false},                                     // only 10 pixels showing
      {{-760, 10, 40, 590}, true},                                      // 40 pixels a user can grab
      {{100, 100, 100, 500}, false},                                    // empty
      {{500, 500, 100, 100}, false},                                    // reversed
  };
  for (const Case& c : cases) {
    const WindowRect r = PlaceOnDisplays(c.stored, screens, 2);
    const WindowRect expected = c.kept ? c.stored : WindowRect{0, 0, 800, 580};
    // No two rows share a left edge, so printing it identifies the failing case.
    EXPECT_EQ(r.left, expected.left) << c.stored.left;
    EXPECT_EQ(r.right, expected.right) << c.stored.left;
    EXPECT_EQ(r.bottom, expected.bottom) << c.stored.left;
  }
  EXPECT_EQ(PlaceOnDisplays({0, 0, 800, 580}, nullptr, 0).right, 800);
}

}  // namespace
