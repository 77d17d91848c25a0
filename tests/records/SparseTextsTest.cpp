// The entry's reserved texts: read as ten texts whether or not any was ever written.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "records/SparseTexts.h"

namespace {

using Row = std::array<std::string, 3>;

TEST(SparseTexts, ReadsAsEmptyTextsUntilOneIsWrittenAndCopiesAreOwnRows) {
  SparseTexts<3> texts;
  EXPECT_TRUE(texts == Row{});
  texts.Set(0, "");
  EXPECT_TRUE(texts == Row{});
  texts.Set(2, "予備");
  EXPECT_TRUE(texts == (Row{"", "", "予備"}));
  SparseTexts<3> copy = texts;
  copy[0] = "別";
  EXPECT_TRUE(texts == (Row{"", "", "予備"}));
  EXPECT_TRUE(copy == (Row{"別", "", "予備"}));
  texts = copy;
  EXPECT_EQ(std::as_const(texts)[0], "別");
  texts.Set(0, "");  // a row in use takes an empty text too
  EXPECT_TRUE(texts == (Row{"", "", "予備"}));
}

TEST(SparseTexts, AnIndexPastTheRowIsRefused) {
  const SparseTexts<3> texts;
  EXPECT_THROW(texts[3], std::out_of_range);
  SparseTexts<3> written;
  EXPECT_THROW(written[3], std::out_of_range);
}

}  // namespace
