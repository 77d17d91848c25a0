/*
 * Fills a sample car book by playing two years of entries through the document's editors. Plan
 * lays out the entries as day offsets from FirstDay and sorts them; EnterAll then walks that list,
 * setting the clock, adding the everyday driving and handing each entry to the Enter method for
 * its kind. The odometer, the last day driven and the tank shortfall carry over from entry to
 * entry, so entries must run in date order and EnterAll once per object. The two line builders at
 * the end compute money lines with tax added or included.
 */
#include "SampleScript.h"

#include <algorithm>
#include <utility>

#include "SampleHost.h"
#include "document/CTavimorDoc.h"
#include "records/CMoneyLineData.h"
#include "settings/CSetteiCarData.h"

namespace sample {

namespace {

constexpr int kBookDays = 731;  // 2024 and 2025

// An OLE date counts whole days, so adding the offset is enough: day 60 is 1 March 2024, after 31
// and 29 days.
COleDateTime DayOf(int nDay) { return COleDateTime(SampleScript::FirstDay().GetValue() + nDay); }

}  // namespace

// Both dates are midnights, so the cast drops no part of a day. 1 January 2025 gives 366, because
// 2024 is a leap year.
int DayIndex(int year, int month, int day) {
  return static_cast<int>(COleDateTime(year, month, day, 0, 0, 0).GetValue() -
                          SampleScript::FirstDay().GetValue());
}

// The document and host are held by reference and must outlive the script. EnterAll calls setClock
// without testing it, so it must not be empty.
SampleScript::SampleScript(CTavimorDoc& doc, SampleHost& host, ClockSetter setClock)
    : m_doc(doc), m_host(host), m_setClock(std::move(setClock)) {}

COleDateTime SampleScript::FirstDay() { return COleDateTime(2024, 1, 1, 0, 0, 0); }
COleDateTime SampleScript::SavedAt() { return COleDateTime(2025, 12, 31, 21, 0, 0); }

bool SampleScript::EnterCar(CarData1DialogValues& values) {
  CSetteiCarData& car = values.m_aCarData;
  car.m_strMakerName = "ハルカゼ自動車";
  car.m_strSyameiTuusyou = "ミルフィ";
  car.m_strSyameiAisyou = "みるちゃん";
  car.m_strGrade = "Ｌパッケージ";
  car.m_strNenshiki = "2021";
  car.m_strTransmission = "ＣＶＴ";
  car.m_strBodyColor = "パールホワイト";
  car.m_strGendoukiSyurui = "ガソリン";
  car.m_strNenryouSyurui = "レギュラー";
  car.m_wKyoriTanni = 0;
  car.m_bNenpikeiTuki = 1;
  car.m_strNenpikeiTanni = "Km/L";
  car.m_strBikou = "架空の車と店によるサンプルの記録簿です。";  // the dialog keeps 40 bytes
  return true;
}

std::vector<SampleScript::Planned> SampleScript::Plan() const {
  std::vector<Planned> plan;
  // A full tank every 16 days; now and then a partial fill between two of them.
  for (int k = 0; 5 + 16 * k < kBookDays - 5; ++k) {
    plan.push_back({5 + 16 * k, Kind::KyuuyuMantan, k});
    // k = 3 fills up on day 53 and adds a partial fill on day 63, before the next full tank on day
    // 69. k = 45 would land on day 735, past the book's end, and is skipped.
    if (k % 6 == 3 && 5 + 16 * k + 10 < kBookDays) plan.push_back({5 + 16 * k + 10, Kind::KyuuyuBubun, k});
  }
  // One outing a month, on a weekend-ish day in its middle.
  for (int m = 0; m < 24; ++m)
    plan.push_back({DayIndex(2024 + m / 12, m % 12 + 1, 10 + (m * 5) % 9), Kind::Soukou, m});
  // The engine oil every six months.
  for (int k = 0; k < 4; ++k) plan.push_back({DayIndex(2024 + k / 2, k % 2 == 0 ? 3 : 9, 16), Kind::Oil, k});
  // The position in this list becomes nIndex, so the days must stay in the order of the table
  // rows.
  const std::vector<int> seibiDays = SeibiDays();
  for (std::size_t k = 0; k < seibiDays.size(); ++k)
    plan.push_back({seibiDays[k], Kind::Seibi, static_cast<int>(k)});
  for (int k = 0; k < 10; ++k) plan.push_back({20 + 73 * k, Kind::Sensya, k});
  // Entries of one day follow the order of the Kind enumerators, so reordering the enum reorders
  // the book. The stable sort keeps two entries of the same kind and day as they were added.
  std::stable_sort(plan.begin(), plan.end(), [](const Planned& a, const Planned& b) {
    return a.nDay != b.nDay ? a.nDay < b.nDay : a.kind < b.kind;
  });
  return plan;
}

// Kilometres per litre: a seasonal base with a repeatable spread of at most 0.45 either way. Day 5
// is in January and gives 12.6 + 0.15 = 12.75.
double SampleScript::Economy(int nDay) const {
  const int month = DayOf(nDay).GetMonth();
  const double season = month == 12 || month <= 2 ? 12.6 : month == 7 || month == 8 ? 13.1 : 14.4;
  return season + ((nDay * 5) % 7 - 3) * 0.15;
}

void SampleScript::Commute(int nDay) {
  const int gap = nDay - m_nLastDay;
  // A further entry on the same day adds no driving. From day 0 to day 5 the distance is 16 * 5 +
  // 8 = 88 km.
  if (gap <= 0) return;
  const int km = 16 * gap + (nDay * 7) % 9;
  m_nOdometer += km;
  m_dTankShortfall += km / Economy(nDay);
  m_nLastDay = nDay;
}

// Trips get 15 percent more distance from a litre than commuting; m_nLastDay stays put, so the
// day's commute is counted separately.
void SampleScript::Trip(int nDay, int nKm) {
  m_nOdometer += nKm;
  m_dTankShortfall += nKm / (Economy(nDay) * 1.15);
}

bool SampleScript::EnterAll() {
  int nPreviousDay = -1;
  int nSameDay = 0;
  for (const Planned& p : Plan()) {
    nSameDay = p.nDay == nPreviousDay ? nSameDay + 1 : 0;
    nPreviousDay = p.nDay;
    const COleDateTime day = DayOf(p.nDay);
    // Entered that evening, a few minutes apart.
    m_setClock(COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 20, 10 * nSameDay, 0));
    Commute(p.nDay);
    const std::size_t before = m_doc.m_LogList.size();
    switch (p.kind) {
      case Kind::KyuuyuMantan: EnterKyuuyu(day, p.nIndex, true); break;
      case Kind::KyuuyuBubun: EnterKyuuyu(day, p.nIndex, false); break;
      case Kind::Soukou: EnterSoukou(day, p.nIndex); break;
      case Kind::Oil: EnterOil(day, p.nIndex); break;
      case Kind::Seibi: EnterSeibi(day, p.nIndex); break;
      case Kind::Sensya: EnterSensya(day, p.nIndex); break;
    }
    // Each entry must add exactly one log. The first failure stops the run and leaves the earlier
    // entries in the document.
    if (m_doc.m_LogList.size() != before + 1 || m_host.unexpected != 0) return false;
  }
  return true;
}

namespace {

// What every line of the sample has besides its amounts.
CMoneyLineData Line(const char* syumoku, const std::string& hinmei, const std::string& shop,
                    const COleDateTime& day, int nZeiMode) {
  CMoneyLineData line;
  line.m_strSyumoku = syumoku;
  line.m_strHinmei = hinmei;
  line.m_strTenmei = shop;
  line.m_dtShiharaibi = day;
  line.m_dZeiritu = kTaxRate;
  line.m_nZeiMode = nZeiMode;
  return line;
}

}  // namespace

// Both amounts are cut, not rounded: 1250 * 3.5 gives 4375, its tax of 437.5 becomes 437, and the
// total is 4812.
CMoneyLineData TaxAddedLine(const char* syumoku, const std::string& hinmei, int nTanka, double dSuuryou,
                            const std::string& shop, const COleDateTime& day) {
  CMoneyLineData line = Line(syumoku, hinmei, shop, day, 0);
  line.m_dSuuryou = dSuuryou;
  line.m_nTanka = nTanka;
  line.m_nSyoukei = static_cast<int>(nTanka * dSuuryou);
  line.m_nSyouhizei = static_cast<int>(kTaxRate * line.m_nSyoukei * 0.01);
  line.m_nGoukeiKingaku = line.m_nSyoukei + line.m_nSyouhizei;
  line.m_nGoukeiKingakuKeihiKomi = line.m_nGoukeiKingaku;
  return line;
}

// The tax is cut and the subtotal takes the remainder, so the two always add up to nKingaku: 1000
// splits into 90 and 910.
CMoneyLineData TaxIncludedLine(const char* syumoku, const std::string& hinmei, int nKingaku,
                               const std::string& shop, const COleDateTime& day) {
  CMoneyLineData line = Line(syumoku, hinmei, shop, day, 1);
  line.m_dSuuryou = 1.0;
  line.m_nGoukeiKingaku = nKingaku;
  line.m_nSyouhizei = static_cast<int>(nKingaku * kTaxRate / (kTaxRate + 100.0));
  line.m_nSyoukei = nKingaku - line.m_nSyouhizei;
  line.m_nTanka = line.m_nSyoukei;
  line.m_nGoukeiKingakuKeihiKomi = nKingaku;
  return line;
}

}  // namespace sample
