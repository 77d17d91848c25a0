#pragma once
// The periods that all three totals (fuel economy, money, driving) are computed for, in this order:
// the whole period, every calendar year from the oldest to the newest entry, the four quarters and the
// twelve months of every year (dates in the year 400, which stands for "any year"), then the used user
// slots 0 to 4. Each totals kind has its own period texts and kind numbers; MakeSyuukeiKikanList gives
// them exactly. The money and driving totals run the series once for "全イベント対象" and then once per
// title of the event-title history (LoadSyuukeiEventTitles); the fuel totals pair it with conditions.
//
// How a totals pass uses it, in one walk over the entries instead of one walk per period:
//   auto kikan = syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::money, oldest, newest, end, slots);
//   syuukei::SyuukeiKikanFinder finder(syuukei::SyuukeiSyurui::money, kikan);
//   syuukei::SyuukeiTitleFinder titles(syuukei::LoadSyuukeiEventTitles());
//   std::vector<int> p, t;                       // reused: no allocation per entry
//   for each entry: finder.Find(date, p); titles.Find(title, t);
//                   add it to the bucket of every (t[i], p[j]);
//   rows: for each title, for each period, in list order, the buckets that something entered.
// Every period includes its whole last day (an entry at 18:00 on the last day of a year counts).
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/SyuukeiBuckets.h"
#include "platform/DateTime.h"

class ShiteiKikanSlots;

namespace syuukei {

/// Which totals a period list is for: their texts, kind numbers and period test differ.
enum class SyuukeiSyurui { nenpi, money, soukou };

/// The five groups of the series, in series order.
enum class KikanGroup { zenkikan, nen, ki, tsuki, shitei };

struct SyuukeiKikan {
  KikanGroup group = KikanGroup::zenkikan;
  int nSyuukeiKind = 0;            ///< the kind number the row of this totals kind carries
  std::string strKikanName;        ///< the period text of the row
  COleDateTime timeKaishi;         ///< start, as the row records it
  COleDateTime timeSyuuryou;       ///< end, as the row records it (a last day at 00:00:00)
  COleDateTime timeSyuuryouMatch;  ///< the last instant that belongs to the period
  int nSlot = -1;                  ///< user slot 0 to 4, else -1
};

/// The series of one totals kind. wholeEnd is the whole period's end (the newest entry for money, the
/// current time for fuel and driving). No yearly periods when oldest or newest is not a valid date.
std::vector<SyuukeiKikan> MakeSyuukeiKikanList(SyuukeiSyurui syurui, const COleDateTime& oldest,
                                               const COleDateTime& newest, const COleDateTime& wholeEnd,
                                               const ShiteiKikanSlots& slots);

/// The same stored date (value and status): a walk looks the periods up again only when it changes.
inline bool SameDate(const COleDateTime& a, const COleDateTime& b) {
  return a.m_dt == b.m_dt && a.m_status == b.m_status;
}

/// The last millisecond of dt's calendar day; a date that is not valid is returned as it is.
COleDateTime EndOfDay(const COleDateTime& dt);

/// The period test of the money and driving totals: a start in the year 400 compares month and day only
/// (a range over the year end, both ends in the year 400, takes the days on either side of it, as the
/// fuel-economy totals do); otherwise start <= date <= the end of end's day. Dates that are not valid fail,
/// two null dates are equal.
bool IsInSyuukeiKikan(const COleDateTime& date, const COleDateTime& start, const COleDateTime& end);

/// The period step of a fuel-economy condition (the refuelling's condition match) with an inclusive
/// end: a start in the year 400 compares months only (a range may run over the year end); otherwise a
/// comparison with a date that is not valid is false, so such a date is not excluded.
bool IsInNenpiKikan(const COleDateTime& date, const COleDateTime& start, const COleDateTime& endMatch);

/// Finds the periods of a list that hold a date by its year and month, then confirms each with the
/// totals kind's own test, so the answers are those of testing every period.
class SyuukeiKikanFinder {
 public:
  SyuukeiKikanFinder(SyuukeiSyurui syurui, const std::vector<SyuukeiKikan>& kikan);
  /// The indices (ascending) of the periods holding date; out is cleared first. For money and driving
  /// the whole period holds every date.
  void Find(const COleDateTime& date, std::vector<int>& out) const;
  /// Whether period k holds date (the test Find confirms with).
  bool Contains(std::size_t k, const COleDateTime& date) const;

 private:
  // What the period tests need of each period, worked out once: a pass asks millions of times.
  struct Bounds {
    bool bYearAny = false;      ///< the start lies in the year 400
    bool bMonthDay = false;     ///< a quarter or month: compare month and day only
    bool bOverYearEnd = false;  ///< every year, running over the year end (November to February)
    int nKaishiMonth = 0, nSyuuryouMonth = 0;
    int nKaishiMD = 0, nSyuuryouMD = 0;               ///< month * 100 + day
    COleDateTime timeLast;                            ///< the last instant of the end's day
    double tKaishi = 0.0, tLast = 0.0, tMatch = 0.0;  ///< start, timeLast and the end's match on the timeline
    bool bValidKaishi = false, bValidLast = false, bValidMatch = false;
    int nMemo = -1;  ///< a period of every year tested on the day: its answers' place in m_dayMemo
  };
  /// The answers of a valid date by its month and day, kept for each period of every year.
  static constexpr int kMemoDays = 13 * 32;
  /// For a valid date whose place on the timeline is t: date >= bound, date <= bound as the date
  /// comparisons give them (a bound that is not valid fails both).
  static bool AtOrAfter(const COleDateTime& date, double t, const COleDateTime& bound, double tBound,
                        bool bValid);
  static bool AtOrBefore(const COleDateTime& date, double t, const COleDateTime& bound, double tBound,
                         bool bValid);
  /// Contains for a valid date whose month and day the caller has read.
  bool ContainsValid(std::size_t k, const COleDateTime& date, int month, int day) const;

  SyuukeiSyurui m_syurui;
  const std::vector<SyuukeiKikan>& m_kikan;
  std::vector<Bounds> m_bounds;
  mutable std::vector<signed char> m_dayMemo;  ///< -1 not yet asked, else 0 or 1
  int m_nFirstYear = 0;                        ///< year of the first yearly period
  int m_nYearBegin = 0, m_nYearEnd = 0;        ///< index range of the yearly periods
  int m_nKiBegin = -1;                         ///< index of the first quarter, -1 when absent
  int m_nTsukiBegin = -1;                      ///< index of the first month
  std::vector<int> m_nShitei;                  ///< indices of the user periods
};

/// The row keys of a series: title conditions with the same text share rows, and so do periods with
/// the same text and kind number (the kind text is the same for the whole series).
class SeriesRowKeys {
 public:
  SeriesRowKeys(const std::vector<std::string>& titles, const std::vector<SyuukeiKikan>& kikan);
  std::size_t Key(std::size_t t, std::size_t p) const { return m_title[t] * m_nPeriodKeys + m_period[p]; }
  std::size_t Count() const { return m_nTitleKeys * m_nPeriodKeys; }

 private:
  std::vector<std::size_t> m_title, m_period;
  std::size_t m_nTitleKeys = 0, m_nPeriodKeys = 0;
};

/// The text of a title condition that takes every title.
extern const char* const kAllEventTitles;  // "全イベント対象"

/// The titles of the event-title history "MyEvent2.dat" in the store's order, read afresh.
std::vector<std::string> LoadSyuukeiEventTitles();

/// Finds the title conditions that an entry's title meets: those reading "全イベント対象" and those
/// equal to it byte for byte. Built once per pass; lookups allocate nothing.
class SyuukeiTitleFinder {
 public:
  explicit SyuukeiTitleFinder(const std::vector<std::string>& titles);
  /// The indices (ascending) of the titles the entry's title meets; out is cleared first.
  void Find(const std::string& strTitle, std::vector<int>& out) const { out = Hits(strTitle); }
  /// The same indices, kept by the finder.
  const std::vector<int>& Hits(const std::string& strTitle) const;

 private:
  std::vector<int> m_all;
  std::unordered_map<std::string, std::vector<int>, QuickTextHash>
      m_byTitle;  ///< every hit of a title in the list
};

/// The buckets of an entry's periods and title conditions, looked up again only when its date or
/// title differs from the last entry's (entries of one day often share both).
class EntryBuckets {
 public:
  EntryBuckets(const SyuukeiKikanFinder& kikan, const SyuukeiTitleFinder& titles)
      : m_kikan(kikan), m_titles(titles) {}

  /// The places in table of the buckets of an entry of this date and title, made on first use.
  template <class Bucket>
  const std::vector<std::size_t>& Of(BucketTable<Bucket>& table, const COleDateTime& date,
                                     std::string_view strTitle) {
    bool bChanged = m_bFirst;
    if (m_bFirst || !SameDate(m_lastDate, date)) {
      m_kikan.Find(date, m_periods);
      m_lastDate = date;
      bChanged = true;
    }
    if (m_bFirst || m_lastTitle != strTitle) {
      m_lastTitle = strTitle;
      m_pTitleHits = &m_titles.Hits(m_lastTitle);
      bChanged = true;
    }
    m_bFirst = false;
    if (bChanged) {
      m_places.clear();
      for (int t : *m_pTitleHits)
        for (int p : m_periods) m_places.push_back(table.Place(t, p));
    }
    return m_places;
  }

 private:
  const SyuukeiKikanFinder& m_kikan;
  const SyuukeiTitleFinder& m_titles;
  bool m_bFirst = true;
  COleDateTime m_lastDate;  // kept as values: the caller's texts may live only for the call
  std::string m_lastTitle;
  std::vector<int> m_periods;
  const std::vector<int>* m_pTitleHits = nullptr;
  std::vector<std::size_t> m_places;
};

}  // namespace syuukei
