// The test programs take their locale from the environment (CTest sets LC_ALL). A locale the system
// lacks leaves the C library in "C" without a word, and a run meant for it would test nothing of it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

TEST(Locale, TheOneAskedForIsInEffect) {
  const char* asked = std::getenv("LC_ALL");
  if (!asked || !*asked) GTEST_SKIP() << "no LC_ALL in the environment";
  const char* inEffect = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(inEffect, nullptr);
  EXPECT_STREQ(inEffect, asked) << "is the locale generated? (locale -a)";
}
