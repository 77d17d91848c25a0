#pragma once
// The graph display options that a car document keeps for its graph window: nineteen ints and four
// texts. The .car file holds them in an order of its own and leaves int 4 out.
#include <array>
#include <string>

class CArchive;

struct DocOptionBlock {
  static constexpr int kIntCount = 19;
  static constexpr int kStringCount = 4;

  /// Ints 1, 2, 3, 5, 6 and 7 to 12 are 1; int 4 and 13 to 19 are 0; the texts are empty.
  DocOptionBlock();

  /// Int n (1 to 19) as numbered in declared order.
  int& Int(int n) { return m_nOption[static_cast<std::size_t>(n - 1)]; }
  int Int(int n) const { return m_nOption[static_cast<std::size_t>(n - 1)]; }

  /// Ints 7 to 12, 3, 1, 2, 6, 5, 13 to 19, then texts 1 to 4; int 4 keeps its value.
  void Serialize(CArchive& ar);

  std::array<int, kIntCount> m_nOption{};
  std::array<std::string, kStringCount> m_strOption;
};
