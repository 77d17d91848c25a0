#pragma once
// Quantities of parts as the dialogs hold them: whole hundredths, so that using 0.2 of 0.3 leaves
// exactly 0.1 and a quantity can always be used up. The store keeps them as n / 100.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

/// A quantity as typed: its hundredths, and whether a non-zero digit stood beyond the second decimal.
struct Quantity {
  std::int64_t n100 = 0;
  bool bExtraDigits = false;

  static Quantity Of(std::int64_t n100) { return Quantity{n100, false}; }
  /// The store's double (0.29, held as 0.28999…, is 29 hundredths).
  static Quantity FromStore(double value);
  double ToStore() const;
  bool HasAtMostTwoDecimals() const { return !bExtraDigits; }
  /// Compared with the value typed, the digits beyond the second decimal included.
  bool IsAbove(std::int64_t limit100) const { return n100 > limit100 || (n100 == limit100 && bExtraDigits); }
  bool IsZero() const { return n100 == 0 && !bExtraDigits; }
};

/// Digits with at most one point, after an optional "-"; full-width digits and point count too.
/// Nothing for any other text (the empty text included).
std::optional<Quantity> ReadQuantity(std::string_view text);
/// The text a quantity edit shows: "4", "2.5", "0.05".
std::string QuantityEditText(std::int64_t n100);

/// The whole quantity of a part as the quantity dialog tells it.
std::string ZenSuuryouText(std::int64_t n100);

/// How a quantity edit is typed: digits with a point (receiving and using a part) or digits only (a
/// favourite part, whose quantity is a count).
enum class QuantityEntry { decimals, digits };
/// True when a typed character is taken into the edit: a digit, or the point where decimals are typed.
bool TakesQuantityChar(QuantityEntry entry, char c);
/// What OK says of an edit's text, or nothing when the text stands: no number, or a number outside 0 to
/// the limit. A digits-only edit takes digits alone, but gives back unchanged the text it opened with
/// (the part being edited may be the 1.5 left in stock by a split).
std::optional<std::string> QuantityRefusal(QuantityEntry entry, std::string_view text,
                                           std::string_view opened, std::int64_t max100);

/// The refusal of a quantity with more than two decimals.
extern const char kSuuryouDecimalsText[];
/// Bounds of every quantity edit of the parts dialogs, in hundredths.
constexpr std::int64_t kSuuryouMax100 = 10000 * 100;

}  // namespace dialogs
