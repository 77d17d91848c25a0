/*
 * Stores eighteen of the nineteen options in the order of kFileOrder, which both directions share,
 * followed by the texts.
 */
#include "document/DocOptionBlock.h"

#include <cstdint>

#include "platform/Archive.h"

namespace {

// The numbers of the stored ints in file order.
constexpr std::array<int, 18> kFileOrder{7, 8, 9, 10, 11, 12, 3, 1, 2, 6, 5, 13, 14, 15, 16, 17, 18, 19};

}  // namespace

DocOptionBlock::DocOptionBlock() {
  for (int n : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) Int(n) = 1;
}

void DocOptionBlock::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (int n : kFileOrder) ar << static_cast<std::int32_t>(Int(n));
    for (const std::string& s : m_strOption) ar << s;
    return;
  }
  // Starting from a copy preserves int 4, and an exception during reading leaves this object
  // unchanged.
  DocOptionBlock loaded(*this);
  for (int n : kFileOrder) ar >> loaded.Int(n);
  for (std::string& s : loaded.m_strOption) ar >> s;
  *this = loaded;
}
