// A loaded library's release, read from the names of the symbol versions it defines.
#include "platform/LoadedRelease.h"

#include <gnu/libc-version.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace platform {

void PrintTo(const Release& r, std::ostream* os) { *os << r.nMajor << "." << r.nMinor << "." << r.nMicro; }

namespace {

TEST(LoadedRelease, TheReleaseAVersionNameGives) {
  struct Case {
    const char* name;
    std::optional<Release> release;
  };
  const Case cases[] = {
      {"WXU_3.2.2", Release{3, 2, 2}}, {"WXU_3.2", Release{3, 2, 0}},
      {"WXU_3", Release{3, 0, 0}},     {"WXU_3.10.12", Release{3, 10, 12}},
      {"WX_3.2.2", std::nullopt},  // another prefix
      {"WXU_", std::nullopt},          {"WXU_3.2.", std::nullopt},
      {"WXU_3..2", std::nullopt},      {"WXU_3.2.2.1", std::nullopt},
      {"WXU_3.2a", std::nullopt},      {"WXU_-3.2", std::nullopt},
      {"WXU_PRIVATE", std::nullopt},   {"libwx_baseu-3.2.so.0", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReleaseOfVersionName(c.name, "WXU_"), c.release);
  }
}

// A version definition table as the ELF layout has it (64-bit, little-endian): each entry's version (1),
// flags, index, count of names, hash, offset of its first name, offset of the next entry; each name's
// offset in the string table and the offset of the next name.
class DefinitionTable {
 public:
  void Entry(std::uint16_t flags, std::uint16_t index, std::initializer_list<std::uint32_t> names,
             bool last) {
    const std::size_t start = m_bytes.size();
    Put16(1), Put16(flags), Put16(index), Put16(static_cast<std::uint16_t>(names.size()));
    Put32(0x1234), Put32(20), Put32(last ? 0 : 20 + 8 * static_cast<std::uint32_t>(names.size()));
    std::size_t n = 0;
    for (std::uint32_t name : names) Put32(name), Put32(++n == names.size() ? 0 : 8);
    EXPECT_EQ(m_bytes.size() - start, 20 + 8 * names.size());
  }
  const unsigned char* Bytes() const { return m_bytes.data(); }
  unsigned char& At(std::size_t offset) { return m_bytes[offset]; }

 private:
  void Put16(std::uint16_t v) { m_bytes.insert(m_bytes.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
  void Put32(std::uint32_t v) { Put16(std::uint16_t(v)), Put16(std::uint16_t(v >> 16)); }
  std::vector<unsigned char> m_bytes;
};

TEST(LoadedRelease, TheNamesADefinitionTableDefines) {
  //                       0  1          11     17
  const char strings[] = "\0libx.so.1\0X_1.0\0X_1.1";
  DefinitionTable table;
  table.Entry(1, 1, {1}, false);       // the object itself
  table.Entry(0, 2, {11}, false);      // X_1.0
  table.Entry(0, 3, {17, 11}, false);  // X_1.1, which follows X_1.0
  table.Entry(0, 4, {11}, true);
  EXPECT_EQ(DefinedVersionNames(table.Bytes(), 4, strings),
            (std::vector<std::string>{"X_1.0", "X_1.1", "X_1.0"}));
  EXPECT_EQ(DefinedVersionNames(table.Bytes(), 3, strings), (std::vector<std::string>{"X_1.0", "X_1.1"}));
  // A table of another layout version is not read on.
  table.At(20 + 8) = 2;
  EXPECT_EQ(DefinedVersionNames(table.Bytes(), 4, strings), std::vector<std::string>{});
}

TEST(LoadedRelease, TheLoadedCLibrarysRelease) {
  // The C library defines a version for each of its releases that added symbols.
  const std::optional<Release> running = ReleaseOfVersionName(gnu_get_libc_version(), "");
  ASSERT_TRUE(running.has_value()) << gnu_get_libc_version();
  const std::optional<Release> newest = NewestLoadedRelease("GLIBC_");
  ASSERT_TRUE(newest.has_value());
  EXPECT_LE(*newest, *running);
  EXPECT_GE(*newest, (Release{2, 34, 0}));  // the release that took in the thread library
  EXPECT_EQ(NewestLoadedRelease("NO_SUCH_LIBRARY_"), std::nullopt);
}

}  // namespace
}  // namespace platform
