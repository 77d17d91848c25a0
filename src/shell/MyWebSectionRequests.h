#pragma once
// What the list window does for a button of the page-section window: the section selection it keeps and
// the document operation it runs, or the developer message when the request cannot be carried out.
#include <cstddef>

struct MyWebSectionAction {
  enum Kind { kNone, kAdd, kEdit, kDelete, kUp, kDown };
  Kind kind = kNone;
  std::size_t row = 0;  ///< the section the operation works on
  int nSel = 0;         ///< the entry's selected section afterwards (unchanged for kNone and kAdd)
};

/// The request (1 add, 2 edit, 3 delete, 4 up, 5 down) with the page-section list's selected row (-1 for
/// none) and row count; a refused request shows its message and gives kNone.
MyWebSectionAction MyWebSectionRequest(int nRequest, int nSelectedRow, int nRowCount);
