#include "myweb/WebFileName.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Cp932.h"

namespace {

constexpr std::string_view kHtmlExt = ".html";
constexpr std::string_view kSiteMapPrefix = "indexmap-";

constexpr std::string_view kRefused = "#%&*|\\:\"<>?/ ";

bool IsDeviceName(std::string_view name) {
  static const std::array<std::string, 44> kDevices = [] {
    std::array<std::string, 44> names;
    std::size_t n = 0;
    for (const char* base : {"nul", "aux", "con", "prn"}) names[n++] = base;
    for (char digit = '1'; digit <= '9'; ++digit) {
      names[n++] = std::string("com") + digit;
      names[n++] = std::string("lpt") + digit;
    }
    for (std::size_t i = 0; i < 22; ++i) {
      std::string upper = names[i];
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      names[n++] = upper;
    }
    return names;
  }();
  return std::find(kDevices.begin(), kDevices.end(), name) != kDevices.end();
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A name read from a file may hold anything: a NUL would end the path early (two names that differ
// after it would write the same file), and control characters or bytes that are not UTF-8 make a
// name no one can type or see.
bool IsCleanText(std::string_view name) {
  return std::none_of(name.begin(), name.end(), IsControl) && cp932::IsUtf8(name);
}

// UTF-8 keeps every byte of a full-width character above 0x7F, so a byte search is exact.
bool PassesRule(std::string_view name, bool refusePoint, std::size_t addedBytes) {
  if (name.size() > kMaxWebFileNameBytes - addedBytes || !IsCleanText(name)) return false;
  if (name.find_first_of(kRefused) != std::string_view::npos) return false;
  if (refusePoint && name.find('.') != std::string_view::npos) return false;
  return !IsDeviceName(name);
}

}  // namespace

bool CheckWebFileName(std::string_view name) { return PassesRule(name, true, kHtmlExt.size()); }

bool CheckTopPageFileName(std::string_view name) { return PassesRule(name, false, 0); }

bool CheckWebCarName(std::string_view name) {
  return PassesRule(name, true, kSiteMapPrefix.size() + kHtmlExt.size());
}

std::string WebFileNameForMessage(std::string_view name) {
  std::string out;
  for (char c : cp932::Utf8OrCp932ToUtf8(name)) {
    if (IsControl(c)) {
      out += "\xEF\xBF\xBD";
    } else {
      out += c;
    }
  }
  return out;
}

std::string EncodeWebFileName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    switch (c) {
      case '%': out += "%25"; break;
      case '#': out += "%23"; break;
      case '?': out += "%3F"; break;
      default: out += c;
    }
  }
  return out;
}
