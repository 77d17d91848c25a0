#pragma once
// Checks for the list-window cells of the entries: a table of column -> text, and the text of the
// internal error that a column outside the table raises.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Seams.h"

struct Cell {
  int column;
  std::string text;
};

/// Every row of the table, and that the table covers columns 0..n-1 once each.
inline void ExpectCells(const std::function<std::string(int)>& ask, const std::vector<Cell>& cells,
                        const char* what) {
  std::vector<bool> seen(cells.size(), false);
  for (const Cell& c : cells) {
    EXPECT_EQ(ask(c.column), c.text) << what << " column " << c.column;
    ASSERT_TRUE(c.column >= 0 && c.column < static_cast<int>(cells.size())) << what << " column " << c.column;
    EXPECT_FALSE(seen[c.column]) << what << " column " << c.column << " twice";
    seen[c.column] = true;
  }
}

/// The text of the fatal error that asking raises; "(no fatal error)" when it returns.
inline std::string FatalText(const std::function<void()>& ask) {
  try {
    ask();
  } catch (const platform::FatalErrorException& e) {
    return e.what();
  }
  return "(no fatal error)";
}
