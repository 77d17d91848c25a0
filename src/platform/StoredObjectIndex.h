#pragma once
// The archive index of every object a storing archive has written, by the object's address. A totals
// file writes thousands of objects on every recalculation: one flat table (open addressing, at most half
// full) finds them without a heap node per object.
#include <cstddef>
#include <cstdint>
#include <vector>

template <class Object>
class StoredObjectIndex {
 public:
  /// The index given to obj, or 0 when it was not written (indexes start at 1).
  std::uint32_t Find(const Object* obj) const {
    if (m_slots.empty()) return 0;
    for (std::size_t i = Home(obj);; i = (i + 1) & Mask()) {
      const Slot& slot = m_slots[i];
      if (slot.obj == obj) return slot.index;
      if (!slot.obj) return 0;
    }
  }

  /// Enters obj, which is not entered yet, with its index (not 0).
  void Add(const Object* obj, std::uint32_t index) {
    Reserve(m_count + 1);
    Place(obj, index);
    ++m_count;
  }

  /// Makes room for n objects at once.
  void Reserve(std::size_t n) {
    if (2 * n <= m_slots.size()) return;
    std::size_t size = 64;
    while (size < 2 * n) size *= 2;
    std::vector<Slot> old(size);
    old.swap(m_slots);
    m_bits = 0;
    while ((std::size_t{1} << m_bits) < size) ++m_bits;
    for (const Slot& slot : old)
      if (slot.obj) Place(slot.obj, slot.index);
  }

 private:
  struct Slot {
    const Object* obj = nullptr;
    std::uint32_t index = 0;
  };

  std::size_t Mask() const { return m_slots.size() - 1; }
  // Fibonacci hashing: the high bits of the product mix every bit of the address.
  std::size_t Home(const Object* obj) const {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(obj));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ULL) >> (64 - m_bits));
  }
  void Place(const Object* obj, std::uint32_t index) {
    std::size_t i = Home(obj);
    while (m_slots[i].obj) i = (i + 1) & Mask();
    m_slots[i] = Slot{obj, index};
  }

  std::vector<Slot> m_slots;  ///< a power of two in size
  unsigned m_bits = 0;        ///< log2 of the size
  std::size_t m_count = 0;
};
