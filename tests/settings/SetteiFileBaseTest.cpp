// Failures common to every store: the data folder, damaged and unreadable files, failed saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/Files.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiEventFile.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"
#include "settings/CSetteiItemFile.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "settings/SetteiTestUtil.h"
#include "support/FailingWrites.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using testenv::Bytes;

namespace {

// One store as the tests that run over all of them see it. word is the name that opens the store's
// message about a failed save; it is not always the file name, and both event stores use the same
// one.
struct StoreCase {
  const char* file;
  const char* word;
  std::function<std::unique_ptr<CSetteiFileBase>()> open;  // constructs and loads
};

// For stores whose constructor already loads the file.
template <class Store>
std::unique_ptr<CSetteiFileBase> Open() {
  return std::make_unique<Store>();
}
// For the event stores, which are loaded by a separate call. The tests expect each load message
// once, so a store that loads in its constructor must not be opened this way.
template <class Store>
std::unique_ptr<CSetteiFileBase> OpenAndLoad() {
  auto store = std::make_unique<Store>();
  store->LoadSetteiFile();
  return store;
}

const StoreCase kStores[] = {
    {"TavimorHtml.dat", "SetteiDef", Open<CSetteiDefFile>},
    {"AlarmData.dat", "AlarmData", Open<CSetteiAlarmFile>},
    {"MyEvent.dat", "okiniiriEvent", OpenAndLoad<CSetteiEventFile>},
    {"MyEvent2.dat", "okiniiriEvent", OpenAndLoad<CSetteiEventFile2ForOnlyEventTitle>},
    {"okiniiriItem.dat", "okiniiriItem", Open<CSetteiItemFile>},
    {"okiniirioil.dat", "okiniirioil", Open<CSetteiOilFile>},
    {"okiniiriShop.dat", "okiniiriShop", Open<CSetteiShopFile>},
    {"okiniiriTenkazai.dat", "okiniiriTenkazai", Open<CSetteiTenkazaiFile>},
};

// A file every store reads cleanly, with a version word 7 that no save of the store would write.
std::string KeptFile(const StoreCase& c) {
  if (std::string(c.file) != "TavimorHtml.dat") return Bytes().u16(7).i32(0).data();
  const std::string valid = setteitest::DefFileBytes(8.0, 1, "/pics/", "a.jpg", 0);
  return valid.substr(0, valid.size() - 2) + Bytes().u16(7).data();
}

// Gives an empty string if getcwd fails, for instance because the path does not fit the buffer.
std::string CurrentFolder() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? buf : "";
}

}  // namespace

// Seven bytes are too short for every store here: two for the version, four for a count of 1 and
// one byte of a record. The load reports the damage once. Both saves return false, but only the
// first adds a message, so exactly two texts are expected.
TEST(SetteiFileBase, DamagedFileIsReportedNeverSavedOverAndLeftAsItWas) {
  for (const StoreCase& c : kStores) {
    SCOPED_TRACE(c.file);
    testenv::TempHome home;
    const std::string path = home.DataFolder() + c.file;
    const std::string damaged = Bytes().u16(1).i32(1).u8(7);  // one record announced, one byte of it
    testenv::WriteFile(path, damaged);
    // Made anew for each store, so that the messages of one do not count against the next.
    testenv::MessageRecorder rec;

    auto store = c.open();
    EXPECT_FALSE(store->IsLoadedCleanly());
    EXPECT_FALSE(store->SaveSetteiFile());
    EXPECT_FALSE(store->SaveSetteiFile());  // the refusal is told once per store

    EXPECT_EQ(
        rec.texts,
        (std::vector<std::string>{
            path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。",
            std::string(c.word) + "ファイルの保存に失敗しました。 \n" + path +
                "\nは読み込めなかったため、上書きしません。"}));
    EXPECT_EQ(testenv::ReadFile(path), damaged);
  }
}

// Taking the unreadable path for a missing file would make the store start empty and write there.
// The load message differs from the one for damage: it says only that reading failed.
TEST(SetteiFileBase, FileThatCannotBeReadIsNotTakenForMissing) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "okiniiriShop.dat";
  fs::create_directory(path);  // exists, but reading it fails
  testenv::MessageRecorder rec;

  CSetteiShopFile store;
  EXPECT_FALSE(store.SaveSetteiFile());

  ASSERT_EQ(rec.texts.size(), 2u);
  EXPECT_EQ(rec.texts[0], path + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。");
  EXPECT_EQ(rec.texts[1], "okiniiriShopファイルの保存に失敗しました。 \n" + path +
                              "\nは読み込めなかったため、上書きしません。");
  EXPECT_TRUE(fs::is_directory(path));
}

// The load is clean here, so the save is really attempted and fails at the disk, not at the
// refusal tested above. It must give one message with the reason and leave the old bytes in place.
TEST(SetteiFileBase, FailedSaveTellsWhyInOneBoxAndKeepsTheOldFile) {
  for (const StoreCase& c : kStores) {
    SCOPED_TRACE(c.file);
    testenv::TempHome home;
    const std::string folder = home.DataFolder();
    const std::string kept = KeptFile(c);
    testenv::WriteFile(folder + c.file, kept);
    testenv::MessageRecorder rec;
    auto store = c.open();
    ASSERT_TRUE(store->IsLoadedCleanly());

    // Starts as true, so the check below passes only if the save really returned false.
    bool saved = true;
    {
      // Limits the size of files for this block only; the old file was written before it.
      setteitest::FileSizeLimit noRoom;
      saved = store->SaveSetteiFile();
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(rec.texts, (std::vector<std::string>{std::string(c.word) +
                                                   "ファイルの保存に失敗しました。 \n"
                                                   "ファイルの保存先が有効であるか確認してください。 \n"
                                                   "原因：ファイルが大きすぎて保存先に書き込めません。"}));
    EXPECT_EQ(testenv::ReadFile(folder + c.file), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
              1);  // no temporary left
  }
}

// Being read-only does not stand in the way of loading, so the store counts as cleanly loaded and
// the save gets as far as the file itself. The reason given is the file's read-only setting, not
// the text for lacking permission in the folder. The version word 7 would show a replacement.
TEST(SetteiFileBase, ReadOnlyFileLoadsButIsNotReplaced) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "okiniiriTenkazai.dat";
  const std::string kept = Bytes().u16(7).i32(0).data();
  testenv::WriteFile(path, kept);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  testenv::MessageRecorder rec;

  CSetteiTenkazaiFile store;
  ASSERT_TRUE(store.IsLoadedCleanly());
  EXPECT_FALSE(store.SaveSetteiFile());

  EXPECT_EQ(rec.texts, (std::vector<std::string>{"okiniiriTenkazaiファイルの保存に失敗しました。 \n"
                                                 "ファイルの保存先が有効であるか確認してください。 \n"
                                                 "原因：このファイルは読み取り専用に設定されています。"}));
  EXPECT_EQ(testenv::ReadFile(path), kept);
}

// Several errors share one text where they mean the same to the user: ENOSPC and EDQUOT both say
// that the disk is full. The two platform codes stand for causes that the save finds itself and
// are handled like errno values. EIO and ESTALE have no text of their own, so their message
// carries the name of the error.
TEST(SetteiFileBase, FailedSaveNamesTheSystemsReasonInTheUsersWords) {
  struct Case {
    int err;
    const char* reason;
  };
  const Case cases[] = {
      {ENOSPC, "原因：保存先のディスクに空きがありません。"},
      {EDQUOT, "原因：保存先のディスクに空きがありません。"},
      {EACCES, "原因：保存先に書き込む権限がありません。"},
      {EPERM, "原因：保存先に書き込む権限がありません。"},
      {EROFS, "原因：保存先のディスクは読み取り専用です。"},
      {EFBIG, "原因：ファイルが大きすぎて保存先に書き込めません。"},
      {ENOENT, "原因：保存先のフォルダがありません。"},
      {ENOTDIR, "原因：保存先のフォルダがありません。"},
      {EISDIR, "原因：保存先に同じ名前のフォルダがあります。"},
      {ENAMETOOLONG, "原因：ファイルの名前が長すぎます。"},
      {platform::kSaveFileVanished, "原因：保存中のファイルがほかのプログラムによって削除されました。"},
      {platform::kSaveFileReadOnly, "原因：このファイルは読み取り専用に設定されています。"},
      {EIO, "原因：予期しないエラーが起きました（EIO）。"},
      {ESTALE, "原因：予期しないエラーが起きました（ESTALE）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    testenv::TempHome home;
    const std::string path = home.DataFolder() + "okiniiriShop.dat";
    const std::string kept = Bytes().u16(7).i32(0).data();
    testenv::WriteFile(path, kept);
    testenv::MessageRecorder rec;
    CSetteiShopFile store;

    bool saved = true;
    {
      // In force only around the save, after the old file has been written and loaded.
      const testenv::FailingWrites disk(c.err);
      saved = store.SaveSetteiFile();
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(rec.texts,
              std::vector<std::string>{std::string("okiniiriShopファイルの保存に失敗しました。 \n"
                                                   "ファイルの保存先が有効であるか確認してください。 \n") +
                                       c.reason});
    EXPECT_EQ(testenv::ReadFile(path), kept);
    // One entry in the folder, the kept file: the failed save has to remove any temporary file it
    // made.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.DataFolder()), fs::directory_iterator()), 1);
  }
}

// Each step reports for itself: creating the folder, loading and saving give one message each, in
// that order, and the store can still be used after the first two. The missing parents must not be
// created along the way, which the last check makes sure of.
TEST(SetteiFileBase, DataFolderWhoseParentIsMissingIsReportedAndWorkGoesOn) {
  struct Case {
    std::function<std::unique_ptr<CSetteiFileBase>()> open;
    std::string created, load, save;
  };
  const std::string mk = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n";
  // Ends without a line break because one store's messages continue on the same line; the other
  // cases add the break themselves.
  const std::string cd = "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。";
  const Case cases[] = {
      {Open<CSetteiDefFile>, mk + "CSetteiDefFile::RegRead()(ENONT ==  errno)",
       cd + "\nCSetteiDefFile::LoadSetteiFile()", cd + "\nCSetteiDefFile::SaveSetteiFile()"},
      {Open<CSetteiAlarmFile>, mk + "CSetteiAlarmFile::RegRead()(ENONT ==  errno)",
       cd + "\nCSetteiAlarmFile::LoadSetteiFile()", cd + "\nCSetteiAlarmFile::SaveSetteiFile()"},
      {Open<CSetteiShopFile>, mk + "CSetteiShopFile::RegRead()(ENONT ==  errno)",
       cd + "\nCSetteiShopFile::LoadSetteiFile()", cd + "\nCSetteiShopFile::SaveSetteiFile()"},
      {Open<CSetteiItemFile>, mk + "CTavimorDoc::RegRead()(ENONT ==  errno)",
       cd + "\nCSetteiItemFile::LoadSetteiFile()", cd + "\nCSetteiItemFile::SaveSetteiFile()"},
      {OpenAndLoad<CSetteiEventFile2ForOnlyEventTitle>, mk + "CTavimorDoc::RegRead()(ENONT ==  errno)",
       cd + "CSetteiEventFile2ForOnlyEventTitle::LoadSetteiFile()",
       cd + "CSetteiEventFile2ForOnlyEventTitle::SaveSetteiFile()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    testenv::TempHome home;
    const std::string dataPath = home.Root() + "no/such/data";
    setteitest::SetDataPath(dataPath);
    testenv::MessageRecorder rec;

    auto store = c.open();
    EXPECT_FALSE(store->SaveSetteiFile());

    EXPECT_EQ(rec.texts, (std::vector<std::string>{c.created, c.load, c.save}));
    EXPECT_FALSE(fs::exists(home.Root() + "no"));
  }
}

// With a regular file as the parent the error is not that of a missing folder, and the message
// shows "?" in place of its name. Which class is named now depends on the store: the two cases
// differ in this.
TEST(SetteiFileBase, DataFolderThatCannotBeMadeForAnotherReasonNamesTheOtherMethod) {
  struct Case {
    std::function<std::unique_ptr<CSetteiFileBase>()> open;
    std::string created;
  };
  const Case cases[] = {
      {Open<CSetteiDefFile>, "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCTavimorDoc::RegRead()(? ==  errno)"},
      {Open<CSetteiAlarmFile>, "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCSetteiAlarmFile::RegRead()(? ==  errno)"},
  };
  for (const Case& c : cases) {
    testenv::TempHome home;
    testenv::WriteFile(home.Root() + "plain", "x");
    setteitest::SetDataPath(home.Root() + "plain/data/");  // parent is a regular file
    testenv::MessageRecorder rec;

    auto store = c.open();

    ASSERT_EQ(rec.texts.size(), 2u);
    EXPECT_EQ(rec.texts[0], c.created);
    // rfind with position 0 can match only at the start, so this tests the beginning of the text
    // and leaves the class and method after it open.
    EXPECT_EQ(rec.texts[1].rfind("作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\n", 0), 0u) << rec.texts[1];
  }
}

// The store remembers that its load failed. If the folder turns up later with a file in it, a save
// would replace data the store has never seen, so it must still refuse.
TEST(SetteiFileBase, FileFoundLaterInAFolderThatWasMissingAtLoadIsNotSavedOver) {
  testenv::TempHome home;
  const std::string folder = home.Root() + "late/data/";
  setteitest::SetDataPath(folder);
  testenv::MessageRecorder rec;
  CSetteiOilFile store;  // the folder's parent is missing: nothing is read
  // One message for the folder that could not be made and one for the failed load.
  ASSERT_EQ(rec.texts.size(), 2u);

  // The bytes after the empty list mark the file as somebody else's; a save by this store would
  // not write them.
  const std::string other = Bytes().u16(1).i32(0).raw("other");
  testenv::WriteFile(folder + "okiniirioil.dat", other);
  EXPECT_FALSE(store.SaveSetteiFile());

  EXPECT_EQ(rec.texts.back(), "okiniirioilファイルの保存に失敗しました。 \n" + folder +
                                  "okiniirioil.dat\nは読み込めなかったため、上書きしません。");
  EXPECT_EQ(testenv::ReadFile(folder + "okiniirioil.dat"), other);
}

// The store adds the missing separator itself; without it the file name would run on from the
// folder name as "mydataokiniiriTenkazai.dat". The folder is created, since its parent exists.
// Relative paths elsewhere in the program depend on the current folder, so loading and saving must
// leave it as it was.
TEST(SetteiFileBase, DataPathWithoutTrailingSeparatorHoldsTheFilesAndTheCurrentFolderStays) {
  testenv::TempHome home;
  setteitest::SetDataPath(home.Root() + "mydata");
  const std::string before = CurrentFolder();
  testenv::MessageRecorder rec;

  CSetteiTenkazaiFile store;
  store.SaveSetteiFile();

  EXPECT_TRUE(rec.texts.empty());
  EXPECT_EQ(store.m_strDataPath, home.Root() + "mydata/");
  EXPECT_EQ(testenv::ReadFile(home.Root() + "mydata/okiniiriTenkazai.dat"), Bytes().u16(1).i32(0).data());
  EXPECT_EQ(CurrentFolder(), before);
}

// A count of 0 is a valid file, neither damaged nor missing, so the load is clean and silent.
TEST(SetteiFileBase, CountOfZeroLoadsAsEmptyList) {
  testenv::TempHome home;
  testenv::WriteFile(home.DataFolder() + "okiniiriShop.dat", Bytes().u16(1).i32(0).data());
  testenv::MessageRecorder rec;
  CSetteiShopFile store;
  EXPECT_TRUE(store.IsLoadedCleanly());
  EXPECT_TRUE(store.m_SetteiShopDataList.empty());
  EXPECT_TRUE(rec.texts.empty());
}
