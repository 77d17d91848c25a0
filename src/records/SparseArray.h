#pragma once
// A fixed row of values that are nearly always empty or zero (an entry's reserved texts and numbers):
// they take one pointer until one of them is written, instead of their whole room in every one of
// thousands of entries.
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

template <class T, std::size_t N>
class SparseArray {
 public:
  using Values = std::array<T, N>;

  SparseArray() = default;
  SparseArray(const SparseArray& o)
      : m_values(o.m_values ? std::make_unique<Values>(*o.m_values) : nullptr) {}
  SparseArray& operator=(const SparseArray& o) {
    if (this != &o) m_values = o.m_values ? std::make_unique<Values>(*o.m_values) : nullptr;
    return *this;
  }
  SparseArray(SparseArray&&) noexcept = default;
  SparseArray& operator=(SparseArray&&) noexcept = default;

  static constexpr std::size_t size() { return N; }

  /// The value to change; from now on all N take their room.
  T& operator[](std::size_t i) {
    if (!m_values) m_values = std::make_unique<Values>();
    return m_values->at(i);
  }
  const T& operator[](std::size_t i) const {
    static const T empty{};
    if (i >= N) throw std::out_of_range("SparseArray index");
    return m_values ? (*m_values)[i] : empty;
  }
  /// Takes a value read from a file: an empty one leaves the row as it is.
  void Set(std::size_t i, T&& value) {
    if (value != T{} || m_values) (*this)[i] = std::move(value);
  }
  /// Takes a whole row: one of empty values only takes no room.
  void Assign(const Values& values) {
    for (const T& v : values)
      if (v != T{}) {
        m_values = std::make_unique<Values>(values);
        return;
      }
    m_values.reset();
  }
  void CopyTo(Values& values) const {
    if (m_values)
      values = *m_values;
    else
      values.fill(T{});
  }

  bool operator==(const Values& o) const {
    for (std::size_t i = 0; i < N; ++i)
      if ((*this)[i] != o[i]) return false;
    return true;
  }

 private:
  std::unique_ptr<Values> m_values;
};

template <std::size_t N>
using SparseTexts = SparseArray<std::string, N>;
