// Whether a refuelling belongs to a fuel-economy total: period, driving pattern, air conditioner and the
// six text filters, as a table of cases around one entry and one condition that accepts everything.
#include "document/NenpiJoukenMatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "document/CNenpiSyuukeiJouken.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "tables/ConstStrings.h"

namespace {

// The time parts default to midnight, so a bare date works as the start of a period but would cut
// off its last day as an end. Ends that take in a whole day pass 23:59:59 themselves.
COleDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return COleDateTime(y, mo, d, h, mi, s);
}

/// A full tank of 20 May 2010 with one engine oil and one additive through the interval.
void MakeEntry(CKyuuyu& e) {
  e.m_dtEventDate = At(2010, 5, 20, 10, 30, 0);
  e.m_strEventTitle = "通勤";
  e.m_nMantan = 1;
  // Pattern 1 is accepted by a condition of 1 or 4 and refused by 2, which the driving-pattern
  // cases rely on.
  e.m_nMantanKyuuyuKukanSoukouPattern = 1;
  e.m_nMantanKyuuyuKukanSoukouAcOffGentei = 0;
  // The current name and the one at the previous full tank start out equal, because the oil
  // filters accept a name only when both agree with it. Each "changed within the interval" case
  // then alters just one of the pair.
  e.m_strEngineOilHinmei = e.m_strEngineOilHinmeiZenkaiMantan = "OilA";
  e.m_strEngineOilTenkazaiName = e.m_strEngineOilTenkazaiNameZenkaiMantan = "AddX";
  e.m_strNenryouSyuruiZenkaiMantan = "レギュラー";
  e.m_strNenryouBrandZenkaiMantan = "出光";
  e.m_strNenryouTenkazaiNameZenkaiMantan = "FuelAdd";
  e.m_strNenryouSyurui = "ハイオク";  // this refuelling's own fuel is burnt in the next interval
}

/// Any value in every field, over 2000 to 2030.
CNenpiSyuukeiJouken AnyCondition() {
  CNenpiSyuukeiJouken c;
  c.m_timeKikanKaishi = At(2000, 1, 1);
  c.m_timeKikanSyuuryou = At(2030, 12, 31, 23, 59, 59);
  // Here 4 lets through any driving pattern and 2 any air-conditioner state, so neither check can
  // refuse the entry until a case overwrites the value.
  c.m_nSoukouPaternGenteiSyuukei = 4;
  c.m_nSoukouPaternAcOffGenteiSyuukei = 2;
  c.m_strEventTitleJouken = "全イベント対象";
  c.m_strOilNameJouken = "全オイル名対象";
  c.m_strNenryouSyuruiJouken = "全燃料種類対象";
  c.m_strNenryouBrandJouken = "全燃料銘柄対象";
  c.m_strEngineOilTenkazaiJouken = "エンジンオイル添加剤添加有無、銘柄不問";
  c.m_strNenryouTenkazaiJouken = "燃料添加剤添加有無、銘柄不問";
  return c;
}

// Both bounds go into year 400, far from the entries' dates. The April to June case still accepts
// 20 May 2010, so a period written this way is judged by month and the year is ignored.
void Months(CNenpiSyuukeiJouken& c, int first, int last) {
  c.m_timeKikanKaishi = At(400, first, 1);
  // The end day is fixed at 28, which exists in each month. For first 11 and last 2 the start, 1
  // November, lies after the end, 28 February, and the period wraps over the new year.
  c.m_timeKikanSyuuryou = At(400, last, 28, 23, 59, 59);
}

struct Case {
  const char* what;
  // Receives a fresh entry and an all-accepting condition and may alter either, so a row states
  // only its difference from the accepted baseline.
  std::function<void(CKyuuyu&, CNenpiSyuukeiJouken&)> change;
  BOOL expected;
};

const Case kCases[] = {
    {"any value in every field", [](CKyuuyu&, CNenpiSyuukeiJouken&) {}, TRUE},
    {"left out of the statistics",
     [](CKyuuyu& e, CNenpiSyuukeiJouken&) { e.m_nNenpiToukeiSansyutuJogai = 1; }, FALSE},
    {"partial fill", [](CKyuuyu& e, CNenpiSyuukeiJouken&) { e.m_nMantan = 0; }, TRUE},
    {"no figures worked out", [](CKyuuyu& e, CNenpiSyuukeiJouken&) { e.m_nNenpiSansyutuJogai = 1; }, TRUE},
    // full-date period
    {"exactly at the end",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) { c.m_timeKikanSyuuryou = e.m_dtEventDate; }, TRUE},
    {"a second after the end",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) { c.m_timeKikanSyuuryou = At(2010, 5, 20, 10, 29, 59); }, FALSE},
    {"before the start", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_timeKikanKaishi = At(2011, 1, 1); },
     FALSE},
    {"event date not valid",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       // Only the status changes; as a valid date, 20 May 2010 would be refused by the 2011 start.
       // The expected TRUE shows that a full-date period does not refuse an entry without a valid
       // date.
       e.m_dtEventDate.SetStatus(COleDateTime::invalid);
       c.m_timeKikanKaishi = At(2011, 1, 1);
     },
     TRUE},
    {"period end not valid",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) {
       c.m_timeKikanSyuuryou = At(2001, 1, 1);
       // The status has to be set after the assignment, which would otherwise overwrite it. A
       // valid end in 2001 would refuse the 2010 entry, so TRUE means that an end without valid
       // status sets no limit.
       c.m_timeKikanSyuuryou.SetStatus(COleDateTime::null);
     },
     TRUE},
    // month-only period
    {"April to June, May of another year", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { Months(c, 4, 6); }, TRUE},
    {"April to June, 1 July",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 4, 6);
       e.m_dtEventDate = At(1999, 7, 1);
     },
     FALSE},
    {"April to June, 31 March",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 4, 6);
       e.m_dtEventDate = At(2020, 3, 31, 23, 59, 0);
     },
     FALSE},
    {"November to February, May", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { Months(c, 11, 2); }, FALSE},
    {"November to February, December",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       // Month 12 is past the start month 11 but also past the end month 2. In a wrapped period it
       // is enough to satisfy one of the two bounds, where April to June needs both.
       e.m_dtEventDate = At(2009, 12, 24);
     },
     TRUE},
    {"November to February, January",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       e.m_dtEventDate = At(2010, 1, 15);
     },
     TRUE},
    {"November to February, 1 November",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       e.m_dtEventDate = At(2010, 11, 1);
     },
     TRUE},
    {"November to February, 28 February",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       e.m_dtEventDate = At(2010, 2, 28, 12, 0, 0);
     },
     TRUE},
    {"November to February, 1 March",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       e.m_dtEventDate = At(2010, 3, 1);
     },
     FALSE},
    {"November to February, October",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       e.m_dtEventDate = At(2010, 10, 31);
     },
     FALSE},
    {"November to February, event date not valid",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       Months(c, 11, 2);
       e.m_dtEventDate = At(2010, 12, 1);
       // December would be accepted if valid, so the refusal comes from the status alone. This is
       // the reverse of the full-date period, where an invalid event date is let through.
       e.m_dtEventDate.SetStatus(COleDateTime::invalid);
     },
     FALSE},
    // driving pattern and air conditioner
    {"other driving pattern", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_nSoukouPaternGenteiSyuukei = 2; },
     FALSE},
    {"same driving pattern", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_nSoukouPaternGenteiSyuukei = 1; },
     TRUE},
    {"air conditioner off only",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_nSoukouPaternAcOffGenteiSyuukei = 1; }, FALSE},
    {"air conditioner mixed",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_nSoukouPaternAcOffGenteiSyuukei = 0; }, TRUE},
    // text filters
    {"same title", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strEventTitleJouken = "通勤"; }, TRUE},
    {"other title", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strEventTitleJouken = "買い物"; }, FALSE},
    {"same oil", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strOilNameJouken = "OilA"; }, TRUE},
    {"oil of another width", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strOilNameJouken = "ＯｉｌＡ"; },
     FALSE},
    {"oil changed within the interval",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       e.m_strEngineOilHinmei = "OilB";
       c.m_strOilNameJouken = "OilA";
     },
     FALSE},
    {"oil changed, any oil", [](CKyuuyu& e, CNenpiSyuukeiJouken&) { e.m_strEngineOilHinmei = "OilB"; }, TRUE},
    {"same oil additive", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strEngineOilTenkazaiJouken = "AddX"; },
     TRUE},
    {"oil additive changed within the interval",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       // The other half of the pair: the current name still equals the filter, but the one at the
       // previous full tank is empty, and that is enough to refuse.
       e.m_strEngineOilTenkazaiNameZenkaiMantan = "";
       c.m_strEngineOilTenkazaiJouken = "AddX";
     },
     FALSE},
    {"fuel burnt in the interval",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strNenryouSyuruiJouken = "レギュラー"; }, TRUE},
    {"this refuelling's own fuel",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strNenryouSyuruiJouken = "ハイオク"; }, FALSE},
    {"brand and fuel",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strNenryouBrandJouken = "出光 : レギュラー"; }, TRUE},
    {"brand alone", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strNenryouBrandJouken = "出光"; }, FALSE},
    {"brand with no fuel type",
     [](CKyuuyu& e, CNenpiSyuukeiJouken& c) {
       e.m_strNenryouSyuruiZenkaiMantan = "";
       // The separator stays even when the fuel type is empty, so the text to match ends in " : "
       // with its trailing space.
       c.m_strNenryouBrandJouken = "出光 : ";
     },
     TRUE},
    {"same fuel additive", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strNenryouTenkazaiJouken = "FuelAdd"; },
     TRUE},
    {"other fuel additive", [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strNenryouTenkazaiJouken = "Other"; },
     FALSE},
    {"the viscosity filter is not looked at",
     [](CKyuuyu&, CNenpiSyuukeiJouken& c) { c.m_strOilNendoJouken = "5W-30"; }, TRUE},
};

TEST(IsMatchJouken, TableOfCases) {
  for (const Case& k : kCases) {
    CKyuuyu e;
    MakeEntry(e);
    CNenpiSyuukeiJouken c = AnyCondition();
    k.change(e, c);
    EXPECT_EQ(nenpijouken::IsMatch(e, &c), k.expected) << k.what;
  }
}

// AnyCondition spells its texts out, and this ties them to the shared table. If one differed, the
// filter would be taken as a plain name and the baseline entry would be refused.
TEST(IsMatchJouken, AnyTextsAreTheSharedConditionTexts) {
  const CNenpiSyuukeiJouken c = AnyCondition();
  EXPECT_EQ(c.m_strEventTitleJouken, g_strNenpiJoukenAll[0]);
  EXPECT_EQ(c.m_strOilNameJouken, g_strNenpiJoukenAll[1]);
  EXPECT_EQ(c.m_strEngineOilTenkazaiJouken, g_strNenpiJoukenAll[4]);
  EXPECT_EQ(c.m_strNenryouTenkazaiJouken, g_strNenpiJoukenAll[5]);
  EXPECT_EQ(c.m_strNenryouBrandJouken, g_strNenpiJoukenAll[6]);
  EXPECT_EQ(c.m_strNenryouSyuruiJouken, g_strNenpiJoukenAll[7]);
}

TEST(IsMatchJouken, NoConditionMatchesNothing) {
  CKyuuyu e;
  MakeEntry(e);
  EXPECT_EQ(nenpijouken::IsMatch(e, nullptr), FALSE);
}

// The date lies inside the period and the condition accepts any value, which leaves the record's
// type as the reason for the refusal.
TEST(IsMatchJouken, OnlyARefuellingMatches) {
  CSoukou drive;
  drive.m_dtEventDate = At(2010, 5, 20);
  const CNenpiSyuukeiJouken c = AnyCondition();
  EXPECT_EQ(nenpijouken::IsMatch(drive, &c), FALSE);
}

}  // namespace
