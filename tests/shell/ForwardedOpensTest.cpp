// Files from a second start wait for every modal dialog of the program to end, then open in the order
// they came, each once.
#include "shell/ForwardedOpens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Files = std::vector<std::string>;

TEST(ForwardedOpens, FilesWaitUntilTheLastNestedDialogEnds) {
  ForwardedOpens opens;
  opens.DialogShown();  // the home-page settings
  opens.Hold({"/home/u/B.car"});
  opens.DialogShown();  // a message box over it
  opens.Hold({"/home/u/C.car", "/home/u/B.car"});
  EXPECT_EQ(opens.TakeReady(), Files{});
  opens.DialogClosed();
  EXPECT_EQ(opens.TakeReady(), Files{}) << "the settings dialog still runs";
  EXPECT_TRUE(opens.IsHolding());
  opens.DialogClosed();
  EXPECT_EQ(opens.TakeReady(), (Files{"/home/u/B.car", "/home/u/C.car"}));
  EXPECT_EQ(opens.TakeReady(), Files{}) << "given out once";
  EXPECT_FALSE(opens.IsHolding());
}

TEST(ForwardedOpens, WithoutADialogFilesAreReadyAtOnce) {
  ForwardedOpens opens;
  opens.Hold({"/home/u/A.car"});
  EXPECT_EQ(opens.TakeReady(), Files{"/home/u/A.car"});
  // An end without a start (a dialog that was open before the counting began) counts nothing.
  opens.DialogClosed();
  opens.DialogShown();
  EXPECT_TRUE(opens.IsDialogRunning());
  opens.Hold({"/home/u/B.car"});
  EXPECT_EQ(opens.TakeReady(), Files{});
}

}  // namespace
