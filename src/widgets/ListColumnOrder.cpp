/*
 * Sorts a list column in two steps: cells are parsed into keys beforehand, so comparisons touch
 * only ready values, and the sort then yields row indices without moving a row.
 */
#include "widgets/ListColumnOrder.h"

#include <algorithm>
#include <numeric>

#include "platform/Cp932.h"
#include "platform/StringHelpers.h"

ListSortKey MakeListSortKey(std::string_view strCell) {
  ListSortKey key;
  if (const int n = StrToIntZenkaku(strCell); n != -1) {
    key.kind = ListSortKey::whole;
    key.nWhole = n;
  } else if (const float f = StrToDoubleZenkaku(strCell); f != -1.0f) {
    key.kind = ListSortKey::decimal;
    key.fDecimal = f;
  } else {
    key.strText = cp932::SortKeyNoCase(strCell);
  }
  return key;
}

int CompareListSortKeys(const ListSortKey& a, const ListSortKey& b) {
  // The kind outranks the value: a whole 5 goes before a decimal 7.5, although larger numbers lead
  // within one kind.
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  switch (a.kind) {
    case ListSortKey::whole: return a.nWhole > b.nWhole ? -1 : (a.nWhole < b.nWhole ? 1 : 0);
    case ListSortKey::decimal: return a.fDecimal > b.fDecimal ? -1 : (a.fDecimal < b.fDecimal ? 1 : 0);
    default: return a.strText.compare(b.strText);
  }
}

std::vector<std::size_t> SortListRows(const std::vector<ListSortKey>& keys, bool bFirstOrder) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
    const int c = CompareListSortKeys(keys[i], keys[j]);
    // Not written as !(c < 0): equal cells must give false both ways, or stable_sort loses its
    // strict order.
    return bFirstOrder ? c < 0 : c > 0;
  });
  return order;
}
