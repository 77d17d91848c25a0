#include "records/MoneyLineArray.h"

#include <algorithm>

#include "platform/Seams.h"

namespace {

const CMoneyLineData& NewLine() {
  static const CMoneyLineData line;
  return line;
}

}  // namespace

CMoneyLineData& MoneyLineArray::operator[](std::size_t index) {
  if (index >= kSize) platform::FatalError("Bad index:MoneyLineArray::operator[]");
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

void MoneyLineArray::Assign(const Lines& lines) { m_lines.assign(lines.begin(), lines.end()); }
