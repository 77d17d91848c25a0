// File names made from user text.
#include <algorithm>
#include <string>

#include "platform/Files.h"

namespace platform {

std::string SafeFileName(std::string_view userText) {
  std::string result;
  result.reserve(userText.size());
  for (std::size_t i = 0; i < userText.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(userText[i]);
    // In UTF-8 the control characters U+0080 to U+009F are C2 followed by 80 to 9F. Both bytes
    // become one '_', so no stray half is left; C2 A9 is copied.
    bool c1Control = c == 0xC2 && i + 1 < userText.size() &&
                     static_cast<unsigned char>(userText[i + 1]) >= 0x80 &&
                     static_cast<unsigned char>(userText[i + 1]) <= 0x9F;
    if (c1Control) {
      result += '_';
      ++i;
    } else if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') {
      result += '_';
    } else {
      result += static_cast<char>(c);
    }
  }
  // An empty name becomes "_", "." becomes "_" and ".." becomes "__", as none of them can name a
  // file.
  if (result.empty() || result == "." || result == "..")
    result.assign(std::max<std::size_t>(1, result.size()), '_');
  return result;
}

std::string DerivedFileName(std::string_view title, std::string_view suffix) {
  std::string name = SafeFileName(std::string(title) + std::string(suffix));
  // A suffix that fills the limit alone returns uncut, which also keeps the subtraction below from
  // wrapping around.
  if (name.size() <= kMaxFileNameBytes || suffix.size() >= kMaxFileNameBytes) return name;
  // The suffix is ASCII and comes through unchanged, so what stands before it is the title's part.
  std::size_t cut = kMaxFileNameBytes - suffix.size();
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  // The cut has moved back to the start of a UTF-8 character, so the name may end up slightly
  // under the limit.
  return name.substr(0, cut) + name.substr(name.size() - suffix.size());
}
}  // namespace platform
