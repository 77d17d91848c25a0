// A .car open or save meeting what a hostile file or a failing disk brings: damaged store counts,
// pipes, devices and huge files, read-only and linked files, an unusable data folder, a name at the
// file-name limit. Each is one box at most, and no file that failed to load is written over.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "DocFixture.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "support/FailingWrites.h"

namespace {

namespace fs = std::filesystem;
using testenv::Bytes;

// "AlarmData.dat" with the given count in front of `spots` spots, each laid out field by field.
std::string SpotFile(int count, int spots) {
  // The count is written as given and never compared with the spots that follow, so a caller can
  // declare one number and lay out another: SpotFile(24, 56) announces 24 spots and holds 56. With
  // equal numbers the result is a well-formed store.
  Bytes b;
  b.u16(1).i32(count);
  for (int i = 0; i < spots; ++i) {
    b.i32(0).i32(0).i32(0).i32(2).i32(1).i32(0).str("S" + std::to_string(i));
    b.date(38000.5).date(38000.5).i32(0).i32(0).i32(0).str("");
  }
  return b.data();
}

// The tests compare the whole message list with this text, so the path and both sentences must
// match the program's wording byte for byte.
std::string DamagedText(const std::string& path) {
  return path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。";
}

class HostileFilesTest : public DocTest {
 protected:
  // Saves an empty book and returns its full path. The messages are cleared afterwards so that a
  // test sees only what its own steps bring up. A folder inside the name must exist beforehand.
  std::string NewCarFile(const std::string& name) {
    EXPECT_TRUE(NewDoc()->OnSaveDocument(Path(name)));
    messages.texts.clear();
    return Path(name);
  }
};

}  // namespace

TEST_F(HostileFilesTest, DamagedSpotCountKeepsTheFileAndIsOneBoxPerOpen) {
  const std::string car = NewCarFile("book.car");
  // The 56 spots of a used file behind a flipped count: none, fewer, negative, more than follow.
  for (int count : {0, 24, 56 | INT32_MIN, 56 | 0x100}) {
    // 56 | INT32_MIN sets the sign bit and gives -2147483592; 56 | 0x100 gives 312, more spots
    // than the file holds.
    SCOPED_TRACE(count);
    const std::string damaged = SpotFile(count, 56);
    testenv::WriteFile(DataFile("AlarmData.dat"), damaged);
    messages.texts.clear();
    auto doc = NewDoc();
    // Only the spot store is refused: the book itself still opens, with one box, and the damaged
    // bytes stay as they were.
    EXPECT_TRUE(doc->OnOpenDocument(car));
    EXPECT_EQ(messages.texts, std::vector<std::string>{DamagedText(DataFile("AlarmData.dat"))});
    EXPECT_EQ(testenv::ReadFile(DataFile("AlarmData.dat")), damaged);
  }
  // The same 56 spots behind a true count open without a word, which shows that it was the count
  // alone that was refused above.
  testenv::WriteFile(DataFile("AlarmData.dat"), SpotFile(56, 56));
  messages.texts.clear();
  EXPECT_TRUE(NewDoc()->OnOpenDocument(car));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(HostileFilesTest, PipesDevicesAndHugeFilesAreRefusedAsDamaged) {
  // Nothing ever writes to this pipe, so an ordinary blocking open or read of it would hang the
  // test instead of failing it.
  ASSERT_EQ(mkfifo(Path("pipe.car").c_str(), 0600), 0);
  // Reading /dev/zero never reaches an end, so a loader that reads until end of file would not
  // return.
  fs::create_symlink("/dev/zero", Path("zero.car"));
  testenv::WriteFile(Path("huge.car"), "");
  // Stretches the empty file to 64 GiB without writing data. The off_t makes the shift 64 bits
  // wide; 64 << 30 would overflow an int.
  ASSERT_EQ(truncate(Path("huge.car").c_str(), off_t{64} << 30), 0);
  for (const char* name : {"pipe.car", "zero.car", "huge.car"}) {
    messages.texts.clear();
    auto doc = NewDoc();
    EXPECT_FALSE(doc->OnOpenDocument(Path(name))) << name;
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{Path(name) + "\nは壊れているか途中で切れているため開けませんでした。"
                                                    "ファイルはそのまま残します。"})
        << name;
  }
}

TEST_F(HostileFilesTest, AHugeStoreIsRefusedAsDamagedAndKept) {
  const std::string car = NewCarFile("book.car");
  testenv::WriteFile(DataFile("AlarmData.dat"), "");
  ASSERT_EQ(truncate(DataFile("AlarmData.dat").c_str(), off_t{64} << 30), 0);
  EXPECT_TRUE(NewDoc()->OnOpenDocument(car));
  EXPECT_EQ(messages.texts, std::vector<std::string>{DamagedText(DataFile("AlarmData.dat"))});
  // The size alone is compared, since reading 64 GiB back as the other tests do is out of the
  // question.
  EXPECT_EQ(fs::file_size(DataFile("AlarmData.dat")), std::uintmax_t{64} << 30);
}

TEST_F(HostileFilesTest, AReadOnlyCarFileIsKeptEvenForRoot) {
  const std::string car = NewCarFile("book.car");
  const std::string before = testenv::ReadFile(car);
  // The system lets root write past the permission bits, so the refusal expected below cannot rest
  // on a failing write alone when the tests run as root.
  fs::permissions(car, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(car));
  // Without a change, a save that did go through could write the same bytes and the last
  // comparison would not notice it.
  doc->m_strCarDescription = "changed";
  messages.texts.clear();
  EXPECT_FALSE(doc->OnSaveDocument(car));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"carファイルの保存に失敗しました。 \n" + car +
                                                     "\nファイルの保存先が有効であるか確認してください。 \n"
                                                     "原因：このファイルは読み取り専用に設定されています。"});
  EXPECT_EQ(testenv::ReadFile(car), before);
}

TEST_F(HostileFilesTest, SavingThroughALinkWritesTheLinkedBook) {
  fs::create_directories(Path("synced"));
  const std::string target = NewCarFile("synced/book.car");
  // The book is opened and saved by the link's name while its data lies in synced/.
  fs::create_symlink(target, Path("book.car"));
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("book.car")));
  doc->m_strCarDescription = "changed";
  ASSERT_TRUE(doc->OnSaveDocument(Path("book.car")));
  // A save that renamed a new file onto the given name would put a plain file in place of the link
  // and leave the linked book old. This line catches the first, the reread of the target the
  // second.
  EXPECT_TRUE(fs::is_symlink(Path("book.car")));
  auto reread = NewDoc();
  ASSERT_TRUE(reread->OnOpenDocument(target));
  EXPECT_EQ(reread->m_strCarDescription, "changed");
}

TEST_F(HostileFilesTest, AnUnusableDataFolderIsOneBoxPerOpen) {
  const std::string car = NewCarFile("book.car");
  // Neither missing/ nor the data/ below it is made here, so creating the folder in a single step
  // fails with ENOENT. The path is changed only after the book was saved with a usable folder.
  platform::Profile::Get().WriteString("init", "datapath", home.Root() + "missing/data/");
  auto doc = NewDoc();
  messages.texts.clear();
  EXPECT_TRUE(doc->OnOpenDocument(car));
  EXPECT_EQ(
      messages.texts,
      std::vector<std::string>{"作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCTavimorDoc::RegRead()(ENONT ==  errno)"});
}

TEST_F(HostileFilesTest, AnEditInTheShellsScopeIsOneBoxToo) {
  const std::string car = NewCarFile("book.car");
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(car));
  // The store is damaged after the open, so the box can only come from the recalculations below.
  testenv::WriteFile(DataFile("AlarmData.dat"), SpotFile(24, 56));
  messages.texts.clear();
  {
    // All three recalculations run inside one scope, so damage that more than one of them meets is
    // still told once. A scope around each call would not test that.
    const platform::MessageScope edit;  // as the shell opens it around each user action
    doc->RecalculateLogs();
    doc->RecalculateSyuukei();
    doc->RecalculateLogs();
  }
  EXPECT_EQ(messages.texts, std::vector<std::string>{DamagedText(DataFile("AlarmData.dat"))});
}

TEST_F(HostileFilesTest, ADiskWithoutRoomIsOneFaultPerOpen) {
  // Saved while writes still work, because the book has to be on the disk before the room runs
  // out.
  const std::string car = NewCarFile("book.car");
  fs::remove(DataFile("AlarmData.dat"));  // so that the open must write the spots anew
  auto doc = NewDoc();
  std::vector<std::string> texts;
  {
    // Writes fail with ENOSPC until the end of this block. The open must still return true, as the
    // book itself only has to be read.
    const testenv::FailingWrites noRoom(ENOSPC);
    EXPECT_TRUE(doc->OnOpenDocument(car));
    texts = messages.texts;
  }
  // The first file an open writes tells it.
  EXPECT_EQ(texts, std::vector<std::string>{"MyWebGroupFileDefTmpファイルの保存に失敗しました。 \n"
                                            "ファイルの保存先が有効であるか確認してください。 \n"
                                            "原因：保存先のディスクに空きがありません。"});
}

TEST_F(HostileFilesTest, ALongCarNameGivesDerivedNamesThatFitAndShorterNamesStayAsTheyWere) {
  // 246 letters and ".car" make 250 bytes, within the usual limit of 255. A longer suffix no
  // longer fits: with the 20 bytes of "MyWebGroupDefTmp.dat" the name would have 266.
  const std::string title(246, 'x');
  const std::string car = NewCarFile(title + ".car");  // a 250-byte name
  EXPECT_TRUE(NewDoc()->OnOpenDocument(car));
  EXPECT_TRUE(messages.texts.empty());
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(home.DataFolder()))
    if (e.path().filename().string()[0] == 'x') names.insert(e.path().filename().string());
  // The title is cut and the suffix kept whole, so the names stay distinct: 235 letters remain
  // before "MyWebGroupDefTmp.dat" and 239 before "SyuukeiData1.dat". Cutting at a byte is harmless
  // here because the title is plain ASCII.
  auto fitted = [&](const std::string& suffix) { return title.substr(0, 255 - suffix.size()) + suffix; };
  // Comparing whole sets also fails on an extra file whose name starts with x, such as one with an
  // uncut or differently cut title.
  EXPECT_EQ(names, (std::set<std::string>{fitted("SyuukeiData1.dat"), fitted("SyuukeiData2.dat"),
                                          fitted("SyukeiData3Soukou.dat"), fitted("MyWebGroupDefTmp.dat")}));

  // These names are far below the limit, so the title must appear in them complete.
  const std::string shortCar = NewCarFile("my car.car");
  EXPECT_TRUE(NewDoc()->OnOpenDocument(shortCar));
  for (const char* suffix :
       {"SyuukeiData1.dat", "SyuukeiData2.dat", "SyukeiData3Soukou.dat", "MyWebGroupDefTmp.dat"})
    EXPECT_TRUE(DataFileExists(std::string("my car") + suffix)) << suffix;
}
