#include "widgets/FrameTricks.h"

#include <cstdlib>
#include <string>

bool ListNames(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t first = item.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    item = item.substr(first, item.find_last_not_of(' ') - first + 1);
    if (item == name) return true;
  }
  return false;
}

bool FrameTrickOff(std::string_view name) {
  static const std::string without = [] {
    const char* value = std::getenv("TAVIMOR_WITHOUT");
    return std::string(value ? value : "");
  }();
  return ListNames(without, name);
}
