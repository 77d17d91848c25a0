// The totals files are rebuilt from the entries on every open, so a recalculation leaves them unwritten:
// they are written when something reads them, when the book is saved and when it is closed, under the
// title they were calculated for, and a file that already holds the bytes is left as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "DocFixture.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace {

const char* const kFiles[] = {"SyuukeiData1.dat", "SyuukeiData2.dat", "SyukeiData3Soukou.dat"};

class SyuukeiFilesLaterTest : public DocTest {
 protected:
  std::unique_ptr<CTavimorDoc> Book() {
    auto doc = NewDoc();
    doc->m_strTitle = "マイカー";
    recordbook::GeneratorOptions options;
    options.nEntries = 60;
    recordbook::RecordBookGenerator(options).Fill(*doc);
    Recalculate(*doc);
    return doc;
  }
  int CountFiles(const std::string& title) {
    int n = 0;
    for (const char* name : kFiles) n += DataFileExists(title + name) ? 1 : 0;
    return n;
  }
  ino_t Inode(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(stat(DataFile(name).c_str(), &st), 0) << name;
    return st.st_ino;
  }
  /// A money amount changes and the whole change sequence runs.
  static void ChangeMoney(CTavimorDoc& doc) {
    for (auto& log : doc.m_LogList)
      if (log->m_nMoneyLineCount > 0) {
        log->m_aMoneyLineData[0].m_nGoukeiKingakuKeihiKomi += 500;
        break;
      }
    Recalculate(doc);
  }
  static void Recalculate(CTavimorDoc& doc) {
    doc.RecalculateLogs();
    doc.RecalculateSyuukei();
  }
};

TEST_F(SyuukeiFilesLaterTest, TheFilesWaitForAReaderThenASaveWritesThemUnderTheTitleTheyWereCalculatedFor) {
  auto doc = Book();
  EXPECT_EQ(CountFiles("マイカー"), 0);
  EXPECT_TRUE(doc->HasUnwrittenSyuukeiFiles());
  doc->OnToolSyuukeiMoney();  // a reader: all three are written before its window opens
  EXPECT_EQ(CountFiles("マイカー"), 3);
  EXPECT_FALSE(doc->HasUnwrittenSyuukeiFiles());

  const std::string money = testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat"));
  ChangeMoney(*doc);
  EXPECT_EQ(testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat")), money);
  // Saved under another name: the changed totals still belong to the title they were made for.
  ASSERT_TRUE(doc->OnSaveDocument(Path("別の車.car")));
  EXPECT_NE(testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat")), money);
  EXPECT_EQ(CountFiles("別の車"), 0);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SyuukeiFilesLaterTest, ClosingWritesWhatIsLeftAndAnOpenWritesTheBookItReplaces) {
  auto doc = Book();
  ASSERT_TRUE(doc->OnSaveDocument(Path("一台目.car")));
  Recalculate(*doc);  // now calculated for "一台目"
  doc.reset();
  EXPECT_EQ(CountFiles("一台目"), 3);

  auto other = Book();
  ASSERT_TRUE(other->OnSaveDocument(Path("二台目.car")));
  Recalculate(*other);
  ASSERT_TRUE(other->OnOpenDocument(Path("一台目.car")));  // "二台目" is replaced: its files first
  EXPECT_EQ(CountFiles("二台目"), 3);
}

TEST_F(SyuukeiFilesLaterTest, AFileThatAlreadyHoldsTheBytesIsNotWrittenAgain) {
  auto doc = Book();
  doc->WriteSyuukeiFiles();
  const ino_t nenpi = Inode("マイカーSyuukeiData1.dat");
  const ino_t money = Inode("マイカーSyuukeiData2.dat");
  // The same entries at the same time give the same bytes: nothing is replaced.
  Recalculate(*doc);
  doc->WriteSyuukeiFiles();
  EXPECT_EQ(Inode("マイカーSyuukeiData1.dat"), nenpi);
  EXPECT_EQ(Inode("マイカーSyuukeiData2.dat"), money);
  // Changed totals replace their file.
  ChangeMoney(*doc);
  doc->WriteSyuukeiFiles();
  EXPECT_NE(Inode("マイカーSyuukeiData2.dat"), money);
}

}  // namespace
