// An entry's reserved rows: read as a whole row of texts or numbers whether or not any was ever written.
#include "records/SparseArray.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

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

TEST(SparseArray, AWholeRowGoesInAndComesOutAsItWas) {
  using Ints = std::array<int, 4>;
  SparseArray<int, 4> row;
  Ints out{9, 9, 9, 9};
  row.CopyTo(out);
  EXPECT_EQ(out, Ints{});
  row.Assign(Ints{0, 0, 0, 7});
  EXPECT_TRUE(row == (Ints{0, 0, 0, 7}));
  row.CopyTo(out);
  EXPECT_EQ(out, (Ints{0, 0, 0, 7}));
  row.Assign(Ints{});  // a row of zeros again, as if never written
  EXPECT_TRUE(row == Ints{});
  row.CopyTo(out);
  EXPECT_EQ(out, Ints{});
  row.Set(1, 5);
  EXPECT_EQ(std::as_const(row)[1], 5);
}

}  // namespace
