#include "document/SyuukeiKikan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "document/ShiteiKikanSlots.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"

namespace syuukei {

const char* const kAllEventTitles = "全イベント対象";

namespace {

constexpr int kYearAny = 400;

// The texts of one totals kind; the quarter and month suffixes are shared.
struct KikanTexts {
  const char* zenkikan;
  const char* nen;
  const char* ki;
  const char* tsuki;
  const char* shitei;  ///< followed by the slot's name
  const char* kiLast;  ///< the fourth quarter's suffix
  int firstKind;       ///< the whole period's kind number; the other groups follow
};

const KikanTexts& TextsOf(SyuukeiSyurui syurui) {
  static const KikanTexts nenpi{"全期間集計",   "年別集計",       "季別集計", "月別集計",
                                "指定期間集計", "１０月～１２月", 1};
  static const KikanTexts money{"全期間", "年別", "季別", "月別", "指定期間：", "　１０月～１２月", 0};
  static const KikanTexts soukou{"全期間", "年別", "季別", "月別", "指定期間", "１０月～１２月", 1};
  switch (syurui) {
    case SyuukeiSyurui::nenpi: return nenpi;
    case SyuukeiSyurui::money: return money;
    case SyuukeiSyurui::soukou: break;
  }
  return soukou;
}

constexpr std::array<const char*, 3> kKiSuffix = {"　１月～　３月", "　４月～　６月", "　７月～　９月"};
constexpr std::array<const char*, 12> kTsukiSuffix = {"　１月", "　２月", "　３月", "　４月",
                                                      "　５月", "　６月", "　７月", "　８月",
                                                      "　９月", "１０月", "１１月", "１２月"};
// Last day of each month in the year 400, a leap year.
constexpr std::array<int, 12> kLastDay = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A date's place on the timeline in days: the stored value counts whole days back from 1899-12-30
// but the time of day forward. The comparisons of dates round it to the millisecond, so dates further
// apart than the margin compare as their places do; closer ones are left to the comparisons.
double Timeline(const COleDateTime& dt) {
  const double v = dt.GetValue();
  if (v >= 0) return v;
  const double whole = std::ceil(v);
  return whole - (v - whole);
}
constexpr double kTimelineMargin = 1e-6;  // days, some 86 ms

bool IsYearAny(const COleDateTime& dt) {
  return dt.GetStatus() == COleDateTime::valid && dt.GetYear() == kYearAny;
}

SyuukeiKikan Make(KikanGroup group, int kind, std::string name, const COleDateTime& start,
                  const COleDateTime& end) {
  SyuukeiKikan k;
  k.group = group;
  k.nSyuukeiKind = kind;
  k.strKikanName = std::move(name);
  k.timeKaishi = start;
  k.timeSyuuryou = end;
  // Years and user periods are named by their last day, so all of that day belongs to them. A period
  // of every year (start in the year 400) compares months only: its end must keep its own month, which
  // the last millisecond of a month's last day would round into the next.
  k.timeSyuuryouMatch =
      (group == KikanGroup::nen || group == KikanGroup::shitei) && !IsYearAny(start) ? EndOfDay(end) : end;
  return k;
}

}  // namespace

std::vector<SyuukeiKikan> MakeSyuukeiKikanList(SyuukeiSyurui syurui, const COleDateTime& oldest,
                                               const COleDateTime& newest, const COleDateTime& wholeEnd,
                                               const ShiteiKikanSlots& slots) {
  const KikanTexts& t = TextsOf(syurui);
  std::vector<SyuukeiKikan> list;
  list.push_back(Make(KikanGroup::zenkikan, t.firstKind, t.zenkikan, oldest, wholeEnd));

  if (oldest.GetStatus() == COleDateTime::valid && newest.GetStatus() == COleDateTime::valid) {
    for (int y = oldest.GetYear(); y <= newest.GetYear(); ++y) {
      list.push_back(Make(KikanGroup::nen, t.firstKind + 1,
                          std::string(t.nen) + "　" + std::to_string(y) + "年",
                          COleDateTime(y, 1, 1, 0, 0, 0), COleDateTime(y, 12, 31, 0, 0, 0)));
    }
  }
  for (int q = 0; q < 4; ++q) {
    const int first = q * 3 + 1;
    const int last = first + 2;
    list.push_back(Make(KikanGroup::ki, t.firstKind + 2,
                        std::string(t.ki) + (q < 3 ? kKiSuffix[q] : t.kiLast),
                        COleDateTime(kYearAny, first, 1, 0, 0, 0),
                        COleDateTime(kYearAny, last, kLastDay[last - 1], 0, 0, 0)));
  }
  for (int m = 1; m <= 12; ++m) {
    list.push_back(Make(KikanGroup::tsuki, t.firstKind + 3, std::string(t.tsuki) + kTsukiSuffix[m - 1],
                        COleDateTime(kYearAny, m, 1, 0, 0, 0),
                        COleDateTime(kYearAny, m, kLastDay[m - 1], 0, 0, 0)));
  }
  for (int s = 0; s < ShiteiKikanSlots::kEditableCount; ++s) {
    if (!slots.IsShiteiKikanYuukou(s)) continue;
    SyuukeiKikan k = Make(KikanGroup::shitei, t.firstKind + 4, t.shitei + slots.m_strShiteiKikanName[s],
                          slots.m_timeShiteiKikanKaishi[s], slots.m_timeShiteiKikanSyuuryou[s]);
    k.nSlot = s;
    list.push_back(std::move(k));
  }
  return list;
}

COleDateTime EndOfDay(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return dt;
  const COleDateTime lastSecond(dt.GetYear(), dt.GetMonth(), dt.GetDay(), 23, 59, 59);
  if (lastSecond.GetStatus() != COleDateTime::valid) return dt;
  const COleDateTime lastMilli = lastSecond + COleDateTimeSpan(0.999 / 86400.0);
  // 9999-12-31 23:59:59.999 rounds out of range; its last whole second is the last instant there is.
  return lastMilli.GetStatus() == COleDateTime::valid ? lastMilli : lastSecond;
}

bool IsInSyuukeiKikan(const COleDateTime& date, const COleDateTime& start, const COleDateTime& end) {
  COleDateTime d = date;
  if (IsYearAny(start)) {
    d = COleDateTime(kYearAny, date.GetMonth(), date.GetDay(), 0, 0, 0);  // invalid when date is
    if (date.GetStatus() != COleDateTime::valid) d.SetStatus(COleDateTime::invalid);
  }
  const COleDateTime last = EndOfDay(end);
  if (IsYearAny(start) && IsYearAny(end) && end < start)  // every year over the year end: either side
    return (d > start || d == start) || (d < last || d == last);
  return (d > start || d == start) && (d < last || d == last);
}

bool IsInNenpiKikan(const COleDateTime& date, const COleDateTime& start, const COleDateTime& endMatch) {
  if (IsYearAny(start)) {
    const int month = date.GetMonth();  // -1 when not valid
    const int first = start.GetMonth();
    const int last = endMatch.GetMonth();
    if (first > last && last >= 1 && month >= 1) return month >= first || month <= last;
    return month >= first && month <= last;
  }
  return !(date < start) && !(date > endMatch);
}

SyuukeiKikanFinder::SyuukeiKikanFinder(SyuukeiSyurui syurui, const std::vector<SyuukeiKikan>& kikan)
    : m_syurui(syurui), m_kikan(kikan) {
  m_bounds.resize(kikan.size());
  for (std::size_t k = 0; k < kikan.size(); ++k) {
    const SyuukeiKikan& p = kikan[k];
    Bounds& b = m_bounds[k];
    b.bYearAny = IsYearAny(p.timeKaishi);
    b.bMonthDay = p.group == KikanGroup::ki || p.group == KikanGroup::tsuki;
    if (b.bYearAny) {
      b.nKaishiMonth = p.timeKaishi.GetMonth();
      b.nSyuuryouMonth = p.timeSyuuryouMatch.GetMonth();
      b.nKaishiMD = b.nKaishiMonth * 100 + p.timeKaishi.GetDay();
      b.nSyuuryouMD = p.timeSyuuryou.GetMonth() * 100 + p.timeSyuuryou.GetDay();
    }
    b.timeLast = EndOfDay(p.timeSyuuryou);
    b.bValidKaishi = p.timeKaishi.GetStatus() == COleDateTime::valid;
    b.tKaishi = Timeline(p.timeKaishi);
    b.bValidLast = b.timeLast.GetStatus() == COleDateTime::valid;
    b.tLast = Timeline(b.timeLast);
    b.bValidMatch = p.timeSyuuryouMatch.GetStatus() == COleDateTime::valid;
    b.tMatch = Timeline(p.timeSyuuryouMatch);
    if (syurui != SyuukeiSyurui::nenpi && b.bYearAny && !b.bMonthDay && p.group != KikanGroup::zenkikan) {
      b.nMemo = static_cast<int>(m_dayMemo.size());
      m_dayMemo.resize(m_dayMemo.size() + kMemoDays, -1);
    }
    b.bOverYearEnd = b.bYearAny && IsYearAny(p.timeSyuuryou) && p.timeSyuuryou < p.timeKaishi;
    const int i = static_cast<int>(k);
    switch (kikan[k].group) {
      case KikanGroup::zenkikan: break;
      case KikanGroup::nen:
        if (m_nYearBegin == m_nYearEnd) {
          m_nYearBegin = i;
          m_nFirstYear = kikan[k].timeKaishi.GetYear();
        }
        m_nYearEnd = i + 1;
        break;
      case KikanGroup::ki:
        if (m_nKiBegin < 0) m_nKiBegin = i;
        break;
      case KikanGroup::tsuki:
        if (m_nTsukiBegin < 0) m_nTsukiBegin = i;
        break;
      case KikanGroup::shitei: m_nShitei.push_back(i); break;
    }
  }
}

bool SyuukeiKikanFinder::AtOrAfter(const COleDateTime& date, double t, const COleDateTime& bound,
                                   double tBound, bool bValid) {
  if (bValid) {
    const double diff = t - tBound;
    if (diff > kTimelineMargin) return true;
    if (diff < -kTimelineMargin) return false;
  }
  return date > bound || date == bound;
}

bool SyuukeiKikanFinder::AtOrBefore(const COleDateTime& date, double t, const COleDateTime& bound,
                                    double tBound, bool bValid) {
  if (bValid) {
    const double diff = t - tBound;
    if (diff > kTimelineMargin) return false;
    if (diff < -kTimelineMargin) return true;
  }
  return date < bound || date == bound;
}

bool SyuukeiKikanFinder::ContainsValid(std::size_t k, const COleDateTime& date, int month, int day) const {
  const SyuukeiKikan& p = m_kikan[k];
  const Bounds& b = m_bounds[k];
  if (m_syurui == SyuukeiSyurui::nenpi) {
    if (!b.bYearAny) {
      // A bound that is not valid excludes nothing here.
      const double t = Timeline(date);
      return (!b.bValidKaishi || AtOrAfter(date, t, p.timeKaishi, b.tKaishi, true)) &&
             (!b.bValidMatch || AtOrBefore(date, t, p.timeSyuuryouMatch, b.tMatch, true));
    }
    if (b.nKaishiMonth > b.nSyuuryouMonth && b.nSyuuryouMonth >= 1 && month >= 1)
      return month >= b.nKaishiMonth || month <= b.nSyuuryouMonth;
    return month >= b.nKaishiMonth && month <= b.nSyuuryouMonth;
  }
  if (p.group == KikanGroup::zenkikan) return true;
  if (b.bMonthDay && b.bYearAny) {
    const int md = month * 100 + day;
    return md >= b.nKaishiMD && md <= b.nSyuuryouMD;
  }
  if (b.bYearAny) {
    // The same month and day in the year 400 (a date that is not valid matches nothing): the answer
    // depends on the day alone.
    const auto answer = [&] {
      const COleDateTime d(kYearAny, month, day, 0, 0, 0);
      // A day that makes no date compares as such, not by its place on the timeline.
      const bool bValidDay = d.GetStatus() == COleDateTime::valid;
      const double t = Timeline(d);
      const bool bAfter = AtOrAfter(d, t, p.timeKaishi, b.tKaishi, b.bValidKaishi && bValidDay);
      const bool bBefore = AtOrBefore(d, t, b.timeLast, b.tLast, b.bValidLast && bValidDay);
      return b.bOverYearEnd ? bAfter || bBefore : bAfter && bBefore;
    };
    // A valid date beyond the calendar's years has no month or day (-1): nothing to remember it by.
    if (month < 1 || month > 12 || day < 1 || day > 31) return answer();
    signed char& memo = m_dayMemo[static_cast<std::size_t>(b.nMemo + month * 32 + day)];
    if (memo < 0) memo = answer() ? 1 : 0;
    return memo == 1;
  }
  const double t = Timeline(date);
  return AtOrAfter(date, t, p.timeKaishi, b.tKaishi, b.bValidKaishi) &&
         AtOrBefore(date, t, b.timeLast, b.tLast, b.bValidLast);
}

bool SyuukeiKikanFinder::Contains(std::size_t k, const COleDateTime& date) const {
  if (date.GetStatus() == COleDateTime::valid) return ContainsValid(k, date, date.GetMonth(), date.GetDay());
  const SyuukeiKikan& p = m_kikan[k];
  if (m_syurui == SyuukeiSyurui::nenpi) return IsInNenpiKikan(date, p.timeKaishi, p.timeSyuuryouMatch);
  // The money and driving totals take every entry into the whole period, whatever its date.
  if (p.group == KikanGroup::zenkikan) return true;
  return IsInSyuukeiKikan(date, p.timeKaishi, p.timeSyuuryou);
}

void SyuukeiKikanFinder::Find(const COleDateTime& date, std::vector<int>& out) const {
  out.clear();
  const COleDateTime::DateParts parts = date.GetDateParts();
  if (date.GetStatus() != COleDateTime::valid || parts.month < 1) {
    // Rare: such a date may pass comparisons that a real date would not; ask every period.
    for (std::size_t k = 0; k < m_kikan.size(); ++k)
      if (Contains(k, date)) out.push_back(static_cast<int>(k));
    return;
  }
  const int month = parts.month;
  const int day = parts.day;
  auto test = [&](int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < m_kikan.size() &&
        ContainsValid(static_cast<std::size_t>(k), date, month, day))
      out.push_back(k);
  };
  if (!m_kikan.empty()) test(0);
  // The year read from the date is rounded to the second, the test to the millisecond: on the first
  // and last day of a year, look either side.
  const int y = m_nYearBegin + (parts.year - m_nFirstYear);
  const bool bYearEdge = (month == 1 && day == 1) || (month == 12 && day == 31);
  const int nAside = bYearEdge ? 1 : 0;
  for (int k = std::max(y - nAside, m_nYearBegin); k <= std::min(y + nAside, m_nYearEnd - 1); ++k) test(k);
  if (m_nKiBegin >= 0) test(m_nKiBegin + (month - 1) / 3);
  if (m_nTsukiBegin >= 0) test(m_nTsukiBegin + month - 1);
  for (int k : m_nShitei) test(k);
}

std::vector<std::string> LoadSyuukeiEventTitles() {
  CSetteiEventFile2ForOnlyEventTitle store;
  store.LoadSetteiFile();
  std::vector<std::string> titles;
  titles.reserve(store.m_SetteiEventDataList.size());
  for (const auto& ev : store.m_SetteiEventDataList) titles.push_back(ev->m_strEventTitle);
  return titles;
}

SyuukeiTitleFinder::SyuukeiTitleFinder(const std::vector<std::string>& titles) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (titles[i] == kAllEventTitles)
      m_all.push_back(static_cast<int>(i));
    else
      m_byTitle[titles[i]].push_back(static_cast<int>(i));
  }
  // Each title's hits: its own conditions and those of all titles, in list order.
  for (auto& [title, hits] : m_byTitle) {
    const std::size_t mid = hits.size();
    hits.insert(hits.end(), m_all.begin(), m_all.end());
    std::inplace_merge(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(mid), hits.end());
  }
}

SeriesRowKeys::SeriesRowKeys(const std::vector<std::string>& titles, const std::vector<SyuukeiKikan>& kikan) {
  std::unordered_map<std::string_view, std::size_t, QuickTextHash> titleKeys;
  for (const std::string& title : titles)
    m_title.push_back(titleKeys.try_emplace(title, titleKeys.size()).first->second);
  m_nTitleKeys = titleKeys.size();
  std::vector<std::pair<const SyuukeiKikan*, std::size_t>> seen;  // the first period of each key
  for (const SyuukeiKikan& k : kikan) {
    std::size_t key = seen.size();
    for (const auto& [first, firstKey] : seen)
      if (first->strKikanName == k.strKikanName && first->nSyuukeiKind == k.nSyuukeiKind) key = firstKey;
    if (key == seen.size()) seen.emplace_back(&k, key);
    m_period.push_back(key);
  }
  m_nPeriodKeys = seen.size();
}

const std::vector<int>& SyuukeiTitleFinder::Hits(const std::string& strTitle) const {
  const auto it = m_byTitle.find(strTitle);
  return it == m_byTitle.end() ? m_all : it->second;
}

}  // namespace syuukei
