#pragma once
// The parts of every car through their four states, "Parts.pdt".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "settings/CSetteiPartsData.h"
#include "settings/SetteiFileBase.h"

class CSetteiPartsFile : public CSetteiFileBase {
 public:
  /// Loads the file (a missing one is written empty); the reserved members are then cleared, so each
  /// save writes them empty.
  CSetteiPartsFile();
  /// WORD 1, a count, the reserved texts and int, then each part.
  void Serialize(CArchive& ar) override;

  std::vector<std::unique_ptr<CSetteiPartsData>> m_SetteiPartsDataList;
  std::array<std::string, 30> m_strPartsFileYobi;
  int m_iPartsFileYobi = 0;
};
