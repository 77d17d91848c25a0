/*
 * Keeps the list of cars in memory and in its file. The constructor loads the list, and
 * ReplaceOrAddCar changes it and saves at once. Serialize handles both directions, with each car's
 * shop record ahead of its members.
 */
#include "settings/CSetteiCarFile.h"

#include <cstdint>

#include "settings/CSetteiShopData.h"

namespace {
const SetteiStoreTexts kCarTexts{"CSetteiCarFile", "CSetteiCarFile::RegRead()", "CSetteiCarFile::RegRead()",
                                 "CarData"};
}

// Loaded here and not in the base constructor, since virtual calls reach this class's Serialize
// only once the base is built.
CSetteiCarFile::CSetteiCarFile() : CSetteiFileBase(kCarTexts, "CarData.cdt") { LoadSetteiFile(); }

void CSetteiCarFile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<WORD>(1);
    ar << static_cast<std::int32_t>(m_SetteiCarDataList.size());
    for (const auto& car : m_SetteiCarDataList) {
      car->m_pSetteiShopData->Serialize(ar);
      car->SerializeMembers(ar);
    }
    return;
  }
  WORD version = 0;
  ar >> version;
  const std::int32_t count = settei::ReadRecordCount(ar);
  std::vector<std::unique_ptr<CSetteiCarData>> loaded;
  for (std::int32_t i = 0; i < count; ++i) {
    auto car = std::make_unique<CSetteiCarData>();
    car->m_pSetteiShopData->Serialize(ar);
    car->SerializeMembers(ar);
    loaded.push_back(std::move(car));
  }
  // The cars join the member list only after this check, so a read that throws leaves the list as
  // it was.
  ar.ExpectEnd();
  // Records already held stay in front of the loaded ones.
  for (auto& car : loaded) m_SetteiCarDataList.push_back(std::move(car));
}

void CSetteiCarFile::ReplaceOrAddCar(const CSetteiCarData* pCar) {
  bool replaced = false;
  // Runs on after a match, so duplicates of a name are all replaced, each by its own copy.
  for (auto it = m_SetteiCarDataList.rbegin(); it != m_SetteiCarDataList.rend(); ++it) {
    // Byte comparison of the names, case included: another path is another car.
    if ((*it)->m_strCarFileName != pCar->m_strCarFileName) continue;
    auto copy = std::make_unique<CSetteiCarData>();
    copy->Copy(pCar);
    *it = std::move(copy);
    replaced = true;
  }
  if (!replaced) {
    auto copy = std::make_unique<CSetteiCarData>();
    copy->Copy(pCar);
    m_SetteiCarDataList.push_back(std::move(copy));
  }
  SaveSetteiFile();
}
