// The walk's memory growths from hand-made figures of its three moments.
#include "MemoryGrowths.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryGrowths, GrowthsOverTheFirstPageAndTheWalkAndTheirSum) {
  // The own and shared figures have no list moment, so only their growth over the walk can be
  // told: 3.0 and 1.5, together the 4.5 of rss. The pixmaps' 5.0 stays out of the sum, which would
  // otherwise be 15.0.
  std::map<std::string, double> figures = {
      {"rss_list_MiB", 100.0},
      {"rss_first_page_MiB", 112.0},
      {"rss_walked_back_MiB", 116.5},
      {"rss_own_first_page_MiB", 90.0},
      {"rss_own_walked_back_MiB", 93.0},
      {"rss_shared_first_page_MiB", 22.0},
      {"rss_shared_walked_back_MiB", 23.5},
      {"x_rss_list_MiB", 60.0},
      {"x_rss_first_page_MiB", 70.6},
      {"x_rss_walked_back_MiB", 76.1},
      {"x_pixmaps_list_MiB", 1.0},
      {"x_pixmaps_first_page_MiB", 11.0},
      {"x_pixmaps_walked_back_MiB", 16.0},
  };
  AddMemoryGrowths(figures);
  const struct {
    const char* name;
    double value;
  } cases[] = {
      {"rss_growth_first_page_MiB", 12.0},
      {"x_rss_growth_first_page_MiB", 10.6},
      {"x_pixmaps_growth_first_page_MiB", 10.0},
      {"rss_growth_MiB", 4.5},
      {"rss_own_growth_MiB", 3.0},
      {"rss_shared_growth_MiB", 1.5},
      {"x_rss_growth_MiB", 5.5},
      {"x_pixmaps_growth_MiB", 5.0},
      {"sum_growth_MiB", 10.0},  // the program's 4.5 and the server's 5.5
  };
  for (const auto& c : cases) {
    // Checked before the lookup below, since operator[] would add a missing name with the value 0.
    ASSERT_TRUE(figures.count(c.name)) << c.name;
    EXPECT_NEAR(figures[c.name], c.value, 1e-9) << c.name;
  }
  EXPECT_DOUBLE_EQ(figures["rss_first_page_MiB"], 112.0);  // the moments themselves stay
}

TEST(MemoryGrowths, AGrowthWithAFigureMissingOrUntoldIsLeftOut) {
  // -1 marks a figure that could not be read. Used as a number it would give a false growth of 80
  // - (-1) = 81.
  std::map<std::string, double> figures = {
      {"rss_first_page_MiB", 112.0},
      {"rss_walked_back_MiB", 116.0},  // no list: no first-page growth
      {"x_rss_first_page_MiB", -1.0},
      {"x_rss_walked_back_MiB", 80.0},  // the kernel did not tell
  };
  AddMemoryGrowths(figures);
  EXPECT_DOUBLE_EQ(figures["rss_growth_MiB"], 4.0);
  // The sum needs both parts, so it goes missing with the server's growth instead of showing the
  // program's 4.0 alone.
  for (const char* absent :
       {"rss_growth_first_page_MiB", "x_rss_growth_MiB", "sum_growth_MiB", "x_pixmaps_growth_MiB"})
    EXPECT_FALSE(figures.count(absent)) << absent;
}

}  // namespace
