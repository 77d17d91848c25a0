#pragma once
// Dates as users type them into a date field: year, month and day in that order.
#include <optional>
#include <string_view>

#include "platform/DateTime.h"

/// "2026/12/01", "2026-12-1", "2026.12.01", "2026年12月1日" (the last "日" may be left off) or "20261201", in
/// half-width or full-width digits and marks, with spaces around; the year has four digits, the month
/// and the day one or two. A day that is not in the calendar, or any other text, gives nothing.
std::optional<COleDateTime> ParseTypedDate(std::string_view text);

/// The same for text the field itself could not read: a text of no such form shows the message that
/// says which form is expected (OK only) and gives nothing.
std::optional<COleDateTime> CheckTypedDate(std::string_view text);
