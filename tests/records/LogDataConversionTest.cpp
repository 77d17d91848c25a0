// CreateLogData and SetLogData of the four entry classes: which member each record field reaches, what
// each class keeps or forces, and the round trip an edit makes.
#include <gtest/gtest.h>

#include "EntryLayout.h"
#include "LogDataFields.h"

namespace {

using ldf::Link;

bool In(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    // The left side is a std::string, so this compares the characters and not the addresses.
    if (name == n) return true;
  }
  return false;
}

/// Built from a record whose every carried field is distinct, the entry holds each one, except the
/// fields the class does not take (checked by their own tests).
template <class E>
void ExpectTakes(const std::vector<Link<E>>& links, std::initializer_list<const char*> notTaken) {
  const CLogData r = ldf::RecordFrom(links);
  const E e(&r);
  // The index keeps counting over skipped links, so a field in notTaken does not shift the
  // position that entryHas gets for the later ones.
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (In(links[i].field, notTaken)) continue;
    EXPECT_TRUE(links[i].entryHas(e, static_cast<int>(i))) << "entry member for " << links[i].field;
  }
}

/// The record of an entry whose every carried member is distinct holds each one; all else is reset.
template <class E>
void ExpectGives(const std::vector<Link<E>>& links) {
  E e;
  ldf::FillEntry(links, e);
  const std::unique_ptr<CLogData> r = e.CreateLogData();
  // A null record would be dereferenced by the next call, so the test stops here.
  ASSERT_NE(r, nullptr);
  ldf::ExpectRecordHas(links, *r);
}

TEST(LogDataConversion, OilEntryTakesAndGivesEveryOilField) {
  // These three fields are overwritten with fixed values when an oil entry is loaded, as a later
  // test shows, so the record's distinct values do not arrive. Giving them back works normally and
  // is checked without exceptions.
  ExpectTakes(ldf::OilLinks(), {"m_wLogElementMark", "m_wLogElementType", "m_wLogSyubetu"});
  ExpectGives(ldf::OilLinks());
}

TEST(LogDataConversion, SolidEntryTakesAndGivesEveryMaintenanceField) {
  ExpectTakes(ldf::SolidLinks(), {"m_wLogElementMark"});
  ExpectGives(ldf::SolidLinks());
}

TEST(LogDataConversion, DrivingEntryTakesAndGivesEveryDrivingField) {
  // A driving entry keeps its own time required when it is loaded, but still writes it to the
  // record; the refuelling entry does the same.
  ExpectTakes(ldf::SoukouLinks(), {"m_spanSyoyouJikan"});
  ExpectGives(ldf::SoukouLinks());
}

TEST(LogDataConversion, RefuellingEntryTakesAndGivesEveryRefuellingField) {
  ExpectTakes(ldf::KyuuyuLinks(), {"m_spanSyoyouJikan"});
  ExpectGives(ldf::KyuuyuLinks());
}

// The transfer is one-way: loading copies the snapshots in, but the record created from the entry
// has them in their reset state. Saving that record back therefore clears them.
TEST(LogDataConversion, RefuellingEntryTakesTheOilSnapshotsButNeverGivesThem) {
  const auto links = ldf::KyuuyuSnapshotLinks();
  const CLogData r = ldf::RecordFrom(links);
  CKyuuyu e(&r);
  ldf::ExpectEntryHas(links, e);
  const std::unique_ptr<CLogData> back = e.CreateLogData();
  EXPECT_EQ(back->m_strEngineOilHinmei, "");
  EXPECT_EQ(back->m_strEngineOilTenkazaiNameZenkaiMantan, "");
  EXPECT_EQ(back->m_fEngineOilRyouZenkaiMantan, 0.0f);
}

TEST(LogDataConversion, OilEntryIsAlwaysAnOilEntryWithTheDefaultAmount) {
  CLogData r;
  // Each number differs from the fixed one the oil entry must end up with: 7 becomes 100, 5
  // becomes 2 and 203 becomes 200.
  r.m_wLogElementMark = 7;
  r.m_wLogElementType = 5;
  r.m_wLogSyubetu = 203;
  const CTeikiOil oil(&r);
  EXPECT_EQ(oil.m_wLogElementMark, 100);
  EXPECT_EQ(oil.m_wLogElementType, 2);
  EXPECT_EQ(oil.m_wLogSyubetu, 200);
  EXPECT_EQ(oil.m_fOilShiyouryou, 4.0f);
  EXPECT_EQ(oil.m_strOilShiyouryou, "4.00");
  EXPECT_EQ(oil.m_nOkiniiriOil, 1);

  // From the same record the solid entry replaces only the mark and takes the type 5 and the kind
  // 203 as they are.
  const CTeikiSolid solid(&r);
  EXPECT_EQ(solid.m_wLogElementMark, 100);
  EXPECT_EQ(solid.m_wLogElementType, 5);
  EXPECT_EQ(solid.m_wLogSyubetu, 203);
}

TEST(LogDataConversion, ResetRecordGivesTaxModeTwoAndTheFirstDrivingPattern) {
  const CLogData r;
  const CKyuuyu kyuuyu(&r);
  // The 2 comes with loading a reset record; a money line of a newly built entry has tax mode 0.
  EXPECT_EQ(kyuuyu.m_nNenryouZeiMode, 2);
  EXPECT_EQ(kyuuyu.m_nTenkazaiZeiMode, 2);
  for (const CMoneyLineData& line : kyuuyu.m_aMoneyLineData) EXPECT_TRUE(ldf::IsResetLine(line));
  const CSoukou soukou(&r);
  EXPECT_EQ(soukou.m_bSoukouPattern1, 1);
  EXPECT_EQ(soukou.m_bSoukouPattern2, 0);
  EXPECT_EQ(soukou.m_bSoukouPattern3, 0);
}

TEST(LogDataConversion, OnlyPeriodicEntriesTakeTheTimeRequired) {
  CLogData r;
  r.m_spanSyoyouJikan = COleDateTimeSpan(0, 2, 30, 0);
  auto check = [&r](CKirokubo& entry, double expectedDays) {
    // One and a half days serves as a marker: if it is still there after loading, the class did
    // not take the span. The record holds two and a half hours, so the two cannot be confused.
    entry.m_spanSyoyouJikan = COleDateTimeSpan(1.5);
    entry.SetLogData(&r);
    EXPECT_EQ(entry.m_spanSyoyouJikan.GetTotalDays(), expectedDays) << entry.GetClassInfo().name;
  };
  CSoukou soukou;
  CKyuuyu kyuuyu;
  CTeikiOil oil;
  CTeikiSolid solid;
  check(soukou, 1.5);
  check(kyuuyu, 1.5);
  // The expected value is computed from the record's own span, which avoids a rounding difference
  // against a written-out fraction.
  check(oil, r.m_spanSyoyouJikan.GetTotalDays());
  check(solid, r.m_spanSyoyouJikan.GetTotalDays());
}

TEST(LogDataConversion, MembersWithoutAFieldStayAsTheyAre) {
  const CLogData r = ldf::RecordFrom(ldf::SolidLinks());
  // Set before loading, because only an existing value can show that loading left the member
  // alone.
  CTeikiSolid solid;
  solid.m_strBikou1 = "備考";
  solid.m_nSolidYobi = 9;
  solid.m_dtAlarmTourokuNichiji = COleDateTime(2004, 5, 6, 7, 8, 9);
  solid.SetLogData(&r);
  EXPECT_EQ(solid.m_strBikou1, "備考");
  EXPECT_EQ(solid.m_nSolidYobi, 9);
  EXPECT_EQ(solid.m_dtAlarmTourokuNichiji, COleDateTime(2004, 5, 6, 7, 8, 9));

  CLogData withUnit;
  // The record has a unit text, but the oil entry does not take it over and its own stays empty.
  withUnit.m_strSuuryouTanni = "本";
  CTeikiOil oil;
  oil.m_strOilYobi2 = "予備";
  oil.m_dtAlarmKoushinNichiji = COleDateTime(2005, 1, 1, 0, 0, 0);
  oil.SetLogData(&withUnit);
  EXPECT_EQ(oil.m_strSuuryouTanni, "");
  EXPECT_EQ(oil.m_strOilYobi2, "予備");
  EXPECT_EQ(oil.m_dtAlarmKoushinNichiji, COleDateTime(2005, 1, 1, 0, 0, 0));
}

TEST(LogDataConversion, DerivedTextsFollowTheirNumbers) {
  struct Case {
    float amount;
    const char* text;
  };
  // Amounts are rounded to two decimals and lose a leading zero: 0.05 gives .05, 0.004 rounds down
  // to .00 and 123.456 rounds up to 123.46.
  const Case cases[] = {{4.0f, "4.00"}, {12.5f, "12.50"}, {0.5f, ".50"},       {0.05f, ".05"},
                        {0.0f, ".00"},  {0.004f, ".00"},  {123.456f, "123.46"}};
  for (const Case& c : cases) {
    CLogData r;
    // The two classes read different amount fields, so both are set for each case.
    r.m_fOilShiyouryou = c.amount;
    r.m_fShiyouryou = c.amount;
    EXPECT_EQ(CTeikiOil(&r).m_strOilShiyouryou, c.text) << c.amount;
    EXPECT_EQ(CTeikiSolid(&r).m_strShiyouryou, c.text) << c.amount;
  }
  // The odometer text is the plain number, with a minus sign if needed and no grouping: 123456
  // stays 123456.
  for (int odometer : {0, -5, 123456}) {
    CLogData r;
    r.m_nOdometer = odometer;
    EXPECT_EQ(CKyuuyu(&r).m_strOdometer, std::to_string(odometer));
    EXPECT_EQ(CSoukou(&r).m_strOdometer, std::to_string(odometer));
  }
}

TEST(LogDataConversion, NullRecordChangesNothing) {
  CKyuuyu kyuuyu;
  kyuuyu.m_nOdometer = 12;
  kyuuyu.SetLogData(nullptr);
  EXPECT_EQ(kyuuyu.m_nOdometer, 12);
  // Without a record the type stays 0 and is not forced to 2, so the fixed values of an oil entry
  // come from loading a record and not from construction alone.
  const CTeikiOil oil(nullptr);
  EXPECT_EQ(oil.m_wLogElementType, 0);
}

// ---- the round trip of an edit: CreateLogData, then SetLogData on the same entry ----

/// Members the record does not carry, so an edit must leave them alone.
void FillUncarried(CLog& e) {
  e.m_nCountMostOld = 41;
  e.m_nCountALLMostOld = 42;
  e.m_nYobi1 = 43;
  // Uses the last of the ten slots.
  e.m_strYobi[9] = "予備九";
  e.m_nYobi2 = {44, 45, 46, 47};
  auto section = std::make_unique<CMyWebPageSectionData>();
  section->m_strSectionTitle = "節";
  // The list owns its sections, so the pointer is moved in.
  e.m_MyWebPageSectionList.push_back(std::move(section));
}

template <class E>
void Fill(E& e, const std::vector<Link<E>>& links) {
  ldf::FillEntry(links, e);
  FillUncarried(e);
  e.m_nMoneyLineCount = 3;
  // Loading rebuilds this text from the number. It must already match, and so be set after the
  // links have filled m_nOdometer, or the comparison before and after would differ.
  e.m_strOdometer = CLog::IntToStr(e.m_nOdometer);
}

template <class E>
std::string AfterEdit(E& e) {
  // The record is kept in a local so that it lives until SetLogData has read it.
  const std::unique_ptr<CLogData> r = e.CreateLogData();
  e.SetLogData(r.get());
  return StoreOne(e);
}

TEST(LogDataRoundTrip, DrivingEntryUnchanged) {
  CSoukou e;
  Fill(e, ldf::SoukouLinks());
  e.m_iTenkou = 3;
  const std::string before = StoreOne(e);
  const std::string after = AfterEdit(e);
  EXPECT_EQ(before, after) << FirstDifference(before, after);
}

TEST(LogDataRoundTrip, OilEntryUnchanged) {
  CTeikiOil e;
  Fill(e, ldf::OilLinks());
  // Loading forces these three values, so they are put in place first; otherwise the edit would
  // change what the links filled in.
  e.m_wLogElementMark = 100;
  e.m_wLogElementType = 2;
  e.m_wLogSyubetu = 200;
  e.m_strOilYobi2 = "予備二";
  const std::string before = StoreOne(e);
  const std::string after = AfterEdit(e);
  EXPECT_EQ(before, after) << FirstDifference(before, after);
  EXPECT_EQ(e.m_strOilShiyouryou, CTeiki::MakeAmountText(e.m_fOilShiyouryou));
}

TEST(LogDataRoundTrip, SolidEntryUnchanged) {
  CTeikiSolid e;
  Fill(e, ldf::SolidLinks());
  e.m_wLogElementMark = 100;
  // Loading derives this text from the amount, so it has to agree beforehand.
  e.m_strShiyouryou = CTeiki::MakeAmountText(e.m_fShiyouryou);
  e.m_strBikou1 = "備考一";
  e.m_nSolidYobi = 48;
  const std::string before = StoreOne(e);
  const std::string after = AfterEdit(e);
  EXPECT_EQ(before, after) << FirstDifference(before, after);
}

TEST(LogDataRoundTrip, RefuellingEntryUnchangedButForTheOilSnapshots) {
  const auto snapshots = ldf::KyuuyuSnapshotLinks();
  // The expected entry is filled the same way but without the snapshots, because the edit resets
  // them.
  CKyuuyu expected;
  Fill(expected, ldf::KyuuyuLinks());
  CKyuuyu e;
  Fill(e, ldf::KyuuyuLinks());
  ldf::FillEntry(snapshots, e);
  // Makes sure that the stored form shows the snapshots at all; if it did not, the comparison
  // below would pass even when they were kept.
  ASSERT_NE(StoreOne(e), StoreOne(expected));

  const std::string after = AfterEdit(e);
  const std::string want = StoreOne(expected);
  EXPECT_EQ(want, after) << FirstDifference(want, after);
}

}  // namespace
