// The older car record that files may name.
#include <gtest/gtest.h>

#include "EntryLayout.h"
#include "records/CCarData.h"

namespace {

// The fuel text is the only one of these five fields that does not start out as zero or empty.
TEST(CCarDataArchive, NewRecordDefaults) {
  CCarData data;
  EXPECT_EQ(data.m_wCarDataVer, 0);
  EXPECT_EQ(data.m_strNenryouSyuruiCarData, "ガソリン");
  EXPECT_EQ(data.m_dwCarData1, 0u);
  EXPECT_EQ(data.m_dwCarData2, 0u);
  EXPECT_EQ(data.m_strCarDataYobi, "");
}

TEST(CCarDataArchive, EveryFieldBothWaysWithoutABasePart) {
  using C = CCarData;
  // The layout collects the expected bytes and, for each field, how to set and check it, so one
  // list serves both the load and the store test.
  Layout<C> L;
  // This text needs both forms: four katakana take eight bytes in code page 932 but twelve in
  // UTF-8.
  L.u16(F(C::m_wCarDataVer))
      .str(F(C::m_strNenryouSyuruiCarData), "\x83\x4b\x83\x5c\x83\x8a\x83\x93", "ガソリン");
  L.u32(F(C::m_dwCarData1)).u32(F(C::m_dwCarData2)).str(F(C::m_strCarDataYobi));
  const std::string fixture = NewClassHead("CCarData") + L.Bytes();
  auto loaded = LoadOne<C>(fixture);
  ASSERT_TRUE(loaded);
  L.CheckOn(*loaded);
  C populated;
  L.ApplyTo(populated);
  EXPECT_EQ(StoreOne(populated), fixture);
}

}  // namespace
