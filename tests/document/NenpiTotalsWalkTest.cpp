// The fuel-economy totals of a generated record book against the plain rule: for every period, for every
// condition in order, walk every entry and add up the full-tank sections that match. The document
// finds the same rows in fewer passes; every field of every row must come out the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "document/CNenpiSyuukeiJouken.h"
#include "document/CSyuukeiData1.h"
#include "document/NenpiJoukenMatch.h"
#include "records/CKyuuyu.h"
#include "records/CTeikiOil.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "support/RecordBookGenerator.h"

namespace {

using Rows = std::vector<std::unique_ptr<CNenpiSyuukeiData>>;

COleDateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return COleDateTime(y, m, d, h, mi, s);
}

/// One period as a row records it, and the last moment an entry may have to belong to it.
struct Period {
  COleDateTime start, end, last;
  std::string text;
  int kind;
};

/// The series: the whole period, every year of the entries, the four quarters and twelve months of
/// every year (in the year 400), then the used user slots 0 to 4. A period named by a last day takes
/// all of that day; the book's moments are whole minutes, so 23:59:59 is its last moment.
std::vector<Period> PlainPeriods(const CTavimorDoc& doc, const COleDateTime& wholeEnd,
                                 const COleDateTime& wholeLast) {
  auto endOfDay = [](const COleDateTime& d) { return D(d.GetYear(), d.GetMonth(), d.GetDay(), 23, 59, 59); };
  const COleDateTime oldest = doc.m_LogList.front()->m_dtEventDate;
  const COleDateTime newest = doc.m_LogList.back()->m_dtEventDate;
  std::vector<Period> out;
  out.push_back({oldest, wholeEnd, wholeLast, "全期間集計", 1});
  for (int y = oldest.GetYear(); y <= newest.GetYear(); ++y)
    out.push_back(
        {D(y, 1, 1), D(y, 12, 31), D(y, 12, 31, 23, 59, 59), "年別集計　" + std::to_string(y) + "年", 2});
  const char* quarters[] = {"　１月～　３月", "　４月～　６月", "　７月～　９月", "１０月～１２月"};
  const int quarterEnd[] = {31, 30, 30, 31};
  for (int q = 0; q < 4; ++q) {
    const COleDateTime end = D(400, q * 3 + 3, quarterEnd[q]);
    out.push_back({D(400, q * 3 + 1, 1), end, end, std::string("季別集計") + quarters[q], 3});
  }
  const char* months[] = {"　１月", "　２月", "　３月", "　４月", "　５月", "　６月",
                          "　７月", "　８月", "　９月", "１０月", "１１月", "１２月"};
  const int monthEnd[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    const COleDateTime end = D(400, m, monthEnd[m - 1]);
    out.push_back({D(400, m, 1), end, end, std::string("月別集計") + months[m - 1], 4});
  }
  const CSyuukeiData1& slots = *doc.m_pSyuukeiData1;
  for (std::size_t k = 0; k < 5; ++k) {
    if (slots.m_bShiteiKikanYuukou[k] != 1) continue;
    const COleDateTime end = slots.m_timeShiteiKikanSyuuryou[k];
    out.push_back({slots.m_timeShiteiKikanKaishi[k], end, endOfDay(end),
                   "指定期間集計" + slots.m_strShiteiKikanName[k], 5});
  }
  return out;
}

/// The eight values of one section of distance d (car unit), fuel f and cost c; a quotient by 0 is 0.
CNenpiSyuukeiData::NenpiArray SectionValues(int d, double f, int c, WORD wKyoriTanni) {
  auto q = [](double a, double b) { return b == 0.0 ? 0.0 : a / b; };
  const double dd = d, cc = c;
  if (wKyoriTanni == 1)
    return {q(1.6093 * dd, f),  q(100.0 * f, 1.6093 * dd), q(dd, f),           q(100.0 * f, dd),
            q(160.93 * dd, cc), q(100.0 * dd, cc),         q(cc, 1.6093 * dd), q(cc, dd)};
  return {q(dd, f),
          q(100.0 * f, dd),
          q(0.6214 * dd, f),
          q(100.0 * f, 0.6214 * dd),
          q(100.0 * dd, cc),
          q(62.14 * dd, cc),
          d == 0 ? 0.0 : static_cast<double>(c / d),
          q(cc, 0.6214 * dd)};
}

/// The section's own economy values as the fuel-economy pass left them on the entry.
CNenpiSyuukeiData::NenpiArray OwnValues(const CKyuuyu& k) {
  return {k.m_dNenpi1,       k.m_dNenpi2,       k.m_dNenpi4,       k.m_dNenpi5,
          k.m_dNenpi3Zenkai, k.m_dNenpi6Zenkai, k.m_dNenpi7Zenkai, k.m_dNenpi8Zenkai};
}

/// The rows by the plain rule, stamped with now.
Rows PlainRows(CTavimorDoc& doc, const std::vector<Period>& periods, const COleDateTime& now) {
  // Whether an entry is a section at all does not depend on the condition.
  std::vector<CLog*> sections;
  for (const auto& log : doc.m_LogList)
    if (log->GetLogElementType() == 1 && log->GetNenpiSansyutuJogai() == 0 && log->GetMantan() == 1)
      sections.push_back(log.get());
  const WORD unit = doc.m_pSetteiCarData->m_wKyoriTanni;
  Rows rows;
  for (const Period& p : periods) {
    for (const auto& condition : doc.m_NenpiSyuukeiJoukenList) {
      CNenpiSyuukeiJouken c;
      c.Copy(condition.get());
      c.m_timeKikanKaishi = p.start;
      c.m_timeKikanSyuuryou = p.last;
      c.m_strSyuukeiKikanName = p.text;
      c.m_nSyuukeiKind = p.kind;
      auto row = std::make_unique<CNenpiSyuukeiData>();
      double saikouKmL = 0.0, saiteiKm100 = 100000.0, saiteiKmL = 1000.0, saikouKm100 = 0.0;
      row->m_dNenpiSaikou = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
      row->m_dNenpiSaitei = {1000.0, 1000.0, 1000.0, 1000.0, 100000.0, 100000.0, 100000.0, 100000.0};
      for (CLog* log : sections) {
        if (!nenpijouken::IsMatch(*log, &c)) continue;
        const auto& k = dynamic_cast<const CKyuuyu&>(*log);
        const auto v = OwnValues(k);
        ++row->m_nSyuukeiLogCount;
        row->m_nSoukouKyoriGoukei += k.m_nSoukouKyoriMantanKyuuyuKukan;
        row->m_dKyuuyuRyouGoukei += k.m_dKyuuyuRyouMantanKyuuyuKukan;
        row->m_nNenryouhiGoukei += k.m_nNenryouhiMantanKyuuyuKukan;
        auto take = [&](CNenpiSyuukeiData::NenpiArray& to, std::size_t from) {
          for (std::size_t i = from; i < from + 4; ++i) to[i] = v[i];
        };
        // Only a strictly better value replaces, so the oldest of equal sections stays.
        if (v[0] > saikouKmL) {
          saikouKmL = v[0];
          take(row->m_dNenpiSaikou, 0);
        }
        if (v[4] < saiteiKm100) {
          saiteiKm100 = v[4];
          take(row->m_dNenpiSaitei, 4);
        }
        if (v[0] < saiteiKmL) {
          saiteiKmL = v[0];
          take(row->m_dNenpiSaitei, 0);
        }
        if (v[4] > saikouKm100) {
          saikouKm100 = v[4];
          take(row->m_dNenpiSaikou, 4);
        }
      }
      if (row->m_nSyuukeiLogCount == 0) continue;
      if (row->m_dKyuuyuRyouGoukei != 0.0)
        row->m_dNenpiHeikin =
            SectionValues(row->m_nSoukouKyoriGoukei, row->m_dKyuuyuRyouGoukei, row->m_nNenryouhiGoukei, unit);
      c.m_timeKikanSyuuryou = p.end;  // the row records the period's nominal end
      row->m_aJouken = c;
      row->m_timeSakusei = now;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

void ExpectSameCondition(const CNenpiSyuukeiJouken& a, const CNenpiSyuukeiJouken& e) {
  EXPECT_EQ(a.m_wJoukenReserved1, e.m_wJoukenReserved1);
  EXPECT_EQ(a.m_wJoukenReserved2, e.m_wJoukenReserved2);
  EXPECT_EQ(a.m_nSyuukeiKind, e.m_nSyuukeiKind);
  EXPECT_EQ(a.m_strSyuukeiKikanName, e.m_strSyuukeiKikanName);
  EXPECT_EQ(a.m_strJoukenReserved, e.m_strJoukenReserved);
  EXPECT_EQ(a.m_nSoukouPaternGenteiSyuukei, e.m_nSoukouPaternGenteiSyuukei);
  EXPECT_EQ(a.m_nSoukouPaternAcOffGenteiSyuukei, e.m_nSoukouPaternAcOffGenteiSyuukei);
  EXPECT_EQ(a.m_strEventTitleJouken, e.m_strEventTitleJouken);
  EXPECT_EQ(a.m_strOilNameJouken, e.m_strOilNameJouken);
  EXPECT_EQ(a.m_strOilNendoJouken, e.m_strOilNendoJouken);
  EXPECT_EQ(a.m_strNenryouSyuruiJouken, e.m_strNenryouSyuruiJouken);
  EXPECT_EQ(a.m_strNenryouBrandJouken, e.m_strNenryouBrandJouken);
  EXPECT_EQ(a.m_strEngineOilTenkazaiJouken, e.m_strEngineOilTenkazaiJouken);
  EXPECT_EQ(a.m_strNenryouTenkazaiJouken, e.m_strNenryouTenkazaiJouken);
  EXPECT_EQ(a.m_nJoukenReserved, e.m_nJoukenReserved);
  EXPECT_EQ(a.m_timeKikanKaishi, e.m_timeKikanKaishi);
  EXPECT_EQ(a.m_timeKikanSyuuryou, e.m_timeKikanSyuuryou);
}

/// Every field of every row, in order; stops at the first row that differs.
void ExpectSameRows(const Rows& actual, const Rows& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t r = 0; r < actual.size() && !::testing::Test::HasFailure(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r) + " " + expected[r]->m_aJouken.m_strSyuukeiKikanName + " / " +
                 expected[r]->m_aJouken.m_strEventTitleJouken);
    const CNenpiSyuukeiData& a = *actual[r];
    const CNenpiSyuukeiData& e = *expected[r];
    ExpectSameCondition(a.m_aJouken, e.m_aJouken);
    EXPECT_EQ(a.m_timeDataReserved1, e.m_timeDataReserved1);
    EXPECT_EQ(a.m_timeDataReserved2, e.m_timeDataReserved2);
    EXPECT_EQ(a.m_nDataReserved1, e.m_nDataReserved1);
    EXPECT_EQ(a.m_nSyuukeiLogCount, e.m_nSyuukeiLogCount);
    EXPECT_EQ(a.m_timeSakusei, e.m_timeSakusei);
    EXPECT_EQ(a.m_nSoukouKyoriGoukei, e.m_nSoukouKyoriGoukei);
    EXPECT_DOUBLE_EQ(a.m_dKyuuyuRyouGoukei, e.m_dKyuuyuRyouGoukei);
    EXPECT_EQ(a.m_nNenryouhiGoukei, e.m_nNenryouhiGoukei);
    EXPECT_EQ(a.m_nDataReserved2, e.m_nDataReserved2);
    EXPECT_EQ(a.m_nDataReserved3, e.m_nDataReserved3);
    EXPECT_EQ(a.m_nDataReserved4, e.m_nDataReserved4);
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_DOUBLE_EQ(a.m_dNenpiHeikin[i], e.m_dNenpiHeikin[i]) << "average " << i;
      EXPECT_EQ(a.m_dNenpiSaikou[i], e.m_dNenpiSaikou[i]) << "highest " << i;
      EXPECT_EQ(a.m_dNenpiSaitei[i], e.m_dNenpiSaitei[i]) << "lowest " << i;
    }
  }
}

/// How many rows have a condition other than "any" on the given field.
template <class Field>
int RowsWith(const Rows& rows, Field field, const std::string& any) {
  int n = 0;
  for (const auto& row : rows) n += row->m_aJouken.*field != any ? 1 : 0;
  return n;
}

class NenpiTotalsWalkTest : public DocTest {};

}  // namespace

TEST_F(NenpiTotalsWalkTest, StandardFuelTotalsOfAGeneratedBookAreThoseOfThePlainWalk) {
  // 1995 to 2005 with now (2005-03-04 17:45:12) inside the last year, so the whole period ends before
  // the newest entries; a user period ending on a day that holds a refuelling with a time of day.
  recordbook::GeneratorOptions options;
  options.nEntries = 3000;
  options.nFirstYear = 1995;
  options.nYears = 11;
  options.bTimesOfDay = true;
  auto doc = NewDoc();
  doc->m_strTitle = "ベンチ号";
  recordbook::RecordBookGenerator(options).Fill(*doc);
  for (const auto& log : doc->m_LogList) {
    const COleDateTime& dt = log->m_dtEventDate;
    if (log->GetLogElementType() == 1 && log->GetMantan() == 1 &&
        (dt.GetHour() != 0 || dt.GetMinute() != 0) && dt.GetYear() == 2002) {
      doc->m_pSyuukeiData1->m_bShiteiKikanYuukou[4] = 1;
      doc->m_pSyuukeiData1->m_strShiteiKikanName[4] = "その日まで";
      doc->m_pSyuukeiData1->m_timeShiteiKikanKaishi[4] = D(2002, 1, 1);
      doc->m_pSyuukeiData1->m_timeShiteiKikanSyuuryou[4] = D(dt.GetYear(), dt.GetMonth(), dt.GetDay());
      break;
    }
  }
  ASSERT_EQ(doc->m_pSyuukeiData1->m_bShiteiKikanYuukou[4], 1);
  doc->RecalculateLogs();
  doc->RecalculateSyuukei();

  const COleDateTime now = D(2005, 3, 4, 17, 45, 12);
  const Rows expected = PlainRows(*doc, PlainPeriods(*doc, now, now), now);
  ASSERT_GT(expected.size(), 300u);
  ExpectSameRows(doc->m_pSyuukeiData1->m_NenpiSyuukeiDataList, expected);
}

TEST_F(NenpiTotalsWalkTest, DetailedFuelTotalsOfAGeneratedBookAreThoseOfThePlainWalk) {
  // A small book: the plain walk tries every detailed condition against every entry for every period.
  recordbook::GeneratorOptions options;
  options.nEntries = 150;
  options.nFirstYear = 2003;
  options.nYears = 3;
  auto doc = NewDoc();
  doc->m_strTitle = "ベンチ号";
  recordbook::RecordBookGenerator(options).Fill(*doc);
  // One favourite that the book's entries meet at every level: a filling station of a brand they use,
  // their engine oil and the two additives, renamed to the favourites' brand and name.
  {
    CSetteiShopFile shops;
    auto shop = std::make_unique<CSetteiShopData>();
    shop->m_strShopSyubetu = "ガソリンスタンド";
    shop->m_strShopBrand = "出光";
    shops.m_SetteiShopDataList.push_back(std::move(shop));
    shops.SaveSetteiFile();
    CSetteiOilFile oils;
    auto oil = std::make_unique<CSetteiOilData>();
    oil->m_wOilType = 0;
    oil->m_strOilName = "スタンダード";
    oils.m_SetteiOilDataList.push_back(std::move(oil));
    oils.SaveSetteiFile();
    CSetteiTenkazaiFile additives;
    for (const char* use : {"エンジンオイル", "燃料"}) {
      auto t = std::make_unique<CSetteiTenkazaiData>();
      t->m_strYouto = use;
      t->m_strBrand = "銘柄";
      t->m_strTenkazaiName = "添加剤";
      additives.m_SetteiTenkazaiDataList.push_back(std::move(t));
    }
    additives.SaveSetteiFile();
  }
  // Three titles (one of them empty) keep the detailed conditions few enough for the plain walk.
  const char* titles[] = {"通勤", "", "給油"};
  int oilChanges = 0, n = 0;
  for (const auto& log : doc->m_LogList) {
    log->m_strEventTitle = titles[n++ % 3];
    if (auto* k = dynamic_cast<CKyuuyu*>(log.get()); k && !k->m_strNenryouTenkazaiName.empty())
      k->m_strNenryouTenkazaiName = "銘柄　添加剤";
    // Every other engine-oil change with the additive, so sections with and without it follow.
    if (auto* o = dynamic_cast<CTeikiOil*>(log.get()); o && o->m_wOilSyurui == 0)
      o->m_strOilTenkazaiName = oilChanges++ % 2 == 0 ? "銘柄　添加剤" : "";
  }
  doc->RecalculateLogs();
  doc->RebuildNenpiSyuukeiSyousai();

  const COleDateTime today = D(2005, 3, 4);
  const Rows expected =
      PlainRows(*doc, PlainPeriods(*doc, today, D(2005, 3, 4, 23, 59, 59)), D(2005, 3, 4, 17, 45, 12));
  // The book reaches rows under each kind of filter, so no level of the conditions goes untried.
  EXPECT_GT(RowsWith(expected, &CNenpiSyuukeiJouken::m_strNenryouBrandJouken, "全燃料銘柄対象"), 0);
  EXPECT_GT(RowsWith(expected, &CNenpiSyuukeiJouken::m_strOilNameJouken, "全オイル名対象"), 0);
  EXPECT_GT(
      RowsWith(expected, &CNenpiSyuukeiJouken::m_strNenryouTenkazaiJouken, "燃料添加剤添加有無、銘柄不問"),
      0);
  EXPECT_GT(RowsWith(expected, &CNenpiSyuukeiJouken::m_strEngineOilTenkazaiJouken,
                     "エンジンオイル添加剤添加有無、銘柄不問"),
            0);
  ExpectSameRows(doc->m_pSyuukeiData1->m_NenpiSyuukeiDataList, expected);
}
