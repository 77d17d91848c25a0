#pragma once
// The store of the favourite fuel additives, "okiniiriTenkazai.dat", most recently used first.
#include <memory>
#include <vector>

#include "settings/CSetteiTenkazaiData.h"
#include "settings/SetteiFileBase.h"
#include "settings/SetteiMruList.h"

class CSetteiTenkazaiFile : public CSetteiFileBase,
                            public SetteiMruList<CSetteiTenkazaiFile, CSetteiTenkazaiData> {
 public:
  /// Loads the file; a missing one is written empty.
  CSetteiTenkazaiFile();
  /// WORD 1, the count, then each record's fields.
  void Serialize(CArchive& ar) override;
  std::vector<std::unique_ptr<CSetteiTenkazaiData>>& RecordList() { return m_SetteiTenkazaiDataList; }

  std::vector<std::unique_ptr<CSetteiTenkazaiData>> m_SetteiTenkazaiDataList;
};
