/*
 * Checks that a single field list serves both saving and loading: RowFields writes the row to an
 * archive made empty and fills it from an archive made over bytes. Both directions are held
 * against the same hand-written bytes, so a change of field order or width shows on either side.
 */
#include "platform/ArchiveXfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace std::string_literals;

namespace {

struct Row {
  WORD kind = 0;
  std::int32_t count = 0;
  std::string name;
  double amount = 0.0;
};

void RowFields(CArchive& ar, Row& row) {
  // The row is captured by reference because loading has to change the caller's fields.
  archive::XferFields(ar, [&row](auto x) { x(row.kind, row.count, row.name, row.amount); });
}

// WORD 0x0102, int32 -2, the text "ab" with its one-byte length, the double 1.5: in that order.
const std::string kRowBytes = "\x02\x01"s + "\xFE\xFF\xFF\xFF"s +
                              "\x02"
                              "ab"s +
                              "\x00\x00\x00\x00\x00\x00\xF8\x3F"s;

const ClassRegistry& NoClasses() {
  static const ClassRegistry registry;
  return registry;
}

}  // namespace

TEST(ArchiveXferTest, OneFieldListWritesTheFieldsInItsOrder) {
  Row row{0x0102, -2, "ab", 1.5};
  CArchive out;
  RowFields(out, row);
  EXPECT_EQ(out.Bytes(), kRowBytes);
}

TEST(ArchiveXferTest, TheSameListReadsThemBackInThatOrder) {
  CArchive in(kRowBytes, NoClasses());
  Row row;
  RowFields(in, row);
  EXPECT_EQ(row.kind, 0x0102);
  EXPECT_EQ(row.count, -2);
  EXPECT_EQ(row.name, "ab");
  EXPECT_EQ(row.amount, 1.5);
  // All 17 bytes (2 + 4 + 3 + 8) must be used up.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveXferTest, OneFieldFollowsTheArchivesDirection) {
  std::int32_t value = 7;
  CArchive out;
  archive::Xfer(out, value);
  EXPECT_EQ(out.Bytes(), "\x07\x00\x00\x00"s);
  const std::string nine = "\x09\x00\x00\x00"s;  // the archive reads from these bytes, not a copy
  CArchive in(nine, NoClasses());
  archive::Xfer(in, value);
  EXPECT_EQ(value, 9);
}
