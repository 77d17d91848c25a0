#pragma once
// The counts a book's header holds for its windows (row counts, list sizes, tab and page numbers) and
// the ranges the windows can take them in.
struct DocStoredValues;

/// The alarm list's most rows shown, as the options dialog lets the user set it.
inline constexpr int kAlarmListRowsMin = 1, kAlarmListRowsMax = 10;

/// Each count of values out of its range taken as the nearest value in it; every other value left as it
/// is. Only a damaged or hand-made file holds one out of range, and a window given one draws a list
/// of no rows or of negative size.
void TakeHeaderCountsInRange(DocStoredValues& values);
