#pragma once
// A record-book entry: the shop, the odometer reading, the time required, the log kind and the
// distance unit; the base of every concrete entry.
#include <string>

#include "records/CLog.h"

class CKirokubo : public CLog {
  TAV_DECLARE_SERIAL(CKirokubo)

 public:
  CKirokubo() = default;

  /// The CLog part, then the shop block, the odometer and the time required as days, hours, minutes.
  void Serialize(CArchive& ar) override;

  COleDateTimeSpan GetSyoyouJikan() override { return m_spanSyoyouJikan; }
  WORD GetLogSyubetu() override { return m_wLogSyubetu; }
  int GetOdometer() override { return m_nOdometer; }
  std::string GetListDataKirokuboIchiran(int nSubItem) override;
  /// "Km" or "Mile" by m_wKyoriTanni.
  std::string GetStrKyoriTanni() override;
  /// The odometer reading and unit on the entry's graph row.
  void TextOutGraphLogOdometer(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                               std::string strKyoriTanni) override;
  /// Does nothing in every class.
  virtual void SetKirokuboText(int nValue1, int nValue2, int nValue3, std::string strText) {}

  /// The three ints that hold a time required in the file (seconds are dropped, see the .cpp).
  struct SpanParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
  };
  static SpanParts SplitSyoyouJikan(const COleDateTimeSpan& span);
  static COleDateTimeSpan JoinSyoyouJikan(const SpanParts& parts);

  EntryText m_strShopJuusyo;
  EntryText m_strShopTel;
  EntryText m_strShopFax;
  EntryText m_strShopBrand;
  int m_nShopSelf = 0;
  EntryText m_strShopYuubinBangou;
  EntryText m_strShopURL;
  EntryText m_strShopMail;
  EntryText m_strShopSyubetu;
  EntryText m_strShopBikou;
  EntryText m_strShopName;
  COleDateTime m_dtShopTourokuNichiji;
  EntryText m_strOdometer;
  WORD m_wLogSyubetu = 0;
  int m_iShopYobi = 0;
  int m_nOdometer = 0;
  COleDateTimeSpan m_spanSyoyouJikan;
  WORD m_wKyoriTanni = 0;
};
