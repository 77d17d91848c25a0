// The grand totals of the money lines: one walk over the line rows drops each line into the bucket of
// every period and event-title condition it meets (found by lookup), then the rows are made from the
// buckets in the order of the condition series, exactly as walking every condition in turn makes them.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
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

// The slot of each category as GetMoneySyumokuIndex gives it (the first slot of a name wins), for the
// few categories a book uses: the ones met are kept, the last one met first.
class SyumokuSlots {
 public:
  explicit SyumokuSlots(const CSyuukeiData2Money& money) : m_money(money) {}

  int Of(const std::string& strSyumoku) {
    for (std::size_t i = 0; i < m_known.size(); ++i) {
      if (m_known[i].first != strSyumoku) continue;
      if (i > 0) std::swap(m_known[i], m_known[0]);
      return m_known[0].second;
    }
    m_known.emplace(m_known.begin(), strSyumoku, m_money.GetMoneySyumokuIndex(strSyumoku));
    return m_known[0].second;
  }

 private:
  const CSyuukeiData2Money& m_money;
  std::vector<std::pair<std::string, int>> m_known;
};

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

  syuukei::BucketTable<MoneyBucket> buckets(titles.size(), kikan.size());
  SyumokuSlots slots(*this);
  std::vector<int> periods;
  std::vector<int> titleHits;
  std::vector<std::size_t> targets;  // the buckets of the entry's periods and title conditions
  // The texts of a group may live only for the visit: the last date and title are kept as values.
  bool bFirst = true;
  COleDateTime lastDate;
  std::string lastTitle;
  ForEachLineGroup([&](const MoneyLineRowSource::LineGroup& group) {
    if (group.lines.empty()) return;  // no bucket is made without a line
    // Entries of one day often share their title too: each is looked up only when it changes.
    bool bChanged = bFirst;
    if (bFirst || !syuukei::SameDate(lastDate, group.date)) {
      kikanFinder.Find(group.date, periods);
      lastDate = group.date;
      bChanged = true;
    }
    if (bFirst || lastTitle != *group.pTitle) {
      titleFinder.Find(*group.pTitle, titleHits);
      lastTitle = *group.pTitle;
      bChanged = true;
    }
    bFirst = false;
    if (bChanged) {
      targets.clear();
      for (int t : titleHits)
        for (int p : periods) targets.push_back(buckets.Place(t, p));
    }
    for (const auto& [pSyumoku, nKingaku] : group.lines) {
      const std::size_t k = static_cast<std::size_t>(slots.Of(*pSyumoku));
      for (std::size_t place : targets) {
        MoneyBucket& b = buckets.AtPlace(place);
        ++b.nLineCount;
        b.nKingaku[k] += nKingaku;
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
