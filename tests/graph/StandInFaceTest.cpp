// Which installed face draws a stored face: the font lists of a Japanese and of a C locale name the same
// faces differently, and either finds the Japanese face, not the last-resort fallback face.
#include "graph/StandInFace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Case {
  const char* what;
  std::set<std::string> installed;
  const char* stored;
  const char* expected;
};

TEST(StandInFace, AnInstalledJapaneseFaceStandsInByEitherOfItsNames) {
  const Case cases[] = {
      {"the stored face installed", {"ＭＳ ゴシック", "IPAGothic"}, "ＭＳ ゴシック", "ＭＳ ゴシック"},
      {"C locale", {"IPAGothic", "IPAPGothic", "Droid Sans Fallback"}, "ＭＳ ゴシック", "IPAGothic"},
      {"Japanese locale",
       {"IPAゴシック", "IPA Pゴシック", "Droid Sans Fallback"},
       "ＭＳ ゴシック",
       "IPAゴシック"},
      {"proportional, Japanese locale",
       {"IPAゴシック", "IPA Pゴシック", "Droid Sans Fallback"},
       "ＭＳ Ｐゴシック",
       "IPA Pゴシック"},
      {"proportional, none installed", {"IPAGothic"}, "ＭＳ Ｐゴシック", "IPAGothic"},
      {"the fallback face only", {"Droid Sans Fallback"}, "ＭＳ ゴシック", "Droid Sans Fallback"},
      {"no Japanese face", {"DejaVu Sans"}, "ＭＳ ゴシック", ""},
      {"no stored face", {"VL ゴシック"}, "", "VL ゴシック"},
  };
  for (const Case& c : cases) {
    const auto installed = [&c](const std::string& name) { return c.installed.count(name) > 0; };
    EXPECT_EQ(StandInFace(c.stored, installed), c.expected) << c.what;
  }
}

}  // namespace
