#pragma once
// Values worked out once and looked up again, kept for the keys used lately only: two generations, the
// keys used since the last turn and those of the turn before. A turn, when the newer one is full, drops
// the older, so that what is in use (a page's texts) stays while a long walk through a book passes through
// without the memo growing with it.
#include <cstddef>
#include <unordered_map>
#include <utility>

template <class Key, class Value>
class RecentMemo {
 public:
  /// Keeps the values of about nKept keys used last (between nKept and twice as many).
  explicit RecentMemo(std::size_t nKept) : m_nKept(nKept) {}

  /// The value kept for key, worked out by make() when none is.
  template <class Make>
  const Value& Get(const Key& key, Make make) {
    if (auto it = m_recent.find(key); it != m_recent.end()) return it->second;
    auto old = m_older.find(key);
    Value value = old != m_older.end() ? std::move(old->second) : make();
    if (m_recent.size() >= m_nKept) m_older = std::exchange(m_recent, {});
    return m_recent.emplace(key, std::move(value)).first->second;
  }
  std::size_t Size() const { return m_recent.size() + m_older.size(); }

 private:
  std::size_t m_nKept;
  std::unordered_map<Key, Value> m_recent;
  std::unordered_map<Key, Value> m_older;
};
