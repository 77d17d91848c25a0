#pragma once
// The date rule of a maintenance alarm: the warning date some years and months after the event, the
// caution date some days before it.
#include "platform/DateTime.h"

namespace teiki_alarm {

/// Midnight of the event's day moved by years and months; a day the target month lacks becomes that
/// month's last day (31 March + 1 month is 30 April, 29 February + 1 year is 28 February). Invalid
/// when the event date is.
COleDateTime WarningDate(const COleDateTime& event, int years, int months);

/// The warning date less that many days.
COleDateTime CautionDate(const COleDateTime& warning, int days);

}  // namespace teiki_alarm
