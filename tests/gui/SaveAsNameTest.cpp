// The name a save-as dialog's answer is saved under: a doubled ".car" loses one, and a file already there
// under the name saved (which the dialog did not ask about) is asked about, "いいえ" going back to the
// dialog at that name.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/Seams.h"
#include "shell/gui/FileDialogs.h"
#include "support/TestEnv.h"

namespace {

TEST(SaveAsName, AnExistingFileUnderTheNameSavedIsAskedAboutOnlyWhenTheDialogAskedAboutAnother) {
  struct Case {
    const char* what;
    std::deque<std::string> chosen;  // the dialog's answers, in order
    bool existing;                   // x.car is there
    std::deque<int> answers;
    const char* saved;
    std::size_t dialogs;
    std::size_t questions;
  };
  const Case cases[] = {
      {"x.car.car, no x.car", {"x.car.car"}, false, {}, "x.car", 1, 0},
      {"x.car.car over x.car, はい", {"x.car.car"}, true, {platform::IDYES}, "x.car", 1, 1},
      {"x.car.car over x.car, いいえ, then y", {"x.car.car", "y"}, true, {platform::IDNO}, "y.car", 2, 1},
      {"x.car over x.car (the dialog asked)", {"x.car"}, true, {}, "x.car", 1, 0},
      {"x.car.car over x.car, いいえ, then cancelled", {"x.car.car", ""}, true, {platform::IDNO}, "", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::TempHome home;
    if (c.existing) testenv::WriteFile(home.Root() + "x.car", "a book");
    testenv::MessageRecorder messages;
    messages.answers = c.answers;
    std::deque<std::string> chosen = c.chosen;
    std::vector<FileDialogStart> starts;
    const FileDialogHandler previous =
        SetFileDialogHandler([&](FileDialogKind, const FileDialogStart& start) {
          starts.push_back(start);
          if (chosen.empty()) return std::string();
          const std::string name = chosen.front();
          chosen.pop_front();
          return name.empty() ? name : home.Root() + name;
        });
    const std::string path =
        AskCarFileName(FileDialogKind::saveAs, nullptr, FileDialogStart{home.Root(), "sample.car"});
    SetFileDialogHandler(previous);

    EXPECT_EQ(path, *c.saved ? home.Root() + c.saved : std::string());
    ASSERT_EQ(starts.size(), c.dialogs);
    if (c.dialogs > 1) {
      EXPECT_EQ(starts[1].strFolder, home.Root());
      EXPECT_EQ(starts[1].strName, "x.car") << "the dialog comes back at the name it was asked about";
    }
    ASSERT_EQ(messages.texts.size(), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(messages.texts[0], "x.car は既に存在します。\n上書きしますか?");
      EXPECT_EQ(messages.buttons[0], platform::MB_YESNO);
    }
  }
}

}  // namespace
