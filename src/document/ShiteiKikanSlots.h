#pragma once
// The ten user period slots that every totals collection holds, as four parallel arrays.
#include <array>
#include <string>

#include "platform/DateTime.h"

class CArchive;

class ShiteiKikanSlots {
 public:
  static constexpr int kCount = 10;
  /// Only the first five can be edited and only they make rows; the others are stored as they are.
  static constexpr int kEditableCount = 5;

  /// Every slot at its default (see InitShiteiKikan).
  ShiteiKikanSlots() { InitShiteiKikan(); }

  /// Start and end today at 00:00:00 (local date, through the clock seam), empty name, not used.
  void InitShiteiKikan();
  /// Only the value 1 counts as used.
  bool IsShiteiKikanYuukou(int k) const { return m_bShiteiKikanYuukou[k] == 1; }
  /// Slot 0 to 9 in turn: start, end, name, used flag. Loading changes nothing unless all ten were read.
  void SerializeShiteiKikan(CArchive& ar);

  std::array<COleDateTime, kCount> m_timeShiteiKikanKaishi;
  std::array<COleDateTime, kCount> m_timeShiteiKikanSyuuryou;
  std::array<std::string, kCount> m_strShiteiKikanName;
  std::array<int, kCount> m_bShiteiKikanYuukou{};
};
