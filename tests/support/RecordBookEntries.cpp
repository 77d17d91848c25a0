// The entries of a generated record book, kind by kind, with the money lines each kind usually carries.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "document/CTavimorDoc.h"
#include "records/CLogData.h"
#include "records/NenpiFigures.h"
#include "support/RecordBookGenerator.h"
#include "tables/ConstStrings.h"

namespace recordbook {

namespace {

constexpr double kPartialFillRate = 0.15;
constexpr int kTankLitres = 60;

// MakeKyuuyu draws an index from 0 to 5 written out there, so a name added or removed here needs
// that bound changed too; the same holds for kCarShops with 0 to 4 in MakeTeiki.
const char* const kFuelShops[] = {"駅前SS", "バイパス北SS", "中央通りSS", "港SS", "高速道路SA", "空港通りSS"};
const char* const kCarShops[] = {"ディーラー本店", "オートショップ南", "タイヤ専門店", "近所の整備工場",
                                 "自宅"};

// Adds whole or fractional days, then drops the time of day. The time counts before it is dropped:
// 18:00 plus 30.4375 days falls on the 31st day after, not the 30th.
COleDateTime AddDays(const COleDateTime& dt, double days) {
  return CTavimorDoc::GetDateOnly(COleDateTime(dt.GetValue() + days));
}

// The consumption tax in percent at the time of the payment.
double TaxRate(const COleDateTime& dt) {
  // Each bound is the first day of the new rate, and the checks run from the oldest, so 1 April
  // 2014 itself gives 8.
  if (dt < COleDateTime(2014, 4, 1, 0, 0, 0)) return 5.0;
  if (dt < COleDateTime(2019, 10, 1, 0, 0, 0)) return 8.0;
  return 10.0;
}

}  // namespace

// Appends one money line and adds its amount to the entry's total. The shop name is copied from
// the entry, so a caller sets it first.
void RecordBookGenerator::AddLine(CLogData& r, const std::string& syumoku, const std::string& hinmei,
                                  int nTanka, double dSuuryou, const COleDateTime& dt) {
  // A full entry drops the line silently and its total stays as it was.
  if (r.m_nMoneyLineCount >= CLogData::kMoneyLineMax) return;
  CMoneyLineData& line = r.m_aMoneyLineData[static_cast<std::size_t>(r.m_nMoneyLineCount++)];
  line.m_strSyumoku = syumoku;
  line.m_strHinmei = hinmei;
  line.m_nTanka = nTanka;
  line.m_dSuuryou = dSuuryou;
  // The rate is only recorded; no tax is added to the amounts below.
  line.m_dZeiritu = TaxRate(dt);
  line.m_nZeiMode = 2;
  // The cast cuts the fraction: 1230 at 3.45 is 4243.5 and becomes 4243.
  line.m_nSyoukei = static_cast<int>(nTanka * dSuuryou);
  line.m_nGoukeiKingaku = line.m_nSyoukei;
  line.m_nKeihi = Chance(0.05) ? Uniform(1, 20) * 10 : 0;
  line.m_nGoukeiKingakuKeihiKomi = line.m_nGoukeiKingaku + line.m_nKeihi;
  line.m_strTenmei = r.m_strShopName;
  line.m_dtShiharaibi = CTavimorDoc::GetDateOnly(dt);
  // Expenses stay out of the entry's total: an amount of 1000 with 50 of expenses makes 1050 on
  // the line but adds 1000 here.
  r.m_nGoukeiKingaku += line.m_nGoukeiKingaku;
}

void RecordBookGenerator::AddSoukouMoney(CLogData& r, const COleDateTime& dt) {
  struct Expense {
    const char* syumoku;
    const char* hinmei;
    int lo, hi;
  };
  // The first four rows must stay the tolls and car parks, because the loop favours them by
  // position: 60 draws in 100 take them directly, and with their share of the rest they come to
  // about 71.
  static const Expense kExpenses[] = {{"有料道路", "高速料金", 300, 5000},
                                      {"有料道路", "有料道路", 100, 1200},
                                      {"駐車場", "駐車料金", 100, 2500},
                                      {"駐車場", "コインパーキング", 200, 1200},
                                      {"飲食", "昼食", 600, 2500},
                                      {"入場料", "入園料", 500, 3000},
                                      {"輸送", "フェリー", 3000, 25000},
                                      {"レンタル", "ルーフボックス", 2000, 6000},
                                      {"会費", "ロードサービス年会費", 4000, 4000},
                                      {"衣類", "ドライビンググローブ", 1500, 5000},
                                      {"生活", "日用品", 300, 3000},
                                      {"交際", "手土産", 1000, 5000},
                                      {"代行", "運転代行", 2500, 6000},
                                      {"手数料", "ETCカード手数料", 500, 1000},
                                      {"その他", "雑費", 100, 2000}};
  constexpr int kCount = static_cast<int>(sizeof kExpenses / sizeof kExpenses[0]);
  const int nLines = Chance(0.55) ? Uniform(1, 3) : 0;
  for (int i = 0; i < nLines; ++i) {
    // The toll roads and car parks come first and most often.
    const Expense& e = kExpenses[Chance(0.6) ? Uniform(0, 3) : Uniform(0, kCount - 1)];
    AddLine(r, Category(e.syumoku), e.hinmei, Uniform(e.lo / 10, e.hi / 10) * 10, 1.0, dt);
  }
}

// The element type picks the lines: 50 a wash, 2 an oil change, both returning early, and the rest
// a part with possible labour and tools.
void RecordBookGenerator::AddTeikiMoney(CLogData& r, const COleDateTime& dt, const Spot& spot) {
  if (spot.nElementType == 50) {
    AddLine(r, Category("洗車"), spot.name, Uniform(30, 300) * 10, 1.0, dt);
    if (Chance(0.15)) AddLine(r, Category("ケミカル"), "カーシャンプー", Uniform(50, 200) * 10, 1.0, dt);
    if (Chance(0.05))
      AddLine(r, Category("クリーニング"), "シートクリーニング", Uniform(300, 800) * 10, 1.0, dt);
    return;
  }
  if (spot.nElementType == 2) {
    AddLine(r, Category("油脂"), spot.name, Uniform(80, 300) * 10, Uniform(300, 450) / 100.0, dt);
    if (Chance(0.5)) AddLine(r, Category("工賃"), "交換工賃", Uniform(50, 200) * 10, 1.0, dt);
    if (Chance(0.1))
      AddLine(r, Category("ケミカル"), "エンジンフラッシング", Uniform(100, 300) * 10, 1.0, dt);
    return;
  }
  if (spot.nElementType == 4 && Chance(0.5)) return;  // a tyre-pressure check at home costs nothing
  AddLine(r, Category("部品"), spot.name, Uniform(50, 3000) * 10,
          spot.nElementType == 5 ? 1.0 : Uniform(1, 2), dt);
  if (Chance(0.6)) AddLine(r, Category("工賃"), "作業工賃", Uniform(100, 1500) * 10, 1.0, dt);
  if (Chance(0.05)) AddLine(r, Category("工具"), "メガネレンチ", Uniform(100, 500) * 10, 1.0, dt);
  // Needs the event title set before the call. These entries carry three fixed charges, 54240 in
  // all, on top of the part.
  if (r.m_strEventTitle == "車検整備" || r.m_strEventTitle == "24ヶ月点検") {
    AddLine(r, Category("税"), "自動車重量税", 24600, 1.0, dt);
    AddLine(r, Category("保険"), "自賠責保険", 27840, 1.0, dt);
    AddLine(r, Category("手数料"), "検査手数料", 1800, 1.0, dt);
  }
}

// Makes one drive: it starts at the generator's current reading and moves that on by d, so the
// next entry carries on from this arrival.
void RecordBookGenerator::MakeSoukou(CLogData& r, const COleDateTime& dt) {
  r.m_wLogElementType = 0;
  r.m_wLogSyubetu = 204;
  const int roll = Uniform(0, 99);
  const int d = roll < 70   ? Kyori(5, 40)
                : roll < 90 ? Kyori(41, 150)
                : roll < 99 ? Kyori(151, 500)
                            : Kyori(501, 1200);
  r.m_nSyukkoOdmeter = m_nOdometer;
  m_nOdometer += d;
  r.m_nOdometer = m_nOdometer;
  r.m_nSoukouSpan = d;
  // Arrival at the entry's time (or some hour of its day); departure earlier by the time out.
  const bool bTimed = dt.GetHour() != 0 || dt.GetMinute() != 0;
  const COleDateTime arrival =
      bTimed ? dt : COleDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), Uniform(7, 21), Uniform(0, 59), 0);
  const double speed = Uniform(20, 70);
  // At least one minute, because the average speed below divides by it. Distance 25 at speed 40 is
  // 37.5 minutes, cut to 37, which gives an average of 40.5.
  const int drivingMinutes = std::max(1, static_cast<int>(d / speed * 60.0));
  const int outMinutes = drivingMinutes + Uniform(0, 180);
  // Date values count days, so minutes are divided by 1440; a drive ending soon after midnight can
  // depart the day before.
  const COleDateTime departure = COleDateTime(arrival.GetValue() - outMinutes / 1440.0);
  r.m_dtNyuukoNichiji = COleDateTime(arrival.GetYear(), arrival.GetMonth(), arrival.GetDay(),
                                     arrival.GetHour(), arrival.GetMinute(), 0);
  r.m_dtSyukkoNichiji = COleDateTime(departure.GetYear(), departure.GetMonth(), departure.GetDay(),
                                     departure.GetHour(), departure.GetMinute(), 0);
  r.m_dtSoukouYobi = CTavimorDoc::GetDateOnly(r.m_dtSyukkoNichiji);
  r.m_bJitsuSoukouJikan = Chance(0.75) ? 1 : 0;
  if (r.m_bJitsuSoukouJikan) {
    r.m_tsJitsuSoukouJikan = CTimeSpan(static_cast<std::int64_t>(drivingMinutes) * 60);
    r.m_dSoukouHeikinSokudo = d * 60.0 / drivingMinutes;
  }
  r.m_iTenkou = Uniform(0, 9) < 4 ? 1 : Uniform(0, 6);
  r.m_strMokutekichi = r.m_strEventTitle == "通勤" ? "会社" : Chance(0.5) ? "市内" : "郊外";
  r.m_strKeiro = Chance(0.3) ? "国道経由" : "";
  // The distance split over the three driving patterns.
  const int mix = Uniform(0, 99);
  // Below 60 the whole drive keeps to one pattern; otherwise 20 to 80 percent of it goes to
  // pattern 2 or 3, never both.
  const int other = mix < 60 ? 0 : d * Uniform(20, 80) / 100;
  r.m_bSoukouPattern1 = 1;
  r.m_bSoukouPattern2 = mix >= 60 && mix < 85 ? 1 : 0;
  r.m_bSoukouPattern3 = mix >= 85 ? 1 : 0;
  r.m_nSoukouKounenpiKyori = r.m_bSoukouPattern2 ? other : 0;
  r.m_nSoukouTeinenpiKyori = r.m_bSoukouPattern3 ? other : 0;
  // Taken as the remainder so the parts add up to d despite the integer division: 33 at 50 percent
  // splits into 16 and 17.
  r.m_nSoukouHeikinKyori = d - other;
  AddSoukouMoney(r, dt);
}

void RecordBookGenerator::MakeKyuuyu(CLogData& r, const COleDateTime& dt) {
  r.m_wLogElementType = 1;
  r.m_wLogSyubetu = 202;
  const bool bMantan = !Chance(kPartialFillRate);
  // Every refuelling lies further on than the one before, a realistic tank's distance for a full one.
  const int target = m_nLastKyuuyuOdometer + (bMantan ? Kyori(250, 550) : Kyori(80, 250));
  // Drives may already have passed the target, so the reading still moves on: from 10200 with
  // target 10400 it becomes 10400, from 10600 it goes a little further.
  m_nOdometer = std::max(m_nOdometer + Kyori(1, 30), target);
  const double economy = Uniform(900, 1500) / 100.0;
  // With no earlier refuelling there is no distance to divide, so the litres are drawn, 20 to 45.
  double litres = m_nLastKyuuyuOdometer == 0 ? Uniform(2000, 4500) / 100.0
                                             : (m_nOdometer - m_nLastKyuuyuOdometer) / economy;
  if (!bMantan) litres = std::min(litres, Uniform(1000, 2500) / 100.0);
  // A long gap can ask for more than the tank holds: 900 at 10 per litre would be 90 and becomes
  // 60.
  litres = std::clamp(std::round(litres * 100.0) / 100.0, 1.0, static_cast<double>(kTankLitres));
  // Only after the litres, which need the previous reading; partial fills count as well.
  m_nLastKyuuyuOdometer = m_nOdometer;
  r.m_nOdometer = m_nOdometer;

  r.m_nMantan = bMantan ? 1 : 0;
  r.m_nNenpiSansyutuJogai = bMantan && Chance(0.01) ? 1 : 0;
  r.m_nNenpiToukeiSansyutuJogai = Chance(0.02) ? 1 : 0;
  r.m_nMantanKyuuyuKukanSoukouPattern = Uniform(0, 5);
  r.m_nMantanKyuuyuKukanSoukouAcOffGentei = Chance(0.3) ? 1 : 0;
  r.m_strShopName = kFuelShops[Uniform(0, 5)];
  r.m_strShopBrand = g_strNenryouBrandName[static_cast<std::size_t>(Uniform(0, 5))];
  r.m_strNenryouBrand = r.m_strShopBrand;
  r.m_nSelfKyuuyu = Chance(0.6) ? 1 : 0;
  const bool bHaioku = Chance(0.1);
  r.m_strNenryouSyurui = g_strNenryouSyuruiName[bHaioku ? 1 : 0];
  r.m_dKyuuyuRyou = litres;
  r.m_nNenryouTankaKonkai = FuelPrice(dt) + (bHaioku ? 11 : 0);
  // Adding 0.5 rounds to the nearest yen: 131 at 32.05 litres is 4198.55 and gives 4199, where
  // AddLine's cast gives 4198.
  r.m_nNenryouGoukeiKingakuKonkai = static_cast<int>(r.m_nNenryouTankaKonkai * litres + 0.5);
  r.m_nNenryouSyoukei = r.m_nNenryouGoukeiKingakuKonkai;
  r.m_nNenryouGoukeiKingakuKeihiKomiKonkai = r.m_nNenryouGoukeiKingakuKonkai;
  r.m_dNenryouZeiritu = TaxRate(dt);
  r.m_dTenkazaiZeiritu = r.m_dNenryouZeiritu;
  r.m_nNenryouZeiMode = 2;
  r.m_nTenkazaiZeiMode = 2;
  if (Chance(0.04)) {
    r.m_nNenryouTenkazaiUmu = 1;
    r.m_strNenryouTenkazaiName = "燃料添加剤";
    r.m_dKyuuyuRyouKasan = 0.3;
    r.m_dTenkazaiHonsuu = 1.0;
    r.m_nTenkazaiTanka = Uniform(100, 250) * 10;
    r.m_nNenryouTenkazaiKingaku = r.m_nTenkazaiTanka;
    r.m_nTenkazaiSyoukei = r.m_nTenkazaiTanka;
    r.m_nTenkazaiGoukeiKingakuKeihiKomi = r.m_nTenkazaiTanka;
  }
  // Without an additive this relies on its amount being 0 in the entry.
  r.m_nNenryouAndTenkazaiKingaku = r.m_nNenryouGoukeiKingakuKonkai + r.m_nNenryouTenkazaiKingaku;
  r.m_strNenpikeiTanni = NenpikeiTanni();
  r.m_nNenpikeiYuukou = 1;
  if (bMantan && Chance(0.5)) {
    r.m_nNenpikeiNyuuryoku = 1;
    r.m_dNenpikeiNenpi = std::round((economy + Uniform(-5, 5) / 10.0) * 10.0) / 10.0;
    r.m_dNenpikeiNenpiKanzan =
        m_options.wKyoriTanni == 1 ? r.m_dNenpikeiNenpi * kKmPerMile : r.m_dNenpikeiNenpi;
  }

  // The money lines as the refuelling editor leaves them: the fuel, then the additive when there is one.
  AddLine(r, "燃料", r.m_strNenryouSyurui, r.m_nNenryouTankaKonkai, litres, dt);
  // AddLine cut the fraction and may have drawn expenses, so the line is set to match the rounded
  // amount.
  CMoneyLineData& fuel = r.m_aMoneyLineData[0];
  fuel.m_nKeihi = 0;
  fuel.m_nSyoukei = fuel.m_nGoukeiKingaku = fuel.m_nGoukeiKingakuKeihiKomi = r.m_nNenryouGoukeiKingakuKonkai;
  if (r.m_nNenryouTenkazaiUmu) {
    // The quantity is the 0.3 added to the fuel, not the one bottle, so AddLine works out 0.3 of
    // the price: 2000 becomes 600, and the next lines put 2000 back.
    AddLine(r, "燃料", r.m_strNenryouTenkazaiName, r.m_nTenkazaiTanka, r.m_dKyuuyuRyouKasan, dt);
    CMoneyLineData& additive = r.m_aMoneyLineData[1];
    additive.m_nKeihi = 0;
    additive.m_nSyoukei = additive.m_nGoukeiKingaku = additive.m_nGoukeiKingakuKeihiKomi =
        r.m_nNenryouTenkazaiKingaku;
    additive.m_strTenmei.clear();
  }
  // Replaces the sum AddLine built from its own uncorrected amounts.
  r.m_nGoukeiKingaku = r.m_nNenryouAndTenkazaiKingaku;
}

void RecordBookGenerator::MakeTeiki(CLogData& r, const COleDateTime& dt, const Spot& spot) {
  r.m_wLogElementType = static_cast<WORD>(spot.nElementType);
  const bool bSensya = spot.nElementType == 50;
  r.m_wLogSyubetu = bSensya ? 203 : 200;
  r.m_wTeikiSyubetu = static_cast<WORD>(spot.nCategory);
  r.m_iTeikiSyubetu = bSensya ? 20 : spot.nCategory;
  r.m_strAlarmItemName = spot.name;
  m_nOdometer += Kyori(0, 30);
  r.m_nOdometer = m_nOdometer;
  r.m_strShopName = kCarShops[Uniform(0, 4)];
  r.m_spanSyoyouJikan = COleDateTimeSpan(0, Uniform(0, 3), Uniform(0, 59), 0);

  // The next replacement: distance, date or both, with the caution ahead of the warning.
  r.m_iAlarmSyubetu = spot.nAlarmSyubetu;
  r.m_nAlarmKyori = spot.nAlarmKyori;
  // Whole years and the months left over: 30 months are 2 and 6.
  r.m_nAlarmNen = spot.nAlarmTsuki / 12;
  r.m_nAlarmTsuki = spot.nAlarmTsuki % 12;
  // Type 0 goes by distance, 1 by date, 2 by both. For 5000 from a reading of 20000 the warning is
  // at 25000 and the caution at 24500, a tenth ahead but at most 500.
  if (spot.nAlarmSyubetu == 0 || spot.nAlarmSyubetu == 2) {
    r.m_nAlarmChuuihouKyori = std::min(500, spot.nAlarmKyori / 10);
    r.m_nAlarmKeihouSetteiKyori = m_nOdometer + spot.nAlarmKyori;
    r.m_nAlarmChuuihouSetteiKyori = r.m_nAlarmKeihouSetteiKyori - r.m_nAlarmChuuihouKyori;
  }
  if (spot.nAlarmSyubetu == 1 || spot.nAlarmSyubetu == 2) {
    r.m_nAlarmChuuihouNissuu = spot.nAlarmTsuki == 1 ? 3 : 14;
    // 30.4375 is the average month, 365.25 / 12; the caution is counted back from the resulting
    // date.
    r.m_dtAlarmKeihouSetteiHiduke = AddDays(dt, spot.nAlarmTsuki * 30.4375);
    r.m_dtAlarmChuuihouSetteiHiduke = AddDays(r.m_dtAlarmKeihouSetteiHiduke, -r.m_nAlarmChuuihouNissuu);
  }
  r.m_nAlarmKeihouKakuninFlg = Chance(0.03) ? 1 : 0;
  r.m_nAlarmChuuihouKakuninFlg = Chance(0.03) ? 1 : 0;

  if (spot.nElementType == 2) {
    r.m_wOilSyurui = static_cast<WORD>(spot.nOilSyurui);
    r.m_strBrand = g_strOilBrandName[static_cast<std::size_t>(Uniform(0, 24))];
    // Grades and viscosity are filled for oil kind 0 alone; other kinds keep what the entry came
    // with.
    if (spot.nOilSyurui == 0) {
      r.m_strOilGradeAPI = g_strOilAPIGradeEngineOil[static_cast<std::size_t>(Uniform(0, 2))];
      r.m_strOilGradeGF = "ＧＦ－４";
      // As the favourite-oil dialog stores a grade: the number after the W first, then the winter one.
      r.m_strOilNendo2 = Chance(0.7) ? "５" : "１０";
      r.m_strOilNendo1 = Chance(0.7) ? "３０" : "４０";
      r.m_strHinmei = "スタンダード";
    }
    r.m_fOilShiyouryou = static_cast<float>(Uniform(30, 45) / 10.0);
    r.m_nOilTenkazaiUmu = Chance(0.05) ? 1 : 0;
    if (r.m_nOilTenkazaiUmu) {
      r.m_strOilTenkazaiName = "オイル添加剤";
      r.m_fOilTenkazaiRyou = 0.3f;
    }
  } else {
    r.m_strSolidBrand = bSensya ? "" : "純正";
    r.m_strSolidHinmei = bSensya ? "手洗い" : spot.name;
    r.m_fShiyouryou = static_cast<float>(Uniform(1, 4));
    r.m_strSuuryouTanni = g_strSuuryouTanni[static_cast<std::size_t>(Uniform(1, 5))];
    r.m_nSagyouSyubetu = Uniform(0, 2);
    r.m_strSagyouKiroku = Chance(0.2) ? "異常なし" : "";
  }
  // Comes last because the lines copy the shop name set above.
  AddTeikiMoney(r, dt, spot);
}

}  // namespace recordbook
