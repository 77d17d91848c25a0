// The browse settings record: its defaults, its 258 bytes inside the .car file, the limit per log kind.
#include "export/CDataByLogType1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnv.h"

namespace {

using testenv::Bytes;

std::string Store(CDataByLogType1& r) {
  CArchive ar;
  r.Serialize(ar);
  return ar.Bytes();
}

void Load(CDataByLogType1& r, std::string_view bytes) {
  CArchive ar(bytes);
  r.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
}

// The body with value base + i for stored field i (0..63), under the given version word.
std::string NumberedBody(int base, std::uint16_t version = 1) {
  Bytes b;
  b.u16(version);
  for (int i = 0; i < 64; ++i) b.i32(base + i);
  return b.data();
}

// Every field, in field order (65 values: the 21st is the one the file leaves out).
std::vector<int> AllFields(const CDataByLogType1& r) {
  std::vector<int> v{r.m_iKeitaiMaxLogCountSoukou,     r.m_iKeitaiMaxLogCountKyuuyu,
                     r.m_iKeitaiMaxLogCountTeikiOil,   r.m_iKeitaiMaxLogCountTeikiAir,
                     r.m_iKeitaiMaxLogCountTeikiWater, r.m_iKeitaiMaxLogCountTeikiRubber,
                     r.m_iKeitaiMaxLogCountTeikiBulb,  r.m_iKeitaiMaxLogCountTeikiFilter,
                     r.m_iKeitaiMaxLogCountTeikiSolid, r.m_iKeitaiMaxLogCountTeikiSensya};
  v.insert(v.end(), r.m_iYobiA.begin(), r.m_iYobiA.end());
  v.insert(v.end(),
           {r.m_iSecurityLevelKeitai1, r.m_iSecurityLevelPc1, r.m_iSecurityLevelPc2, r.m_iSecurityLevelWeb1});
  v.insert(v.end(), r.m_iYobiB.begin(), r.m_iYobiB.end());
  v.insert(v.end(), {r.m_bFileOutKeitai1, r.m_bFileOutPc1, r.m_bFileOutPc2, r.m_bFileOutWeb1});
  v.insert(v.end(), r.m_iYobiC.begin(), r.m_iYobiC.end());
  v.insert(v.end(), {r.m_bKoujunKeitai1, r.m_iYobiD, r.m_bKoujunPc2, r.m_bKoujunWeb1});
  v.insert(v.end(), r.m_iYobiE.begin(), r.m_iYobiE.end());
  v.insert(v.end(), {r.m_bOpenBrowser, r.m_bOpenFolder});
  return v;
}

}  // namespace

TEST(CDataByLogType1, NewRecordWritesItsDefaultsIn258Bytes) {
  CDataByLogType1 r;
  Bytes expected;
  expected.u16(1).i32(10).i32(10);
  for (int i = 0; i < 8; ++i) expected.i32(2);
  for (int i = 0; i < 10; ++i) expected.i32(100);
  for (int i = 0; i < 14; ++i) expected.i32(2);
  for (int i = 0; i < 15; ++i) expected.i32(1);
  for (int i = 0; i < 13; ++i) expected.i32(0);
  expected.i32(1).i32(0);

  const std::string bytes = Store(r);
  EXPECT_EQ(bytes.size(), 258u);
  EXPECT_EQ(bytes, expected.data());
  EXPECT_EQ(r.m_iYobiA[10], 100);  // held in memory though never written
  EXPECT_EQ(r.m_bKoujunKeitai1, 1);
  EXPECT_EQ(r.m_bKoujunPc2, 0);
  EXPECT_EQ(r.m_bOpenBrowser, 1);
  EXPECT_EQ(r.m_bOpenFolder, 0);
}

TEST(CDataByLogType1, LoadFillsFieldsInOrderSkippingTheUnstoredOneAndWritesTheSameBytes) {
  CDataByLogType1 r;
  r.m_iYobiA[10] = -5;  // whatever it held, it comes back as its default
  const std::string body = NumberedBody(1000);
  Load(r, body);

  std::vector<int> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(1000 + i);
  expected.push_back(100);
  for (int i = 20; i < 64; ++i) expected.push_back(1000 + i);
  EXPECT_EQ(AllFields(r), expected);
  EXPECT_EQ(r.m_iSecurityLevelKeitai1, 1020);
  EXPECT_EQ(r.m_bOpenFolder, 1063);

  EXPECT_EQ(Store(r), body);
}

TEST(CDataByLogType1, AnyVersionWordIsReadAndOneIsWritten) {
  for (std::uint16_t version : {0, 2, 0xFFFF}) {
    CDataByLogType1 r;
    Load(r, NumberedBody(-30, version));
    EXPECT_EQ(r.m_iKeitaiMaxLogCountSoukou, -30);
    EXPECT_EQ(r.m_bOpenFolder, 33);
    EXPECT_EQ(Store(r), NumberedBody(-30, 1));
  }
}

TEST(CDataByLogType1, DataEndingEarlyIsRefusedAndChangesNothing) {
  const std::string body = NumberedBody(500);
  for (std::size_t cut = 0; cut < body.size(); ++cut) {
    CDataByLogType1 r;
    r.m_iKeitaiMaxLogCountTeikiAir = 77;
    const std::vector<int> before = AllFields(r);
    CArchive ar(std::string_view(body).substr(0, cut));
    EXPECT_THROW(r.Serialize(ar), ArchiveException) << "cut at " << cut;
    EXPECT_EQ(AllFields(r), before) << "cut at " << cut;
  }
}

TEST(CDataByLogType1, LimitPerLogKindComesFromItsOwnField) {
  CDataByLogType1 r;
  Load(r, NumberedBody(40));  // limits 40..49 in field order
  struct Case {
    WORD type;
    int limit;
  };
  // Field order is driving, refuelling, oil, air, water, rubber, bulb, filter, other, car wash;
  // types 3 (water) and 4 (air) are the other way round.
  const Case cases[] = {{0, 40}, {1, 41}, {2, 42}, {3, 44}, {4, 43},
                        {5, 45}, {6, 46}, {7, 47}, {8, 48}, {50, 49}};
  for (const Case& c : cases) EXPECT_EQ(r.GetBrowsweDefKeitaiMaxLogCount(c.type), c.limit) << c.type;

  r.m_iKeitaiMaxLogCountTeikiAir = 0;
  EXPECT_EQ(r.GetBrowsweDefKeitaiMaxLogCount(4), 0);
  EXPECT_EQ(r.GetBrowsweDefKeitaiMaxLogCount(5), 45);
}

TEST(CDataByLogType1, UnknownLogKindIsAnInternalError) {
  CDataByLogType1 r;
  for (WORD type : {9, 49, 51, 0xFFFF}) {
    try {
      r.GetBrowsweDefKeitaiMaxLogCount(type);
      ADD_FAILURE() << "type " << type << " was answered";
    } catch (const platform::FatalErrorException& e) {
      EXPECT_STREQ(
          e.what(),
          "Bad m_wLogElementTypeCurrent CDataByLogType1::GetBrowsweDefKeitaiMaxLogCount(WORD LogType1)");
    }
  }
}

TEST(CDataByLogType1, CopyTakesEveryFieldAndStaysIndependent) {
  CDataByLogType1 src;
  Load(src, NumberedBody(7));
  src.m_iYobiA[10] = 3;

  CDataByLogType1 copied(src);
  CDataByLogType1 assigned;
  assigned = src;
  EXPECT_EQ(AllFields(copied), AllFields(src));
  EXPECT_EQ(AllFields(assigned), AllFields(src));

  assigned.m_bFileOutPc1 = 0;
  EXPECT_EQ(src.m_bFileOutPc1, 7 + 35);
}
