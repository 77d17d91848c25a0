// The entry's fifty money lines kept only up to the highest one written: every line still reads as
// fifty plain lines would, and reading and writing a file keeps no more lines than it uses.
#include "records/MoneyLineArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "EntryParts.h"
#include "LogDataFields.h"
#include "platform/Seams.h"

namespace {

/// A line as a new entry holds it: numbers 0, texts empty, payment date 0.0 and valid.
bool IsNewLine(const CMoneyLineData& l) { return ldf::Same(l, CMoneyLineData()); }

TEST(MoneyLineArray, UnwrittenLinesReadAsNewLinesAndAreNotKept) {
  const MoneyLineArray lines;
  EXPECT_EQ(lines.size(), 50u);
  for (std::size_t i : {0u, 1u, 49u}) EXPECT_TRUE(IsNewLine(lines[i])) << i;
  EXPECT_EQ(lines.KeptCount(), 0u);
}

TEST(MoneyLineArray, WritingALineKeepsItAndTheLinesBefore) {
  MoneyLineArray lines;
  lines[3].m_strHinmei = "ワイパー";
  lines[3].m_dSuuryou = 2.5;
  EXPECT_EQ(lines.KeptCount(), 4u);
  const MoneyLineArray& read = lines;
  EXPECT_EQ(read[3].m_strHinmei, "ワイパー");
  EXPECT_EQ(read[3].m_dSuuryou, 2.5);
  for (std::size_t i : {0u, 2u, 4u, 49u}) EXPECT_TRUE(IsNewLine(read[i])) << i;
  // A lower line written later changes only itself.
  lines[1].m_nTanka = 120;
  EXPECT_EQ(lines.KeptCount(), 4u);
  EXPECT_EQ(read[1].m_nTanka, 120);
  EXPECT_EQ(read[3].m_strHinmei, "ワイパー");
}

TEST(MoneyLineArray, IndexFromFiftyIsAnInternalError) {
  MoneyLineArray lines;
  const MoneyLineArray& read = lines;
  EXPECT_THROW(lines[50], platform::FatalErrorException);
  EXPECT_THROW(read[50], platform::FatalErrorException);
}

TEST(MoneyLineArray, IterationRunsOverAllFiftyLinesInOrder) {
  MoneyLineArray lines;
  lines[0].m_nTanka = 10;
  lines[2].m_nTanka = 30;
  std::size_t n = 0;
  int sum = 0;
  for (const CMoneyLineData& line : lines) {
    ++n;
    sum += line.m_nTanka;
  }
  EXPECT_EQ(n, 50u);
  EXPECT_EQ(sum, 40);  // 10 + 0 + 30, the 47 unwritten lines add 0
}

TEST(MoneyLineArray, AllFiftyLinesTravelToAndFromAPlainArray) {
  MoneyLineArray::Lines seeded;
  ldf::Put(seeded, 7);  // every field of every line distinct
  MoneyLineArray lines;
  lines.Assign(seeded);
  MoneyLineArray::Lines back;
  lines.CopyTo(back);
  EXPECT_TRUE(ldf::Same(back, seeded));
}

// An editor hands back all fifty lines: the new ones after the last line in use take no memory, and a
// line differing from a new one only by a negative zero is still kept.
TEST(MoneyLineArray, TakingFiftyLinesKeepsThemUpToTheLastOneThatHoldsAnything) {
  struct Case {
    std::size_t last;  // the line that holds something
    bool negativeZero;
    std::size_t kept;
  };
  for (const Case& c : {Case{0, false, 1}, Case{2, false, 3}, Case{49, false, 50}, Case{4, true, 5}}) {
    MoneyLineArray::Lines taken{};
    taken[0].m_strSyumoku = "燃料";
    if (c.negativeZero)
      taken[c.last].m_dSuuryou = -0.0;
    else
      taken[c.last].m_nTanka = 120;
    MoneyLineArray lines;
    lines.Assign(taken);
    EXPECT_EQ(lines.KeptCount(), c.kept) << c.last;
    MoneyLineArray::Lines back;
    lines.CopyTo(back);
    EXPECT_TRUE(ldf::Same(back, taken)) << c.last;
    EXPECT_TRUE(std::signbit(std::as_const(lines)[c.last].m_dSuuryou) == c.negativeZero) << c.last;
  }
}

TEST(MoneyLineArray, CopyGivesNewLinesPastTheKeptOnes) {
  MoneyLineArray lines;
  lines[0].m_strSyumoku = "燃料";
  MoneyLineArray::Lines out;
  ldf::Put(out, 3);  // stale values that must all be overwritten
  lines.CopyTo(out);
  EXPECT_EQ(out[0].m_strSyumoku, "燃料");
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_TRUE(IsNewLine(out[i])) << i;
}

TEST(MoneyLineArray, ReadEntryKeepsTheLinesInUseOnly) {
  for (int count : {0, 2, 50}) {
    PartOptions opt;
    opt.moneyLines = count;
    Layout<CLog> L;
    AppendLogPart(L, opt);
    auto loaded = LoadOne<CLog>(EntryBytes(L, "CLog"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_aMoneyLineData.KeptCount(), static_cast<std::size_t>(count));
  }
}

TEST(MoneyLineArray, SavingUnwrittenLinesInUseWritesNewLinesWithoutKeepingThem) {
  CLog unwritten;
  unwritten.m_nMoneyLineCount = 2;
  CLog written;
  written.m_nMoneyLineCount = 2;
  written.m_aMoneyLineData[1] = CMoneyLineData();
  EXPECT_EQ(StoreOne(unwritten), StoreOne(written));
  EXPECT_EQ(unwritten.m_aMoneyLineData.KeptCount(), 0u);
}

}  // namespace
