/*
 * Stateless checks and message texts for dialog fields. The text builders only format, while
 * TestFieldForm shows the message itself before returning false, so its caller need not show one.
 */
#include "dialogs/FieldChecks.h"

#include "platform/Cp932.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"

namespace dialogs {

const char kHankakuSuujiErrorText[] = "半角数字および－以外の文字が入力されています。\n修正してください。 ";
const char kHankakuErrorText[] = "半角文字で入力してください";

std::string TextLimitText(int maxBytes) { return std::to_string(maxBytes) + " 文字以内で入力してください。"; }

std::string IntRangeText(int low, int high) {
  return std::to_string(low) + " から " + std::to_string(high) + " までの整数を入力してください。";
}

std::string DecimalRangeText(std::string_view low, std::string_view high) {
  return std::string(low) + " から " + std::string(high) + " までの数字を入力してください。";
}

bool FitsByteLimit(std::string_view text, int maxBytes) {
  // The length counted is that in code page 932: two full-width digits are 4 bytes there, though 6
  // in UTF-8, so a limit of 4 takes them.
  return maxBytes <= 0 || cp932::ByteLength(text) <= static_cast<std::size_t>(maxBytes);
}

bool IsHankakuSuujiString(std::string_view text) {
  // Goes byte by byte; the bytes of a multi-byte UTF-8 character lie outside both ranges, so
  // full-width digits fail.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

bool TestFieldForm(FieldTest test, std::string_view value, std::string_view suujiText) {
  switch (test) {
    case FieldTest::suuji:
      if (IsHankakuSuujiString(value)) return true;
      platform::MessageBox(suujiText);
      return false;
    case FieldTest::hankaku:
      if (IsHankakuString(value)) return true;
      platform::MessageBox(kHankakuErrorText);
      return false;
    case FieldTest::none: break;
  }
  return true;
}

int EntryIndex(std::span<const char* const> table, std::string_view text) {
  // Compares contents, not pointers; of equal entries the first wins.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (text == table[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace dialogs
