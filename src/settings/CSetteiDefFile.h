#pragma once
// The store of the program defaults, "TavimorHtml.dat": one owned CSetteiDefData.
#include <memory>

#include "settings/CSetteiDefData.h"
#include "settings/SetteiFileBase.h"

class CSetteiDefFile : public CSetteiFileBase {
 public:
  /// Loads the file; a missing one is written with the defaults.
  CSetteiDefFile();
  /// The record's layout, then a WORD 1.
  void Serialize(CArchive& ar) override;

  std::unique_ptr<CSetteiDefData> m_pSetteiDefData;
};
