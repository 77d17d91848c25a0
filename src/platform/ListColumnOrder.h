#pragma once
// The order of a sortable list column: a strict weak order over the cells' texts, so that any number of
// equal cells sort safely and keep the rows' own order.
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

/// The row order of a column: kinds first (whole numbers, decimals, texts); within a kind, when
/// bFirstOrder, numbers largest first and texts ascending in CompareListColumn order; else both reversed.
/// Equal cells keep their order in keys.
std::vector<std::size_t> SortListRows(const std::vector<ListSortKey>& keys, bool bFirstOrder);
