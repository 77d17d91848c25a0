#pragma once
// Dates as users type them into a date field: year, month and day in that order, or the field's own form.
#include <optional>
#include <string_view>

#include "platform/DateTime.h"

/// "2026/12/01", "2026-12-1", "2026.12.01", "2026年12月1日" (the last "日" may be left off) or "20261201", in
/// half-width or full-width digits and marks, with spaces around; the year has four digits (1000 to
/// 9999), the month and the day one or two. Also the field's own form, ownForm, a strftime pattern of the
/// locale's short date ("%m/%d/%Y", "%d.%m.%Y", "%Y年%m月%d日"): %Y and %y stand for a year of four digits
/// as the field shows it, %m, %d and %e for one or two digits, other characters for themselves; a pattern
/// with any other field reads nothing. A day that is not in the calendar, or any other text, gives
/// nothing. This is the only judge of what is typed into a date field.
std::optional<COleDateTime> ParseTypedDate(std::string_view text, std::string_view ownForm = {});

/// True for a text of nothing but spaces (half-width, full-width or tabs): an emptied field, whatever the
/// input method left in it.
bool IsBlankDate(std::string_view text);

/// The same for text the field itself could not read: a text of no such form shows the message that
/// says which form is expected (OK only) and gives nothing.
std::optional<COleDateTime> CheckTypedDate(std::string_view text, std::string_view ownForm = {});
