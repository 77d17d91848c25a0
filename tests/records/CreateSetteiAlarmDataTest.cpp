// The maintenance-spot record that a periodic entry hands to the document's numbering pass.
#include <gtest/gtest.h>

#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

/// A record whose alarm fields all differ from the spot defaults and from each other.
CLogData AlarmRecord() {
  CLogData r;
  r.m_iAlarmSyubetu = 1;
  r.m_nAlarmNen = 3;
  r.m_nAlarmTsuki = 6;
  r.m_nAlarmKyori = 15000;
  r.m_nAlarmChuuihouNissuu = 14;
  r.m_nAlarmChuuihouKyori = 800;
  r.m_iTeikiSyubetu = 5;
  r.m_strAlarmItemName = "エアクリーナー";
  r.m_strSuuryouTanni = "本";
  // Fields a spot does not take.
  r.m_nAlarmKeihouSetteiKyori = 99999;
  r.m_dtAlarmKeihouSetteiHiduke = COleDateTime(2030, 1, 1, 0, 0, 0);
  return r;
}

// The settings change names on the way: m_nAlarmNen, m_nAlarmTsuki and m_nAlarmKyori arrive as
// m_iKoukanNen, m_iKoukanTuki and m_iKoukanKyori. The unit is left to the callers, because solid
// and oil entries differ in it.
void ExpectAlarmSettings(const CSetteiAlarmData& spot) {
  EXPECT_EQ(spot.m_iAlarmSyubetu, 1);
  EXPECT_EQ(spot.m_iKoukanNen, 3);
  EXPECT_EQ(spot.m_iKoukanTuki, 6);
  EXPECT_EQ(spot.m_iKoukanKyori, 15000);
  EXPECT_EQ(spot.m_iChuuihouNissuu, 14);
  EXPECT_EQ(spot.m_iChuuihouKyori, 800);
  EXPECT_EQ(spot.m_iTeikiSyubetu, 5);
  EXPECT_EQ(spot.m_strAlarmItemName, "エアクリーナー");
  // AlarmRecord sets nothing for these two; the spot must start them at zero.
  EXPECT_EQ(spot.m_iYobi1, 0);
  EXPECT_EQ(spot.m_iShiyouKaisuu, 0);
}

TEST(CreateSetteiAlarmData, SolidEntryHandsItsSettingsAndUnit) {
  const CLogData r = AlarmRecord();
  CTeikiSolid solid(&r);
  // The registration date is set on the entry itself after it was built from the record, and the
  // spot must take it from there.
  solid.m_dtAlarmTourokuNichiji = COleDateTime(2006, 7, 8, 9, 10, 11);
  // The caller owns the returned spot, which is a separate object from the entry.
  const std::unique_ptr<CSetteiAlarmData> spot = solid.CreateSetteiAlarmData();
  ASSERT_NE(spot, nullptr);
  ExpectAlarmSettings(*spot);
  EXPECT_EQ(spot->m_strSuuryouTanni, "本");
  EXPECT_EQ(spot->m_dtTourokuNichiji, COleDateTime(2006, 7, 8, 9, 10, 11));
  EXPECT_EQ(spot->m_dtKoushinNichiji.m_dt, 0.0);  // the entry's never-set update time
}

TEST(CreateSetteiAlarmData, OilEntryHandsAnEmptyUnit) {
  const CLogData r = AlarmRecord();
  // The record does hold the unit "本", so the empty unit in the spot shows that the oil entry does
  // not pass it on.
  CTeikiOil oil(&r);
  const std::unique_ptr<CSetteiAlarmData> spot = oil.CreateSetteiAlarmData();
  ASSERT_NE(spot, nullptr);
  ExpectAlarmSettings(*spot);
  EXPECT_EQ(spot->m_strSuuryouTanni, "");
}

TEST(CreateSetteiAlarmData, CarWashHandsItsCategoryTwenty) {
  // This is a copy that can be changed; the car-wash values must be in it before the entry is
  // built from it.
  CLogData r = AlarmRecord();
  r.m_wLogElementType = 50;
  r.m_iTeikiSyubetu = 20;
  // The word differs from the int on purpose: a spot that took its category from the word would
  // hold 6 and not 20.
  r.m_wTeikiSyubetu = 6;
  CTeikiSolid wash(&r);
  EXPECT_EQ(wash.CreateSetteiAlarmData()->m_iTeikiSyubetu, 20);
}

TEST(CreateSetteiAlarmData, OnlyPeriodicEntriesAnswer) {
  CKyuuyu kyuuyu;
  CSoukou soukou;
  CTeikiWater older;
  // The calls go through a CLog reference, so the answer has to come from the entry's real class.
  // Entries that are not periodic return null, which callers must expect.
  EXPECT_EQ(static_cast<CLog&>(kyuuyu).CreateSetteiAlarmData(), nullptr);
  EXPECT_EQ(static_cast<CLog&>(soukou).CreateSetteiAlarmData(), nullptr);
  // The older classes count as periodic too, even though they store no fields of their own.
  EXPECT_NE(static_cast<CLog&>(older).CreateSetteiAlarmData(), nullptr);
}

}  // namespace
