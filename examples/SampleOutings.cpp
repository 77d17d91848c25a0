// The refuellings and the monthly outings of the sample car.
#include <cmath>

#include "SampleHost.h"
#include "SampleScript.h"
#include "document/CTavimorDoc.h"

namespace sample {

namespace {

struct Station {
  const char* name;
  const char* keiretu;
  int self;
};
const Station kStations[] = {{"みどり坂SS", "ミナモ石油", 0}, {"川端セルフSS", "コハク石油", 1}};

// Yen a litre of regular, drifting from month to month.
int FuelPrice(int nDay) { return 168 + ((nDay / 30) * 7) % 9; }

struct Outing {
  const char* title;
  const char* dest[2];  // first and second year
  const char* route;
  int km[2];
  // Part of km, so not to exceed it: EnterSoukou enters km minus highway as the ordinary distance.
  int highway[2];
  int tenkou[2];
  int parking;
  const char* fee;  // an admission paid for each of `people`, or null
  int feeYen;
  int people;
};

// One outing for every month of the year, January first.
// clang-format off
const Outing kOutings[12] = {
    {"初詣", {"ひかり山神社", "みなと八幡宮"}, "県道12号", {64, 48}, {0, 0}, {1, 2}, 500, nullptr, 0, 0},
    {"雪見ドライブ", {"しらかば高原", "ゆきの湖"}, "かぜまち峠経由", {186, 142}, {90, 60}, {3, 6}, 0, nullptr, 0, 0},
    {"梅まつり", {"うぐいす梅林", "こもれび公園"}, "川沿いの旧道", {72, 58}, {0, 0}, {1, 1}, 600, "入園料", 300, 2},
    {"花見ドライブ", {"さくら川堤", "はるかぜ城址公園"}, "県道12号", {54, 88}, {0, 30}, {2, 1}, 800, nullptr, 0, 0},
    {"連休の帰省", {"実家（あおば町）", "実家（あおば町）"}, "北部自動車道", {312, 318}, {260, 262}, {1, 4}, 0,
     nullptr, 0, 0},
    {"ホタル観賞", {"せせらぎの里", "せせらぎの里"}, "山あいの県道", {96, 94}, {0, 0}, {3, 3}, 0, nullptr, 0, 0},
    {"海水浴", {"しおさい海岸", "なぎさ浜"}, "海岸道路", {124, 146}, {40, 70}, {1, 1}, 1000, nullptr, 0, 0},
    {"夏休みキャンプ", {"みずならの森キャンプ場", "みずならの森キャンプ場"}, "北部自動車道", {228, 232},
     {150, 150}, {1, 2}, 0, "キャンプ場利用料", 3500, 1},
    {"果物狩り", {"ぶどうの丘農園", "なしの木果樹園"}, "農道経由", {110, 84}, {0, 0}, {2, 1}, 0, "入園料", 1200, 2},
    {"紅葉ドライブ", {"もみじ渓谷", "もみじ渓谷"}, "かぜまち峠経由", {168, 172}, {80, 80}, {1, 2}, 500, nullptr, 0, 0},
    {"温泉旅行", {"ゆけむり温泉郷", "ほたる温泉"}, "南部自動車道", {204, 236}, {150, 180}, {2, 4}, 0, "日帰り入浴",
     800, 2},
    {"年末の買い出し", {"みなと市場", "みなと市場"}, "湾岸道路", {46, 46}, {0, 0}, {1, 3}, 400, nullptr, 0, 0},
};
// clang-format on

COleDateTime At(const COleDateTime& day, int minutes) {
  // minutes counts from midnight and must stay below 1440; the latest return in the table, 318 km
  // in May, gives 1204, or 20:04.
  return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), minutes / 60, minutes % 60, 0);
}

}  // namespace

void SampleScript::EnterKyuuyu(const COleDateTime& day, int nIndex, bool bMantan) {
  // A full tank takes what was burnt; a partial fill about two thirds of it, in whole litres.
  const double litres =
      bMantan ? std::round(m_dTankShortfall * 100.0) / 100.0 : std::floor(m_dTankShortfall * 0.7);
  // Needs the old shortfall, so it follows litres. Short by 32 litres, a partial fill takes 22
  // (22.4 rounded down) and leaves 10 for the next one; a full tank resets to zero, dropping the
  // rounding remainder.
  m_dTankShortfall = bMantan ? 0.0 : m_dTankShortfall - litres;
  // A partial fill goes to the self-service station, as does a full tank with index 2, 5, 8 and so
  // on; the others go to the first station.
  const Station& st = kStations[!bMantan || nIndex % 3 == 2 ? 1 : 0];
  // Prices run from 168 to 176 and hold for 30 days at a time: day 60 gives 168 + 14 % 9 = 173.
  const int tanka = FuelPrice(m_nLastDay);
  const bool bTenkazai = bMantan && nIndex == 20;
  const int odometer = m_nOdometer;
  // The meter is entered 0.6 above Economy's figure, to one decimal: 15.23 becomes 15.8. Only full
  // tanks use it.
  const double meter = std::round((Economy(m_nLastDay) + 0.6) * 10.0) / 10.0;
  m_host.kyuuyu = [=](EditKyuuyuValues& v) {
    v.m_strEventTitle = "給油";
    v.m_nOdometer = odometer;
    v.m_strNenryouSyurui = "レギュラー";
    v.m_bMantan = bMantan ? 1 : 0;
    v.m_bSelf = st.self;
    v.m_strShopName = st.name;
    v.m_strShopKeiretu = st.keiretu;
    v.m_aShop.m_bShopSelf = st.self;
    v.m_dSyouhizeiritu = kTaxRate;
    v.m_nZeiModeNenryou = 2;
    v.m_nNenryouTanka = tanka;
    v.m_dKyuuyuRyou = litres;
    // Half a yen rounds up: 173 yen times 30.5 litres is 5276.5, entered as 5277. With the tax
    // left at 0, the same sum serves for the fuel amounts below.
    v.m_nSyoukei = static_cast<int>(std::floor(tanka * litres + 0.5));
    v.m_nSyouhizei = 0;
    v.m_nNenryouKingaku = v.m_nSyoukei;
    v.m_nNenryouKingakuKeihiKomi = v.m_nSyoukei;
    v.m_nGoukeiKingaku = v.m_nNenryouKingaku;
    if (bTenkazai) {
      v.m_bTenkazaiUmu = 1;
      v.m_strTenkazaiName = "燃料系クリーナー";
      v.m_strTenkazaiHinmei = "燃料系クリーナー";
      v.m_strTenkazaiBrand = "ハヤテケミカル";
      v.m_dTenkazaiSyouhizeiritu = kTaxRate;
      v.m_nZeiModeTenkazai = 2;
      v.m_nTenkazaiTanka = 1480;
      v.m_dTenkazaiHonsuu = 1.0;
      v.m_dTenkazaiRyou = 0.3;
      v.m_nTenkazaiSyoukei = 1480;
      v.m_nTenkazaiKingaku = 1480;
      // The additive raises the grand total alone, 5277 becoming 6757; the fuel amounts above stay
      // without it.
      v.m_nGoukeiKingaku += 1480;
    }
    if (bMantan) {
      v.m_bNenpikeiNyuuryoku = 1;
      v.m_dNenpikei = meter;
      v.m_strMantanKukanSoukouJoukyou = "通勤中心";
    } else {
      v.m_strBikou = "急いでいたので途中まで";
    }
    return true;
  };
  m_doc.OnLogNewKyuuyu();
}

void SampleScript::EnterSoukou(const COleDateTime& day, int nIndex) {
  const Outing& o = kOutings[nIndex % 12];
  // 0 or 1, the index into each pair, so nIndex runs from 0 to 23: 13 is February of the second
  // year, 142 km.
  const int y = nIndex / 12;
  const int departure = m_nOdometer;
  Trip(m_nLastDay, o.km[y]);
  const int arrival = m_nOdometer;
  // Integer division drops the fraction: 64 km gives 91 minutes.
  const int minutes = o.km[y] * 60 / 42;  // about 42 km/h door to door
  m_host.soukou = [=, &o](EditSoukouValues& v) {
    v.m_strEventTitle = o.title;
    v.m_nOdometerSyukko = departure;
    v.m_nOdometerNyuuko = arrival;
    v.m_timeSyukkoHiduke = day;
    v.m_timeSyukkoJikan = At(day, 8 * 60 + 30);
    // The return adds four hours at the destination, which the driving time below leaves out: 64
    // km means 8:30 plus 91 and 240 minutes, or 14:01.
    v.m_timeNyuukoJikan = At(day, 8 * 60 + 30 + minutes + 240);
    v.m_iTenkou = o.tenkou[y];
    v.m_strMokutekiti = o.dest[y];
    v.m_strKeiro = o.route;
    v.m_nKukanSoukouKyori = o.km[y];
    v.m_bJissoukouJikan = 1;
    v.m_tsJissoukouJikan = CTimeSpan(0, minutes / 60, minutes % 60, 0);
    v.m_dHeikinSokudo = o.km[y] * 60.0 / minutes;
    v.m_bHeikinSoukou = 1;
    v.m_nHeikinSoukouKyori = o.km[y] - o.highway[y];
    v.m_bKouNenpiSoukou = o.highway[y] > 0 ? 1 : 0;
    v.m_nKouNenpiSoukouKyori = o.highway[y];
    int n = 0;
    // The toll is 24 yen a highway km, cut to tens by the integer division: 262 km is 6288,
    // entered as 6280. n serves as index and count, so a trip without a toll starts its lines with
    // the parking or the fee.
    if (o.highway[y] > 0)
      v.m_aMoneyLineData[n++] =
          TaxIncludedLine("有料道路", "高速料金", o.highway[y] * 24 / 10 * 10, o.route, day);
    if (o.parking > 0)
      v.m_aMoneyLineData[n++] = TaxIncludedLine("駐車場", "駐車料金", o.parking, o.dest[y], day);
    if (o.fee) v.m_aMoneyLineData[n++] = TaxAddedLine("入場料", o.fee, o.feeYen, o.people, o.dest[y], day);
    v.m_nMoneyLineCount = n;
    v.m_nMoneyGoukei = 0;
    for (int i = 0; i < n; ++i)
      v.m_nMoneyGoukei += v.m_aMoneyLineData[static_cast<std::size_t>(i)].m_nGoukeiKingaku;
    return true;
  };
  m_doc.OnLogNewSoukou();
}

}  // namespace sample
