// A generated book of a km car and of a mile car, with user periods (one of every year over the year end
// among them), edited at random as a user would: new entries of every kind through their editors,
// changes of date (also across periods), reading, full tank, title and money, deletes, and the period
// settings. Every few edits the book is saved, and what the document holds and writes must be what a
// fresh open of the saved file recomputes: the totals rows and status texts value by value, the .car file,
// the totals files, "MyEvent.dat" and "MyEvent2.dat" byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "DocFixture.h"
#include "FreshOpenComparison.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/DocEditorValues.h"
#include "document/EditTeikiPages.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace {

struct BookCase {
  const char* name;
  WORD wKyoriTanni;
  unsigned int nSeed;
};

void PrintTo(const BookCase& c, std::ostream* os) { *os << c.name; }

constexpr int kEdits = 150;
constexpr int kEditsPerCheck = 5;
const char kDeleteQuestion[] = "選択されたデータを削除してよろしいですか？";

// What an editor changes in an existing entry; the rest stays as the editor was given it.
struct Change {
  bool bDate = false;
  COleDateTime date;
  int nOdometer = -1;   ///< -1: unchanged
  std::string title;    ///< empty: unchanged
  int nMoney = 0;       ///< added to the first money line (the fuel amount of a refuelling)
  std::string syumoku;  ///< the first money line's new category, when set
  bool bSyumoku = false;
  bool bToggleMantan = false;
};

COleDateTime At(const COleDateTime& day, int hour, int minute) {
  return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, 0);
}

template <class Lines>
void ChangeMoney(Lines& lines, int& nCount, int& nGoukei, const Change& c, const COleDateTime& date) {
  if (c.nMoney == 0 && !c.bSyumoku) return;
  if (nCount == 0) {
    nCount = 1;
    lines[0] = CMoneyLineData();
    lines[0].m_strHinmei = "追加";
    lines[0].m_dtShiharaibi = date;
  }
  CMoneyLineData& line = lines[0];
  line.m_nGoukeiKingaku += c.nMoney;
  line.m_nGoukeiKingakuKeihiKomi += c.nMoney;
  nGoukei += c.nMoney;
  if (c.bSyumoku) line.m_strSyumoku = c.syumoku;
}

class RandomEditSequenceTest : public DocTest, public ::testing::WithParamInterface<BookCase> {
 protected:
  void SetUp() override {
    clock.Set(COleDateTime(2012, 1, 15, 9, 0, 0));
    rng.seed(GetParam().nSeed);
    recordbook::GeneratorOptions options;
    options.nEntries = 300;
    options.nFirstYear = 2005;
    options.nYears = 5;
    options.wKyoriTanni = GetParam().wKyoriTanni;
    auto made = NewDoc();
    recordbook::RecordBookGenerator(options).Fill(*made);
    for (ShiteiKikanSlots* slots : Slots(*made)) {
      slots->m_strShiteiKikanName[3] = "冬";
      slots->m_timeShiteiKikanKaishi[3] = COleDateTime(400, 11, 1, 0, 0, 0);
      slots->m_timeShiteiKikanSyuuryou[3] = COleDateTime(400, 2, 28, 0, 0, 0);
      slots->m_bShiteiKikanYuukou[3] = 1;
    }
    made->RecalculateLogs();
    made->RecalculateSyuukei();
    ASSERT_TRUE(made->OnSaveDocument(Path("book.car")));
    made.reset();
    doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(Path("book.car")));
  }

  static std::array<ShiteiKikanSlots*, 3> Slots(CTavimorDoc& d) {
    return {d.m_pSyuukeiData1.get(), d.m_pSyuukeiData2Money.get(), d.m_pSyukeiData3Soukou.get()};
  }

  // Own draws on the engine's raw output: the standard distributions differ between libraries.
  std::size_t Draw(std::size_t n) { return static_cast<std::size_t>(rng() % n); }
  int Between(int lo, int hi) { return lo + static_cast<int>(Draw(static_cast<std::size_t>(hi - lo + 1))); }
  bool Chance(int percent) { return Between(0, 99) < percent; }

  // Mostly a title of the generated book, sometimes a new one (which a later change or delete may take
  // away again), now and then none.
  std::string Title() {
    if (Chance(15)) return "臨時" + std::to_string(++m_nNewTitles);
    if (Chance(3)) return "";
    return recordbook::EventTitles()[Draw(recordbook::kEventTitleCount)];
  }

  // A reading that fits where an entry of this date goes (after the others of its date), leaving out
  // the entry being changed: strictly between the readings of the entries before and after that place,
  // so that no refuelling follows another at the same or a lower reading. -1 when there is no room.
  int ReadingAt(const COleDateTime& date, const CLog* pSkip) {
    int before = 0;
    int after = -1;
    for (const auto& pLog : doc->m_LogList) {
      if (pLog.get() == pSkip) continue;
      if (pLog->m_dtEventDate > date) {
        after = pLog->GetOdometer();
        break;
      }
      before = pLog->GetOdometer();
    }
    if (after < 0) after = before + 200;
    return after > before + 1 ? Between(before + 1, after - 1) : -1;
  }

  // The date of a random entry, now and then a date after the newest entry (up to a year on, so a new
  // year's totals may appear).
  COleDateTime PlaceInBook() {
    const auto& logs = doc->m_LogList;
    if (Chance(90)) return logs[Draw(logs.size())]->m_dtEventDate;
    return CTavimorDoc::GetDateOnly(COleDateTime(logs.back()->m_dtEventDate.GetValue() + Between(1, 366)));
  }

  // A new entry of a random kind at a place in the book, with its editor's answer.
  void Insert() {
    static const int kTypes[] = {0, 0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 50};
    const int type = kTypes[Draw(std::size(kTypes))];
    COleDateTime date;
    int odo = -1;
    while (odo < 0) {
      date = PlaceInBook();
      odo = ReadingAt(date, nullptr);
    }
    const std::string title = Title();
    if (type == 0) {
      const int d = std::min(odo, Between(1, 120));
      const int high = Chance(30) ? d / 3 : 0;
      const int minutes = Between(10, 180);
      const int tenkou = Between(0, 6);
      const bool bJitsu = Chance(50);
      const int money = Chance(50) ? Between(1, 200) * 10 : 0;
      host.soukouEditor = [=](EditSoukouValues& v) {
        v.m_strEventTitle = title;
        v.m_timeNyuukoHiduke = date;
        v.m_timeSyukkoHiduke = CTavimorDoc::GetDateOnly(date);
        v.m_timeSyukkoJikan = At(date, 8, 0);
        v.m_timeNyuukoJikan = At(date, 9, 30);
        v.m_nOdometerNyuuko = odo;
        v.m_nOdometerSyukko = odo - d;
        v.m_nKukanSoukouKyori = d;
        v.m_bHeikinSoukou = 1;
        v.m_bKouNenpiSoukou = high > 0;
        v.m_nKouNenpiSoukouKyori = high;
        v.m_nHeikinSoukouKyori = d - high;
        v.m_iTenkou = tenkou;
        v.m_bJissoukouJikan = bJitsu;
        v.m_tsJissoukouJikan = CTimeSpan(static_cast<std::int64_t>(minutes) * 60);
        v.m_dHeikinSokudo = bJitsu ? d * 60.0 / minutes : 0.0;
        if (money > 0) {
          v.m_nMoneyLineCount = 1;
          v.m_aMoneyLineData[0].m_strSyumoku = "有料道路";
          v.m_aMoneyLineData[0].m_nGoukeiKingaku = v.m_aMoneyLineData[0].m_nGoukeiKingakuKeihiKomi = money;
          v.m_aMoneyLineData[0].m_dtShiharaibi = CTavimorDoc::GetDateOnly(date);
          v.m_nMoneyGoukei = money;
        }
        return true;
      };
      doc->OnLogNewSoukou();
    } else if (type == 1) {
      const bool bMantan = Chance(80);
      const double litres = Between(500, 5000) / 100.0;
      const int tanka = Between(120, 170);
      const int kingaku = static_cast<int>(litres * tanka);
      const bool bJogai = Chance(5);
      const bool bToukeiJogai = Chance(5);
      const int pattern = Between(0, 5);
      const bool bAcOff = Chance(30);
      const bool bMeter = Chance(30);
      const double meter = Between(80, 160) / 10.0;
      const int additive = Chance(10) ? Between(100, 250) * 10 : 0;
      host.kyuuyuEditor = [=](EditKyuuyuValues& v) {
        v.m_strEventTitle = title;
        v.m_timeHiduke = date;
        v.m_nOdometer = odo;
        v.m_bMantan = bMantan;
        v.m_bNenpiSansyutuJogai = bJogai;
        v.m_bNenpiToukeiSansyutuJogai = bToukeiJogai;
        v.m_nSoukouPattern = pattern;
        v.m_bAirconOff = bAcOff;
        v.m_strNenryouSyurui = "レギュラー";
        v.m_strShopName = "駅前SS";
        v.m_nNenryouTanka = tanka;
        v.m_dKyuuyuRyou = litres;
        v.m_nNenryouKingaku = v.m_nSyoukei = v.m_nNenryouKingakuKeihiKomi = kingaku;
        v.m_nZeiModeNenryou = 2;
        v.m_bTenkazaiUmu = additive > 0;
        v.m_strTenkazaiName = additive > 0 ? "燃料添加剤" : "";
        v.m_dTenkazaiRyou = additive > 0 ? 0.3 : 0.0;
        v.m_nTenkazaiTanka = v.m_nTenkazaiKingaku = v.m_nTenkazaiSyoukei = additive;
        v.m_nGoukeiKingaku = kingaku + additive;
        v.m_bNenpikeiNyuuryoku = bMeter;
        v.m_dNenpikei = bMeter ? meter : 0.0;
        return true;
      };
      doc->OnLogNewKyuuyu();
    } else {
      std::vector<const recordbook::Spot*> spots;
      for (const recordbook::Spot& s : recordbook::Spots())
        if (s.nElementType == type) spots.push_back(&s);
      const recordbook::Spot& spot = *spots[Draw(spots.size())];
      const int money = Between(100, 3000) * 10;
      host.teikiWizard = [=, &spot](EditTeikiPages& p) {
        const bool bSensya = type == 50;
        EditTeikiEventPage& ev = p.m_aEventPage;
        ev.m_wLogElementType = static_cast<WORD>(type);
        ev.m_wLogSyubetu = bSensya ? 203 : 200;
        ev.m_nTeikiSeibiFlg = bSensya ? 1 : 0;
        ev.m_nTeikiType = bSensya ? 1 : spot.nCategory;
        ev.m_timeHiduke = date;
        ev.m_nOdometer = odo;
        ev.m_strEventTitle = title;
        p.m_aOilPage.m_strOilType = spot.name;
        p.m_aOilPage.m_wOilType = static_cast<WORD>(spot.nOilSyurui);
        p.m_aOilPage.m_fOilRyou = 4.0f;
        p.m_aSeibiPage.m_strSeibiKasyo = spot.name;
        p.m_aSeibiPage.m_fSuuryou = 1.0f;
        p.m_aAlarmPage.m_iAlarmSyubetu = spot.nAlarmSyubetu;
        p.m_aAlarmPage.m_nAlarmKyori = spot.nAlarmKyori;
        p.m_aAlarmPage.m_nAlarmKeihouSetteiKyori = odo + spot.nAlarmKyori;
        p.m_aAlarmPage.m_nAlarmNen = spot.nAlarmTsuki / 12;
        p.m_aAlarmPage.m_nAlarmTuki = spot.nAlarmTsuki % 12;
        p.m_aMoneyPage.m_nMoneyLineCount = 1;
        CMoneyLineData& line = p.m_aMoneyPage.m_aMoneyLineData[0];
        line.m_strSyumoku = "部品";
        line.m_strHinmei = spot.name;
        line.m_nGoukeiKingaku = line.m_nGoukeiKingakuKeihiKomi = money;
        line.m_dtShiharaibi = CTavimorDoc::GetDateOnly(date);
        p.m_aMoneyPage.m_nMoneyGoukei = money;
        return true;
      };
      doc->OnLogNewTeiki();
    }
  }

  // One change to a random entry through the editor of its kind.
  void ChangeOne() {
    const auto& logs = doc->m_LogList;
    const std::size_t i = Draw(logs.size());
    const CLog* pLog = logs[i].get();
    Change c;
    switch (Draw(6)) {
      case 0:  // the date moves anywhere in the book, across periods, with a reading that fits there
      case 1:  // or next to a neighbour, across a month or year end where there is one
      {
        const std::size_t near = i == 0 ? Draw(2) : i - 1 + Draw(3);
        c.date = Draw(2) == 0 ? PlaceInBook() : logs[std::min(logs.size() - 1, near)]->m_dtEventDate;
        c.nOdometer = ReadingAt(c.date, pLog);
        c.bDate = c.nOdometer >= 0;
        break;
      }
      case 2:  // the reading moves within its neighbours: a refuelling's fuel sections change
        c.nOdometer = ReadingAt(pLog->m_dtEventDate, pLog);
        break;
      case 3:  // a title appears, or one may vanish
        c.title = Title();
        if (c.title.empty()) c.title = "臨時" + std::to_string(++m_nNewTitles);
        break;
      case 4:  // a full tank becomes a partial fill or back; anything else changes its money
        c.bToggleMantan = true;
        [[fallthrough]];
      default:
        c.nMoney = Between(-50, 200) * 10;
        if (Chance(30)) {
          static const char* const kSyumoku[] = {"", "洗車", "駐車場", "臨時費", "部品"};
          c.bSyumoku = true;
          c.syumoku = kSyumoku[Draw(std::size(kSyumoku))];
        }
        break;
    }
    const WORD type = pLog->GetLogElementType();
    if (type == 0) {
      host.soukouEditor = [c](EditSoukouValues& v) {
        if (!c.title.empty()) v.m_strEventTitle = c.title;
        if (c.bDate) {
          v.m_timeNyuukoHiduke = c.date;
          v.m_timeSyukkoHiduke = CTavimorDoc::GetDateOnly(c.date);
          v.m_timeSyukkoJikan = At(c.date, 8, 0);
          v.m_timeNyuukoJikan = At(c.date, 9, 30);
        }
        if (c.nOdometer >= 0) {
          v.m_nOdometerSyukko = std::max(0, c.nOdometer - v.m_nKukanSoukouKyori);
          v.m_nOdometerNyuuko = c.nOdometer;
        }
        ChangeMoney(v.m_aMoneyLineData, v.m_nMoneyLineCount, v.m_nMoneyGoukei, c, v.m_timeNyuukoHiduke);
        return true;
      };
    } else if (type == 1) {
      host.kyuuyuEditor = [c](EditKyuuyuValues& v) {
        if (!c.title.empty()) v.m_strEventTitle = c.title;
        if (c.bDate) v.m_timeHiduke = c.date;
        if (c.nOdometer >= 0) v.m_nOdometer = c.nOdometer;
        if (c.bToggleMantan) v.m_bMantan = !v.m_bMantan;
        v.m_nNenryouKingaku += c.nMoney;
        v.m_nNenryouKingakuKeihiKomi += c.nMoney;
        v.m_nSyoukei += c.nMoney;
        v.m_nGoukeiKingaku += c.nMoney;
        return true;
      };
    } else {
      host.teikiWizard = [c](EditTeikiPages& p) {
        if (!c.title.empty()) p.m_aEventPage.m_strEventTitle = c.title;
        if (c.bDate) p.m_aEventPage.m_timeHiduke = c.date;
        if (c.nOdometer >= 0) p.m_aEventPage.m_nOdometer = c.nOdometer;
        EditTeikiMoneyPage& m = p.m_aMoneyPage;
        ChangeMoney(m.m_aMoneyLineData, m.m_nMoneyLineCount, m.m_nMoneyGoukei, c,
                    p.m_aEventPage.m_timeHiduke);
        return true;
      };
    }
    doc->EditLog2(FALSE, i);
  }

  // One user period of one totals kind set anew: of every year over the year end or within a year, a
  // range of real dates, or off.
  void SetPeriods() {
    const std::size_t t = Draw(3);
    const std::size_t k = Draw(ShiteiKikanSlots::kEditableCount);
    const int roll = Between(0, 3);
    const int year = Between(2005, 2009);
    const int month = Between(1, 12);
    host.optionSyuukeiDialog = [=](ToolOptionSyuukeiValues& values) {
      ToolOptionSyuukeiValues::Kikan& kikan = values.m_aTab[t][k];
      kikan.m_strName = "期間" + std::to_string(k);
      kikan.m_bYuukou = roll < 3;
      if (roll == 0) {
        kikan.m_timeKaishi = COleDateTime(400, 12, 1, 0, 0, 0);
        kikan.m_timeSyuuryou = COleDateTime(400, 1, 31, 0, 0, 0);
      } else if (roll == 1) {
        kikan.m_timeKaishi = COleDateTime(400, month, 1, 0, 0, 0);
        kikan.m_timeSyuuryou = COleDateTime(400, std::min(12, month + 2), 28, 0, 0, 0);
      } else {
        kikan.m_timeKaishi = COleDateTime(year, month, 1, 0, 0, 0);
        kikan.m_timeSyuuryou = COleDateTime(year + 1, month, 28, 0, 0, 0);
      }
      return true;
    };
    doc->OnToolOptionSyuukei();
  }

  void OneEdit() {
    const int roll = Between(0, 99);
    if (roll < 35)
      Insert();
    else if (roll < 80)
      ChangeOne();
    else if (roll < 94 && doc->m_LogList.size() > 50)
      doc->DeleteLog(Draw(doc->m_LogList.size()));
    else
      SetPeriods();
  }

  std::string Files() {
    return freshopen::RebuiltFiles(home.DataFolder(), "book") + "|" +
           testenv::ReadFile(DataFile("MyEvent.dat"));
  }

  // Saves the book and opens it again into a second document: the two must agree in everything.
  void ExpectSameAsFreshOpen() {
    // "MyEvent.dat" is written as an editor opens: a cancelled one writes it from the entries as they are.
    host.kyuuyuEditor = nullptr;
    doc->OnLogNewKyuuyu();
    const std::string car = SaveBytes(*doc, "book.car");
    const std::string files = Files();
    const std::vector<freshopen::Item> edited = freshopen::Snapshot(*doc);

    auto fresh = NewDoc();
    ASSERT_TRUE(fresh->OnOpenDocument(Path("book.car")));
    fresh->OnLogNewKyuuyu();
    EXPECT_TRUE(freshopen::SameSnapshot(edited, freshopen::Snapshot(*fresh)));
    // Saved beside the book: over it, it would be another program's save to the book still being edited,
    // whose next save would then ask before writing over it.
    EXPECT_TRUE(SameBytes(SaveBytes(*fresh, "fresh.car"), car)) << "the .car files";
    EXPECT_TRUE(SameBytes(Files(), files)) << "the totals and title files";
  }

  std::mt19937 rng;
  std::unique_ptr<CTavimorDoc> doc;
  int m_nNewTitles = 0;
};

TEST_P(RandomEditSequenceTest, EditedBookIsWhatAFreshOpenOfItRecomputes) {
  for (int step = 1; step <= kEdits; ++step) {
    OneEdit();
    if (step % kEditsPerCheck != 0) continue;
    SCOPED_TRACE("after edit " + std::to_string(step));
    ExpectSameAsFreshOpen();
    if (HasFailure()) break;
  }
  for (const std::string& text : messages.texts) EXPECT_EQ(text, kDeleteQuestion);
}

INSTANTIATE_TEST_SUITE_P(Cars, RandomEditSequenceTest,
                         ::testing::Values(BookCase{"Km", 0, 1501}, BookCase{"Mile", 1, 1502}),
                         [](const ::testing::TestParamInfo<BookCase>& info) { return info.param.name; });

}  // namespace
