/*
 * Loads and saves the parts list, with a block of reserved texts and an int between the record
 * count and the records. Loading collects everything in locals and replaces the members at the
 * end, so a read that throws leaves the old list in place.
 */
#include "settings/CSetteiPartsFile.h"

#include <cstdint>

namespace {
const SetteiStoreTexts kPartsTexts{"CSetteiPartsFile", "CSetteiPartsFile::RegRead()",
                                   "CTavimorDoc::RegRead()", "okiniiriParts"};
}

CSetteiPartsFile::CSetteiPartsFile() : CSetteiFileBase(kPartsTexts, "Parts.pdt") {
  LoadSetteiFile();
  // This runs after the load, so the reserved values start empty whatever the file held.
  for (std::string& s : m_strPartsFileYobi) s.clear();
  m_iPartsFileYobi = 0;
}

void CSetteiPartsFile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<WORD>(1);
    ar << static_cast<std::int32_t>(m_SetteiPartsDataList.size());
    for (const std::string& s : m_strPartsFileYobi) ar << s;
    ar << static_cast<std::int32_t>(m_iPartsFileYobi);
    for (const auto& part : m_SetteiPartsDataList) part->Serialize(ar);
    return;
  }
  WORD version = 0;
  ar >> version;
  const std::int32_t count = settei::ReadRecordCount(ar);
  std::array<std::string, 30> yobi;
  for (std::string& s : yobi) ar >> s;
  std::int32_t yobiInt = 0;
  ar >> yobiInt;
  std::vector<std::unique_ptr<CSetteiPartsData>> loaded;
  for (std::int32_t i = 0; i < count; ++i) {
    auto part = std::make_unique<CSetteiPartsData>();
    part->Serialize(ar);
    loaded.push_back(std::move(part));
  }
  // The end is checked before the members are replaced, while a failure can still leave them
  // unchanged.
  ar.ExpectEnd();
  m_SetteiPartsDataList = std::move(loaded);
  m_strPartsFileYobi = std::move(yobi);
  m_iPartsFileYobi = yobiInt;
}
