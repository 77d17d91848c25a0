// The totals files of the data folder: names from the document title, reading and writing, and the
// store rules (only a missing file is missing, a damaged file is refused and never written over, a
// failed save keeps the old file); then every record refusing data cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SyuukeiBytes.h"
#include "SyuukeiRecordTest.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/SyuukeiClassRegistry.h"
#include "document/SyuukeiDataForIndicaters.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using namespace syuukeibytes;

namespace {

// One totals collection seen through what the file rules need.
struct Totals {
  // Takes the title that leads the file name and returns false when the write is refused or fails.
  std::function<bool(std::string_view)> save;
  // The first argument picks the file as in Kind::fileNames, 0 for standard and 1 for detailed. It
  // may differ from the flag the collection was made with.
  std::function<bool(BOOL, std::string_view)> load;
  // The collection's present contents as bytes, which the tests compare with the file on disk or
  // with an earlier snapshot.
  std::function<std::string()> store;
  std::function<std::size_t()> rows;
  // Typed as void so that one struct can hold each of the three collection classes. The shared_ptr
  // still deletes the object as its real type.
  std::shared_ptr<void> owner;
};

// Each collection made with one row and a slot name of its own, so that a change shows.
Totals MakeNenpi(BOOL flag) {
  // The lambdas below copy this pointer, so the collection outlives the function and every
  // callback works on the same object.
  auto c = std::make_shared<CSyuukeiData1>(flag);
  c->m_NenpiSyuukeiDataList.push_back(std::make_unique<CNenpiSyuukeiData>());
  c->m_strShiteiKikanName[0] = "mine";
  return {[c](std::string_view t) { return c->SaveSyuukeiData1File(t); },
          [c](BOOL f, std::string_view t) { return c->LoadSyuukeiData1File(f, t); },
          [c] { return Store(*c); }, [c] { return c->m_NenpiSyuukeiDataList.size(); }, c};
}
Totals MakeMoney(BOOL flag) {
  auto c = std::make_shared<CSyuukeiData2Money>(flag);
  c->m_MoneySyuukeiDataList.push_back(std::make_unique<CMoneySyuukeiData>());
  c->m_strShiteiKikanName[0] = "mine";
  return {[c](std::string_view t) { return c->SaveSyuukeiData2File(t); },
          [c](BOOL f, std::string_view t) { return c->LoadSyuukeiData2File(f, t); },
          [c] { return Store(*c); }, [c] { return c->m_MoneySyuukeiDataList.size(); }, c};
}
Totals MakeSoukou(BOOL flag) {
  auto c = std::make_shared<CSyukeiData3Soukou>(flag);
  c->m_SoukouSyuukeiDataList.push_back(std::make_unique<CSoukouSyuukeiData>());
  c->m_strShiteiKikanName[0] = "mine";
  return {[c](std::string_view t) { return c->SaveSyukeiData3SoukouFile(t); },
          [c](BOOL f, std::string_view t) { return c->LoadSyukeiData3SoukouFile(f, t); },
          [c] { return Store(*c); }, [c] { return c->m_SoukouSyuukeiDataList.size(); }, c};
}

// A file of each collection written by hand: one row, the slots, the flag 0.
std::string NenpiFile() {
  Bytes b;
  // The calls nest, so the bytes are appended from the inside out: first the row count 1, then the
  // class header, then the row's fields. Each helper returns the same buffer it was given.
  NenpiRow(NewClass(b.u16(1), "CNenpiSyuukeiData"), 0);
  // The i32(0) is the flag; a detailed file has 1 in that place.
  return Slots(b.u16(1).i32(0).i32(1)).data();
}
std::string MoneyFile() {
  Bytes b;
  MoneyLineRow(NewClass(b.u16(1), "CMoneySyuukeiData"), 0);
  // The grand totals are a second list with a count and a class header of its own, so the two row
  // types follow each other instead of mixing.
  MoneyGrandRow(NewClass(b.u16(1), "CMoneySougouSyuukeiData"));
  // Unlike the other two files, this one has a pair of dates between the flag and the slots, and
  // the category names after the slots.
  Slots(b.u16(1).i32(0).date(k20060101).date(k20061231));
  return MoneyNames(b).i32(2).data();
}
std::string SoukouFile() {
  Bytes b;
  SoukouRow(NewClass(b.u16(1), "CSoukouSyuukeiData"), 0);
  return Slots(b.u16(1).i32(0)).data();
}

// What differs between the collections, so that each rule below is written once and run for all of
// them. The words and method names are parts of the expected message texts.
struct Kind {
  const char* className;
  // Indexed directly by the BOOL flag, so the order of the two names matters.
  const char* fileNames[2];  // standard, detailed
  const char* saveWord;
  const char* saveMethod;
  const char* loadMethod;
  // Gives a new collection on each call. The tests rely on this, because a collection remembers
  // which file it failed to read.
  Totals (*make)(BOOL);
  std::string (*file)();
};
const Kind kKinds[] = {
    {"CSyuukeiData1",
     {"SyuukeiData1.dat", "SyuukeiData1Syousai.dat"},
     "SyuukeiData1",
     "SaveSyuukeiData1File(void)",
     "LoadSyuukeiData1File(void)",
     MakeNenpi,
     NenpiFile},
    {"CSyuukeiData2Money",
     {"SyuukeiData2.dat", "SyuukeiData2Syousai.dat"},
     "SyuukeiData2",
     "SaveSyuukeiData2File(void)",
     "LoadSyuukeiData2File(void)",
     MakeMoney,
     MoneyFile},
    {"CSyukeiData3Soukou",
     {"SyukeiData3Soukou.dat", "SyukeiData3SoukouSyousai.dat"},
     "SyukeiData3Soukou",
     "SaveSyukeiData3SoukouFile(void)",
     "LoadSyukeiData3SoukouFile(void)",
     MakeSoukou,
     SoukouFile},
};

// The data folder's files, leaving out the money-category store that the money totals read.
std::set<std::string> TotalsFilesIn(const std::string& folder) {
  // A set makes the comparison independent of the order in which the folder is listed. Subfolders
  // are listed too, and a leftover temporary file would make a comparison fail.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename() != "MoneySyumokuData.dat") names.insert(e.path().filename().string());
  return names;
}

class SyuukeiFilesTest : public ::testing::Test {
 protected:
  // The profile gets a title that no test passes, so a file named after it instead of the argument
  // would show up in the folder listing.
  SyuukeiFilesTest() { platform::Profile::Get().WriteString("init", "title", "profile"); }

  testenv::TempHome m_home;
  // Fixes the day that default slots are filled with, 2024-03-15, which is k20240315 in the
  // hand-written bytes.
  testenv::FixedClock m_clock{COleDateTime(2024, 3, 15, 10, 30, 0)};
};

}  // namespace

TEST_F(SyuukeiFilesTest, SaveWritesTheFileNamedByTheGivenTitleNotTheProfiles) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    for (BOOL flag : {0, 1}) {
      SCOPED_TRACE(k.fileNames[flag]);
      Totals t = k.make(flag);
      testenv::MessageRecorder rec;

      EXPECT_TRUE(t.save("車A"));

      EXPECT_EQ(testenv::ReadFile(folder + "車A" + k.fileNames[flag]), t.store());
      EXPECT_EQ(TotalsFilesIn(folder), (std::set<std::string>{std::string("車A") + k.fileNames[flag]}));
      EXPECT_TRUE(rec.texts.empty());
      // The folder must be empty again, since the next pass expects its own file to be the only
      // one.
      fs::remove(folder + "車A" + k.fileNames[flag]);
    }
  }
}

// Saves and loads with titles that contain path separators, then looks both in the data folder and
// in its parent for what was written.
TEST_F(SyuukeiFilesTest, TitleCannotLeadAFileOutOfTheDataFolder) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    for (const char* title : {"../x", "a/b\\c"}) {
      SCOPED_TRACE(title);
      Totals t = k.make(0);
      EXPECT_TRUE(t.save(title));
      EXPECT_TRUE(t.load(0, title));
      // The expected name is made from title and file name joined, not from the title alone.
      const std::string name = platform::SafeFileName(std::string(title) + k.fileNames[0]);
      EXPECT_EQ(TotalsFilesIn(folder), (std::set<std::string>{name}));
      // This is the parent of the data folder, where "../x" would put its file if the dots and the
      // slash were followed.
      EXPECT_EQ(TotalsFilesIn(m_home.Root() + "data/tavimor/"), (std::set<std::string>{"data"}));
      fs::remove(folder + name);
    }
  }
}

TEST_F(SyuukeiFilesTest, LoadReadsTheWholeFile) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.className);
    testenv::WriteFile(folder + "car1" + k.fileNames[0], k.file());
    Totals t = k.make(0);
    t.store();

    EXPECT_TRUE(t.load(0, "car1"));

    // Storing gives back the hand-written bytes, so every field was read in its place, and the row
    // and the slot name "mine" from before the load are gone.
    EXPECT_EQ(t.store(), k.file());
  }
}

// A missing file counts as success: load returns true, shows no message and leaves a file holding
// the collection's current contents.
TEST_F(SyuukeiFilesTest, MissingFileIsWrittenAtOnce) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.className);
    Totals t = k.make(0);
    testenv::MessageRecorder rec;

    EXPECT_TRUE(t.load(0, "car2"));

    // The fuel-economy totals drop their rows before reading; the others are written as they are.
    EXPECT_EQ(t.rows(), std::string(k.className) == "CSyuukeiData1" ? 0u : 1u);
    EXPECT_EQ(testenv::ReadFile(folder + "car2" + k.fileNames[0]), t.store());
    EXPECT_TRUE(rec.texts.empty());
  }
}

TEST_F(SyuukeiFilesTest, DetailedFuelTotalsOfANewCarStartEmptyBesideTheStandardFile) {
  const std::string folder = m_home.DataFolder();
  testenv::WriteFile(folder + "car3SyuukeiData1.dat", NenpiFile());
  // Made as standard on purpose; the load with flag 1 below has to switch the file name and the
  // stored flag.
  CSyuukeiData1 c(0);

  EXPECT_TRUE(c.LoadSyuukeiData1File(1, "car3"));

  EXPECT_TRUE(c.m_NenpiSyuukeiDataList.empty());
  EXPECT_EQ(c.m_strFileName, "SyuukeiData1Syousai.dat");
  // Row count 0, then 1, the flag 1 and another 1, then ten slots of today. The slots hold the
  // whole day 45366.0, not 45366.4375, which would be the clock's 10:30.
  EXPECT_EQ(testenv::ReadFile(folder + "car3SyuukeiData1Syousai.dat"),
            DefaultSlots(Bytes().u16(0).u16(1).i32(1).i32(1), k20240315).data());
  // The standard file has one row, so an empty detailed list also shows that its rows were not
  // taken over.
  EXPECT_EQ(testenv::ReadFile(folder + "car3SyuukeiData1.dat"), NenpiFile());
}

TEST_F(SyuukeiFilesTest, DamagedFileIsRefusedLeftAsItWasAndNeverWrittenOver) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    const std::string good = k.file();
    Bytes entryClass;
    NewClass(entryClass.u16(1), "CKyuuyu");
    // Four kinds of damage: cut in half; a row announced as CKyuuyu, which is no totals class; an
    // impossible count; and one byte too many. For the second, substr(2) drops the good file's own
    // 16-bit count, because entryClass already begins with one.
    const std::string damagedFiles[] = {
        good.substr(0, good.size() / 2), entryClass.data() + good.substr(2),
        Bytes().u16(0xFFFF).u32(0x7FFFFFFF).data(),  // a count no file of this size can hold
        good + "X",                                  // bytes after the last record
    };
    for (const std::string& damaged : damagedFiles) {
      SCOPED_TRACE(k.className);
      const std::string path = folder + "car4" + k.fileNames[0];
      testenv::WriteFile(path, damaged);
      // A new collection for each damaged file, so the save message that is shown only once is
      // expected anew in every pass.
      Totals t = k.make(0);
      // Taken before the load, so that rows or slots read before the damage was met would show as
      // a difference.
      const std::string before = t.store();
      testenv::MessageRecorder rec;

      EXPECT_FALSE(t.load(0, "car4"));
      EXPECT_EQ(t.store(), before);
      // The failed load bars this path for the collection. The first save explains the refusal;
      // the second is refused silently, which is why only two texts are expected below.
      EXPECT_FALSE(t.save("car4"));
      EXPECT_FALSE(t.save("car4"));  // told once
      EXPECT_TRUE(t.save("car5"));   // only the file that failed is kept from writing

      EXPECT_EQ(
          rec.texts,
          (std::vector<std::string>{
              path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。",
              std::string(k.saveWord) + "ファイルの保存に失敗しました。 \n" + path +
                  "\nは読み込めなかったため、上書きしません。"}));
      EXPECT_EQ(testenv::ReadFile(path), damaged);
    }
  }
}

TEST_F(SyuukeiFilesTest, FileThatCannotBeReadIsNotTakenForMissing) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.className);
    const std::string path = folder + "car6" + k.fileNames[0];
    // A folder in the file's place exists but cannot be read as a file, whatever rights the user
    // running the test has.
    fs::create_directory(path);
    Totals t = k.make(0);
    testenv::MessageRecorder rec;

    EXPECT_FALSE(t.load(0, "car6"));
    EXPECT_FALSE(t.save("car6"));

    EXPECT_EQ(rec.texts, (std::vector<std::string>{
                             path + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。",
                             std::string(k.saveWord) + "ファイルの保存に失敗しました。 \n" + path +
                                 "\nは読み込めなかったため、上書きしません。"}));
    // The fuel-economy totals drop their rows when the file is missing, so a row still present
    // shows that this case was kept apart from that one.
    EXPECT_EQ(t.rows(), 1u);
    EXPECT_TRUE(fs::is_directory(path));
  }
}

TEST_F(SyuukeiFilesTest, FailedSaveTellsWhyInOneBoxAndKeepsTheOldFile) {
  const std::string folder = m_home.DataFolder();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.className);
    const std::string readOnly = folder + "car7" + k.fileNames[0];
    testenv::WriteFile(readOnly, "old");
    // On POSIX a rename over a file does not look at that file's own permissions, so the refusal
    // has to come from an explicit check of the target.
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_directory(folder + "car8" + k.fileNames[0]);  // nothing can be renamed over a folder
    Totals t = k.make(0);
    testenv::MessageRecorder rec;

    EXPECT_FALSE(t.save("car7"));
    EXPECT_FALSE(t.save("car8"));

    const std::string failed =
        std::string(k.saveWord) +
        "ファイルの保存に失敗しました。 \nファイルの保存先が有効であるか確認してください。 \n";
    // Exactly one text for each failed save. The two differ only in the cause on the last line.
    EXPECT_EQ(rec.texts,
              (std::vector<std::string>{failed + "原因：このファイルは読み取り専用に設定されています。",
                                        failed + "原因：保存先に同じ名前のフォルダがあります。"}));
    EXPECT_EQ(testenv::ReadFile(readOnly), "old");
    // Nothing but the two obstacles is in the folder, so a failed save leaves no half-written or
    // temporary file behind.
    EXPECT_EQ(TotalsFilesIn(folder), (std::set<std::string>{std::string("car7") + k.fileNames[0],
                                                            std::string("car8") + k.fileNames[0]}));
    // Write permission is given back before the removal, since some platforms refuse to delete a
    // read-only file.
    fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
    fs::remove(readOnly);
    fs::remove(folder + "car8" + k.fileNames[0]);
  }
}

TEST_F(SyuukeiFilesTest, DataFolderThatCannotBeMadeIsToldAndNothingIsWritten) {
  // Two levels are absent, "missing" and "data" in it, so making just the last folder cannot
  // succeed.
  const std::string folder = m_home.Root() + "missing/data/";
  platform::Profile::Get().WriteString("init", "datapath", folder);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.className);
    // Must exist before the collection is made, because the folder message already appears during
    // construction.
    testenv::MessageRecorder rec;
    Totals t = k.make(0);
    const std::string created = std::string("作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n") + k.className +
                                "::ReadPath(void)(ENONT ==  errno)";
    // Counted instead of comparing the whole list, so other texts during construction would not
    // fail the test.
    EXPECT_EQ(std::count(rec.texts.begin(), rec.texts.end(), created), 1);
    rec.texts.clear();

    EXPECT_FALSE(t.save("car9"));
    EXPECT_FALSE(t.load(0, "car9"));

    const std::string access = std::string("作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\n") + k.className + "::";
    // One text from the save and one from the load, each naming its own method. The load must not
    // treat the absent folder as a missing file to be written.
    EXPECT_EQ(rec.texts, (std::vector<std::string>{access + k.saveMethod, access + k.loadMethod}));
    EXPECT_FALSE(fs::exists(m_home.Root() + "missing"));

    // A file that appears in a folder this collection could not read is not written over either.
    testenv::WriteFile(folder + "car9" + k.fileNames[0], "theirs");
    rec.texts.clear();
    // The folder exists by now and a write could succeed, but the earlier failed load of "car9"
    // still bars that path.
    EXPECT_FALSE(t.save("car9"));
    EXPECT_EQ(testenv::ReadFile(folder + "car9" + k.fileNames[0]), "theirs");
    // Takes the folder away again, so that the next collection also starts without it.
    fs::remove_all(m_home.Root() + "missing");
  }
}

TEST(SyuukeiTruncationTest, DataEndingEarlyIsRefusedAtEveryCutAndChangesNothing) {
  testenv::TempHome home;
  testenv::FixedClock clock(COleDateTime(2024, 3, 15, 10, 30, 0));
  // Lets a reading archive turn the class names in the totals files into objects; the lists of
  // rows depend on it.
  ClassRegistry registry;
  RegisterSyuukeiClasses(registry);

  CNenpiSyuukeiJouken jouken;
  CNenpiSyuukeiData nenpiRow;
  CSyuukeiData1 nenpi(0);
  CMoneySyuukeiData moneyLine;
  CMoneySougouSyuukeiData moneyGrand;
  CSyuukeiData2Money money(0);
  CSoukouSyuukeiData soukouRow;
  CSyukeiData3Soukou soukou(0);
  SyuukeiDataForIndicaters indicators;
  // Contents of their own, so that a record changed by a failed read shows.
  jouken.m_strEventTitleJouken = nenpiRow.m_aJouken.m_strOilNameJouken = "mine";
  nenpi.AddSyuukeiRecord(std::make_unique<CNenpiSyuukeiData>());
  moneyLine.m_nOdometer = moneyGrand.m_nSyuukeiLineCount = soukouRow.m_nSyuukeiLogCount = 77;
  money.GetMoneySougouSyuukeiData("a", "b", "c", 1);
  money.m_MoneySyuukeiDataList.push_back(std::make_unique<CMoneySyuukeiData>());
  soukou.GetSoukouSyuukeiData("a", "b", "c", 1);
  indicators.m_strNenpiText = "mine";
  Bytes joukenBytes, nenpiRowBytes, moneyLineBytes, moneyGrandBytes, soukouRowBytes, indicatorBytes;
  // Numbers first, then seven texts, written directly here because no helper builds this record.
  indicatorBytes.f64(1).f64(2).f64(3).f64(4).i32(5).i32(6).i32(7).f64(8).i32(0);
  for (int i = 0; i < 7; ++i) indicatorBytes.str("t");
  struct Case {
    const char* name;
    std::string bytes;
    // One function for both directions: a default-made archive stores the record, and one made
    // from bytes loads into it.
    std::function<void(CArchive&)> serialize;
  };
  // The row cases start at the row's first field, while the totals cases start with a row count
  // and a class header. The lambdas refer to the objects above, so all cuts of a case work on the
  // same record.
  const Case cases[] = {
      {"condition", Jouken(joukenBytes).data(), [&](CArchive& ar) { jouken.Serialize(ar); }},
      {"fuel row", NenpiRow(nenpiRowBytes, 0).data(), [&](CArchive& ar) { nenpiRow.Serialize(ar); }},
      {"fuel totals", NenpiFile(), [&](CArchive& ar) { nenpi.Serialize(ar); }},
      {"money line", MoneyLineRow(moneyLineBytes, 0).data(), [&](CArchive& ar) { moneyLine.Serialize(ar); }},
      {"money grand total", MoneyGrandRow(moneyGrandBytes).data(),
       [&](CArchive& ar) { moneyGrand.Serialize(ar); }},
      {"money totals", MoneyFile(), [&](CArchive& ar) { money.Serialize(ar); }},
      {"driving row", SoukouRow(soukouRowBytes, 0).data(), [&](CArchive& ar) { soukouRow.Serialize(ar); }},
      {"driving totals", SoukouFile(), [&](CArchive& ar) { soukou.Serialize(ar); }},
      {"indicators", indicatorBytes.data(), [&](CArchive& ar) { indicators.Serialize(ar); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive before;
    c.serialize(before);
    // Tries every proper prefix, from no bytes up to all but the last one, so the data also ends
    // inside numbers, texts and class headers.
    for (std::size_t cut = 0; cut < c.bytes.size(); ++cut) {
      // The archive gets a view into c.bytes, not a copy; the case table outlives it.
      CArchive ar(std::string_view(c.bytes).substr(0, cut), registry);
      EXPECT_THROW(c.serialize(ar), ArchiveException) << "cut at " << cut;
      CArchive after;
      c.serialize(after);
      // Stops the test at the first change, because after it every later cut would be compared
      // with a record that is already altered.
      ASSERT_EQ(after.Bytes(), before.Bytes()) << "cut at " << cut;
    }
    // Has to come after the cuts, since a successful read replaces the contents that "before"
    // describes.
    CArchive whole(c.bytes, registry);
    c.serialize(whole);  // and the whole data is read
    CArchive after;
    c.serialize(after);
    // Also proves the hand-written bytes valid; otherwise the cuts could have been refused for a
    // mistake in the data and not for ending early.
    EXPECT_EQ(after.Bytes(), c.bytes);
  }
}
