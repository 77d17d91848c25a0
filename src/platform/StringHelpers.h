#pragma once
// Number and text helpers shared by every subsystem's texts and list columns.
#include <string>
#include <string_view>

/// A long as decimal text: "-" when negative, no grouping.
std::string GetStrFromLong(long value);
std::string IntToStr(int value);
std::string LongToStr(long value);

/// Two decimals, rounded half away from zero on the decimal value, no sign, no digit before the point
/// below 1 (0.5 -> ".50"); 0.0 -> "--.--"; non-zero rounding to 0.00 -> "****".
std::string FormatDouble2(double value);

/// As FormatDouble2, but 0.0 gives ".00" (the totals rows; also called FormatDouble2Always).
std::string FormatDouble2Zero(double value);
inline std::string FormatDouble2Always(double value) { return FormatDouble2Zero(value); }

/// Full- or half-width digits only -> value; empty -> 0; anything else -> -1.
int StrToIntZenkaku(std::string_view text);

/// Full- or half-width digits with exactly one point (half- or full-width) -> value as float; else -1.
float StrToDoubleZenkaku(std::string_view text);

/// True when every byte lies from '!' to '~'; the empty text is true.
bool IsHankakuString(std::string_view text);

/// List-column order: whole numbers when both cells are, else decimals when both are, else texts
/// ignoring ASCII case in code page 932 byte order. Returns <0, 0, >0.
int CompareListColumn(std::string_view a, std::string_view b);

/// "&" first, then "<", ">", "'" and '"' as entities, for XML and HTML rows.
std::string EscapeXml(std::string_view text);
/// The same for HTML 4.01, which has no &apos;: the apostrophe becomes "&#39;".
std::string EscapeHtml(std::string_view text);
