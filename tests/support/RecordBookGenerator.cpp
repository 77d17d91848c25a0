/*
 * Turns a seed and a few options into a filled document. Fill sets the car's data and user
 * periods, then steps through the years, drawing a kind, a title and, where needed, a spot for
 * each entry before handing it to the document. The draws share one engine, so their order is part
 * of the result: an added or moved draw changes what follows. Titles, spots and categories first
 * work through their tables by a counter, then fall back on weighted choice.
 */
#include "support/RecordBookGenerator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "myweb/CMyWebPageSectionData.h"
#include "records/CLog.h"
#include "records/CLogData.h"
#include "settings/CSetteiCarData.h"
#include "tables/ConstStrings.h"

namespace recordbook {

namespace {

// Entry mix in percent: driving, refuelling, oil, other maintenance, car wash.
constexpr int kKindWeights[] = {45, 36, 5, 9, 5};
// Up to this many entries over the years the distances are as drawn; a larger book shortens them.
constexpr double kEntriesAtFullKyori = 1000.0;

}  // namespace

// DrawTitle picks by position, so the order must hold: 0 to 2 and 7 are the usual driving titles,
// 4 is refuelling, 5 car wash, 10 to 18 maintenance, and 19 to the end the occasional ones.
const std::array<const char*, kEventTitleCount>& EventTitles() {
  static const std::array<const char*, kEventTitleCount> titles = {"通勤",
                                                                   "買い物",
                                                                   "送迎",
                                                                   "会合",
                                                                   "給油",
                                                                   "洗車",
                                                                   "旅行",
                                                                   "ドライブ",
                                                                   "練習",
                                                                   "競技走行",
                                                                   "修理",
                                                                   "車検整備",
                                                                   "マイメンテナンス",
                                                                   "日常点検",
                                                                   "定期交換作業",
                                                                   "緊急修理",
                                                                   "24ヶ月点検",
                                                                   "12ヶ月点検",
                                                                   "6ヶ月点検",
                                                                   "帰省",
                                                                   "温泉旅行",
                                                                   "キャンプ",
                                                                   "花見",
                                                                   "紅葉狩り",
                                                                   "スキー",
                                                                   "海水浴",
                                                                   "出張",
                                                                   "通院",
                                                                   "習い事の送迎",
                                                                   "ゴルフ",
                                                                   "釣り",
                                                                   "引っ越し",
                                                                   "初詣",
                                                                   "ツーリング",
                                                                   "サーキット走行会",
                                                                   "オフ会",
                                                                   "夏休み旅行",
                                                                   "年末年始",
                                                                   "実家",
                                                                   "雪道ドライブ"};
  return titles;
}

// DrawSpot relies on this order: 0 is engine oil, 1 to 6 the other oils, 7 to 45 other
// maintenance, 46 to 49 car washes. The adds must come to exactly kSpotCount, and a spot inserted
// midway shifts those ranges.
const std::array<Spot, kSpotCount>& Spots() {
  static const std::array<Spot, kSpotCount> spots = [] {
    std::array<Spot, kSpotCount> s{};
    int n = 0;
    // The alarm value matches the intervals given: in this table 0 goes with a distance alone, 1
    // with months alone, 2 with both and 3 with neither.
    auto add = [&](const char* name, int type, int category, int oil, int alarm, int km, int months) {
      s[static_cast<std::size_t>(n++)] = Spot{name, type, category, oil, alarm, km, months};
    };
    // Oil (the engine oil first: most oil entries are engine-oil changes).
    add(g_strOilTypeName[0], 2, 0, 0, 2, 5000, 6);
    add(g_strOilTypeName[1], 2, 0, 1, 0, 40000, 0);
    add(g_strOilTypeName[2], 2, 0, 2, 0, 40000, 0);
    add(g_strOilTypeName[3], 2, 0, 3, 1, 0, 24);
    add(g_strOilTypeName[6], 2, 0, 6, 0, 60000, 0);
    add(g_strOilTypeName[8], 2, 0, 8, 0, 40000, 0);
    add(g_strOilTypeName[14], 2, 0, 14, 1, 0, 24);
    add(g_strTeikiWaterName[0], 3, 1, 0, 1, 0, 48);
    add(g_strTeikiWaterName[1], 3, 1, 0, 3, 0, 0);
    for (const char* name : g_strTeikiAirName) add(name, 4, 2, 0, 1, 0, 1);
    for (int i = 0; i < 4; ++i) add(g_strTeikiRubberName[static_cast<std::size_t>(i)], 5, 3, 0, 2, 40000, 48);
    add(g_strTeikiRubberName[4], 5, 3, 0, 3, 0, 0);
    add(g_strTeikiRubberName[5], 5, 3, 0, 1, 0, 12);
    add(g_strTeikiRubberName[6], 5, 3, 0, 1, 0, 12);
    for (const char* name : g_strTeikiBulbName) add(name, 6, 4, 0, 3, 0, 0);
    add(g_strTeikiFilterName[0], 7, 5, 0, 0, 10000, 0);
    add(g_strTeikiFilterName[1], 7, 5, 0, 0, 20000, 0);
    add(g_strTeikiFilterName[2], 7, 5, 0, 1, 0, 12);
    add(g_strTeikiFilterName[3], 7, 5, 0, 0, 40000, 0);
    add(g_strTeikiSolidName[0], 8, 6, 0, 0, 30000, 0);
    add(g_strTeikiSolidName[1], 8, 6, 0, 0, 40000, 0);
    add(g_strTeikiSolidName[2], 8, 6, 0, 1, 0, 36);
    for (int i = 3; i < 6; ++i) add(g_strTeikiSolidName[static_cast<std::size_t>(i)], 8, 6, 0, 0, 60000, 0);
    add(g_strTeikiSolidName[6], 8, 6, 0, 2, 100000, 120);
    add(g_strSensya, 50, 7, 0, 1, 0, 1);
    add("ワックス", 50, 7, 0, 1, 0, 3);
    add("コーティング", 50, 7, 0, 1, 0, 12);
    add("室内清掃", 50, 7, 0, 3, 0, 0);
    return s;
  }();
  return spots;
}

// A book of 4000 entries gets a scale of 1000 / 4000 = 0.25, while 500 entries would give 2 and
// are capped at 1. The inner max keeps zero entries from dividing by zero.
RecordBookGenerator::RecordBookGenerator(const GeneratorOptions& options)
    : m_options(options),
      m_dKyoriScale(std::min(1.0, kEntriesAtFullKyori / std::max(1, options.nEntries))),
      m_rng(options.nSeed) {}

// Own draws on the engine's raw output: the standard distributions differ between libraries.
int RecordBookGenerator::Uniform(int lo, int hi) {
  // Both ends are included, so Uniform(0, 99) takes the remainder by 100; hi must not be below lo.
  return lo + static_cast<int>(m_rng() % static_cast<unsigned int>(hi - lo + 1));
}

// At a scale of 0.25 a draw of 30 gives 7.5 and rounds to 8; a draw of 1 rounds to 0 and is lifted
// to 1 when lo is positive.
int RecordBookGenerator::Kyori(int lo, int hi) {
  const int kyori = static_cast<int>(std::lround(Uniform(lo, hi) * m_dKyoriScale));
  return std::max(lo > 0 ? 1 : 0, kyori);
}

// Compares one 32-bit draw with p times 2^32, so 0 never succeeds and 1 always does; either way a
// draw is used up.
bool RecordBookGenerator::Chance(double p) { return m_rng() < p * 4294967296.0; }

// Takes each weight off the roll until one covers the rest: a roll of 83 leaves 38 after driving
// and 2 after refuelling, which is under 5 and gives Oil. The weights must add up to 100 and
// follow the order of Kind.
RecordBookGenerator::Kind RecordBookGenerator::DrawKind() {
  int roll = Uniform(0, 99);
  for (int k = 0; k < 5; ++k) {
    if (roll < kKindWeights[k]) return static_cast<Kind>(k);
    roll -= kKindWeights[k];
  }
  return Kind::Soukou;
}

// The covering step ignores the kind, so an early refuelling may carry a travel title. At one
// chance in ten the 40 titles take about 400 entries, and a smaller book may end before the later
// ones appear.
std::string RecordBookGenerator::DrawTitle(Kind kind) {
  const auto& titles = EventTitles();
  // Every title turns up early in the book, then the usual titles of each kind dominate.
  if (m_nTitleCovered < kEventTitleCount && Chance(0.1))
    return titles[static_cast<std::size_t>(m_nTitleCovered++)];
  if (Chance(0.005)) return "";
  const int roll = Uniform(0, 99);
  switch (kind) {
    case Kind::Soukou:
      if (roll < 35) return titles[0];
      if (roll < 50) return titles[1];
      if (roll < 58) return titles[2];
      if (roll < 66) return titles[7];
      return titles[static_cast<std::size_t>(Uniform(19, kEventTitleCount - 1))];
    case Kind::Kyuuyu:
      if (roll < 85) return titles[4];
      return titles[static_cast<std::size_t>(Uniform(19, kEventTitleCount - 1))];
    case Kind::Sensya: return roll < 90 ? titles[5] : titles[12];
    default: return titles[static_cast<std::size_t>(Uniform(10, 18))];
  }
}

// Here too the covering step goes in table order whatever the kind, so an Oil entry can get a
// car-wash spot. The reference points into the static table and stays valid.
const Spot& RecordBookGenerator::DrawSpot(Kind kind) {
  const auto& spots = Spots();
  if (m_nSpotCovered < kSpotCount && Chance(0.4)) return spots[static_cast<std::size_t>(m_nSpotCovered++)];
  switch (kind) {
    case Kind::Oil: return Chance(0.75) ? spots[0] : spots[static_cast<std::size_t>(Uniform(1, 6))];
    case Kind::Sensya: {
      const int roll = Uniform(0, 99);
      return spots[roll < 70 ? 46 : roll < 85 ? 47 : roll < 90 ? 48 : 49];
    }
    default: return spots[static_cast<std::size_t>(Uniform(7, 45))];
  }
}

// While built-in names remain, one call in five takes the next of them, whether or not it suits
// the line; of the other calls, one in a hundred comes back empty.
std::string RecordBookGenerator::Category(const char* usual) {
  // Every built-in category turns up early; a few lines carry no category at all.
  if (m_nSyumokuCovered < INT_MONEY_SYUMOKU_NAME_COUNT && Chance(0.2))
    return g_strMoneySyumokuName[static_cast<std::size_t>(m_nSyumokuCovered++)];
  if (Chance(0.01)) return "";
  return usual;
}

// A trend of 1.8 a year plus a wave that repeats about every seven years, then a jitter of up to
// 3. January 2015 gives years = 10, and 128 + 18 + 9.07 is cut to 155, so the result lies between
// 152 and 158.
int RecordBookGenerator::FuelPrice(const COleDateTime& dt) {
  const double years = dt.GetYear() - 2005 + (dt.GetMonth() - 1) / 12.0;
  return static_cast<int>(128.0 + 1.8 * years + 22.0 * std::sin(years * 0.9)) + Uniform(-3, 3);
}

// The car data and periods use no draws. The site comes last because it gives pages to the
// entries' page sections, which must exist by then.
void RecordBookGenerator::Fill(CTavimorDoc& doc) {
  CSetteiCarData& car = *doc.m_pSetteiCarData;
  car.m_strSyameiTuusyou = "ベンチ号";
  car.m_strMakerName = "サンプル自動車";
  car.m_strSyamei = "ワゴン";
  car.m_strNenshiki = std::to_string(m_options.nFirstYear);  // as typed: the dialog takes digits alone
  car.m_wKyoriTanni = m_options.wKyoriTanni;
  car.m_strGendoukiSyurui = g_strGendoukiSyuruiName[0];
  car.m_bNenpikeiTuki = 1;
  car.m_strNenpikeiTanni = NenpikeiTanni();
  doc.MakeCarDescription();

  // Three used periods in every collection: one of every year, one closed range, one unused slot.
  const int last = m_options.nFirstYear + m_options.nYears - 1;
  // With the default years last is 2024, so slot 1 covers 2005 to 2007 and slot 2 covers 2020 to
  // 2024, both ends included. Slot 3 gets only a name; its flag is not touched.
  auto setSlots = [&](ShiteiKikanSlots& s) {
    s.m_strShiteiKikanName[0] = "夏休み";
    s.m_timeShiteiKikanKaishi[0] = COleDateTime(400, 7, 20, 0, 0, 0);
    s.m_timeShiteiKikanSyuuryou[0] = COleDateTime(400, 8, 31, 0, 0, 0);
    s.m_bShiteiKikanYuukou[0] = 1;
    s.m_strShiteiKikanName[1] = "最初の三年";
    s.m_timeShiteiKikanKaishi[1] = COleDateTime(m_options.nFirstYear, 1, 1, 0, 0, 0);
    s.m_timeShiteiKikanSyuuryou[1] = COleDateTime(m_options.nFirstYear + 2, 12, 31, 0, 0, 0);
    s.m_bShiteiKikanYuukou[1] = 1;
    s.m_strShiteiKikanName[2] = "最近の五年";
    s.m_timeShiteiKikanKaishi[2] = COleDateTime(last - 4, 1, 1, 0, 0, 0);
    s.m_timeShiteiKikanSyuuryou[2] = COleDateTime(last, 12, 31, 0, 0, 0);
    s.m_bShiteiKikanYuukou[2] = 1;
    s.m_strShiteiKikanName[3] = "未使用";
  };
  setSlots(*doc.m_pSyuukeiData1);
  setSlots(*doc.m_pSyuukeiData2Money);
  setSlots(*doc.m_pSyukeiData3Soukou);

  // The entries' moments are spread evenly over the years, each jittered within its own step, so they
  // come out in date order; most carry the date alone, some a time of day.
  const double start = COleDateTime(m_options.nFirstYear, 1, 1, 0, 0, 0).GetValue();
  // The end is the first day after the last year: by default 7305 days over 1000 entries make a
  // step of about 7.3 days.
  const double end = COleDateTime(m_options.nFirstYear + m_options.nYears, 1, 1, 0, 0, 0).GetValue();
  const double step = (end - start) / std::max(1, m_options.nEntries);
  CLogData r;
  COleDateTime previous(start);
  for (int i = 0; i < m_options.nEntries; ++i) {
    const COleDateTime moment(start + (i + Uniform(0, 999) / 1000.0) * step);
    COleDateTime dt = Chance(0.7) ? CTavimorDoc::GetDateOnly(moment)
                                  : COleDateTime(moment.GetYear(), moment.GetMonth(), moment.GetDay(),
                                                 moment.GetHour(), moment.GetMinute(), 0);
    // A date-only entry falls back to midnight and could land before a timed one of the same day;
    // it then takes that entry's moment instead.
    if (dt < previous) dt = previous;
    // Stripped after the draws above, so both settings of the option use up the same numbers in
    // this step.
    if (!m_options.bTimesOfDay) dt = CTavimorDoc::GetDateOnly(dt);
    previous = dt;

    r.Init();
    r.m_wLogElementMark = 100;
    r.m_dtEventDate = dt;
    r.m_wKyoriTanni = m_options.wKyoriTanni;
    r.m_wRansu1 = static_cast<WORD>(m_rng() & 0xFFFF);
    r.m_wRansu2 = static_cast<WORD>(m_rng() & 0xFFFF);
    const Kind kind = DrawKind();
    r.m_strEventTitle = DrawTitle(kind);
    if (kind == Kind::Soukou)
      MakeSoukou(r, dt);
    else if (kind == Kind::Kyuuyu)
      MakeKyuuyu(r, dt);
    else
      MakeTeiki(r, dt, DrawSpot(kind));

    std::unique_ptr<CLog> pLog(doc.CreateLog(&r));
    // Stamped at the event rather than by the clock, so that the same options give the same file.
    pLog->m_dtSakusei = COleDateTime(dt.GetValue() + 0.5);
    pLog->m_dtKoushin = pLog->m_dtSakusei;
    if (Chance(0.01)) {
      auto section = std::make_unique<CMyWebPageSectionData>();
      section->m_strSectionTitle = r.m_strEventTitle + "の記録";
      section->m_strSectionReport = "記事本文";
      pLog->m_MyWebPageSectionList.push_back(std::move(section));
    }
    doc.InsertLogBefore(CTavimorDoc::npos, std::move(pLog));
  }
  AddSmallMyWebSite(doc);
}

// Fill recalculates nothing, so the entries and then the totals are brought up to date before
// saving. The result reports the save alone.
bool RecordBookGenerator::WriteCarFile(CTavimorDoc& doc, const std::string& strPathName) {
  Fill(doc);
  doc.RecalculateLogs();
  doc.RecalculateSyuukei();
  return doc.OnSaveDocument(strPathName) != FALSE;
}

// Unlike WriteCarFile, this does not call RecalculateSyuukei for the totals. Each call builds a
// fresh generator, so equal counts give equal books.
void FillRecalculated(CTavimorDoc& doc, int nEntries) {
  GeneratorOptions options;
  options.nEntries = nEntries;
  RecordBookGenerator(options).Fill(doc);
  doc.RecalculateLogs();
}

}  // namespace recordbook
