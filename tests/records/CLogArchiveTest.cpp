// The part every entry shares: the section list first, the shared fields, the money lines in use;
// and the refusals of a damaged file.
#include <gtest/gtest.h>

#include <climits>

#include "EntryParts.h"
#include "records/CKirokubo.h"

namespace {

// Holds the shared part alone, so CLog can be tested without the fields of a derived entry.
Layout<CLog> LogLayout(const PartOptions& opt) {
  Layout<CLog> L;
  AppendLogPart(L, opt);
  return L;
}

TEST(CLogArchive, SectionsFirstThenFieldsThenLinesBothWays) { ExpectLayoutBothWays(LogLayout({}), "CLog"); }

// With both lists empty, the counts must still be written and read, and the fields after them must
// stay in place.
TEST(CLogArchive, NoSectionsAndNoLines) {
  PartOptions opt;
  opt.sections = 0;
  opt.moneyLines = 0;
  ExpectLayoutBothWays(LogLayout(opt), "CLog");
}

// Fifty is the highest count that loads; the refusal test below starts at 51.
TEST(CLogArchive, FiftyLinesAreTheMost) {
  PartOptions opt;
  opt.moneyLines = 50;
  ExpectLayoutBothWays(LogLayout(opt), "CLog");
}

TEST(CLogArchive, LoadedSectionsAreAppendedToTheEntrysList) {
  PartOptions opt;
  opt.sections = 1;
  // These bytes have no object head, because Serialize is called directly on an entry that already
  // exists. LoadOne would create a fresh entry and could not show whether an existing list is
  // kept.
  const std::string fields = LogLayout(opt).Bytes();
  CLog entry;
  entry.m_MyWebPageSectionList.push_back(std::make_unique<CMyWebPageSectionData>());
  entry.m_MyWebPageSectionList[0]->m_strSectionTitle = "kept";
  CArchive ar(fields, LogRegistry());
  entry.Serialize(ar);
  ASSERT_EQ(entry.m_MyWebPageSectionList.size(), 2u);
  EXPECT_EQ(entry.m_MyWebPageSectionList[0]->m_strSectionTitle, "kept");
  EXPECT_NE(entry.m_MyWebPageSectionList[1]->m_strSectionTitle, "kept");
}

TEST(CLogArchive, LinesAtOrBeyondTheCountAreNotStored) {
  const Layout<CLog> L = LogLayout({});
  CLog entry;
  L.ApplyTo(entry);
  // Slot 2 is the first one past the lines in use in the default layout, and slot 49 is the last
  // in the array. Neither may change the bytes, although both hold data.
  entry.m_aMoneyLineData[2].m_nTanka = 555;
  entry.m_aMoneyLineData[49].m_strMemo = "not stored";
  EXPECT_EQ(StoreOne(entry), EntryBytes(L, "CLog"));
}

TEST(CLogArchive, ListViewStateTravelsInTheFirstThreeReservedInts) {
  PartOptions opt;
  opt.yobi2 = std::array<int, 4>{3, 4, 5, 0};
  const Layout<CLog> L = LogLayout(opt);
  CLog entry;
  L.ApplyTo(entry);
  // ApplyTo has already put 3, 4, 5 into the reserved ints. They are zeroed again so that only the
  // three setters can bring the expected bytes about.
  entry.m_nYobi2 = {};
  entry.SetMyWebSectionSel(3);
  entry.SetMyWebListTopIndex(4);
  entry.SetMyWebListScrollX(5);
  EXPECT_EQ(StoreOne(entry), EntryBytes(L, "CLog"));
  auto loaded = LoadOne<CLog>(EntryBytes(L, "CLog"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetMyWebSectionSel(), 3);
  EXPECT_EQ(loaded->GetMyWebListTopIndex(), 4);
  EXPECT_EQ(loaded->GetMyWebListScrollX(), 5);
}

TEST(CLogArchive, CountOutsideZeroToFiftyInMemoryIsWrittenAsTheLinesThatExist) {
  struct Case {
    int inMemory;
    int stored;
  };
  // The count is clamped on writing: 60 becomes 50 and -3 becomes 0. The stored count then lies in
  // the range the loader accepts, so an entry with a bad count in memory can still be read back.
  for (const Case c : {Case{60, 50}, Case{-3, 0}}) {
    CLog entry;
    entry.m_nMoneyLineCount = c.inMemory;
    auto loaded = LoadOne<CLog>(StoreOne(entry));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_nMoneyLineCount, c.stored) << c.inMemory;
  }
}

TEST(CLogArchive, MoneyLineCountOutsideZeroToFiftyIsRefused) {
  for (int count : {51, -1, 1000, INT_MIN}) {
    PartOptions opt;
    // This sets the count written to the file apart from the number of lines that follow it, which
    // lets the two disagree.
    opt.countInFile = count;
    opt.moneyLines = 51;  // enough bytes follow, so only the count can be the reason
    const std::string bytes = EntryBytes(LogLayout(opt), "CLog");
    EXPECT_THROW(LoadOne<CLog>(bytes), ArchiveException) << count;
  }
}

TEST(CLogArchive, ElementTypeNoKindNameCanNameIsRefused) {
  PartOptions opt;
  opt.elementType = 50;
  // Type 50 must load, which shows that the refusal of 51 below comes from the limit and not from
  // some other part of the record.
  EXPECT_NO_THROW(LoadOne<CLog>(EntryBytes(LogLayout(opt), "CLog")));
  opt.elementType = 51;
  EXPECT_THROW(LoadOne<CLog>(EntryBytes(LogLayout(opt), "CLog")), ArchiveException);
}

TEST(CLogArchive, UnknownClassOrOtherSchemaIsRefused) {
  // The three cases share the same valid field bytes and differ only in the head, so only the
  // class name or the schema can cause the refusal. Schema 1 is the accepted one; both 2 and 0 are
  // turned down.
  const std::string fields = LogLayout({}).Bytes();
  EXPECT_THROW(LoadOne<CLog>(NewClassHead("CTeikiFuel") + fields), ArchiveException);
  EXPECT_THROW(LoadOne<CLog>(NewClassHead("CLog", 2) + fields), ArchiveException);
  EXPECT_THROW(LoadOne<CLog>(NewClassHead("CLog", 0) + fields), ArchiveException);
}

TEST(CLogArchive, EveryCutOfAnEntryIsRefused) {
  Layout<CKirokubo> L;
  AppendLogPart(L, {});
  AppendKirokuboPart(L, {});
  const std::string whole = EntryBytes(L, "CKirokubo");
  // The whole record must load first. Otherwise a faulty layout would make every cut throw and the
  // loop would prove nothing.
  ASSERT_NO_THROW(LoadOne<CKirokubo>(whole));
  // Cuts run from the empty input up to one byte short of the full record, so they fall inside
  // numbers and texts as well as between fields.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_THROW(LoadOne<CKirokubo>(whole.substr(0, n)), ArchiveException) << "cut at " << n;
  }
}

}  // namespace
