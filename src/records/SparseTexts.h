#pragma once
// A fixed row of texts that are nearly always empty (an entry's reserved texts): they take one pointer
// until one of them is written, instead of a string each in every one of thousands of entries.
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

template <std::size_t N>
class SparseTexts {
 public:
  using Texts = std::array<std::string, N>;

  SparseTexts() = default;
  SparseTexts(const SparseTexts& o) : m_texts(o.m_texts ? std::make_unique<Texts>(*o.m_texts) : nullptr) {}
  SparseTexts& operator=(const SparseTexts& o) {
    if (this != &o) m_texts = o.m_texts ? std::make_unique<Texts>(*o.m_texts) : nullptr;
    return *this;
  }
  SparseTexts(SparseTexts&&) noexcept = default;
  SparseTexts& operator=(SparseTexts&&) noexcept = default;

  static constexpr std::size_t size() { return N; }

  /// The text to change; from now on all N take their room.
  std::string& operator[](std::size_t i) {
    if (!m_texts) m_texts = std::make_unique<Texts>();
    return m_texts->at(i);
  }
  const std::string& operator[](std::size_t i) const {
    static const std::string empty;
    if (i >= N) throw std::out_of_range("SparseTexts index");
    return m_texts ? (*m_texts)[i] : empty;
  }
  /// Takes a text read from a file: an empty one leaves the row as it is.
  void Set(std::size_t i, std::string&& text) {
    if (!text.empty() || m_texts) (*this)[i] = std::move(text);
  }

  bool operator==(const Texts& o) const {
    for (std::size_t i = 0; i < N; ++i)
      if ((*this)[i] != o[i]) return false;
    return true;
  }

 private:
  std::unique_ptr<Texts> m_texts;
};
