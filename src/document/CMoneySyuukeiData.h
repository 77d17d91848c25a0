#pragma once
// One money line of one entry in the money totals: a copy of the line with the facts of the entry that
// holds it (title, date, kind, stamps, counts, odometer, ordinals, summary).
#include <string>

#include "document/SyuukeiArchive.h"
#include "platform/Archive.h"
#include "records/CMoneyLineData.h"

class CMoneySyuukeiData : public CObject {
  TAV_DECLARE_SERIAL(CMoneySyuukeiData)

 public:
  /// See Init.
  CMoneySyuukeiData() = default;
  CMoneySyuukeiData(const CMoneySyuukeiData&) = default;
  CMoneySyuukeiData& operator=(const CMoneySyuukeiData&) = default;
  CMoneySyuukeiData(CMoneySyuukeiData&&) = default;
  CMoneySyuukeiData& operator=(CMoneySyuukeiData&&) = default;

  /// Every field 0, 0.0 (valid) or empty, but m_nDataReserved1 1.
  void Init() { *this = CMoneySyuukeiData(); }

  /// The text of list column 0 to 19; any other column is an internal error.
  std::string GetListData(int nSubItem) const;

  /// WORD 1, the line's numbers, texts and payment date, the entry's facts, the reserved fields and the
  /// totalled-at stamp (m_nDataReserved2 is not stored). Loading changes nothing unless all was read.
  void Serialize(CArchive& ar) override;

  COleDateTime m_timeDataReserved1;
  COleDateTime m_timeDataReserved2;
  int m_nDataReserved1 = 1;
  int m_nDataReserved2 = 0;    ///< not stored
  COleDateTime m_timeSyuukei;  ///< when the row was made
  CMoneyLineData m_aMoneyLineData;
  std::string m_strEventTitle;
  COleDateTime m_timeHiduke;  ///< the entry's date
  WORD m_wLogElementType = 0;
  WORD m_wLogElementType2 = 0;  ///< the same value again
  COleDateTime m_timeSakusei;
  COleDateTime m_timeKousin;
  WORD m_wYobi1 = 0;  ///< the entry's two spare words, as they are
  WORD m_wYobi2 = 0;
  int m_nCount = 0;  ///< among the entries of its kind, 0 = newest
  int m_nCountALL = 0;
  int m_nCountOldest = 0;  ///< among the entries of its kind, 0 = oldest
  int m_nCountALLOldest = 0;
  int m_nOdometer = 0;
  int m_nLogJunban = 0;     ///< 1 for the oldest entry
  int m_nLogAtoCount = 0;   ///< entries newer than this one
  int m_nLineJunban = 0;    ///< 1 for the oldest entry's first line, over all entries
  int m_nLineAtoCount = 0;  ///< lines after this one
  std::string m_strGaiyou;
  int m_nDataReserved3 = 0;
};

/// The line's texts as they are (see XferMoneyLineRow).
struct LineTextsAsTheyAre {
  template <class Text>
  Text& operator()(Text& text) const {
    return text;
  }
};

/// The stored fields of a line row in file order, for both directions: row is a CMoneySyuukeiData, or a
/// row written straight from an entry with members of the same names (its texts may be
/// syuukei::CodePageText), line is the row's money line, and text gives each of the line's texts to
/// transfer (itself, or for storing its code page bytes as a syuukei::CodePageText).
template <class Row, class Line, class LineText = LineTextsAsTheyAre>
void XferMoneyLineRow(CArchive& ar, Row& r, Line& line, LineText&& text = LineText()) {
  using syuukei::Xfer;
  syuukei::XferVersion(ar);
  // The line's fields in this row's own order, not the entry's.
  Xfer(ar, line.m_dSuuryou);
  Xfer(ar, line.m_dZeiritu);
  Xfer(ar, line.m_nZeiMode);
  Xfer(ar, line.m_nGoukeiKingaku);
  Xfer(ar, line.m_nGoukeiKingakuKeihiKomi);
  Xfer(ar, line.m_nKeihi);
  Xfer(ar, line.m_nSyoukei);
  Xfer(ar, line.m_nTanka);
  Xfer(ar, line.m_nSyouhizei);
  Xfer(ar, text(line.m_strMemo));
  Xfer(ar, text(line.m_strSyumoku));
  Xfer(ar, text(line.m_strHinban));
  Xfer(ar, text(line.m_strHinmei));
  Xfer(ar, text(line.m_strTenmei));
  Xfer(ar, line.m_dtShiharaibi);
  Xfer(ar, r.m_strEventTitle);
  Xfer(ar, r.m_timeHiduke);
  Xfer(ar, r.m_wLogElementType);
  Xfer(ar, r.m_wLogElementType2);
  Xfer(ar, r.m_timeSakusei);
  Xfer(ar, r.m_timeKousin);
  Xfer(ar, r.m_wYobi1);
  Xfer(ar, r.m_wYobi2);
  Xfer(ar, r.m_nCount);
  Xfer(ar, r.m_nCountALL);
  Xfer(ar, r.m_nCountOldest);
  Xfer(ar, r.m_nCountALLOldest);
  Xfer(ar, r.m_nOdometer);
  Xfer(ar, r.m_nLogJunban);
  Xfer(ar, r.m_nLogAtoCount);
  Xfer(ar, r.m_nLineJunban);
  Xfer(ar, r.m_nLineAtoCount);
  Xfer(ar, r.m_strGaiyou);
  Xfer(ar, r.m_timeDataReserved1);
  Xfer(ar, r.m_timeDataReserved2);
  Xfer(ar, r.m_nDataReserved1);
  Xfer(ar, r.m_timeSyuukei);
  Xfer(ar, r.m_nDataReserved3);
}
