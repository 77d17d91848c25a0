// The driving totals of the document: one walk over the driving entries drops each entry into the
// bucket of every period and event-title condition it meets (found by lookup); the rows are then made
// from the buckets in the order of the condition series, exactly as walking every condition in turn
// makes them, and written to the document's own totals file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "document/CSyukeiData3Soukou.h"
#include "document/CTavimorDoc.h"
#include "document/LogWalkAhead.h"
#include "document/SyuukeiBuckets.h"
#include "document/SyuukeiKikan.h"
#include "platform/Seams.h"
#include "records/CLog.h"
#include "records/CSoukou.h"
#include "records/NenpiFigures.h"
#include "settings/CSetteiCarData.h"

namespace {

constexpr double kSpanLimitDays = 3615897.0;
constexpr int kKyoriBandLimitKm[] = {10, 50, 100, 500, 1000};
constexpr int kTenkiCount = 6;  // the weather codes 1 to 6; 0 (unknown) counts nowhere

// What one driving entry brings to the totals.
struct SoukouValues {
  COleDateTime dtHiduke;
  int nKyori = 0;
  int nKyoriBand = 0;  ///< the band the entry falls in
  std::array<int, 3> nPatternKyori{};
  int nTenki = 0;
  std::array<int, 2> nNenryouhi{};
  double dJikan = 0.0;  ///< time out, in days
  bool bSokudo = false;
  double dSokudo = 0.0;
};

struct SoukouBucket {
  int nCount = 0;
  std::int64_t nKyori = 0;
  double dJikan = 0.0;
  double dSokudo = 0.0;
  int nSokudoCount = 0;
  std::array<std::int64_t, 3> nPatternKyori{};
  std::array<int, kTenkiCount> nTenki{};
  std::array<std::int64_t, 2> nNenryouhi{};
  int nKyoriMax = 0;
  int nKyoriMin = 0;
  std::array<int, CSoukouSyuukeiData::kKyoriBandCount> nBand{};
  COleDateTime dtFirst;
  COleDateTime dtLast;

  void Add(const SoukouValues& v) {
    if (nCount == 0 || v.nKyori <= nKyoriMin) nKyoriMin = v.nKyori;
    if (v.nKyori >= nKyoriMax) nKyoriMax = v.nKyori;
    if (nCount == 0) dtFirst = v.dtHiduke;
    dtLast = v.dtHiduke;
    ++nCount;
    nKyori += v.nKyori;
    dJikan += v.dJikan;
    if (v.bSokudo) {
      dSokudo += v.dSokudo;
      ++nSokudoCount;
    }
    for (std::size_t i = 0; i < nPatternKyori.size(); ++i) nPatternKyori[i] += v.nPatternKyori[i];
    if (v.nTenki >= 1 && v.nTenki <= kTenkiCount) ++nTenki[static_cast<std::size_t>(v.nTenki - 1)];
    nNenryouhi[0] += v.nNenryouhi[0];
    nNenryouhi[1] += v.nNenryouhi[1];
    ++nBand[static_cast<std::size_t>(v.nKyoriBand)];
  }
};

COleDateTimeSpan LimitedSpan(double days) {
  COleDateTimeSpan span(days);
  span.SetStatus(days < -kSpanLimitDays || days > kSpanLimitDays ? COleDateTimeSpan::invalid
                                                                 : COleDateTimeSpan::valid);
  return span;
}

int Ritu(int nKyori, int nGoukei) {
  // A row whose drives add up to no distance has no shares.
  return nGoukei == 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(nKyori) * 100 / nGoukei);
}

int KyoriBand(int nKyoriKm) {
  int band = 0;
  while (band < static_cast<int>(std::size(kKyoriBandLimitKm)) && nKyoriKm > kKyoriBandLimitKm[band]) ++band;
  return band;
}

// Adds a bucket into its row: what adding its entries one by one, after those of an earlier condition
// with the same keys, leaves in the row.
void AddBucket(CSoukouSyuukeiData& r, const SoukouBucket& b, const syuukei::SyuukeiKikan& kikan,
               const COleDateTime& now) {
  r.m_timeKikanKaishi = kikan.timeKaishi;
  r.m_timeKikanSyuuryou = kikan.timeSyuuryou;
  r.m_timeLogKaishi = b.dtFirst;
  r.m_timeLogSyuuryou = b.dtLast;
  r.m_nSoukouKyoriMin = r.m_nSyuukeiLogCount == 0 ? b.nKyoriMin : std::min(r.m_nSoukouKyoriMin, b.nKyoriMin);
  r.m_nSoukouKyoriMax = std::max(r.m_nSoukouKyoriMax, b.nKyoriMax);
  r.m_nSyuukeiLogCount += b.nCount;
  r.m_nSoukouKyoriGoukei = syuukei::AddWrapped(r.m_nSoukouKyoriGoukei, b.nKyori);
  r.m_nSoukouKyoriHeikin = r.m_nSoukouKyoriGoukei / r.m_nSyuukeiLogCount;
  r.m_spanSyoyouJikanGoukei = LimitedSpan(r.m_spanSyoyouJikanGoukei.GetTotalDays() + b.dJikan);
  r.m_spanSyoyouJikanHeikin = LimitedSpan(r.m_spanSyoyouJikanGoukei.GetTotalDays() / r.m_nSyuukeiLogCount);
  if (b.nSokudoCount > 0) {
    r.m_dHeikinSokudoGoukei += b.dSokudo;
    r.m_nHeikinSokudoLogCount += b.nSokudoCount;
    r.m_dHeikinSokudoHeikin = r.m_dHeikinSokudoGoukei / r.m_nHeikinSokudoLogCount;
  }
  r.m_nSoukouKyoriHeikinPattern = syuukei::AddWrapped(r.m_nSoukouKyoriHeikinPattern, b.nPatternKyori[0]);
  r.m_nSoukouKyoriKouNenpi = syuukei::AddWrapped(r.m_nSoukouKyoriKouNenpi, b.nPatternKyori[1]);
  r.m_nSoukouKyoriTeiNenpi = syuukei::AddWrapped(r.m_nSoukouKyoriTeiNenpi, b.nPatternKyori[2]);
  r.m_nRituHeikinPattern = Ritu(r.m_nSoukouKyoriHeikinPattern, r.m_nSoukouKyoriGoukei);
  r.m_nRituKouNenpi = Ritu(r.m_nSoukouKyoriKouNenpi, r.m_nSoukouKyoriGoukei);
  r.m_nRituTeiNenpi = Ritu(r.m_nSoukouKyoriTeiNenpi, r.m_nSoukouKyoriGoukei);
  std::array<int*, kTenkiCount> tenki = {&r.m_nTenkiHare,   &r.m_nTenkiHareKumori,
                                         &r.m_nTenkiKumori, &r.m_nTenkiKumoriAme,
                                         &r.m_nTenkiAme,    &r.m_nTenkiHareKumoriAme};
  for (std::size_t i = 0; i < tenki.size(); ++i) *tenki[i] += b.nTenki[i];
  // The share of the drives on which some rain fell: 曇り:雨, 雨 and 晴れ:曇り:雨.
  const std::int64_t nAme = std::int64_t{r.m_nTenkiKumoriAme} + r.m_nTenkiAme + r.m_nTenkiHareKumoriAme;
  r.m_nAmeRitu = static_cast<int>(nAme * 100 / r.m_nSyuukeiLogCount);
  r.m_nNenryouhiGoukei = syuukei::AddWrapped(r.m_nNenryouhiGoukei, b.nNenryouhi[0]);
  r.m_nNenryouhiGoukeiKasou = syuukei::AddWrapped(r.m_nNenryouhiGoukeiKasou, b.nNenryouhi[1]);
  r.m_timeSyuukei = now;
  for (std::size_t i = 0; i < b.nBand.size(); ++i) r.m_nKyoriBandCount[i] += b.nBand[i];
}

void ResetSoukouRow(CSoukouSyuukeiData& row) { row = CSoukouSyuukeiData(); }

// The drive as the entry keeps it (its graph values 1 to 5, 7 and 8, time 0, flag 0 and double 0), read
// from its members as the fuel-economy totals read theirs. An entry of type 0 that is no driving entry
// counts with nothing.
void ReadSoukouValues(CLog& log, SoukouValues& v) {
  v = SoukouValues{};
  v.dtHiduke = log.m_dtEventDate;
  const auto* s = logwalk::EntryAs<const CSoukou>(log);
  if (!s) return;
  v.nKyori = s->m_nSoukouSpan;
  v.nPatternKyori = {s->m_nSoukouHeikinKyori, s->m_nSoukouKounenpiKyori, s->m_nSoukouTeinenpiKyori};
  v.nTenki = s->m_iTenkou;
  v.nNenryouhi = {s->m_nNenryouhiKintou, s->m_nNenryouhiKasou};
  // Return minus departure; dates that are not valid give no time rather than a span that is not valid.
  const COleDateTimeSpan jikan = s->m_dtNyuukoNichiji - s->m_dtSyukkoNichiji;
  v.dJikan = jikan.GetStatus() == COleDateTimeSpan::valid ? jikan.GetTotalDays() : 0.0;
  v.bSokudo = s->m_bJitsuSoukouJikan == 1;
  v.dSokudo = v.bSokudo ? s->m_dSoukouHeikinSokudo : 0.0;
}

}  // namespace

void CTavimorDoc::CalSyuukeiDataSoukou(BOOL /*bSoukouSyuukeiSyousai*/) {
  CSyukeiData3Soukou& soukou = *m_pSyukeiData3Soukou;
  if (m_LogList.empty()) {
    // An emptied record book shows empty totals, not the sums of the entries it held last.
    m_dtOldestLog = COleDateTime::EmptyDate();
    m_dtNewestLog = COleDateTime::EmptyDate();
    soukou.m_dtOldestLog = COleDateTime();
    soukou.m_dtNewestLog = COleDateTime();
  } else {
    m_dtOldestLog = m_LogList.front()->m_dtEventDate;
    m_dtNewestLog = m_LogList.back()->m_dtEventDate;
    soukou.m_dtOldestLog = m_dtOldestLog;
    soukou.m_dtNewestLog = m_dtNewestLog;
  }
  CalSoukouSyuukeiByPeriod();
  m_nUnwrittenSyuukeiFiles |= kUnwrittenSoukou;
}

void CTavimorDoc::CalSoukouSyuukeiByPeriod() {
  CSyukeiData3Soukou& soukou = *m_pSyukeiData3Soukou;
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const auto kikan = syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::soukou, m_dtOldestLog,
                                                   m_dtNewestLog, now, soukou);
  std::vector<std::string> titles{syuukei::kAllEventTitles};
  for (std::string& title : syuukei::LoadSyuukeiEventTitles()) titles.push_back(std::move(title));
  const syuukei::SyuukeiKikanFinder kikanFinder(syuukei::SyuukeiSyurui::soukou, kikan);
  const syuukei::SyuukeiTitleFinder titleFinder(titles);

  const WORD wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  bool bTanniMessageShown = false;
  syuukei::BucketTable<SoukouBucket> buckets(titles.size(), kikan.size());
  syuukei::EntryBuckets entryBuckets(kikanFinder, titleFinder);
  SoukouValues v;
  std::string strTitle;
  for (CLog& log : logwalk::Forward<logwalk::ReadDriveMembers>(m_LogList)) {
    if (log.GetLogElementType() != 0) continue;
    ReadSoukouValues(log, v);
    // The bands are always in km, whatever unit the distances are kept in.
    int nBandKyori = 0;
    if (wKyoriTanni == 0) {
      nBandKyori = v.nKyori;
    } else if (wKyoriTanni == 1) {
      nBandKyori = static_cast<int>(v.nKyori * kKmPerMile);
    } else if (!bTanniMessageShown) {
      bTanniMessageShown = true;  // once per pass, not once per entry and condition
      platform::MessageBox(
          "CTavimorDoc::CheckLogSyuukeiDataSoukou m_wKyoriTanni エラー　開発者に連絡してください。");
    }
    v.nKyoriBand = KyoriBand(nBandKyori);

    strTitle = log.GetEventTitle();
    for (std::size_t place : entryBuckets.Of(buckets, v.dtHiduke, strTitle)) buckets.AtPlace(place).Add(v);
  }

  const syuukei::SeriesRowKeys keys(titles, kikan);
  syuukei::RowsByKeys<CSoukouSyuukeiData> rows(soukou.m_SoukouSyuukeiDataList, ResetSoukouRow, keys.Count());
  const std::string strSyubetu;  // the driving totals leave the kind text empty
  for (std::size_t t = 0; t < titles.size(); ++t) {
    for (std::size_t p = 0; p < kikan.size(); ++p) {
      const SoukouBucket* b = buckets.Find(static_cast<int>(t), static_cast<int>(p));
      if (!b) continue;
      bool isNew = false;
      CSoukouSyuukeiData& row = rows.Get(keys.Key(t, p), strSyubetu, kikan[p].strKikanName, titles[t],
                                         kikan[p].nSyuukeiKind, isNew);
      AddBucket(row, *b, kikan[p], now);
    }
  }
}
