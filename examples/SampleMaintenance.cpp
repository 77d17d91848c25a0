// The workshop visits of the sample car: oil changes, other maintenance and car washes, each through
// the four pages of the maintenance wizard.
#include <array>

#include "SampleHost.h"
#include "SampleScript.h"
#include "dialogs/CEditTeikiOilPPageModel.h"
#include "document/CTavimorDoc.h"

namespace sample {

namespace {

const char kKawabata[] = "川端モータース";
const char kAobadai[] = "カーショップ青葉台";
const char kDealer[] = "ハルカゼ自動車 みどり坂店";
const char kTyres[] = "みなみタイヤ商会";

struct Price {
  const char* syumoku;
  const char* hinmei;
  int tanka;
  double suuryou;
};

// One visit. SeibiDays gives the days in row order and EnterSeibi takes a row by its index, so a
// visit's place in the table ties its day to its details.
struct Seibi {
  int year, month, day;
  const char* title;
  const char* spot;
  int teikiType;  // 1 water to 6 other; the element type is two more
  const char* brand;
  const char* hinmei;
  float suuryou;
  const char* tanni;
  int sagyou;  // 0 replaced, 1 topped up, 7 inspected
  const char* memo;
  const char* shop;
  // AlarmPage's arguments: alarm 0 warns by distance, 1 by date, 2 by both, and 3 sets neither. So
  // 0, 0, 0, 10000 is due 10000 km on, and 1, 1, 0, 0 a year on.
  int alarm, nen, tuki, kyori;
  std::array<Price, 2> price;  // a line without a category is not entered
};

// clang-format off
const Seibi kSeibi[] = {
    {2024, 3, 16, "定期交換作業", "エンジンオイルフィルター", 5, "ハルカゼ純正", "オイルフィルター", 1, "個", 0, "",
     kKawabata, 0, 0, 0, 10000, {{{"部品", "オイルフィルター", 1200, 1}, {"工賃", "フィルター交換工賃", 550, 1}}}},
    {2024, 5, 25, "マイメンテナンス", "フロントワイパーブレード", 3, "キラリ工業", "撥水ワイパー", 2, "本", 0,
     "自分で交換", kAobadai, 1, 1, 0, 0, {{{"部品", "撥水ワイパー", 1580, 2}, {}}}},
    {2024, 10, 19, "12ヶ月点検", "12ヶ月点検", 6, "", "法定12ヶ月点検", 1, "個", 7,
     "ブレーキパッド残量 前7mm 後6mm", kDealer, 1, 1, 0, 0,
     {{{"工賃", "12ヶ月点検基本料", 14800, 1}, {"ケミカル", "ブレーキクリーナー", 600, 1}}}},
    {2024, 11, 30, "タイヤ履き替え", "タイヤ履き替え", 3, "", "スタッドレスタイヤへ", 4, "本", 0, "",
     kTyres, 3, 0, 0, 0, {{{"工賃", "タイヤ履き替え工賃", 3300, 1}, {}}}},
    {2025, 2, 22, "定期交換作業", "バッテリー", 6, "アカツキ電池", "ロングライフ", 1, "個", 0,
     "始動が弱くなったため", kAobadai, 1, 3, 0, 0,
     {{{"部品", "バッテリー", 12800, 1}, {"工賃", "バッテリー交換工賃", 1100, 1}}}},
    {2025, 3, 16, "定期交換作業", "エンジンオイルフィルター", 5, "ハルカゼ純正", "オイルフィルター", 1, "個", 0, "",
     kKawabata, 0, 0, 0, 10000, {{{"部品", "オイルフィルター", 1200, 1}, {"工賃", "フィルター交換工賃", 550, 1}}}},
    {2025, 4, 5, "タイヤ履き替え", "タイヤ履き替え", 3, "", "夏タイヤへ", 4, "本", 0, "",
     kTyres, 3, 0, 0, 0, {{{"工賃", "タイヤ履き替え工賃", 3300, 1}, {}}}},
    {2025, 5, 17, "マイメンテナンス", "エアーフィルター", 5, "キラリ工業", "エアクリーナー", 1, "個", 0,
     "自分で交換", kAobadai, 0, 0, 0, 20000, {{{"部品", "エアクリーナー", 2680, 1}, {}}}},
    {2025, 7, 12, "日常点検", "ラジエタークーラント", 1, "ハヤテケミカル", "クーラント補充液", 0.3f, "Ｌ", 1,
     "リザーバーが下限近くだった", kAobadai, 3, 0, 0, 0, {{{"ケミカル", "クーラント補充液", 880, 1}, {}}}},
    {2025, 10, 18, "12ヶ月点検", "12ヶ月点検", 6, "", "法定12ヶ月点検", 1, "個", 7,
     "ブレーキパッド残量 前6mm 後5mm", kDealer, 1, 1, 0, 0,
     {{{"工賃", "12ヶ月点検基本料", 14800, 1}, {"ケミカル", "ブレーキクリーナー", 600, 1}}}},
    {2025, 11, 29, "タイヤ履き替え", "タイヤ履き替え", 3, "", "スタッドレスタイヤへ", 4, "本", 0, "",
     kTyres, 3, 0, 0, 0, {{{"工賃", "タイヤ履き替え工賃", 3300, 1}, {}}}},
};
// clang-format on

// The wizard's first page for a new entry of one kind.
void EventPage(EditTeikiEventPage& ev, WORD type, int seibiFlg, int teikiType, const char* title,
               int odometer, int minutes) {
  ev.m_wLogElementType = type;
  // Only the wash passes flag 1 and gets 203; oil changes and other maintenance pass 0 and get
  // 200.
  ev.m_wLogSyubetu = seibiFlg == 1 ? 203 : 200;
  ev.m_nTeikiSeibiFlg = seibiFlg;
  ev.m_nTeikiType = teikiType;
  ev.m_strEventTitle = title;
  ev.m_nOdometer = odometer;
  ev.m_spanSyoyouJikan = COleDateTimeSpan(0, minutes / 60, minutes % 60, 0);
}

// The alarm page as it computes its dates and readings from the kind, the years, months and distance.
void AlarmPage(EditTeikiAlarmPage& a, const COleDateTime& day, int odometer, int alarm, int nen, int tuki,
               int kyori) {
  a.m_iAlarmSyubetu = alarm;
  a.m_nAlarmNen = nen;
  a.m_nAlarmTuki = tuki;
  a.m_nAlarmKyori = kyori;
  a.m_nChuuihouKyori = 500;
  a.m_nChuuihouNissuu = 30;
  // Distance alarm: a change at 20000 km with kyori 5000 is due at 25000 and gives its early
  // notice at 24500. With kinds 1 and 3 both readings keep what the page held.
  if (alarm == 0 || alarm == 2) {
    a.m_nAlarmKeihouSetteiKyori = odometer + kyori;
    a.m_nAlarmChuuihouSetteiKyori = a.m_nAlarmKeihouSetteiKyori - a.m_nChuuihouKyori;
  }
  if (alarm == 1 || alarm == 2) {
    int year = day.GetYear() + nen;
    int month = day.GetMonth() + tuki;
    // A single wrap is enough while tuki is at most 12: August plus 6 is 14, so February of the
    // next year.
    if (month > 12) {
      month -= 12;
      ++year;
    }
    // The target month may be shorter, and SetDate refuses a day it lacks, so the day steps back
    // until one is accepted: 31 August plus six months tries 31, 30 and 29 February before 28 in a
    // common year.
    int d = day.GetDay();
    while (a.m_timeAlarmKeihouSetteiHiduke.SetDate(year, month, d) != COleDateTime::valid) --d;
    a.m_timeAlarmChuuihouSetteiHiduke =
        a.m_timeAlarmKeihouSetteiHiduke - COleDateTimeSpan(a.m_nChuuihouNissuu, 0, 0, 0);
  }
}

void MoneyPage(EditTeikiMoneyPage& m, const std::array<Price, 2>& prices, const char* shop,
               const COleDateTime& day) {
  m.m_nMoneyLineCount = 0;
  m.m_nMoneyGoukei = 0;
  for (const Price& p : prices) {
    // An empty {} row leaves syumoku null. Skipping it before the count moves keeps the entered
    // lines contiguous from index 0.
    if (!p.syumoku) continue;
    CMoneyLineData& line = m.m_aMoneyLineData[static_cast<std::size_t>(m.m_nMoneyLineCount++)];
    line = TaxAddedLine(p.syumoku, p.hinmei, p.tanka, p.suuryou, shop, day);
    m.m_nMoneyGoukei += line.m_nGoukeiKingaku;
  }
}

}  // namespace

std::vector<int> SampleScript::SeibiDays() {
  std::vector<int> days;
  for (const Seibi& s : kSeibi) days.push_back(DayIndex(s.year, s.month, s.day));
  return days;
}

// Leaves a one-shot answer in m_host.teiki, then has the document start a new entry, whose wizard
// call takes it. The answer has to be set first, because SampleHost cancels a wizard call without
// one and counts it as unexpected. EnterSeibi and EnterSensya work the same way.
void SampleScript::EnterOil(const COleDateTime& day, int nIndex) {
  // The filter goes with every other change, and the oil then takes a little more.
  const float litres = nIndex % 2 == 0 ? 3.4f : 3.2f;
  // A local copy, so the lambda holds the reading itself; naming the member inside would capture
  // this and read it when the wizard runs.
  const int odometer = m_nOdometer;
  m_host.teiki = [=](EditTeikiPages& p) {
    EventPage(p.m_aEventPage, 2, 0, 0, "オイル交換", odometer, 40);
    EditTeikiOilPage& oil = p.m_aOilPage;
    oil.m_wOilType = 0;
    oil.m_strOilType = "エンジンオイル";
    oil.m_strOilBrand = "ナギサ潤滑";
    oil.m_strOilGrade1 = "ＳＭ";
    oil.m_strOilHinmei = "エコプラス";
    oil.m_strOilNendo1 = "２０";  // after the W, as the favourite-oil dialog stores it
    // The number before the W: this and the field above give 0W-20, and ShiyouOilText takes this
    // one first.
    oil.m_strOilNendo2 = "０";
    // The oil's text as the page writes it when the oil is picked from the favourites.
    oil.m_strShiyouOil = ShiyouOilText(oil.m_strOilBrand, oil.m_strOilHinmei, oil.m_strOilGrade1,
                                       oil.m_strOilNendo2, oil.m_strOilNendo1);
    oil.m_fOilRyou = litres;
    oil.m_nKoukanHojuu = 0;
    oil.m_strShopName = kKawabata;
    // Due by date and by distance: a change on 5 October 2024 at 12000 km gives 5 April 2025 and
    // 17000 km, with early notice on 6 March and at 16500 km.
    AlarmPage(p.m_aAlarmPage, day, odometer, 2, 0, 6, 5000);
    MoneyPage(p.m_aMoneyPage,
              {{{"油脂", "エンジンオイル 0W-20", 1650, litres}, {"工賃", "オイル交換工賃", 550, 1}}},
              kKawabata, day);
    return true;
  };
  m_doc.OnLogNewTeiki();
}

void SampleScript::EnterSeibi(const COleDateTime& day, int nIndex) {
  const Seibi& s = kSeibi[nIndex];
  const int odometer = m_nOdometer;
  // s can be held by reference because kSeibi lives as long as the program; nIndex has to be a row
  // of that table.
  m_host.teiki = [=, &s](EditTeikiPages& p) {
    // Kinds 1 to 6 become element types 3 to 8, apart from the 2 of oil changes and the 50 of
    // washes.
    EventPage(p.m_aEventPage, static_cast<WORD>(s.teikiType + 2), 0, s.teikiType, s.title, odometer, 60);
    EditSeibiPage& seibi = p.m_aSeibiPage;
    seibi.m_strSeibiKasyo = s.spot;
    seibi.m_strBrand = s.brand;
    seibi.m_strHinmei = s.hinmei;
    seibi.m_fSuuryou = s.suuryou;
    seibi.m_strSuuryouTanni = s.tanni;
    seibi.m_nSagyouSyubetu = s.sagyou;
    seibi.m_strBikou = s.memo;
    seibi.m_strShopName = s.shop;
    AlarmPage(p.m_aAlarmPage, day, odometer, s.alarm, s.nen, s.tuki, s.kyori);
    MoneyPage(p.m_aMoneyPage, s.price, s.shop, day);
    return true;
  };
  m_doc.OnLogNewTeiki();
}

void SampleScript::EnterSensya(const COleDateTime& day, int nIndex) {
  // At home by hand, or through the machine of the wash centre every other time.
  const bool bKikai = nIndex % 2 == 1;
  const char* shop = bKikai ? "ひばり洗車センター" : "自宅";
  const int odometer = m_nOdometer;
  m_host.teiki = [=](EditTeikiPages& p) {
    EventPage(p.m_aEventPage, 50, 1, 1, "洗車", odometer, bKikai ? 20 : 60);
    EditSeibiPage& seibi = p.m_aSeibiPage;
    seibi.m_strSeibiKasyo = "洗車";
    seibi.m_strHinmei = bKikai ? "撥水コース" : "手洗い";
    seibi.m_nSagyouSyubetu = 6;
    seibi.m_strShopName = shop;
    AlarmPage(p.m_aAlarmPage, day, odometer, 3, 0, 0, 0);
    // Index 0 buys shampoo, 1 pays for the machine, 2 costs nothing, 3 is the machine again and 4
    // shampoo. For the free wash the money page stays as the wizard handed it over.
    if (bKikai)
      MoneyPage(p.m_aMoneyPage, {{{"洗車", "撥水コース", 900, 1}, {}}}, shop, day);
    else if (nIndex % 4 == 0)
      MoneyPage(p.m_aMoneyPage, {{{"ケミカル", "カーシャンプー", 980, 1}, {}}}, shop, day);
    return true;
  };
  m_doc.OnLogNewTeiki();
}

}  // namespace sample
