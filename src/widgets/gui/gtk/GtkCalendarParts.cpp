#include "widgets/gui/gtk/GtkCalendarParts.h"

#include <gtk/gtk.h>
#include <wx/calctrl.h>
#include <wx/window.h>

#include <utility>

namespace {

// What one click did in the calendar, from the button going down to its release.
struct DayClick {
  wxCalendarCtrl* calendar;
  std::function<void()> picked;
  bool pressed = false;
  bool daySelected = false;
  wxDateTime shown = wxDefaultDateTime;  ///< the calendar's date as the button went down
};

}  // namespace

namespace gtk_parts {

void CallOnDayClicked(wxCalendarCtrl& calendar, std::function<void()> picked) {
  // wx tells a new date alike for a key and a click, and GTK's calendar tells wx of no mouse button
  // (wx 3.2.2, GTK 3.24): the button and GTK's "day-selected" are watched instead.
  GtkWidget* widget = calendar.GetHandle();
  if (!GTK_IS_CALENDAR(widget)) return;
  auto* click = new DayClick{&calendar, std::move(picked)};
  auto pressed = +[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
    auto* c = static_cast<DayClick*>(data);
    c->pressed = true;
    c->daySelected = false;
    c->shown = c->calendar->GetDate();
    return FALSE;
  };
  auto daySelected = +[](GtkCalendar*, gpointer data) { static_cast<DayClick*>(data)->daySelected = true; };
  auto released = +[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
    auto* c = static_cast<DayClick*>(data);
    const wxDateTime date = c->calendar->GetDate();
    const bool sameMonth = c->shown.IsValid() && date.IsValid() && date.GetMonth() == c->shown.GetMonth() &&
                           date.GetYear() == c->shown.GetYear();
    const bool dayClicked = c->pressed && c->daySelected && sameMonth;
    c->pressed = false;
    if (dayClicked) c->picked();
    return FALSE;
  };
  g_signal_connect_data(
      widget, "button-press-event", G_CALLBACK(pressed), click,
      [](gpointer data, GClosure*) { delete static_cast<DayClick*>(data); }, GConnectFlags(0));
  g_signal_connect(widget, "day-selected", G_CALLBACK(daySelected), click);
  g_signal_connect(widget, "button-release-event", G_CALLBACK(released), click);
}

void CallOnMapped(wxWindow& window, std::function<void()> shown) {
  // wx's popups tell of no showing of their content, and the calendar's size is GTK's only once it is
  // shown (wx 3.2.2, GTK 3.24).
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr) return;
  auto* call = new std::function<void()>(std::move(shown));
  auto mapped = +[](GtkWidget*, gpointer data) { (*static_cast<std::function<void()>*>(data))(); };
  g_signal_connect_data(
      widget, "map", G_CALLBACK(mapped), call,
      [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }, GConnectFlags(0));
}

}  // namespace gtk_parts
