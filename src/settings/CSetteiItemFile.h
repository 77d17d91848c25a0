#pragma once
// The store of the favourite maintenance items, "okiniiriItem.dat", most recently used first.
#include <memory>
#include <vector>

#include "settings/CSetteiItemData.h"
#include "settings/SetteiFileBase.h"
#include "settings/SetteiMruList.h"

class CSetteiItemFile : public CSetteiFileBase, public SetteiMruList<CSetteiItemFile, CSetteiItemData> {
 public:
  /// Loads the file; a missing one is written empty.
  CSetteiItemFile();
  /// WORD 1, the count, then each record's fields.
  void Serialize(CArchive& ar) override;
  std::vector<std::unique_ptr<CSetteiItemData>>& RecordList() { return m_SetteiItemDataList; }

  std::vector<std::unique_ptr<CSetteiItemData>> m_SetteiItemDataList;

 protected:
  void OnMissingFile() override;
};
