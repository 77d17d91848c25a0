// The grand totals of the money lines: one walk over the line rows drops each line into the bucket of
// every period and event-title condition it meets (found by lookup), then the rows are made from the
// buckets in the order of the condition series, exactly as walking every condition in turn makes them.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/CSyuukeiData2Money.h"
#include "document/SyuukeiBuckets.h"
#include "document/SyuukeiKikan.h"

namespace {

const char kSyubetu[] = "イベントタイトル別";

struct MoneyBucket {
  int nLineCount = 0;
  std::array<std::int64_t, CSyuukeiData2Money::kSyumokuCount> nKingaku{};
};


// A new row's values for a row of the last build (perhaps one read from a file). Its texts are left as
// they are: the keys and the category names of every new row are given at once, and keeping them keeps
// their storage (assigning a whole new row costs more than the totals it holds).
void ResetSougouRow(CMoneySougouSyuukeiData& row) {
  row.m_timeKikanKaishi = COleDateTime();
  row.m_timeKikanSyuuryou = COleDateTime();
  row.m_timeDataReserved1 = COleDateTime();
  row.m_timeDataReserved2 = COleDateTime();
  row.m_nDataReserved1 = 1;
  row.m_nDataReserved2 = 0;
  row.m_nSyuukeiLineCount = 0;
  row.m_timeSyuukei = COleDateTime();
  row.m_nSyuukeiKind = 0;
  row.m_nSyumokuKingaku.fill(0);
}

bool SameDate(const COleDateTime& a, const COleDateTime& b) { return a.m_dt == b.m_dt && a.m_status == b.m_status; }

}  // namespace

void CSyuukeiData2Money::CalMoneySyuukeiData() {
  InitMoneySyumoku();
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const auto kikan = syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::money, m_dtOldestLog, m_dtNewestLog,
                                                   m_dtNewestLog, *this);
  std::vector<std::string> titles{syuukei::kAllEventTitles};
  for (std::string& title : syuukei::LoadSyuukeiEventTitles()) titles.push_back(std::move(title));
  const syuukei::SyuukeiKikanFinder kikanFinder(syuukei::SyuukeiSyurui::money, kikan);
  const syuukei::SyuukeiTitleFinder titleFinder(titles);

  // The slot of each category, the first slot of a name winning as in GetMoneySyumokuIndex.
  std::unordered_map<std::string, int> slotOf;
  for (int k = 1; k < m_nCountSyumoku; ++k) slotOf.try_emplace(m_strSyumokuName[static_cast<std::size_t>(k)], k);

  syuukei::BucketTable<MoneyBucket> buckets(titles.size(), kikan.size());
  std::vector<int> periods;
  std::vector<int> titleHits;
  // The lines' texts may live only for the call: the last date and title are kept as values.
  bool bFirst = true;
  COleDateTime lastDate;
  std::string lastTitle;
  ForEachLine([&](const COleDateTime& date, const std::string& strTitle, const std::string& strSyumoku, int nKingaku) {
    // The lines of one entry share its date and title, and entries of one day often their title:
    // each is looked up only when it changes.
    if (bFirst || !SameDate(lastDate, date)) {
      kikanFinder.Find(date, periods);
      lastDate = date;
    }
    if (bFirst || lastTitle != strTitle) {
      titleFinder.Find(strTitle, titleHits);
      lastTitle = strTitle;
    }
    bFirst = false;
    const auto found = slotOf.find(strSyumoku);
    const int k = found == slotOf.end() ? m_nCountSyumoku : found->second;
    for (int t : titleHits) {
      for (int p : periods) {
        MoneyBucket& b = buckets.At(t, p);
        ++b.nLineCount;
        b.nKingaku[static_cast<std::size_t>(k)] += nKingaku;
        b.nKingaku[0] += nKingaku;
      }
    }
  });

  syuukei::RowsByKeys<CMoneySougouSyuukeiData> rows(m_MoneySougouSyuukeiDataList, ResetSougouRow);
  for (std::size_t t = 0; t < titles.size(); ++t) {
    for (std::size_t p = 0; p < kikan.size(); ++p) {
      const MoneyBucket* b = buckets.Find(static_cast<int>(t), static_cast<int>(p));
      if (!b) continue;
      bool isNew = false;
      CMoneySougouSyuukeiData& row = rows.Get(kSyubetu, kikan[p].strKikanName, titles[t], kikan[p].nSyuukeiKind, isNew);
      if (isNew) row.m_strSyumokuName = m_strSyumokuName;
      row.m_nSyuukeiLineCount += b->nLineCount;
      for (std::size_t s = 0; s < b->nKingaku.size(); ++s)
        row.m_nSyumokuKingaku[s] = syuukei::AddWrapped(row.m_nSyumokuKingaku[s], b->nKingaku[s]);
      row.m_timeKikanKaishi = kikan[p].timeKaishi;
      row.m_timeKikanSyuuryou = kikan[p].timeSyuuryou;
      row.m_timeSyuukei = now;
    }
  }
}
