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

// The slot of each category as GetMoneySyumokuIndex gives it (the first slot of a name wins). The few
// categories a book uses are kept in a small table found by a quick hash, so a line costs one
// comparison; past kKeep categories the others are looked up each time.
class SyumokuSlots {
 public:
  explicit SyumokuSlots(const CSyuukeiData2Money& money) : m_money(money) {}

  int Of(std::string_view strSyumoku) {
    for (std::size_t i = Hash(strSyumoku);; i = (i + 1) % kTable) {
      Known& known = m_table[i];
      if (known.nSlot < 0) {
        const int nSlot = m_money.GetMoneySyumokuIndex(std::string(strSyumoku));
        if (m_nKept < kKeep) {
          known.strName = strSyumoku;
          known.nSlot = nSlot;
          ++m_nKept;
        }
        return nSlot;
      }
      if (known.strName == strSyumoku) return known.nSlot;
    }
  }

 private:
  static constexpr std::size_t kTable = 64;
  static constexpr int kKeep = 48;  // some places stay free, so that a search always ends
  struct Known {
    std::string strName;
    int nSlot = -1;
  };

  static std::size_t Hash(std::string_view s) { return syuukei::QuickTextHash{}(s) >> 58; }  // 0 to 63

  const CSyuukeiData2Money& m_money;
  std::array<Known, kTable> m_table;
  int m_nKept = 0;
};

}  // namespace

void CSyuukeiData2Money::CalMoneySyuukeiData() {
  InitMoneySyumoku();
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const auto kikan = syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::money, m_dtOldestLog,
                                                   m_dtNewestLog, m_dtNewestLog, *this);
  std::vector<std::string> titles{syuukei::kAllEventTitles};
  for (std::string& title : syuukei::LoadSyuukeiEventTitles()) titles.push_back(std::move(title));
  const syuukei::SyuukeiKikanFinder kikanFinder(syuukei::SyuukeiSyurui::money, kikan);
  const syuukei::SyuukeiTitleFinder titleFinder(titles);

  syuukei::BucketTable<MoneyBucket> buckets(titles.size(), kikan.size());
  SyumokuSlots slots(*this);
  syuukei::EntryBuckets entryBuckets(kikanFinder, titleFinder);
  ForEachLineGroup([&](const MoneyLineRowSource::LineGroup& group) {
    if (group.lines.empty()) return;  // no bucket is made without a line
    const std::vector<std::size_t>& targets = entryBuckets.Of(buckets, group.date, group.title);
    for (const auto& [strSyumoku, nKingaku] : group.lines) {
      const std::size_t k = static_cast<std::size_t>(slots.Of(strSyumoku));
      for (std::size_t place : targets) {
        MoneyBucket& b = buckets.AtPlace(place);
        ++b.nLineCount;
        b.nKingaku[k] += nKingaku;
        b.nKingaku[0] += nKingaku;
      }
    }
  });

  const std::shared_ptr<const SyumokuNames::Names>& names = SharedSyumokuNames();
  const syuukei::SeriesRowKeys keys(titles, kikan);
  const std::string strSyubetu = kSyubetu;
  syuukei::RowsByKeys<CMoneySougouSyuukeiData> rows(m_MoneySougouSyuukeiDataList, ResetSougouRow,
                                                    keys.Count());
  for (std::size_t t = 0; t < titles.size(); ++t) {
    for (std::size_t p = 0; p < kikan.size(); ++p) {
      const MoneyBucket* b = buckets.Find(static_cast<int>(t), static_cast<int>(p));
      if (!b) continue;
      bool isNew = false;
      CMoneySougouSyuukeiData& row = rows.Get(keys.Key(t, p), strSyubetu, kikan[p].strKikanName, titles[t],
                                              kikan[p].nSyuukeiKind, isNew);
      if (isNew) row.m_strSyumokuName.Share(names);
      row.m_nSyuukeiLineCount += b->nLineCount;
      for (std::size_t s = 0; s < b->nKingaku.size(); ++s)
        row.m_nSyumokuKingaku[s] = syuukei::AddWrapped(row.m_nSyumokuKingaku[s], b->nKingaku[s]);
      row.m_timeKikanKaishi = kikan[p].timeKaishi;
      row.m_timeKikanSyuuryou = kikan[p].timeSyuuryou;
      row.m_timeSyuukei = now;
    }
  }
}
