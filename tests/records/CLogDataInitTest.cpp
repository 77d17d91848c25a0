// The transfer record's reset values, Init, and its creation by class name.
#include <gtest/gtest.h>

#include "EntryLayout.h"
#include "LogDataFields.h"

namespace {

// The table covers the single fields, and the money lines are checked apart, slot by slot. The
// name or slot number is added to a failure because all checks share two source lines.
void ExpectAllReset(const CLogData& r) {
  for (const ldf::ResetCase& c : ldf::ResetCases()) EXPECT_TRUE(c.isReset(r)) << c.name;
  for (int i = 0; i < CLogData::kMoneyLineMax; ++i) {
    EXPECT_TRUE(ldf::IsResetLine(r.m_aMoneyLineData[i])) << "money line " << i;
  }
}

TEST(CLogDataInit, NewRecordHoldsTheResetValues) {
  const CLogData r;
  ExpectAllReset(r);
  EXPECT_EQ(r.m_wLogElementMark, 0);
  EXPECT_EQ(r.m_wLogElementType, 0);
}

TEST(CLogDataInit, ResetsEveryFieldButTheMarkAndTheElementType) {
  CLogData r;
  const auto cases = ldf::ResetCases();
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].put(r, static_cast<int>(i));
  ldf::Put(r.m_aMoneyLineData, 3);
  // Both values must differ from 0, their value in a new record; otherwise a kept value could not
  // be told from a reset one.
  r.m_wLogElementMark = 100;
  r.m_wLogElementType = 50;
  // Every field really moved away from its reset value first.
  for (const ldf::ResetCase& c : cases) ASSERT_FALSE(c.isReset(r)) << c.name;

  r.Init();
  ExpectAllReset(r);
  EXPECT_EQ(r.m_wLogElementMark, 100);
  EXPECT_EQ(r.m_wLogElementType, 50);
}

TEST(CLogDataInit, EmptyDateIsTheFirstDayOfTheYear100) {
  const CLogData r;
  // The empty date is not a zero COleDateTime, which would be 1899-12-30.
  EXPECT_EQ(r.m_dtEventDate.Format("%Y-%m-%d %H:%M:%S"), "0100-01-01 00:00:00");
  // The status must be valid and not null, even in the last money line.
  EXPECT_EQ(r.m_aMoneyLineData[49].m_dtShiharaibi.GetStatus(), COleDateTime::valid);
}

TEST(CLogDataInit, CreatableByNameAndWritesNothingOfItsOwn) {
  const ClassInfo* info = LogRegistry().Find("CLogData");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->schema, 1);
  EXPECT_NE(dynamic_cast<CLogData*>(info->create().get()), nullptr);
  CLogData r;
  r.m_strEventTitle = "給油";
  // Only the head is written although a title is set: none of the record's fields are stored.
  EXPECT_EQ(StoreOne(r), NewClassHead("CLogData"));
}

}  // namespace
