#pragma once
// The reserved tail of a .car file's document part: no operation reads it, and it is written back as
// it was read.
#include <array>
#include <string>

class CArchive;

struct DocReservedBlock {
  struct Row {
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    double m_dValue = 0.0;
    int m_nValue3 = 0;
    std::string m_strValue;
  };

  /// One int, 50 ints, 100 rows of (int, int, double, int, text), 30 texts, two ints.
  void Serialize(CArchive& ar);

  int m_nHead = 0;
  std::array<int, 50> m_nValues{};
  std::array<Row, 100> m_aRows;
  std::array<std::string, 30> m_strValues;
  std::array<int, 2> m_nTail{};
};
