#pragma once
// An older record that files may name; it is registered so that such files read. Nothing else uses it.
#include <string>

#include "platform/Archive.h"
#include "platform/Types.h"

class CCarData : public CObject {
  TAV_DECLARE_SERIAL(CCarData)

 public:
  CCarData() = default;

  /// Its own five fields; there is no base part.
  void Serialize(CArchive& ar) override;

  WORD m_wCarDataVer = 0;
  std::string m_strNenryouSyuruiCarData = "ガソリン";
  DWORD m_dwCarData1 = 0;
  DWORD m_dwCarData2 = 0;
  std::string m_strCarDataYobi;
};
