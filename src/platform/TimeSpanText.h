#pragma once
// The text of a time taken, shared by the driving totals and the page sections' lists and pages.
#include <string>

#include "platform/DateTime.h"

/// A time out as whole hours and minutes ("27時間05分"); empty for a valid span of 0.
std::string SyoyouJikanText(const COleDateTimeSpan& span);
