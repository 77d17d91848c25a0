#include "dialogs/ListSort.h"

#include <algorithm>
#include <numeric>

#include "platform/Cp932.h"
#include "platform/StringHelpers.h"

void ListSortState::Click(int nColumn) {
  if (nColumn == m_nSortSubItem) {
    m_bSortFlag = m_bSortFlag ? 0 : 1;
  } else {
    m_bSortFlag = 1;
    m_nSortSubItem = nColumn;
  }
}

namespace {

struct SortKey {
  bool bNumber = false;
  double value = 0.0;
  std::string text;
};

SortKey KeyOf(const std::string& cell) {
  SortKey key;
  if (const int n = StrToIntZenkaku(cell); n != -1) {
    key.bNumber = true;
    key.value = n;
  } else if (const float d = StrToDoubleZenkaku(cell); d != -1.0f) {
    key.bNumber = true;
    key.value = d;
  } else {
    key.text = cell;
  }
  return key;
}

// Flag 1: numbers first, largest down; then texts ascending.
bool KeyLess(const SortKey& a, const SortKey& b) {
  if (a.bNumber != b.bNumber) return a.bNumber;
  if (a.bNumber) return a.value > b.value;
  return cp932::CompareNoCase(a.text, b.text) < 0;
}

}  // namespace

bool ListCellLess(const std::string& a, const std::string& b, int bSortFlag) {
  return bSortFlag ? KeyLess(KeyOf(a), KeyOf(b)) : KeyLess(KeyOf(b), KeyOf(a));
}

void SortListRows(std::vector<std::size_t>& rows, const std::function<std::string(std::size_t)>& cellText,
                  int bSortFlag) {
  std::vector<SortKey> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) keys[i] = KeyOf(cellText(rows[i]));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return bSortFlag ? KeyLess(keys[x], keys[y]) : KeyLess(keys[y], keys[x]);
  });
  std::vector<std::size_t> sorted(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = rows[order[i]];
  rows = std::move(sorted);
}
