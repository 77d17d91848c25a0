#pragma once
// The store of the favourite oils, "okiniirioil.dat", most recently used first.
#include <memory>
#include <vector>

#include "settings/CSetteiOilData.h"
#include "settings/SetteiFileBase.h"
#include "settings/SetteiMruList.h"

class CSetteiOilFile : public CSetteiFileBase, public SetteiMruList<CSetteiOilFile, CSetteiOilData> {
 public:
  /// Loads the file; a missing one is written empty.
  CSetteiOilFile();
  /// WORD 1, the count, then each record's fields.
  void Serialize(CArchive& ar) override;
  std::vector<std::unique_ptr<CSetteiOilData>>& RecordList() { return m_SetteiOilDataList; }

  std::vector<std::unique_ptr<CSetteiOilData>> m_SetteiOilDataList;
};
