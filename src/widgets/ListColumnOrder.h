#pragma once
// The one order of every sortable list: a cell reads as a whole number, else as a decimal, else as a
// text, and cells group by that kind (whole numbers, then decimals, then texts), so that two cells of
// the same kind compare as numbers or texts and the order stays a strict weak order over mixed columns.
// The first order puts numbers largest first and texts ascending; the second is its exact reverse.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// One cell read once for sorting: a whole number, a decimal or a text, in that order of kinds.
struct ListSortKey {
  enum Kind { whole = 0, decimal = 1, text = 2 };
  Kind kind = text;
  int nWhole = 0;
  float fDecimal = 0.0f;
  std::string strText;  ///< for texts: cp932::SortKeyNoCase of the cell
};

/// Reads a cell as StrToIntZenkaku, else StrToDoubleZenkaku, else as text.
ListSortKey MakeListSortKey(std::string_view strCell);

/// <0, 0 or >0 as a sorts before, with or after b in the first order.
int CompareListSortKeys(const ListSortKey& a, const ListSortKey& b);

/// The row order of a column: the first order when bFirstOrder, else its reverse (the comparison
/// negated). Equal cells keep their order in keys either way.
std::vector<std::size_t> SortListRows(const std::vector<ListSortKey>& keys, bool bFirstOrder);
