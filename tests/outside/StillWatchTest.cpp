// The last changed pixel after an input, told from a sequence of screen reads.
#include "StillWatch.h"

#include <gtest/gtest.h>

namespace {

TEST(StillWatch, TheFrameEndsAtTheLastChangeNotTheFirst) {
  StillWatch watch(100.0, 300.0, 5000.0);
  // Reads every 2 ms: the button's press drawn at 104, the page at 116 to 120, then nothing.
  watch.Saw(102.0, false);
  watch.Saw(104.0, true);
  watch.Saw(106.0, false);
  watch.Saw(116.0, true);
  watch.Saw(118.0, true);
  watch.Saw(120.0, false);
  EXPECT_FALSE(watch.Done());
  watch.Saw(416.0, false);  // 300 ms after the last change (117) not reached yet
  EXPECT_FALSE(watch.Done());
  watch.Saw(419.0, false);
  EXPECT_TRUE(watch.Done());
  EXPECT_EQ(watch.Changes(), 3);
  // The last change came between the reads at 116 and 118.
  EXPECT_DOUBLE_EQ(watch.FrameMs(), 17.0);
}

TEST(StillWatch, AChangeLateInTheStillWindowStartsItAgain) {
  StillWatch watch(0.0, 300.0, 5000.0);
  watch.Saw(10.0, true);
  watch.Saw(290.0, false);
  watch.Saw(300.0, true);  // an idle handler's drawing after a pause
  watch.Saw(500.0, false);
  EXPECT_FALSE(watch.Done());
  watch.Saw(600.0, false);
  EXPECT_TRUE(watch.Done());
  EXPECT_DOUBLE_EQ(watch.FrameMs(), 295.0);
}

TEST(StillWatch, AScreenThatNeverChangesIsGivenUpAndToldApart) {
  StillWatch watch(0.0, 300.0, 1000.0);
  watch.Saw(400.0, false);
  EXPECT_FALSE(watch.Done());  // still for longer than the window, but nothing has shown yet
  watch.Saw(1000.0, false);
  EXPECT_TRUE(watch.Done());
  EXPECT_FALSE(watch.Changed());
}

}  // namespace
