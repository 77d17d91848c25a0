#include "document/NenpiSyuukeiKeisan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "document/CNenpiSyuukeiData.h"
#include "document/CNenpiSyuukeiJouken.h"
#include "document/CSyuukeiData1.h"
#include "document/LogWalkAhead.h"
#include "document/NenpiJoukenIndex.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/NenpiFigures.h"

namespace {

const char kBadUnitText[] =
    "void CTavimorDoc::CheckLogSyuukeiDataNenpi() \n距離単位が不正です。開発者へ連絡してください。";

// The starting values of the four extremes; a value never beaten stays in the row.
constexpr double kStartSaikouKmL = 0.0;
constexpr double kStartSaiteiKm100 = 100000.0;
constexpr double kStartSaiteiKmL = 1000.0;
constexpr double kStartSaikouKm100 = 0.0;
// Above this many (period, condition) pairs the buckets are kept in a hash map instead of a table.
constexpr std::size_t kDenseLimit = std::size_t{1} << 20;

/// One counted full-tank section, read from its entry once.
struct Section {
  std::array<double, CNenpiSyuukeiData::kNenpiCount> v{};  // Km/L ... 円/Mile at its own cost
  double fuel = 0.0;
  int dist = 0;
  int cost = 0;
};

/// The sums of one (period, condition) pair; the extremes as section numbers, -1 while none.
struct Bucket {
  int count = 0;
  std::int64_t dist = 0;
  double fuel = 0.0;
  std::int64_t cost = 0;
  int saikouKmL = -1, saiteiKm100 = -1, saiteiKmL = -1, saikouKm100 = -1;
};

class Buckets {
 public:
  Buckets(std::size_t periods, std::size_t conditions) : m_conditions(conditions) {
    if (periods * conditions <= kDenseLimit) m_dense.assign(periods * conditions, -1);
  }
  Bucket& At(std::size_t period, std::size_t condition) {
    const std::size_t key = period * m_conditions + condition;
    int& slot = m_dense.empty() ? m_sparse.try_emplace(key, -1).first->second : m_dense[key];
    if (slot < 0) {
      slot = static_cast<int>(m_buckets.size());
      m_buckets.emplace_back();
    }
    return m_buckets[static_cast<std::size_t>(slot)];
  }
  /// Every pair that something entered, in (period, condition) order.
  std::vector<std::pair<std::size_t, const Bucket*>> Ordered() const {
    std::vector<std::pair<std::size_t, const Bucket*>> out;
    out.reserve(m_buckets.size());
    if (!m_dense.empty()) {
      for (std::size_t key = 0; key < m_dense.size(); ++key)
        if (m_dense[key] >= 0) out.emplace_back(key, &m_buckets[static_cast<std::size_t>(m_dense[key])]);
    } else {
      for (const auto& [key, slot] : m_sparse)
        out.emplace_back(key, &m_buckets[static_cast<std::size_t>(slot)]);
      std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return out;
  }
  std::size_t Conditions() const { return m_conditions; }

 private:
  std::size_t m_conditions;
  std::vector<int> m_dense;
  std::unordered_map<std::size_t, int> m_sparse;
  std::vector<Bucket> m_buckets;
};

/// A section counts when it is closed by a full tank that is in neither the calculation's nor the
/// statistics' exclusion (the condition match refuses the latter).
const CKyuuyu* CountedSection(CLog& log) {
  if (log.GetLogElementType() != 1 || log.GetNenpiSansyutuJogai() != 0 || log.GetMantan() != 1)
    return nullptr;
  const auto* kyuuyu = logwalk::EntryAs<const CKyuuyu>(log);
  return kyuuyu != nullptr && kyuuyu->m_nNenpiToukeiSansyutuJogai != 1 ? kyuuyu : nullptr;
}

// The section's values as its entry keeps them (its graph values 0 to 7 and 12, 1 and 2).
Section ReadSection(const CKyuuyu& k) {
  Section s;
  s.v = {k.m_dNenpi1,       k.m_dNenpi2,       k.m_dNenpi4,       k.m_dNenpi5,
         k.m_dNenpi3Zenkai, k.m_dNenpi6Zenkai, k.m_dNenpi7Zenkai, k.m_dNenpi8Zenkai};
  s.fuel = k.m_dKyuuyuRyouMantanKyuuyuKukan;
  s.dist = k.m_nSoukouKyoriMantanKyuuyuKukan;
  s.cost = k.m_nNenryouhiMantanKyuuyuKukan;
  return s;
}

void Add(Bucket& b, const std::vector<Section>& sections, int n) {
  const Section& s = sections[static_cast<std::size_t>(n)];
  auto value = [&](int idx, std::size_t place, double start) {
    return idx < 0 ? start : sections[static_cast<std::size_t>(idx)].v[place];
  };
  ++b.count;
  b.dist += s.dist;
  b.fuel += s.fuel;
  b.cost += s.cost;
  // Only a strictly better value replaces, so the oldest of equal sections stays.
  if (s.v[0] > value(b.saikouKmL, 0, kStartSaikouKmL)) b.saikouKmL = n;
  if (s.v[4] < value(b.saiteiKm100, 4, kStartSaiteiKm100)) b.saiteiKm100 = n;
  if (s.v[0] < value(b.saiteiKmL, 0, kStartSaiteiKmL)) b.saiteiKmL = n;
  if (s.v[4] > value(b.saikouKm100, 4, kStartSaikouKm100)) b.saikouKm100 = n;
}

/// Places first..first+3 of the section's values, or the starting value four times.
void CopyFour(CNenpiSyuukeiData::NenpiArray& to, std::size_t at, const std::vector<Section>& sections, int n,
              std::size_t first, double start) {
  for (std::size_t i = 0; i < 4; ++i)
    to[at + i] = n < 0 ? start : sections[static_cast<std::size_t>(n)].v[first + i];
}

}  // namespace

void SetJoukenKikan(CNenpiSyuukeiJouken& jouken, const syuukei::SyuukeiKikan& kikan) {
  jouken.m_timeKikanKaishi = kikan.timeKaishi;
  jouken.m_timeKikanSyuuryou = kikan.timeSyuuryou;
  jouken.m_strSyuukeiKikanName = kikan.strKikanName;
  jouken.m_nSyuukeiKind = kikan.nSyuukeiKind;
}

bool SetNenpiHeikin(CNenpiSyuukeiData& row, WORD wKyoriTanni) {
  row.m_dNenpiHeikin.fill(0.0);
  if (row.m_dKyuuyuRyouGoukei == 0.0) return true;
  if (wKyoriTanni != 0 && wKyoriTanni != 1) return false;
  NenpiKukan kukan;
  kukan.nSoukouKyori = row.m_nSoukouKyoriGoukei;
  kukan.dKyuuyuRyou = row.m_dKyuuyuRyouGoukei;
  kukan.nNenryouhi = row.m_nNenryouhiGoukei;
  kukan.wKyoriTanni = wKyoriTanni;
  const NenpiFigures f = CalcNenpiFigures(kukan);
  row.m_dNenpiHeikin = {f.m_dNenpi1,       f.m_dNenpi2,       f.m_dNenpi4,       f.m_dNenpi5,
                        f.m_dNenpi3Zenkai, f.m_dNenpi6Zenkai, f.m_dNenpi7Zenkai, f.m_dNenpi8Zenkai};
  return true;
}

void CalNenpiSyuukeiRows(const std::vector<std::unique_ptr<CLog>>& logs,
                         const std::vector<std::unique_ptr<CNenpiSyuukeiJouken>>& jouken,
                         const std::vector<syuukei::SyuukeiKikan>& kikan, WORD wKyoriTanni,
                         CSyuukeiData1& out, const std::function<void(std::size_t)>& onPeriodDone) {
  const syuukei::SyuukeiKikanFinder periods(syuukei::SyuukeiSyurui::nenpi, kikan);
  const NenpiJoukenIndex conditions(jouken);
  Buckets buckets(kikan.size(), jouken.size());
  std::vector<Section> sections;
  std::vector<int> p, c;  // reused for every entry
  for (CLog& log : logwalk::Forward<logwalk::ReadRefuelMembers>(logs)) {
    const CKyuuyu* kyuuyu = CountedSection(log);
    if (kyuuyu == nullptr) continue;
    periods.Find(kyuuyu->m_dtEventDate, p);
    if (p.empty()) continue;
    conditions.Find(*kyuuyu, c);
    if (c.empty()) continue;
    const int n = static_cast<int>(sections.size());
    sections.push_back(ReadSection(*kyuuyu));
    for (int period : p)
      for (int condition : c)
        Add(buckets.At(static_cast<std::size_t>(period), static_cast<std::size_t>(condition)), sections, n);
  }

  bool badUnit = false;
  std::size_t nextPeriod = 0;
  auto periodsDoneUpTo = [&](std::size_t end) {
    for (; nextPeriod < end; ++nextPeriod)
      if (onPeriodDone) onPeriodDone(nextPeriod);
  };
  for (const auto& [key, b] : buckets.Ordered()) {
    const std::size_t period = key / buckets.Conditions();
    periodsDoneUpTo(period);
    auto row = std::make_unique<CNenpiSyuukeiData>(*jouken[key % buckets.Conditions()]);
    SetJoukenKikan(row->m_aJouken, kikan[period]);
    row->m_nSyuukeiLogCount = b->count;
    row->m_nSoukouKyoriGoukei = static_cast<int>(b->dist);
    row->m_dKyuuyuRyouGoukei = b->fuel;
    row->m_nNenryouhiGoukei = static_cast<int>(b->cost);
    // The best row's money values are those of the cheapest section (highest Km/100円), as the
    // document's own best and worst are; the worst row's those of the dearest.
    CopyFour(row->m_dNenpiSaikou, 0, sections, b->saikouKmL, 0, kStartSaikouKmL);
    CopyFour(row->m_dNenpiSaikou, 4, sections, b->saikouKm100, 4, kStartSaikouKm100);
    CopyFour(row->m_dNenpiSaitei, 0, sections, b->saiteiKmL, 0, kStartSaiteiKmL);
    CopyFour(row->m_dNenpiSaitei, 4, sections, b->saiteiKm100, 4, kStartSaiteiKm100);
    if (!SetNenpiHeikin(*row, wKyoriTanni)) badUnit = true;
    out.AddSyuukeiRecord(std::move(row));
  }
  periodsDoneUpTo(kikan.size());
  // Told once, not once per row: the unit is the car's, the same for every row.
  if (badUnit) platform::MessageBox(kBadUnitText);
}
