#pragma once
// An older periodic entry class, kept only so that files naming it can be read; nothing builds new ones.
#include <string>

#include "records/CTeiki.h"

class CTeikiLight : public CTeiki {
  TAV_DECLARE_SERIAL(CTeikiLight)

 public:
  CTeikiLight() = default;

  // Only the CTeiki part is stored (CTeiki::Serialize); m_strBikou1 is not.
  std::string GetBikou1() override { return m_strBikou1; }
  std::string GetEventTitle() override;
  std::string GetAllMemoData() override;
  std::string GetStrMisettei() override;
  /// Columns 0..10 show m_strBikou1; higher columns are empty.
  std::string GetListData(int nSubItem) override;
  std::string GetListDataKirokuboIchiran2(int nSubItem) override;
  std::string GetListDataAlarm(int nSubItem) override;

  EntryText m_strBikou1;
};
