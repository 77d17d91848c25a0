/*
 * Stores only the leading money lines that were written and answers for the rest with one shared
 * blank line. Writing through operator[] grows the store, while reading never does. Assign trims
 * trailing blank lines and CopyTo fills them in again, so a round trip keeps every value.
 */
#include "records/MoneyLineArray.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/Seams.h"

namespace {

// One static object, so the reference that the const operator[] returns for a line not kept stays
// valid.
const CMoneyLineData& NewLine() {
  static const CMoneyLineData line;
  return line;
}

// Bit for bit, so that a -0.0 is kept as written.
bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Must compare every field of a line: if one were left out, Assign would drop a trailing line that
// holds only that field.
bool IsNewLine(const CMoneyLineData& l) {
  const CMoneyLineData& n = NewLine();
  return SameDouble(l.m_dSuuryou, n.m_dSuuryou) && SameDouble(l.m_dZeiritu, n.m_dZeiritu) &&
         l.m_nZeiMode == n.m_nZeiMode && l.m_nSyoukei == n.m_nSyoukei && l.m_nTanka == n.m_nTanka &&
         l.m_nSyouhizei == n.m_nSyouhizei && l.m_nGoukeiKingaku == n.m_nGoukeiKingaku &&
         l.m_nKeihi == n.m_nKeihi && l.m_nGoukeiKingakuKeihiKomi == n.m_nGoukeiKingakuKeihiKomi &&
         l.m_strSyumoku.empty() && l.m_strMemo.empty() && l.m_strHinmei.empty() && l.m_strHinban.empty() &&
         l.m_strTenmei.empty() && l.m_dtShiharaibi.GetStatus() == n.m_dtShiharaibi.GetStatus() &&
         SameDouble(l.m_dtShiharaibi.GetValue(), n.m_dtShiharaibi.GetValue());
}

}  // namespace

CMoneyLineData& MoneyLineArray::operator[](std::size_t index) {
  if (index >= kSize) platform::FatalError("Bad index:MoneyLineArray::operator[]");
  // Growing may move the lines, so references taken earlier can become invalid. Index 7 on an
  // empty array keeps eight lines.
  KeepFirst(index + 1);
  return m_lines[index];
}

const CMoneyLineData& MoneyLineArray::operator[](std::size_t index) const {
  if (index >= kSize) platform::FatalError("Bad index:MoneyLineArray::operator[]");
  return index < m_lines.size() ? m_lines[index] : NewLine();
}

void MoneyLineArray::KeepFirst(std::size_t count) {
  count = std::min(count, kSize);
  if (count > m_lines.size()) m_lines.resize(count);
}

void MoneyLineArray::CopyTo(Lines& out) const {
  for (std::size_t i = 0; i < kSize; ++i) out[i] = (*this)[i];
}

void MoneyLineArray::Assign(const Lines& lines) {
  // Lines past the last one that holds anything read the same when they are not kept.
  std::size_t kept = kSize;
  while (kept > 0 && IsNewLine(lines[kept - 1])) --kept;
  m_lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
}
