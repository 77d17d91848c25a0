#pragma once
// What the money and driving totals share to find every row in one walk: a bucket per event-title
// condition and period, made when the first line or entry enters it, and the rows found by their keys
// once the walk is done, in the order of the condition series.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace syuukei {

/// a + b as an int sum wraps (two's complement), without the undefined overflow of int arithmetic.
inline int AddWrapped(int a, std::int64_t b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint64_t>(b));
}

/// Buckets indexed by title condition and period; only the buckets something entered are made.
template <class Bucket>
class BucketTable {
 public:
  BucketTable(std::size_t nTitles, std::size_t nKikan) : m_nKikan(nKikan), m_index(nTitles * nKikan, -1) {}

  /// The bucket of title condition t and period p, made empty on first use.
  Bucket& At(int t, int p) { return m_buckets[Place(t, p)]; }
  /// Where that bucket stays, whatever buckets are made later (a reference may not).
  std::size_t Place(int t, int p) {
    int& i = m_index[static_cast<std::size_t>(t) * m_nKikan + static_cast<std::size_t>(p)];
    if (i < 0) {
      i = static_cast<int>(m_buckets.size());
      m_buckets.emplace_back();
    }
    return static_cast<std::size_t>(i);
  }
  Bucket& AtPlace(std::size_t place) { return m_buckets[place]; }
  /// The bucket of t and p when something entered it, else null.
  const Bucket* Find(int t, int p) const {
    const int i = m_index[static_cast<std::size_t>(t) * m_nKikan + static_cast<std::size_t>(p)];
    return i < 0 ? nullptr : &m_buckets[static_cast<std::size_t>(i)];
  }

 private:
  std::size_t m_nKikan;
  std::vector<int> m_index;
  std::vector<Bucket> m_buckets;
};

/// Finds or appends the rows of a list by their four keys, as the collections' own find-or-append does,
/// without a search through the list for every condition. Rows of the previous build are reused.
template <class Row>
class RowsByKeys {
 public:
  /// Takes the rows of the list as spares; reset puts a spare back to a new row's values.
  RowsByKeys(std::vector<std::unique_ptr<Row>>& rows, void (*reset)(Row&)) : m_rows(rows), m_reset(reset) {
    m_spare.swap(rows);
    m_rows.reserve(m_spare.size());
  }

  /// The row with these keys: the one appended earlier in this build, else a new one (a reset row of
  /// the last build when there is one) with the keys set, appended; isNew tells which.
  Row& Get(const std::string& strSyubetu, const std::string& strKikanName, const std::string& strEventTitle,
           int nSyuukeiKind, bool& isNew) {
    m_key.clear();
    for (const std::string* part : {&strSyubetu, &strKikanName, &strEventTitle})
      m_key.append(std::to_string(part->size())).append(1, ':').append(*part);
    m_key.append(std::to_string(nSyuukeiKind));
    auto [it, inserted] = m_byKey.try_emplace(m_key, nullptr);
    isNew = inserted;
    if (!inserted) return *it->second;
    std::unique_ptr<Row> row;
    if (m_spare.empty()) {
      row = std::make_unique<Row>();
    } else {
      row = std::move(m_spare.back());
      m_spare.pop_back();
      m_reset(*row);
    }
    row->m_strSyuukeiSyubetu = strSyubetu;
    row->m_strSyuukeiKikanName = strKikanName;
    row->m_strEventTitleJouken = strEventTitle;
    row->m_nSyuukeiKind = nSyuukeiKind;
    it->second = row.get();
    m_rows.push_back(std::move(row));
    return *it->second;
  }

 private:
  std::vector<std::unique_ptr<Row>>& m_rows;
  void (*m_reset)(Row&);
  std::vector<std::unique_ptr<Row>> m_spare;
  std::unordered_map<std::string, Row*> m_byKey;
  std::string m_key;
};

}  // namespace syuukei
