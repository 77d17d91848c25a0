#pragma once
// The input rules every editing dialog shares: byte limits, number ranges with the standard prompts,
// and the form tests run when a field is left.
#include <span>
#include <string>
#include <string_view>

namespace dialogs {

/// "%1 文字以内で入力してください。" for this byte limit.
std::string TextLimitText(int maxBytes);
/// "%1 から %2 までの整数を入力してください。"
std::string IntRangeText(int low, int high);
/// "%1 から %2 までの数字を入力してください。" (the bounds as written, e.g. "0.1").
std::string DecimalRangeText(std::string_view low, std::string_view high);

/// True when the text fits in maxBytes code page 932 bytes (a limit of 0 or less means none).
bool FitsByteLimit(std::string_view text, int maxBytes);

/// Half-width digits and "-" only; the empty text passes.
bool IsHankakuSuujiString(std::string_view text);

/// The message of a failed digits-and-hyphens field.
extern const char kHankakuSuujiErrorText[];
/// The message of a failed half-width field.
extern const char kHankakuErrorText[];

/// The form tests of a field: none, half-width digits and "-", half-width characters.
enum class FieldTest { none, suuji, hankaku };
/// Runs the test of a field being left: true when value passes, else its message (suujiText for the
/// digits test) was shown.
bool TestFieldForm(FieldTest test, std::string_view value,
                   std::string_view suujiText = kHankakuSuujiErrorText);

/// Index of the entry of a name table equal to text, or -1.
int EntryIndex(std::span<const char* const> table, std::string_view text);

}  // namespace dialogs
