#include "platform/StringHelpers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Cp932.h"

namespace {

template <typename Int>
std::string IntegerText(Int value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

/// Digits of |value| rounded half away from zero at two decimals, from the shortest decimal text
/// that reads back as the same double (so 2.675 is 2.675 here, not 2.67499999...).
/// Returns the whole part without leading zeros (possibly empty) and the two decimals.
std::optional<std::pair<std::string, std::string>> RoundTwoDecimals(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char buffer[400];  // the longest fixed text of a double (subnormals) is about 330 characters
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  if (result.ec != std::errc()) return std::nullopt;
  const std::string_view text(buffer, result.ptr - buffer);
  const std::size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  std::string fraction =
      point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(2, '0');
  std::string digits = whole + fraction;
  if (roundUp) {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[k - 1];
    }
  }
  whole = digits.substr(0, digits.size() - 2);
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  whole.erase(0, firstNonZero == std::string::npos ? whole.size() : firstNonZero);
  return std::make_pair(whole, digits.substr(digits.size() - 2));
}

std::string FormatNonZero(double value) {
  const auto rounded = RoundTwoDecimals(value);
  if (!rounded) return "****";  // NaN and infinity have no digits to show
  const auto& [whole, fraction] = *rounded;
  if (whole.empty() && fraction == "00") return "****";
  return whole + "." + fraction;
}

/// The text with full-width digits (and, when asked, the full-width point) made half-width;
/// every other byte is kept.
std::string HalfWidthDigits(std::string_view text, bool withPoint) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "０".."９" are EF BC 90..99 and "．" is EF BC 8E in UTF-8.
    if (i + 2 < text.size() && text[i] == '\xEF' && text[i + 1] == '\xBC') {
      const auto third = static_cast<unsigned char>(text[i + 2]);
      if (third >= 0x90 && third <= 0x99) {
        out += static_cast<char>('0' + (third - 0x90));
        i += 2;
        continue;
      }
      if (withPoint && third == 0x8E) {
        out += '.';
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

template <typename T>
int CompareValues(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

std::string GetStrFromLong(long value) { return IntegerText(value); }
std::string IntToStr(int value) { return IntegerText(value); }
std::string LongToStr(long value) { return IntegerText(value); }

std::string FormatDouble2(double value) {
  if (value == 0.0) return "--.--";
  return FormatNonZero(value);
}

std::string FormatDouble2Zero(double value) {
  if (value == 0.0) return ".00";
  return FormatNonZero(value);
}

int StrToIntZenkaku(std::string_view text) {
  const std::string digits = HalfWidthDigits(text, false);
  if (digits.empty()) return 0;
  if (!AllDigits(digits)) return -1;
  int value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec != std::errc()) return -1;  // too large for an int: not a whole number we can hold
  return value;
}

float StrToDoubleZenkaku(std::string_view text) {
  const std::string number = HalfWidthDigits(text, true);
  const std::size_t point = number.find('.');
  if (point == std::string::npos || number.find('.', point + 1) != std::string::npos) return -1.0f;
  const std::string_view whole = std::string_view(number).substr(0, point);
  const std::string_view fraction = std::string_view(number).substr(point + 1);
  if (!AllDigits(whole) || !AllDigits(fraction)) return -1.0f;
  if (whole.empty() && fraction.empty()) return 0.0f;  // a lone point
  float value = 0.0f;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large for a float is not a number we can hold; too small is zero.
    return whole.find_first_not_of('0') != std::string_view::npos ? -1.0f : 0.0f;
  }
  if (result.ec != std::errc()) return -1.0f;
  return value;
}

bool IsHankakuString(std::string_view text) {
  const auto printable = [](std::string_view bytes) {
    for (unsigned char c : bytes) {
      if (c < 0x21 || c > 0x7E) return false;
    }
    return true;
  };
  if (printable(text)) return true;
  // Judged on the bytes that will be saved ("¥" is saved as 0x5C, a character the code page lacks as "?").
  return printable(cp932::FromUtf8(text));
}

int CompareListColumn(std::string_view a, std::string_view b) {
  const int intA = StrToIntZenkaku(a);
  const int intB = StrToIntZenkaku(b);
  if (intA != -1 && intB != -1) return CompareValues(intA, intB);
  const float floatA = StrToDoubleZenkaku(a);
  const float floatB = StrToDoubleZenkaku(b);
  if (floatA != -1.0f && floatB != -1.0f) return CompareValues(floatA, floatB);
  return cp932::CompareNoCase(a, b);
}

namespace {

std::string EscapeMarkup(std::string_view text, const char* apostrophe) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\'': out += apostrophe; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string EscapeXml(std::string_view text) { return EscapeMarkup(text, "&apos;"); }

std::string EscapeHtml(std::string_view text) { return EscapeMarkup(text, "&#39;"); }
