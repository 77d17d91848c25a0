/*
 * Reads quantity text into hundredths, judges it against a limit and formats it back.
 * QuantityRefusal parses through ReadQuantity and returns the message for the caller to show, or
 * nothing. Parsing stays in integers, so no rounding of a double enters it.
 */
#include "dialogs/PartsQuantity.h"

#include "dialogs/FieldChecks.h"
#include "platform/MoneyArithmetic.h"
#include "platform/StringHelpers.h"

namespace dialogs {

const char kSuuryouDecimalsText[] = "数量は小数点以下第２位まで ";

Quantity Quantity::FromStore(double value) { return Of(money::ToHundredths(value)); }

double Quantity::ToStore() const { return money::FromHundredths(n100); }

namespace {

// "０"-"９" and "．" are three UTF-8 bytes: EF BC 90-99 and EF BC 8E.
bool TakeFullWidth(std::string_view text, std::size_t& i, char& c) {
  // On a false return i and c are untouched, so the caller treats the byte as a plain character
  // and advances by one itself.
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF ||
      static_cast<unsigned char>(text[i + 1]) != 0xBC)
    return false;
  const auto third = static_cast<unsigned char>(text[i + 2]);
  if (third >= 0x90 && third <= 0x99)
    c = static_cast<char>('0' + (third - 0x90));
  else if (third == 0x8E)
    c = '.';
  else
    return false;
  i += 3;
  return true;
}

// Half-width or full-width digits alone, at least one.
bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (!TakeFullWidth(text, i, c)) ++i;
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<Quantity> ReadQuantity(std::string_view text) {
  constexpr std::int64_t kFar = 1'000'000'000'000'000LL;  // beyond any range a dialog accepts
  bool negative = false;
  std::size_t i = 0;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    i = 1;
  }
  Quantity q;
  int digits = 0, decimals = -1;  // decimals: -1 before the point
  while (i < text.size()) {
    char c = text[i];
    // For any other multi-byte character c stays its lead byte, which the digit test below
    // refuses.
    if (!TakeFullWidth(text, i, c)) ++i;
    if (c == '.') {
      if (decimals >= 0) return std::nullopt;
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    ++digits;
    const int d = c - '0';
    // "2.345" runs 200, 230, 234, and the 5 only sets bExtraDigits; the zero of "2.340" sets
    // nothing.
    if (decimals < 0) {
      // From kFar on, further whole digits are dropped: the value stays below about ten times
      // kFar, so long input cannot overflow and still counts as too large.
      if (q.n100 < kFar) q.n100 = q.n100 * 10 + d * 100;
    } else if (++decimals == 1) {
      q.n100 += d * 10;
    } else if (decimals == 2) {
      q.n100 += d;
    } else if (d != 0) {
      q.bExtraDigits = true;
    }
  }
  // Refuses "", "-" and "."; ".5" and "5." have a digit and give 50 and 500.
  if (digits == 0) return std::nullopt;
  if (negative) q.n100 = -q.n100;
  return q;
}

// A typed minus is not taken, although ReadQuantity parses one.
bool TakesQuantityChar(QuantityEntry entry, char c) {
  return (c >= '0' && c <= '9') || (c == '.' && entry == QuantityEntry::decimals);
}

std::optional<std::string> QuantityRefusal(QuantityEntry entry, std::string_view text,
                                           std::string_view opened, std::int64_t max100) {
  const std::optional<Quantity> quantity = ReadQuantity(text);
  if (entry == QuantityEntry::digits) {
    // Past this line quantity holds a value, which the dereference below needs: digits alone
    // parse, and the exception for the opened text asks for it. That text must still pass the
    // range test.
    if (!IsDigits(text) && !(quantity && text == opened)) return std::string("整数を入力してください。");
    if (quantity->n100 < 0 || quantity->IsAbove(max100))
      return IntRangeText(0, static_cast<int>(max100 / 100));
    return std::nullopt;
  }
  if (!quantity) return std::string("数字を入力してください。");
  // With a limit of 1000000, "10000.001" also has n100 1000000, but its extra digit makes IsAbove
  // true.
  if (quantity->n100 < 0 || quantity->IsAbove(max100)) return DecimalRangeText("0", QuantityEditText(max100));
  return std::nullopt;
}

std::string QuantityEditText(std::int64_t n100) {
  const bool negative = n100 < 0;
  // Works on the magnitude, since the remainder of a negative number would be negative and spoil
  // the digit characters.
  const std::int64_t a = negative ? -n100 : n100;
  std::string text = (negative ? "-" : "") + std::to_string(a / 100);
  const std::int64_t cents = a % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    // A trailing zero is left out: 250 gives "2.5", 205 gives "2.05", 400 gives "4".
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

std::string ZenSuuryouText(std::int64_t n100) {
  return "※　全数量は　" + FormatDouble2Zero(money::FromHundredths(n100)) + "　です。";
}

}  // namespace dialogs
