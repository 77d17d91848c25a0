// Reopening the recent files at start-up, and the question before the list is cleared.
#include "shell/RecentFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/TestEnv.h"

namespace {

// A recent-file list that behaves like the program's: an opened file goes to the head.
class ListSlots : public RecentFileSlots {
 public:
  explicit ListSlots(std::vector<std::string> files) : files(std::move(files)) {}
  int Count() const override { return static_cast<int>(files.size()); }
  // There is no range check, so n has to lie between 0 and Count() - 1.
  std::string Get(int n) const override { return files[static_cast<std::size_t>(n)]; }
  // The files behind the removed one move up a slot, so the same n then names the next file.
  void Remove(int n) override { files.erase(files.begin() + n); }
  // Erasing before inserting keeps a path from being listed twice. The path must not refer to an
  // element of files, since erasing shifts the elements.
  void MoveToHead(const std::string& path) {
    std::erase(files, path);
    files.insert(files.begin(), path);
  }
  std::vector<std::string> files;
};

// Copies taken after the run, because the recorder and the slots live only inside Reopen.
struct ReopenRun {
  std::vector<std::string> tried;
  std::vector<std::string> messages;
  std::vector<std::string> after;
};

ReopenRun Reopen(std::vector<std::string> files, const std::set<std::string>& missing) {
  testenv::MessageRecorder messages;
  ListSlots slots(std::move(files));
  ReopenRun run;
  ReopenRecentFiles(slots, [&](const std::string& path) {
    run.tried.push_back(path);
    // A failure leaves the list untouched here; taking the file out is left to ReopenRecentFiles,
    // so after shows whether it did.
    if (missing.count(path)) return false;
    // Moving an opened file to the head shifts only the slots before it, so the files not yet
    // visited keep their slot numbers.
    slots.MoveToHead(path);
    return true;
  });
  run.messages = messages.texts;
  run.after = slots.files;
  return run;
}

const char kSuffix[] = "　のファイルを開くことができませんでした。リストから削除します。";

// The first file is opened at slot 0. The second fails at slot 1 and is removed, which brings the
// third to slot 1; that one opens and goes to the head, leaving three before one.
TEST(ReopenRecentFiles, EachFileIsTriedOnceAndAMissingOneIsNamedAndRemoved) {
  const ReopenRun run = Reopen({"/b/one.car", "/b/two.car", "/b/three.car"}, {"/b/two.car"});
  EXPECT_EQ(run.tried, (std::vector<std::string>{"/b/one.car", "/b/two.car", "/b/three.car"}));
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0], std::string("/b/two.car") + kSuffix);
  EXPECT_EQ(run.after, (std::vector<std::string>{"/b/three.car", "/b/one.car"}))
      << "reverse order of the visits";
}

TEST(ReopenRecentFiles, TableOfLists) {
  struct Case {
    std::vector<std::string> files;
    std::set<std::string> missing;
    std::vector<std::string> tried, after;
    std::size_t messages;
  };
  // In the last list b and c both fail at slot 1, then d opens from there and goes before a. An
  // empty slot is neither tried nor removed and causes no message.
  const std::vector<Case> cases = {
      {{}, {}, {}, {}, 0},
      {{"a", "b"}, {"a", "b"}, {"a", "b"}, {}, 2},
      {{"a", "b", "c"}, {"a"}, {"a", "b", "c"}, {"c", "b"}, 1},
      {{"a", "", "c"}, {}, {"a", "c"}, {"c", "a", ""}, 0},  // an empty slot is passed over
      {{"a", "b", "c", "d"}, {"b", "c"}, {"a", "b", "c", "d"}, {"d", "a"}, 2},
  };
  for (const Case& c : cases) {
    const ReopenRun run = Reopen(c.files, c.missing);
    EXPECT_EQ(run.tried, c.tried);
    EXPECT_EQ(run.after, c.after);
    EXPECT_EQ(run.messages.size(), c.messages);
  }
}

// The limit is on the slot number, not on the number of tries: twelve missing files all pass
// through slot 0.
TEST(ReopenRecentFiles, OnlyTheFirstTenSlotsAreVisited) {
  std::vector<std::string> files;
  for (int i = 0; i < 12; ++i) files.push_back("f" + std::to_string(i));
  std::set<std::string> all(files.begin(), files.end());
  const ReopenRun run = Reopen(files, all);
  // Every failure pulls the next file up, so the loop keeps trying slot 0 until ten are gone.
  EXPECT_EQ(run.tried.size(), 12u);
  EXPECT_TRUE(run.after.empty());
  const ReopenRun opened = Reopen(files, {});
  // Each success moves on one slot, so the visit ends after slot 9, and f10 and f11 are not tried.
  EXPECT_EQ(opened.tried.size(), 10u);
}

TEST(ClearRecentFiles, AsksWithOkAndCancel) {
  testenv::MessageRecorder messages;
  // The answers are used up in order, one for each question: OK confirms the clearing and Cancel
  // refuses it.
  messages.answers = {platform::IDOK, platform::IDCANCEL};
  EXPECT_TRUE(AskClearRecentFiles());
  EXPECT_FALSE(AskClearRecentFiles());
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.buttons[0], platform::MB_OKCANCEL);
  EXPECT_EQ(messages.texts[0],
            "最近使ったファイルのリストから全てのファイル名を削除してよろしいですか？\n\n"
            "削除されるのはﾒﾆｭｰに表示されるﾌｧｲﾙ名であって実際のﾌｧｲﾙは削除されません。");
}

}  // namespace
