#pragma once
// The car list, "CarData.cdt": one record per car ever registered, keyed by its car file name.
#include <memory>
#include <vector>

#include "settings/CSetteiCarData.h"
#include "settings/SetteiFileBase.h"

class CSetteiCarFile : public CSetteiFileBase {
 public:
  /// Loads the file; a missing one is written with the empty list.
  CSetteiCarFile();
  /// WORD 1, a count, then per car its shop record and its members (no version word of the car's own).
  void Serialize(CArchive& ar) override;

  /// Puts a copy of pCar in place of every record with the same car file name, or appends one, then
  /// saves. The caller keeps pCar.
  void ReplaceOrAddCar(const CSetteiCarData* pCar);
  std::vector<std::unique_ptr<CSetteiCarData>>& RecordList() { return m_SetteiCarDataList; }

  std::vector<std::unique_ptr<CSetteiCarData>> m_SetteiCarDataList;
};
