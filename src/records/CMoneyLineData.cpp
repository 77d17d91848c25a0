#include "records/CMoneyLineData.h"

#include "platform/Archive.h"

namespace {

/// A line's fields in file order, run by both Write and Serialize's loading half.
template <class Line, class X>
void LineFields(Line& line, X x) {
  x(line.m_dSuuryou, line.m_dZeiritu, line.m_nZeiMode, line.m_nSyoukei, line.m_nTanka, line.m_nSyouhizei,
    line.m_nGoukeiKingaku, line.m_strSyumoku, line.m_strMemo, line.m_strHinmei, line.m_strHinban,
    line.m_strTenmei, line.m_dtShiharaibi, line.m_nKeihi, line.m_nGoukeiKingakuKeihiKomi);
}

}  // namespace

void CMoneyLineData::Write(CArchive& ar) const {
  LineFields(*this, [&ar](const auto&... values) { ((ar << values), ...); });
}

void CMoneyLineData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    Write(ar);
  } else {
    LineFields(*this, [&ar](auto&... values) { ((ar >> values), ...); });
  }
}
