#pragma once
// The 50 money lines of an entry. Most entries use none to two of them, and fifty lines take some 11 KB,
// so only the lines up to the highest one ever written are kept; every line past them reads as a new
// line. A record book of thousands of entries is then small and quick to read.
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "records/CMoneyLineData.h"

class MoneyLineArray {
 public:
  static constexpr std::size_t kSize = 50;
  using Lines = std::array<CMoneyLineData, kSize>;

  /// Always 50, however many lines are kept.
  static constexpr std::size_t size() { return kSize; }

  /// The line to change; it and every line before it are kept from now on. An index from 50 is an
  /// internal error.
  CMoneyLineData& operator[](std::size_t index);
  /// The kept line, or a new line's values for one never written.
  const CMoneyLineData& operator[](std::size_t index) const;

  /// Keeps the first count lines (at most 50), so that they can be filled in place.
  void KeepFirst(std::size_t count);
  /// How many lines are kept; all the others hold a new line's values.
  std::size_t KeptCount() const { return m_lines.size(); }

  /// All fifty lines into out.
  void CopyTo(Lines& out) const;
  /// Takes all fifty lines.
  void Assign(const Lines& lines);

  /// Runs over all fifty lines, read-only.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CMoneyLineData;
    using difference_type = std::ptrdiff_t;
    using pointer = const CMoneyLineData*;
    using reference = const CMoneyLineData&;

    const_iterator() = default;
    const_iterator(const MoneyLineArray* owner, std::size_t index) : m_owner(owner), m_index(index) {}
    reference operator*() const { return (*m_owner)[m_index]; }
    pointer operator->() const { return &(*m_owner)[m_index]; }
    const_iterator& operator++() {
      ++m_index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++m_index;
      return old;
    }
    bool operator==(const const_iterator& o) const { return m_owner == o.m_owner && m_index == o.m_index; }

   private:
    const MoneyLineArray* m_owner = nullptr;
    std::size_t m_index = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, kSize}; }

 private:
  std::vector<CMoneyLineData> m_lines;
};
