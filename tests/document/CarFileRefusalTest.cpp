// Files that must not open: a newer version, a damaged or a truncated file. Each is told, opens
// nothing, writes nothing anywhere and stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "CarFileBytes.h"
#include "DocFixture.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebPageSectionData.h"
#include "records/CSoukou.h"

namespace {

namespace fs = std::filesystem;
using carfile::Bytes;

// The rows up to the first car name, whose length prefix then claims far more bytes than follow.
std::string StringLongerThanTheFile() {
  Bytes b;
  b.u16(1).u16(0);
  for (int i = 0; i < 6; ++i) b.i32(0);
  b.u16(2).i32(10);
  for (int i = 0; i < 80; ++i) b.i32(0);
  b.i32(16).i32(24);
  b.u8(0xFF).u16(0xFFFD).raw("short");
  return b.data();
}

const char kNewerVersionText[] = "このﾌｧｲﾙはﾊﾞｰｼﾞｮﾝが新しいものです。最新のTavimorをお使いください。";

// Names and sizes of every file under the test's home, to see that nothing was written.
std::map<std::string, std::uintmax_t> Snapshot(const std::string& root) {
  std::map<std::string, std::uintmax_t> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[e.path().string()] = e.file_size();
  return files;
}

class RefusalTest : public DocTest {
 protected:
  // A small document with one entry holding a page section and one totals row.
  std::string SmallFile() {
    auto doc = NewDoc();
    auto entry = std::make_unique<CSoukou>();
    entry->m_strEventTitle = "通勤";
    entry->m_MyWebPageSectionList.push_back(std::make_unique<CMyWebPageSectionData>());
    doc->m_LogList.push_back(std::move(entry));
    // Recalculated as after an edit, so that opening the file and saving it again gives the same bytes.
    doc->RecalculateLogs();
    doc->RecalculateSyuukei();
    return SaveBytes(*doc, "small.car");
  }

  // Opens bytes written as name and checks the refusal: the message, an empty document, and no file
  // written or changed anywhere (the profile's title included).
  void ExpectRefused(const std::string& bytes, const std::string& name, const std::string& message) {
    testenv::WriteFile(Path(name), bytes);
    platform::Profile::Get().WriteString("init", "title", "Before");
    platform::Profile::Get().Flush();
    auto doc = NewDoc();
    const auto before = Snapshot(home.Root());
    host.calls.clear();
    messages.texts.clear();

    EXPECT_FALSE(doc->OnOpenDocument(Path(name)));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], message);
    EXPECT_EQ(Snapshot(home.Root()), before);
    EXPECT_TRUE(SameBytes(testenv::ReadFile(Path(name)), bytes));
    EXPECT_EQ(ProfileTitle(), "Before");
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
    EXPECT_TRUE(doc->m_LogList.empty());
    EXPECT_TRUE(doc->m_pSyuukeiData1->m_NenpiSyuukeiDataList.empty());
    EXPECT_EQ(doc->m_strTitle, "");
    EXPECT_EQ(doc->GetPathName(), "");
  }

  std::string Damaged(const std::string& name) const {
    return Path(name) + "\nは壊れているか途中で切れているため開けませんでした。ファイルはそのまま残します。";
  }
};

}  // namespace

TEST_F(RefusalTest, NewerVersionIsRefusedWithItsMessage) {
  std::string file = SmallFile();
  for (const char version : {2, 8}) {
    SCOPED_TRACE(int{version});
    file[0] = version;
    ExpectRefused(file, "newer.car", kNewerVersionText);
  }
}

TEST_F(RefusalTest, AFileThatIsNoRecordBookIsToldSoNotAsNewer) {
  const std::string after = SmallFile().substr(2);  // a record book's body behind each first word
  struct Case {
    const char* what;
    std::string bytes;
  } const cases[] = {
      {"a note in UTF-8", "オイル交換は5000kmごと\n"},
      {"a note in code page 932", "\x83\x81\x83\x82\x0A\x8B\x8D\x93\xFB\x0A"},  // メモ 牛乳
      {"a note in ASCII", "notes: tyres at 40000 km\r\n"},
      {"a text starting with a TAB", "\tindented\n"},
      {"UTF-16 with its byte-order mark", std::string("\xFF\xFEn\0o\0", 6)},
      {"UTF-16 without one, starting with a TAB", std::string("\t\0x\0", 4)},
      {"a PNG picture", std::string("\x89PNG\r\n\x1A\n", 8)},
      {"the word after the highest version a book is taken to have", std::string("\x09\x00", 2) + after},
      {"a word of 0x0100", std::string("\x00\x01", 2) + after},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused(
        c.bytes, "notes.txt",
        Path("notes.txt") + "\nを開けませんでした。\nTavimorの記録簿（carファイル）ではありません。");
  }
}

TEST_F(RefusalTest, DamagedFilesAreRefused) {
  const std::string rows = carfile::DocumentRows();
  const std::string tail =
      SaveBytes(*NewDoc(), "plain.car").substr(rows.size() + 2);  // after the entry count
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"an entry of an unknown class",
       rows + Bytes().u16(1).u16(0xFFFF).u16(1).u16(6).raw("CBogus").data() + tail},
      {"a totals row where an entry belongs",
       rows + Bytes().u16(1).u16(0xFFFF).u16(1).u16(17).raw("CNenpiSyuukeiData").data() + tail},
      {"an entry of another schema",
       rows + Bytes().u16(1).u16(0xFFFF).u16(2).u16(7).raw("CSoukou").data() + tail},
      {"an entry count larger than the file", rows + Bytes().u16(0xFFFF).u32(0x7FFFFFFF).data() + tail},
      {"an event-title count larger than the file", rows + Bytes().u16(0).u16(0xFFFE).data()},
      {"a string longer than the file", StringLongerThanTheFile()},
      {"a date status no program writes",
       [&] {
         carfile::HandDoc d;
         d.oldestLogStatus = 7;
         return carfile::DocumentRows(d) + Bytes().u16(0).data() + tail;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused(c.bytes, "damaged.car", Damaged("damaged.car"));
  }
}

TEST_F(RefusalTest, TruncatedFileIsRefusedAtEveryCut) {
  const std::string file = SmallFile();
  // The seven graph records close the file and share one layout: every cut up to the end of the first,
  // then a sample of the others, keeps the loop short.
  std::size_t laterGraphRecords = 0;
  for (int i = 1; i < 7; ++i) {
    CArchive ar;
    CGraphREF(i).Serialize(ar);
    laterGraphRecords += ar.Bytes().size();
  }
  const std::size_t everyCutUpTo = file.size() - laterGraphRecords;
  auto doc = NewDoc();
  const auto before = Snapshot(home.Root());
  for (std::size_t cut = 0; cut < file.size(); cut += cut < everyCutUpTo ? 1 : 61) {
    CArchive ar(std::string_view(file).substr(0, cut), CTavimorDoc::FileClassRegistry());
    ASSERT_THROW(doc->Serialize(ar), ArchiveException) << "cut at " << cut;
  }
  CArchive lastByteMissing(std::string_view(file).substr(0, file.size() - 1),
                           CTavimorDoc::FileClassRegistry());
  EXPECT_THROW(doc->Serialize(lastByteMissing), ArchiveException);
  EXPECT_EQ(Snapshot(home.Root()), before);  // not one after-load step ran
  // Through the open itself, at cuts inside each part of the file.
  for (std::size_t cut : {std::size_t{1}, std::size_t{700}, carfile::DocumentRows().size() + 20,
                          file.size() / 2, file.size() - 1}) {
    SCOPED_TRACE(cut);
    ExpectRefused(file.substr(0, cut), "cut.car", Damaged("cut.car"));
  }
}

TEST_F(RefusalTest, FileThatCannotBeReadIsToldAndOpensNothing) {
  auto doc = NewDoc();
  EXPECT_FALSE(doc->OnOpenDocument(Path("missing.car")));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], Path("missing.car") + "\nを開けませんでした。");
  EXPECT_EQ(doc->m_strTitle, "");
}

TEST_F(RefusalTest, FileWhoseReadFailsIsToldAsUnreadableNotAsDamaged) {
  // A regular file whose every read fails: the process's memory read at address 0.
  auto doc = NewDoc();
  EXPECT_FALSE(doc->OnOpenDocument("/proc/self/mem"));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "/proc/self/mem\nを開けませんでした。");
  EXPECT_EQ(doc->m_strTitle, "");
}

TEST_F(RefusalTest, RefusedFileLeavesAnOpenDocumentAsItWas) {
  const std::string small = SmallFile();
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("small.car")));
  testenv::WriteFile(Path("cut.car"), small.substr(0, small.size() / 2));
  EXPECT_FALSE(doc->OnOpenDocument(Path("cut.car")));
  EXPECT_EQ(doc->GetPathName(), Path("small.car"));
  EXPECT_EQ(doc->m_strTitle, "small");
  ASSERT_EQ(doc->m_LogList.size(), 1u);
  EXPECT_EQ(doc->m_LogList[0]->m_strEventTitle, "通勤");
  EXPECT_FALSE(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.empty());
  EXPECT_TRUE(SameBytes(SaveBytes(*doc, "small-again.car"), small));
}
