#pragma once
// What a date field's calendar needs of GTK that wx does not offer, in wx's terms (wx 3.2.2, GTK 3.24,
// Debian 12). wx's calendar on GTK is GTK's own, which tells wx of no mouse button and of no showing.
#include <functional>

class wxCalendarCtrl;
class wxWindow;

namespace gtk_parts {

/// Calls `picked` after each mouse click in the calendar that selected one of the days of the month
/// shown, the day selected already as well; a click that turned the month (an arrow, or a day of the
/// month before or after) does not call it.
void CallOnDayClicked(wxCalendarCtrl& calendar, std::function<void()> picked);

/// Calls `shown` each time GTK puts the window on the screen.
void CallOnMapped(wxWindow& window, std::function<void()> shown);

}  // namespace gtk_parts
