// The two tests of a car name and the test of the folder strings.
#include "export/BrowseNameChecks.h"

#include <gtest/gtest.h>

namespace {

// Two checks are compared on their own and then joined. The third expectation is derived from the
// row, so a name is usable when both checks pass and it is not empty.
TEST(BrowseNameChecksTest, NamesByBothTests) {
  const struct {
    const char* name;
    bool noForbidden, hankaku;
  } cases[] = {
      {"MyCar 2", true, true},   {"ｶｰ", true, true},     {"車", true, false},   {"Ａ", true, false},
      {"a.b", false, true},      {"a/b", false, true},   {"a\\b", false, true}, {"..", false, true},
      {"x:y;z,*?", false, true}, {"\"<>|", false, true}, {"a\tb", true, false}, {"", true, true},
      {"表", true, false},       {"ソ", true, false},  // their code page 932 trail byte is 0x5C
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckNoForbiddenChar(c.name), c.noForbidden) << c.name;
    EXPECT_EQ(CheckHankakuOnly(c.name), c.hankaku) << c.name;
    // The empty name passes both checks, so only the test of its first character makes it
    // unusable.
    EXPECT_EQ(IsUsableBrowseName(c.name), c.noForbidden && c.hankaku && *c.name != '\0') << c.name;
  }
}

// A folder is refused when one whole path part is "..", so "..x/" passes while "a/../" fails
// though it only leads back to the root. Backslashes separate parts too.
TEST(BrowseNameChecksTest, FolderStringsMustStayUnderTheirRoot) {
  const struct {
    const char* folder;
    bool contained;
  } cases[] = {{"pc1/", true},       {"", true},         {"a/b/c/", true}, {"..x/", true},
               {"../", false},       {"a/../", false},   {"/tmp/", false}, {"a/..", false},
               {"\\share\\", false}, {"a\\..\\b", false}};
  for (const auto& c : cases) EXPECT_EQ(IsContainedFolder(c.folder), c.contained) << c.folder;
}

}  // namespace
