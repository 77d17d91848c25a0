#pragma once
// The positions of a store's events by the hash of their key, for rebuilding "MyEvent.dat" from every
// entry of a book: open addressing over one array of slots, so that adding an event allocates nothing
// but the odd doubling of the array.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class EventPositionIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  /// No positions.
  void Clear() {
    m_hashes.clear();
    std::fill(m_slots.begin(), m_slots.end(), 0u);
  }
  /// Room for this many positions without growing.
  void Reserve(std::size_t nPositions) {
    m_hashes.reserve(nPositions);
    if (nPositions * 2 > m_slots.size()) Rehash(nPositions * 2);
  }
  /// Adds the next position (0, 1, 2, ...) with the hash of its key.
  void Append(std::size_t hash) {
    if ((m_hashes.size() + 1) * 2 > m_slots.size()) Rehash((m_hashes.size() + 1) * 2);
    m_hashes.push_back(hash);
    Place(m_hashes.size() - 1);
  }
  /// A position with this hash whose key same(position) accepts; npos when none.
  template <class Same>
  std::size_t Find(std::size_t hash, Same&& same) const {
    if (m_slots.empty()) return npos;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
      const std::uint32_t slot = m_slots[i];
      if (slot == 0) return npos;
      const std::size_t pos = slot - 1;
      if (m_hashes[pos] == hash && same(pos)) return pos;
    }
  }

 private:
  // The hash's top bits after a multiplication, since a key hash may vary in its high bits only.
  std::size_t Home(std::size_t hash) const {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> m_shift);
  }

  void Place(std::size_t pos) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(m_hashes[pos]);
    while (m_slots[i] != 0) i = (i + 1) & mask;
    m_slots[i] = static_cast<std::uint32_t>(pos + 1);
  }

  /// At least nSlots slots (a power of two, 16 or more), every position placed again.
  void Rehash(std::size_t nSlots) {
    std::size_t size = 16;
    int bits = 4;
    while (size < nSlots) {
      size *= 2;
      ++bits;
    }
    m_slots.assign(size, 0u);
    m_shift = 64 - bits;
    for (std::size_t pos = 0; pos < m_hashes.size(); ++pos) Place(pos);
  }

  std::vector<std::size_t> m_hashes;   // by position
  std::vector<std::uint32_t> m_slots;  // position + 1; 0 for an empty slot
  int m_shift = 60;
};
