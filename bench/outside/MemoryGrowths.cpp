/*
 * Looks figures up by names put together from measure and moment, subtracts the earlier from the
 * later, and gathers the results apart before merging them.
 */
#include "MemoryGrowths.h"

#include <optional>

namespace {

std::optional<double> Growth(const std::map<std::string, double>& figures, const std::string& measure,
                             const std::string& from, const std::string& to) {
  const auto a = figures.find(measure + "_" + from + "_MiB");
  const auto b = figures.find(measure + "_" + to + "_MiB");
  // Only the inputs must not be negative; the growth may be, as 120 followed by 110 gives -10.
  if (a == figures.end() || b == figures.end() || a->second < 0.0 || b->second < 0.0) return std::nullopt;
  return b->second - a->second;
}

}  // namespace

void AddMemoryGrowths(std::map<std::string, double>& figures) {
  std::map<std::string, double> growths;
  for (const char* measure : {"rss", "x_rss", "x_pixmaps"})
    if (const auto g = Growth(figures, measure, "list", "first_page"))
      growths[std::string(measure) + "_growth_first_page_MiB"] = *g;
  for (const char* measure : {"rss", "rss_own", "rss_shared", "x_rss", "x_pixmaps"})
    if (const auto g = Growth(figures, measure, "first_page", "walked_back"))
      growths[std::string(measure) + "_growth_MiB"] = *g;
  const auto program = growths.find("rss_growth_MiB");
  const auto server = growths.find("x_rss_growth_MiB");
  // With one side missing the sum would pass for the whole, so it is left out.
  if (program != growths.end() && server != growths.end())
    growths["sum_growth_MiB"] = program->second + server->second;
  // A key already in figures keeps its old value, as insert does not overwrite.
  figures.insert(growths.begin(), growths.end());
}
