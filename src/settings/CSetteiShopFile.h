#pragma once
// The store of the favourite shops, "okiniiriShop.dat", most recently used first.
#include <memory>
#include <vector>

#include "settings/CSetteiShopData.h"
#include "settings/SetteiFileBase.h"
#include "settings/SetteiMruList.h"

class CSetteiShopFile : public CSetteiFileBase, public SetteiMruList<CSetteiShopFile, CSetteiShopData> {
 public:
  /// Loads the file; a missing one is written empty.
  CSetteiShopFile();
  /// WORD 1, the count, then each record's fields.
  void Serialize(CArchive& ar) override;
  std::vector<std::unique_ptr<CSetteiShopData>>& RecordList() { return m_SetteiShopDataList; }

  std::vector<std::unique_ptr<CSetteiShopData>> m_SetteiShopDataList;
};
