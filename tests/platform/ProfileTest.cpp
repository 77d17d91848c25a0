/*
 * Checks the settings store behind Profile::Get(), which keeps values by section and key in a text
 * file below the config folder. Values go in through the Write methods and are checked either
 * through the getters or in the file itself, by its text and its modification time. Each test
 * first makes a TempHome, so that the paths lie under a root of its own. Profile::ResetForTest()
 * makes the next Get() start again from the file.
 */
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;
using platform::Profile;

TEST(Profile, LivesInTheConfigFolder) {
  testenv::TempHome home;
  EXPECT_EQ(Profile::Get().Path(), home.Root() + "config/tavimor/tavimor.conf");
  // The folder has to exist as soon as the path has been asked for, before any value is written.
  EXPECT_TRUE(fs::is_directory(home.Root() + "config/tavimor"));
}

// Nothing has been written in this home, so each getter must hand back the default passed by its
// caller.
TEST(Profile, MissingKeysGiveTheirDefaults) {
  testenv::TempHome home;
  Profile& profile = Profile::Get();
  EXPECT_EQ(profile.GetString("init", "title", "NoName"), "NoName");
  EXPECT_EQ(profile.GetInt("Settings", "bottom", 580), 580);
  EXPECT_EQ(profile.GetInt("Settings", "showCmd", 3), 3);
}

TEST(Profile, ValuesSurviveReopening) {
  testenv::TempHome home;
  Profile::Get().WriteString("init", "title", "マイカー 2号");
  // A backslash at the end of a value could be taken for an escape in a text file, so it has to
  // come back unchanged.
  Profile::Get().WriteString("init", "mywebdatafolder", "myweb\\");
  Profile::Get().WriteString("init", "note", "$HOME/x");
  Profile::Get().WriteInt("Settings", "left", -12);
  Profile::Get().WriteInt("Settings", "right", 800);
  // Without the reset the values could be answered from memory, and the test would say nothing
  // about what the file holds.
  Profile::ResetForTest();

  Profile& reopened = Profile::Get();
  EXPECT_EQ(reopened.GetString("init", "title", "NoName"), "マイカー 2号");
  EXPECT_EQ(reopened.GetString("init", "mywebdatafolder", ""), "myweb\\");
  EXPECT_EQ(reopened.GetString("init", "note", ""), "$HOME/x") << "values are not expanded";
  EXPECT_EQ(reopened.GetInt("Settings", "left", 0), -12);
  EXPECT_EQ(reopened.GetInt("Settings", "right", 0), 800);
  // The stored title contains a digit but is not a number as a whole, so the caller's default 7
  // comes back.
  EXPECT_EQ(reopened.GetInt("init", "title", 7), 7) << "a text is no number";
}

TEST(Profile, ReadsAHandWrittenFileByTheRegistryNames) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "config/tavimor/tavimor.conf",
                     "[Settings]\nleft=40\nshowCmd=1\n[init]\ntitle=旧車\n");
  // Makes the next Get() read the file just written by hand rather than values held from before.
  Profile::ResetForTest();
  EXPECT_EQ(Profile::Get().GetInt("Settings", "left", 0), 40);
  EXPECT_EQ(Profile::Get().GetInt("Settings", "showCmd", 3), 1);
  EXPECT_EQ(Profile::Get().GetString("init", "title", "NoName"), "旧車");
}

TEST(Profile, WritesReachTheFileAtOnce) {
  testenv::TempHome home;
  Profile::Get().WriteInt("Settings", "top", 25);
  // Read straight from the disk with no Flush() or reset in between, so the write itself must have
  // brought the value there.
  std::string text = testenv::ReadFile(Profile::Get().Path());
  EXPECT_NE(text.find("[Settings]"), std::string::npos) << text;
  EXPECT_NE(text.find("top=25"), std::string::npos) << text;
}

// The file is written out again only for a value it does not hold: the same value written again leaves
// it as it is (the same file, not one put in its place), another value reaches it at once.
TEST(Profile, OnlyAValueNotHeldWritesTheFileAgain) {
  testenv::TempHome home;
  Profile& profile = Profile::Get();
  profile.WriteString("init", "title", "マイカー");
  profile.WriteInt("Settings", "top", 25);
  const auto written = fs::last_write_time(profile.Path());
  const std::string before = testenv::ReadFile(profile.Path());
  // Set back by an hour, so that a rewrite shows even if it falls within the same tick of the file
  // system's clock as the first write.
  fs::last_write_time(profile.Path(), written - std::chrono::hours(1));
  profile.WriteString("init", "title", "マイカー");
  profile.WriteInt("Settings", "top", 25);
  // The time would have jumped to the present if either of the two equal values had caused a
  // write.
  EXPECT_EQ(fs::last_write_time(profile.Path()), written - std::chrono::hours(1));
  profile.WriteInt("Settings", "top", 26);
  profile.WriteString("init", "title", "マイカー2");
  const std::string after = testenv::ReadFile(profile.Path());
  EXPECT_NE(after.find("top=26"), std::string::npos) << after;
  EXPECT_NE(after.find("title=マイカー2"), std::string::npos) << after;
  EXPECT_NE(before, after);
}

// Values changed and changed back while held (a title while books are activated in turn) and a flush with
// nothing changed: the file keeps its bytes and is not written. Writes held (a quit) reach the file once,
// when the last hold ends.
TEST(Profile, AFileWhoseBytesWouldNotChangeIsNotWrittenAndHeldWritesComeOnce) {
  testenv::TempHome home;
  Profile& profile = Profile::Get();
  profile.WriteString("init", "title", "マイカー");
  const auto old = fs::last_write_time(profile.Path()) - std::chrono::hours(1);
  fs::last_write_time(profile.Path(), old);
  {
    // The title changes and changes back before the hold ends, so the contents then equal those on
    // the disk and nothing may be written.
    const Profile::HeldWrites held;
    profile.WriteString("init", "title", "二台目");
    profile.WriteString("init", "title", "マイカー");
  }
  profile.Flush();
  EXPECT_EQ(fs::last_write_time(profile.Path()), old) << "the same bytes were written again";

  {
    const Profile::HeldWrites held;
    profile.WriteInt("Settings", "top", 25);
    {
      // Holds nest: the end of this one must not write, because the outer one is still open. Both
      // values then reach the file when the outer hold ends.
      const Profile::HeldWrites inner;
      profile.WriteString("init", "title", "二台目");
    }
    EXPECT_EQ(fs::last_write_time(profile.Path()), old) << "written while held";
  }
  const std::string after = testenv::ReadFile(profile.Path());
  EXPECT_NE(after.find("top=25"), std::string::npos) << after;
  EXPECT_NE(after.find("title=二台目"), std::string::npos) << after;
}

// With no data path stored, the folder is data/ below the program folder, which itself lies under
// the root of the temporary home.
TEST(Profile, DataFolderDefaultsUnderTheProgramFolder) {
  testenv::TempHome home;
  EXPECT_EQ(Profile::Get().GetDataFolder(), home.Root() + "data/tavimor/data/");
  EXPECT_EQ(home.DataFolder(), platform::GetProgramFolder() + "data/");
}

// Callers can append a file name directly to the result. Backslashes become slashes, a relative
// path is placed below the program folder ("mydata" gives program + "mydata/"), and an empty value
// counts as none stored.
TEST(Profile, StoredDataFolderAlwaysEndsWithSlash) {
  testenv::TempHome home;
  // Asked for only after the TempHome is made, since the program folder depends on it.
  std::string program = platform::GetProgramFolder();
  struct Case {
    std::string stored;
    std::string expected;
  };
  // clang-format off
  const Case cases[] = {
      {"/srv/cars", "/srv/cars/"},
      {"/srv/cars/", "/srv/cars/"},
      {"\\srv\\cars", "/srv/cars/"},
      {"", program + "data/"},
      {"mydata", program + "mydata/"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Each pass overwrites the same key without a reset, so GetDataFolder() must work from the
    // current value and not from an earlier result.
    Profile::Get().WriteString("init", "datapath", c.stored);
    EXPECT_EQ(Profile::Get().GetDataFolder(), c.expected) << "stored: " << c.stored;
  }
}

}  // namespace
