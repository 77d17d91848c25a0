#pragma once
// What the money and driving totals share to find every row in one walk: a bucket per event-title
// condition and period, made when the first line or entry enters it, and the rows found by their keys
// once the walk is done, in the order of the condition series.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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

/// A quick hash of a short text (a title, a category): its length and its first and last eight bytes.
/// Texts that differ only in between share a hash, which costs a comparison, never a wrong answer.
struct QuickTextHash {
  std::size_t operator()(std::string_view s) const noexcept {
    const std::size_t n = s.size() < 8 ? s.size() : 8;
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n > 0) {
      std::memcpy(&head, s.data(), n);
      std::memcpy(&tail, s.data() + s.size() - n, n);
    }
    return static_cast<std::size_t>((head ^ (tail * 0x9E3779B97F4A7C15ULL) ^ s.size()) *
                                    0xD6E8FEB86659FD93ULL);
  }
};

/// Finds or appends the rows of a list by their keys, as the collections' own find-or-append does,
/// without a search through the list for every condition. Rows of the previous build are reused. The
/// caller numbers the keys (SeriesRowKeys): one number per distinct period text, kind and title.
template <class Row>
class RowsByKeys {
 public:
  /// Takes the rows of the list as spares; reset puts a spare back to a new row's values.
  RowsByKeys(std::vector<std::unique_ptr<Row>>& rows, void (*reset)(Row&), std::size_t nKeys)
      : m_rows(rows), m_reset(reset), m_byKey(nKeys, nullptr) {
    m_spare.swap(rows);
    m_rows.reserve(m_spare.size());
  }

  /// The row of key number nKey: the one appended earlier in this build, else a new one (a reset row
  /// of the last build when there is one) with the keys set, appended; isNew tells which.
  Row& Get(std::size_t nKey, const std::string& strSyubetu, const std::string& strKikanName,
           const std::string& strEventTitle, int nSyuukeiKind, bool& isNew) {
    Row*& found = m_byKey[nKey];
    isNew = found == nullptr;
    if (!isNew) return *found;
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
    found = row.get();
    m_rows.push_back(std::move(row));
    return *found;
  }

 private:
  std::vector<std::unique_ptr<Row>>& m_rows;
  void (*m_reset)(Row&);
  std::vector<std::unique_ptr<Row>> m_spare;
  std::vector<Row*> m_byKey;
};

}  // namespace syuukei
