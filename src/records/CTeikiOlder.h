#pragma once
// The older periodic entry classes, kept only so that files naming them can be read; nothing builds new
// ones. The four are alike but for the class name the archive stores, so one declaration makes them all.
#include <string>

#include "records/CTeiki.h"

// Only the CTeiki part is stored (CTeiki::Serialize); m_strBikou1 is not. GetListData shows m_strBikou1
// in columns 0..10; higher columns are empty.
#define TAV_DECLARE_OLDER_TEIKI(cls)                                \
  class cls : public CTeiki {                                       \
    TAV_DECLARE_SERIAL(cls)                                         \
                                                                    \
   public:                                                          \
    cls() = default;                                                \
                                                                    \
    std::string GetBikou1() override { return m_strBikou1; }        \
    std::string GetEventTitle() override { return "未使用"; }       \
    std::string GetAllMemoData() override { return "未使用"; }      \
    std::string GetStrMisettei() override { return "未設定"; }      \
    std::string GetListData(int nSubItem) override;                 \
    std::string GetListDataKirokuboIchiran2(int nSubItem) override; \
    std::string GetListDataAlarm(int nSubItem) override;            \
                                                                    \
    EntryText m_strBikou1;                                          \
  };

TAV_DECLARE_OLDER_TEIKI(CTeikiAir)
TAV_DECLARE_OLDER_TEIKI(CTeikiLight)
TAV_DECLARE_OLDER_TEIKI(CTeikiRubber)
TAV_DECLARE_OLDER_TEIKI(CTeikiWater)

#undef TAV_DECLARE_OLDER_TEIKI
