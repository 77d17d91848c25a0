#include "dialogs/DateInput.h"

#include <string>

#include "platform/Seams.h"

namespace {

const char kDateInputFormatText[] = "日付は「2026/12/01」のように年、月、日の順に入力してください。";

// The full-width forms (U+FF01 to U+FF5E, three bytes in UTF-8) of the half-width characters that a
// date uses, and the full-width space.
std::string ToHalfWidth(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 == 0xEF && i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      const int code = b1 == 0xBC ? b2 - 0x80 + 0xFF00 : b1 == 0xBD ? b2 - 0x80 + 0xFF40 : 0;
      if (code >= 0xFF01 && code <= 0xFF5E) {
        out += static_cast<char>(code - 0xFF01 + '!');
        i += 3;
        continue;
      }
    }
    if (text.compare(i, 3, "\xE3\x80\x80") == 0) {  // the full-width space
      out += ' ';
      i += 3;
      continue;
    }
    out += text[i++];
  }
  return out;
}

// Reads minDigits to maxDigits digits at pos; -1 when there are fewer or more. Only the first maxDigits
// count towards the value, so that a run of digits of any length is passed over without overflowing.
int ReadNumber(const std::string& s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
  const std::size_t start = pos;
  int value = 0;
  for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos)
    if (pos - start < maxDigits) value = value * 10 + (s[pos] - '0');
  const std::size_t digits = pos - start;
  return digits < minDigits || digits > maxDigits ? -1 : value;
}

bool Skip(const std::string& s, std::size_t& pos, std::string_view mark) {
  if (s.compare(pos, mark.size(), mark) != 0) return false;
  pos += mark.size();
  return true;
}

// The year, month and day as a date; a year has four digits without a leading zero.
std::optional<COleDateTime> DateOf(int year, int month, int day) {
  COleDateTime date;
  if (year < 1000 || date.SetDate(year, month, day) != COleDateTime::valid) return std::nullopt;
  return date;
}

// The forms users write: year first.
std::optional<COleDateTime> ReadYearFirst(const std::string& s) {
  if (s.size() == 8 && s.find_first_not_of("0123456789") == std::string::npos)  // "20261201"
    return DateOf(std::stoi(s.substr(0, 4)), std::stoi(s.substr(4, 2)), std::stoi(s.substr(6, 2)));
  std::size_t pos = 0;
  const int year = ReadNumber(s, pos, 4, 4);
  if (year < 0 || pos >= s.size()) return std::nullopt;
  int month = -1;
  int day = -1;
  if (Skip(s, pos, "年")) {
    month = ReadNumber(s, pos, 1, 2);
    if (month < 0 || !Skip(s, pos, "月")) return std::nullopt;
    day = ReadNumber(s, pos, 1, 2);
    Skip(s, pos, "日");
  } else {
    const char mark = s[pos];
    if (mark != '/' && mark != '-' && mark != '.') return std::nullopt;
    ++pos;
    month = ReadNumber(s, pos, 1, 2);
    if (month < 0 || pos >= s.size() || s[pos] != mark) return std::nullopt;
    ++pos;
    day = ReadNumber(s, pos, 1, 2);
  }
  if (pos != s.size()) return std::nullopt;
  return DateOf(year, month, day);
}

// The field's own form, read field by field along its pattern.
std::optional<COleDateTime> ReadOwnForm(const std::string& s, const std::string& form) {
  int year = -1;
  int month = -1;
  int day = -1;
  std::size_t pos = 0;
  for (std::size_t f = 0; f < form.size(); ++f) {
    if (form[f] != '%' || f + 1 == form.size() || form[f + 1] == '%') {
      if (pos >= s.size() || s[pos] != form[f]) return std::nullopt;
      ++pos;
      if (form[f] == '%') ++f;
      continue;
    }
    int* field = &day;
    std::size_t fewest = 1;
    std::size_t most = 2;
    switch (form[++f]) {
      case 'Y':
      case 'y':  // the field shows the century
        field = &year;
        fewest = most = 4;
        break;
      case 'm': field = &month; break;
      case 'e':  // the day padded with a space
        if (pos < s.size() && s[pos] == ' ') ++pos;
        break;
      case 'd': break;
      default: return std::nullopt;  // the name of a month or a weekday: no form this field is read in
    }
    *field = ReadNumber(s, pos, fewest, most);
    if (*field < 0) return std::nullopt;
  }
  if (pos != s.size()) return std::nullopt;
  return DateOf(year, month, day);
}

}  // namespace

bool IsBlankDate(std::string_view typed) {
  return ToHalfWidth(typed).find_first_not_of(" \t") == std::string::npos;
}

std::optional<COleDateTime> ParseTypedDate(std::string_view typed, std::string_view ownForm) {
  std::string s = ToHalfWidth(typed);
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  s = s.substr(first, s.find_last_not_of(' ') - first + 1);
  if (std::optional<COleDateTime> date = ReadYearFirst(s)) return date;
  if (ownForm.empty()) return std::nullopt;
  return ReadOwnForm(s, ToHalfWidth(ownForm));
}

std::optional<COleDateTime> CheckTypedDate(std::string_view text, std::string_view ownForm) {
  std::optional<COleDateTime> date = ParseTypedDate(text, ownForm);
  if (!date) platform::MessageBox(kDateInputFormatText);
  return date;
}
