// A data folder that takes no files (read-only, or forbidden) is told once per user action, by its name and
// the cause, however many of its files the action writes; the book and what the user typed are kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DocFixture.h"

namespace {

namespace fs = std::filesystem;

// The folder refuses every file while the value lives, with err, as a read-only or forbidden one would.
class RefusingFolder {
 public:
  RefusingFolder(std::string folder, int err)
      : m_previous(
            platform::SetFolderFaultHandler([folder = std::move(folder), err](const std::string& asked) {
              return asked == folder ? err : 0;
            })) {}
  ~RefusingFolder() { platform::SetFolderFaultHandler(m_previous); }
  RefusingFolder(const RefusingFolder&) = delete;
  RefusingFolder& operator=(const RefusingFolder&) = delete;

 private:
  platform::WriteFaultHandler m_previous;
};

// A new refuelling as the user types it and confirms it with OK.
bool Refuel(EditKyuuyuValues& v) {
  // After the sample's last entry, at a higher reading: the book's check has nothing to tell.
  v.m_timeHiduke = COleDateTime(2030, 3, 1, 0, 0, 0);
  v.m_nOdometer = 990000;
  v.m_strEventTitle = "給油";
  v.m_dKyuuyuRyou = 30.5;
  v.m_nNenryouTanka = 120;
  v.m_bMantan = 1;
  return true;
}

struct Action {
  const char* what;
  std::function<void(CTavimorDoc&)> run;
};

TEST_F(DocTest, ADataFolderThatTakesNoFilesIsToldOncePerActionByItsNameAndTheCause) {
  const std::string book = Path("sample.car");
  fs::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", book);
  host.kyuuyuEditor = Refuel;
  const Action actions[] = {
      {"Ctrl+S of a changed book (its three totals files)",
       [](CTavimorDoc& doc) {
         doc.m_strCarDescription = "typed";
         doc.SetModifiedFlag(TRUE);
         EXPECT_TRUE(doc.DoFileSave()) << "the book's own folder takes it";
         EXPECT_FALSE(doc.IsModified());
       }},
      {"a new refuelling typed and confirmed (the files its editor and the change write)",
       [](CTavimorDoc& doc) {
         const std::size_t entries = doc.m_LogList.size();
         doc.OnLogNewKyuuyu();
         EXPECT_EQ(doc.m_LogList.size(), entries + 1) << "the refuelling typed was dropped";
         EXPECT_TRUE(doc.IsModified());
       }},
      {"the book closed (its totals files)", [](CTavimorDoc& doc) { doc.WriteSyuukeiFiles(); }},
  };
  const struct {
    int err;
    const char* reason;
  } causes[] = {
      {EACCES, "原因：保存先に書き込む権限がありません。"},
      {EROFS, "原因：保存先のディスクは読み取り専用です。"},
  };
  for (const auto& cause : causes) {
    for (const Action& action : actions) {
      SCOPED_TRACE(std::string(action.what) + ", " + cause.reason);
      // The totals files gone, so that the book's are written anew whatever an earlier case wrote.
      for (const auto& e : fs::directory_iterator(home.DataFolder()))
        if (e.path().filename().string().starts_with("sampleSy")) fs::remove(e.path());
      auto doc = NewDoc();
      ASSERT_TRUE(doc->OnOpenDocument(book));
      messages.texts.clear();
      {
        const RefusingFolder refusing(home.DataFolder(), cause.err);
        const platform::MessageScope userAction;  // as the windows open one around each action
        action.run(*doc);
      }
      // One box for the folder and the cause, in the first refused file's own words.
      ASSERT_EQ(messages.texts.size(), 1u);
      EXPECT_TRUE(messages.texts[0].ends_with(
          "ファイルの保存に失敗しました。 \nファイルの保存先が有効であるか確認してください。 \n" +
          std::string(cause.reason)))
          << messages.texts[0];
    }
  }
}

TEST_F(DocTest, AFileThatRefusesItselfInAFolderThatTakesFilesIsStillToldByItsName) {
  const std::string book = Path("sample.car");
  fs::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", book);
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(book));
  messages.texts.clear();
  {
    // The write refused as the file's own would be; the folder takes files.
    const platform::WriteFaultHandler previous = platform::SetWriteFaultHandler(
        [](const std::string& path) { return path.ends_with("SyuukeiData1.dat") ? EACCES : 0; });
    const platform::MessageScope userAction;
    doc->WriteSyuukeiFiles();
    platform::SetWriteFaultHandler(previous);
  }
  EXPECT_EQ(messages.texts, std::vector<std::string>{"SyuukeiData1ファイルの保存に失敗しました。 \n"
                                                     "ファイルの保存先が有効であるか確認してください。 \n"
                                                     "原因：保存先に書き込む権限がありません。"});
}

}  // namespace
