#pragma once
// The basic options dialog without its window: three program defaults, three document settings and
// the distance unit label.
#include <string>

#include "document/HeaderCounts.h"
#include "platform/Types.h"

struct ToolOptionValues;

class CToolOptionNewDlgModel {
 public:
  static constexpr double kSyouhizeirituMin = 0.1, kSyouhizeirituMax = 100.0;
  static constexpr int kSoukouKyoriMin = 1, kSoukouKyoriMax = 100;
  static constexpr int kAlarmRowMin = kAlarmListRowsMin, kAlarmRowMax = kAlarmListRowsMax;

  void FromValues(const ToolOptionValues& values);
  void ToValues(ToolOptionValues& values) const;
  /// The unit label of m_wKyoriTanni; an unknown unit says so in a message and shows "Err".
  void OnInitDialog();

  int m_iAutoSaveOnClose = 0;
  int m_iAutoOpenLastFile = 0;
  double m_dSyouhizeiritu = 0.0;
  int m_nSoukouKyoriDefault = 0;
  std::string m_strKyoriTanni;
  int m_bAlarmListKakuninzumiHyouji = 0;
  int m_nAlarmListMaxRow = 0;
  WORD m_wKyoriTanni = 0;
};
