#pragma once
// One money line of an entry: quantity, tax, amounts, category and where and when it was paid.
#include <string>

#include "platform/DateTime.h"
#include "records/EntryText.h"

class CArchive;

class CMoneyLineData {
 public:
  /// Numbers 0, empty texts, payment date 0.0 (valid); ZeiMode 2 comes from the transfer record.
  CMoneyLineData() = default;

  /// The line's bytes inside an entry: the five texts sit between the totals and the expenses.
  void Serialize(CArchive& ar);
  /// The storing half of Serialize, for a line that is only read (an entry's unused line).
  void Write(CArchive& ar) const;

  double m_dSuuryou = 0.0;
  double m_dZeiritu = 0.0;
  int m_nZeiMode = 0;
  int m_nSyoukei = 0;
  int m_nTanka = 0;
  int m_nSyouhizei = 0;
  int m_nGoukeiKingaku = 0;
  int m_nKeihi = 0;
  int m_nGoukeiKingakuKeihiKomi = 0;
  EntryText m_strSyumoku;
  EntryText m_strMemo;
  EntryText m_strHinmei;
  EntryText m_strHinban;
  EntryText m_strTenmei;
  COleDateTime m_dtShiharaibi;
};
