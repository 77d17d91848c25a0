/*
 * Splits a comma-separated list of mechanism names and answers whether it switches a given one
 * off. The lookup and the search for unknown names share one splitter, so they agree on where a
 * name begins and ends.
 */
#include "widgets/FrameTricks.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Calls each(name) for every non-empty name of a comma-separated list, spaces around it cut.
template <class Each>
void ForEachName(std::string_view list, Each each) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    // Without the npos test, npos + 1 would wrap to 0 and return the whole list, so the loop would
    // never end.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t first = item.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    each(item.substr(first, item.find_last_not_of(' ') - first + 1));
  }
}

constexpr std::string_view kAll = "all";

}  // namespace

bool ListNames(std::string_view list, std::string_view name) {
  bool bNamed = false;
  ForEachName(list, [&](std::string_view item) { bNamed = bNamed || item == name; });
  return bNamed;
}

bool ListSwitchesOff(std::string_view list, FrameTrick trick) {
  return ListNames(list, FrameTrickName(trick)) || ListNames(list, kAll);
}

std::string UnknownFrameTricks(std::string_view list) {
  std::string unknown;
  ForEachName(list, [&](std::string_view item) {
    for (std::string_view name : kFrameTrickNames)
      if (item == name) return;
    if (item == kAll) return;
    if (!unknown.empty()) unknown += ',';
    unknown += item;
  });
  return unknown;
}

bool FrameTrickOff(FrameTrick trick) {
  // A static local is initialised once even when threads race, so the warning prints at most once
  // and later changes to the variable have no effect.
  static const std::string without = [] {
    const char* value = std::getenv("TAVIMOR_WITHOUT");
    std::string list(value ? value : "");
    if (const std::string unknown = UnknownFrameTricks(list); !unknown.empty())
      std::fprintf(stderr, "TAVIMOR_WITHOUT names no mechanism: %s\n", unknown.c_str());
    return list;
  }();
  return ListSwitchesOff(without, trick);
}
