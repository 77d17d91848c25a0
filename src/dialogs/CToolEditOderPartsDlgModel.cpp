/*
 * Carries one part between its record and the edit dialog. Data goes in through FromPartsData(),
 * is changed in the members or by SelectCar(), and reaches the record again only through
 * ToPartsData(), so dropping the model discards the edits.
 */
#include "dialogs/CToolEditOderPartsDlgModel.h"

#include "settings/CSetteiCarData.h"
#include "settings/CSetteiPartsData.h"

const char CToolEditOderPartsDlgModel::kShinkiSyumoku[] = "部品";

// The car record exists from the start because both part conversions and SelectCar() copy into or
// out of it without a null test.
CToolEditOderPartsDlgModel::CToolEditOderPartsDlgModel()
    : m_pSetteiCarData(std::make_unique<CSetteiCarData>()) {}

// Defined here, where CSetteiCarData is complete, as unique_ptr needs for deleting it.
CToolEditOderPartsDlgModel::~CToolEditOderPartsDlgModel() = default;

void CToolEditOderPartsDlgModel::FromPartsData(const CSetteiPartsData& part) {
  m_pSetteiCarData->Copy(part.m_pSetteiCarData.get());
  m_iPartsJoutai = part.m_iPartsJoutai;
  FromPartsFields(part);
}

void CToolEditOderPartsDlgModel::ToPartsData(CSetteiPartsData& part) const {
  part.m_pSetteiCarData->Copy(m_pSetteiCarData.get());
  ToPartsFields(part);
}

void CToolEditOderPartsDlgModel::SelectCar(const CSetteiCarData& car) { m_pSetteiCarData->Copy(&car); }

std::array<std::string, 7> CToolEditOderPartsDlgModel::CarTexts() const {
  const CSetteiCarData& car = *m_pSetteiCarData;
  return {car.m_strSyameiAisyou, car.m_strMakerName, car.m_strSyameiTuusyou, car.m_strGrade,
          car.m_strOrgaNo,       car.m_strKatasiki,  car.m_strSyadaiBangou};
}
