/*
 * Tests names and folder strings on their UTF-8 bytes, without decoding them into characters.
 * IsUsableBrowseName joins the two name tests; IsContainedFolder is separate and checks a path
 * piece by piece.
 */
#include "export/BrowseNameChecks.h"

bool CheckNoForbiddenChar(std::string_view strName) {
  // In UTF-8 these bytes never occur inside a longer character.
  return strName.find_first_of("\\/:,;*?\"<>|.") == std::string_view::npos;
}

bool CheckHankakuOnly(std::string_view strName) {
  // The step is one byte for ASCII and three for katakana, so the body moves i itself.
  for (std::size_t i = 0; i < strName.size();) {
    const auto c = static_cast<unsigned char>(strName[i]);
    if (c >= 0x20 && c <= 0x7E) {
      ++i;
      continue;
    }
    // Half-width katakana U+FF61..U+FF9F: EF BD A1..BF or EF BE 80..9F.
    if (c == 0xEF && i + 2 < strName.size()) {
      // EF BD B1 (U+FF71) passes and moves i by 3; EF BC A1 (U+FF21, a full-width A) ends in
      // false.
      const auto c1 = static_cast<unsigned char>(strName[i + 1]);
      const auto c2 = static_cast<unsigned char>(strName[i + 2]);
      if ((c1 == 0xBD && c2 >= 0xA1 && c2 <= 0xBF) || (c1 == 0xBE && c2 >= 0x80 && c2 <= 0x9F)) {
        i += 3;
        continue;
      }
    }
    return false;
  }
  return true;
}

bool IsUsableBrowseName(std::string_view strName) {
  // Both tests accept an empty name, so emptiness needs its own check.
  return !strName.empty() && CheckNoForbiddenChar(strName) && CheckHankakuOnly(strName);
}

bool IsContainedFolder(std::string_view strFolder) {
  if (!strFolder.empty() && (strFolder.front() == '/' || strFolder.front() == '\\')) return false;
  std::size_t start = 0;
  while (start <= strFolder.size()) {
    const std::size_t end = strFolder.find_first_of("/\\", start);
    const std::string_view piece = strFolder.substr(start, end == std::string_view::npos ? end : end - start);
    // Only a piece that is exactly ".." is refused; "a..b" passes.
    if (piece == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}
