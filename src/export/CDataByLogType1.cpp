/*
 * Stores and loads the browse settings as a version word followed by a fixed run of 32-bit values,
 * and looks up the mobile entry limit for a log type. StoredFields defines the file order once and
 * Serialize walks that list for both writing and reading, so the two directions match. Changing
 * the order or number of pointers in it changes the file format.
 */
#include "export/CDataByLogType1.h"

#include <cstdint>
#include <vector>

#include "platform/Seams.h"

TAV_IMPLEMENT_SERIAL(CDataByLogType1, 1)

namespace {

// The stored fields in file order; the last of m_iYobiA has never been part of the file.
std::vector<int*> StoredFields(CDataByLogType1& r) {
  std::vector<int*> f{&r.m_iKeitaiMaxLogCountSoukou,     &r.m_iKeitaiMaxLogCountKyuuyu,
                      &r.m_iKeitaiMaxLogCountTeikiOil,   &r.m_iKeitaiMaxLogCountTeikiAir,
                      &r.m_iKeitaiMaxLogCountTeikiWater, &r.m_iKeitaiMaxLogCountTeikiRubber,
                      &r.m_iKeitaiMaxLogCountTeikiBulb,  &r.m_iKeitaiMaxLogCountTeikiFilter,
                      &r.m_iKeitaiMaxLogCountTeikiSolid, &r.m_iKeitaiMaxLogCountTeikiSensya};
  // The list ends with 64 pointers: 10 limits, 10 of m_iYobiA, three groups of 4, three arrays of
  // 10 and the 2 open switches. With the version word that is 2 + 64 * 4 = 258 bytes.
  f.reserve(64);
  for (std::size_t i = 0; i + 1 < r.m_iYobiA.size(); ++i) f.push_back(&r.m_iYobiA[i]);
  for (int* p :
       {&r.m_iSecurityLevelKeitai1, &r.m_iSecurityLevelPc1, &r.m_iSecurityLevelPc2, &r.m_iSecurityLevelWeb1})
    f.push_back(p);
  for (int& v : r.m_iYobiB) f.push_back(&v);
  for (int* p : {&r.m_bFileOutKeitai1, &r.m_bFileOutPc1, &r.m_bFileOutPc2, &r.m_bFileOutWeb1}) f.push_back(p);
  for (int& v : r.m_iYobiC) f.push_back(&v);
  for (int* p : {&r.m_bKoujunKeitai1, &r.m_iYobiD, &r.m_bKoujunPc2, &r.m_bKoujunWeb1}) f.push_back(p);
  for (int& v : r.m_iYobiE) f.push_back(&v);
  f.push_back(&r.m_bOpenBrowser);
  f.push_back(&r.m_bOpenFolder);
  return f;
}

}  // namespace

void CDataByLogType1::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<WORD>(1);
    for (const int* p : StoredFields(*this)) ar << static_cast<std::int32_t>(*p);
    return;
  }
  // Read into a copy so that data ending early leaves this record as it was.
  CDataByLogType1 loaded(*this);
  WORD version = 0;
  ar >> version;
  for (int* p : StoredFields(loaded)) ar >> *p;
  // The copy still carries this record's old value for the unstored field, so the default is taken
  // from a fresh object.
  loaded.m_iYobiA.back() = CDataByLogType1().m_iYobiA.back();
  *this = loaded;
}

// The numbering differs from the file order above: 3 is water and 4 is air, while the file holds
// air before water.
int CDataByLogType1::GetBrowsweDefKeitaiMaxLogCount(WORD LogType1) const {
  switch (LogType1) {
    case 0: return m_iKeitaiMaxLogCountSoukou;
    case 1: return m_iKeitaiMaxLogCountKyuuyu;
    case 2: return m_iKeitaiMaxLogCountTeikiOil;
    case 3: return m_iKeitaiMaxLogCountTeikiWater;
    case 4: return m_iKeitaiMaxLogCountTeikiAir;
    case 5: return m_iKeitaiMaxLogCountTeikiRubber;
    case 6: return m_iKeitaiMaxLogCountTeikiBulb;
    case 7: return m_iKeitaiMaxLogCountTeikiFilter;
    case 8: return m_iKeitaiMaxLogCountTeikiSolid;
    case 50: return m_iKeitaiMaxLogCountTeikiSensya;
    default:
      platform::FatalError(
          "Bad m_wLogElementTypeCurrent CDataByLogType1::GetBrowsweDefKeitaiMaxLogCount(WORD LogType1)");
  }
}
