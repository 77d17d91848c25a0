#include "dialogs/gui/TypedDates.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/ctrlsub.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <memory>
#include <optional>
#include <vector>

#include "dialogs/DateInput.h"
#include "dialogs/DialogFieldStates.h"
#include "dialogs/gui/DialogValidators.h"
#include "widgets/gui/gtk/GtkCalendarParts.h"
#include "widgets/gui/gtk/GtkCurrentEvent.h"
#include "widgets/gui/gtk/WxPrivateParts.h"

namespace {

using Reading = DialogFieldStates::Reading;

wxTextCtrl* TextOf(wxDatePickerCtrl* picker) {
  wxComboCtrl* combo = picker ? wx_private::DatePickerCombo(*picker) : nullptr;
  return combo ? combo->GetTextCtrl() : nullptr;
}

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// The picker shows the date in its own form, which becomes the program's text.
void Show(wxDatePickerCtrl* picker, const wxDateTime& date) {
  picker->SetValue(date);
  if (wxTextCtrl* text = TextOf(picker)) FieldStatesOf(picker).Put(picker, Utf8(text->GetValue()));
}

// The date of a typed text, in the forms users type or in the field's own (the locale's short date,
// shown with the century). The field's own reading is never asked: it takes a year of one to four
// digits ("24年1月6日" is the year 24).
std::optional<wxDateTime> ReadTyped(const wxString& text) {
  const std::optional<COleDateTime> date =
      ParseTypedDate(Utf8(text), wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT).utf8_string());
  if (!date) return std::nullopt;
  const COleDateTime::DateParts parts = date->GetDateParts();
  return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(parts.day),
                    static_cast<wxDateTime::Month>(parts.month - 1), parts.year);
}

Reading ReadingOf(const wxString& text) {
  if (IsBlankDate(Utf8(text))) return Reading::blank;
  return ReadTyped(text) ? Reading::date : Reading::none;
}

// The picker takes the date and tells its handlers, as a pick in the calendar does; SetValue alone
// tells nobody. The handlers tell back what the date's step did.
DateStep SetAndTell(wxDatePickerCtrl* picker, const wxDateTime& date) {
  Show(picker, date);
  wxDateEvent event(picker, date, wxEVT_DATE_CHANGED);
  TellDateStep(event, DateStep::quiet);
  picker->HandleWindowEvent(event);
  return static_cast<DateStep>(event.GetInt());
}

// A date read from the text becomes the field's, shown in its own form; its handlers hear of it only
// when it is another day than the field held.
DateStep Take(wxDatePickerCtrl* picker, const wxDateTime& date) {
  const wxDateTime held = picker->GetValue();
  if (held.IsValid() && held.IsSameDate(date)) {
    Show(picker, date);
    return DateStep::quiet;
  }
  return SetAndTell(picker, date);
}

// What the dialog shows, control by control: whether shown and enabled, and its text, label, tick or
// choice. The date field whose step runs is left out: its text becomes the date's own form.
void AddShown(wxWindow* window, const wxWindow* except, std::vector<wxString>& shown) {
  for (wxWindow* child : window->GetChildren()) {
    if (child->IsTopLevel() || child == except) continue;
    wxString value = child->IsShown() ? wxS("shown ") : wxS("hidden ");
    if (!child->IsEnabled()) value += wxS("disabled ");
    if (auto* entry = dynamic_cast<wxTextEntry*>(child))
      value += entry->GetValue();
    else if (auto* box = dynamic_cast<wxCheckBox*>(child))
      value += box->GetValue() ? wxS("ticked ") + box->GetLabel() : box->GetLabel();
    else if (auto* radio = dynamic_cast<wxRadioButton*>(child))
      value += radio->GetValue() ? wxS("chosen ") + radio->GetLabel() : radio->GetLabel();
    else if (auto* items = dynamic_cast<wxItemContainerImmutable*>(child))
      value += items->GetStringSelection();
    else if (auto* list = dynamic_cast<wxListCtrl*>(child))
      value << list->GetItemCount();
    else
      value += child->GetLabel();
    shown.push_back(value);
    if (child->IsShown()) AddShown(child, except, shown);
  }
}

std::vector<wxString> ShownIn(wxWindow* window, const wxObject* except) {
  std::vector<wxString> shown;
  AddShown(window, dynamic_cast<const wxWindow*>(except), shown);
  return shown;
}

void Refuse(wxDatePickerCtrl* picker, wxTextCtrl* text) {
  DialogFieldStates& states = FieldStatesOf(picker);
  // The message takes the focus from the field, or from wherever the field was left for.
  states.Telling(picker);
  CheckTypedDate("");  // the message that says which form is expected
  states.Told(picker);
  GiveFocusBack(text);
  // The closing message box hands the focus back to the window it came from (the OK button) once it
  // is gone: the field takes it again after that.
  text->CallAfter([text] { GiveFocusBack(text); });
}

// The button of the dialog the mouse is pressed on as the focus goes to it, or nullptr. wx names the
// window that gets the focus where the program gives it; a focus GTK moves for a click it leaves unnamed
// (wx 3.2.2, GTK 3.24), and the press names the button.
wxButton* ButtonPressed(wxWindow* window, const wxFocusEvent& event) {
  if (!gtk_parts::HandlingButtonPress()) return nullptr;
  if (auto* button = dynamic_cast<wxButton*>(event.GetWindow())) return button;
  for (wxWindow* child : window->GetChildren()) {
    if (child->IsTopLevel()) continue;
    if (auto* button = dynamic_cast<wxButton*>(child); button && gtk_parts::HandlingButtonPressOn(*button))
      return button;
    if (wxButton* inside = ButtonPressed(child, event)) return inside;
  }
  return nullptr;
}

// The field is left: what the user typed is taken, kept for OK or the button pressed, or refused once
// the focus has moved. Left for a button pressed with the mouse, its action takes the date first, so
// that what the date's step changes shows before anything is done, and the dialog does not change
// between press and release.
void OnLeave(wxDatePickerCtrl* picker, wxTextCtrl* text, const wxFocusEvent& event) {
  wxWindow* dialog = wxGetTopLevelParent(text);
  // A dialog that closes takes the focus from its field: nothing is checked then.
  if (!dialog->IsShown()) return;
  DialogFieldStates& states = FieldStatesOf(picker);
  const wxString typed = text->GetValue();
  switch (states.Left(picker, Utf8(typed), ReadingOf(typed), picker->HasFlag(wxDP_ALLOWNONE),
                      ButtonPressed(dialog, event) != nullptr)) {
    case DialogFieldStates::Leave::stay:
    case DialogFieldStates::Leave::keep: return;
    case DialogFieldStates::Leave::clear: Show(picker, wxInvalidDateTime); return;
    case DialogFieldStates::Leave::take: Take(picker, *ReadTyped(typed)); return;
    case DialogFieldStates::Leave::check: break;
  }
  QueueLeaveCheck(picker, [picker, text] {
    if (text->IsShownOnScreen() && !ReadTyped(text->GetValue())) Refuse(picker, text);
  });
}

// What the calendar was opened on, and what became of it while it was open.
struct Opened {
  wxString text;      ///< the field's text as the calendar opened
  wxDateTime held;    ///< the day the calendar opened on
  bool told = false;  ///< wx told the field's handlers of a day clicked (their step ran)
  bool picked = false;
};

// The day an arrow key (a day, a week) or Page Up and Down (a month) reaches from day, across months;
// invalid for any other key.
wxDateTime MovedBy(const wxDateTime& day, int key) {
  switch (key) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return day - wxDateSpan::Day();
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return day + wxDateSpan::Day();
    case WXK_UP:
    case WXK_NUMPAD_UP: return day - wxDateSpan::Week();
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return day + wxDateSpan::Week();
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return day - wxDateSpan::Month();
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return day + wxDateSpan::Month();
  }
  return wxInvalidDateTime;
}

// The keys of an open calendar, as a desktop calendar takes them: the highlighted day is the one the
// keys are on; the arrows and Page Up and Down move it, the month following; Space and Return pick it
// and close the calendar; Esc closes it with nothing picked. GTK's own keys move a focus of their own,
// which it does not show at first, from the grid's first cell and within the month shown, and its Space
// picks that cell (a day of the month before); they never reach it.
bool CalendarKey(wxCalendarCtrl* calendar, wxComboCtrl* combo, Opened& opened, const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE) {
    combo->Dismiss();
    return true;
  }
  if (event.HasAnyModifiers()) return false;
  if (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_NUMPAD_SPACE) {
    opened.picked = true;
    combo->Dismiss();
    return true;
  }
  const wxDateTime moved = MovedBy(calendar->GetDate(), key);
  if (!moved.IsValid()) return false;
  calendar->SetDate(moved);  // tells nobody: the day is only picked by Space or Return
  return true;
}

// The calendar opens on the date the field holds and changes the text only when a day is picked: wx's
// calendar reads the text with its own reading as it opens ("24年1月6日" is the year 24 there) and
// writes its date back into the text as it closes, picked or not. A text the user typed, emptied or
// had refused is put back when the calendar closes with nothing picked. A day picked is taken as a
// day clicked is: its step runs when it is another day than the calendar opened on.
void BindCalendar(wxDatePickerCtrl* picker, wxComboCtrl* combo, wxTextCtrl* text) {
  wxCalendarCtrl* calendar = picker->GetCalendar();
  if (!calendar) return;
  auto opened = std::make_shared<Opened>();
  combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [picker, combo, calendar, text, opened](wxCommandEvent& event) {
    event.Skip();
    FieldStatesOf(picker).CalendarShown(picker, true);
    *opened = Opened{text->GetValue(), calendar->GetDate()};
    combo->CallAfter([combo, calendar, opened] {
      if (combo->IsPopupShown() && !opened->told && !opened->picked && opened->held.IsValid())
        calendar->SetDate(opened->held);
    });
  });
  // A day clicked (one of another month too): wx has written it into the text and told the field.
  calendar->Bind(wxEVT_CALENDAR_SEL_CHANGED, [opened](wxCalendarEvent& event) {
    event.Skip();
    opened->told = true;
  });
  gtk_parts::CallOnDayClicked(*calendar, [combo, opened] {
    opened->picked = true;
    combo->CallAfter([combo] {
      if (combo->IsPopupShown()) combo->Dismiss();
    });
  });
  // The keys come to the dialog first (the popup's parent chain leads there), before wx's and GTK's. Esc
  // with the calendar open is the calendar's: the dialog's own would close the dialog and lose what was
  // typed.
  if (wxWindow* top = wxGetTopLevelParent(picker))
    top->Bind(wxEVT_CHAR_HOOK, [calendar, combo, opened](wxKeyEvent& event) {
      if (!combo->IsPopupShown() || !CalendarKey(calendar, combo, *opened, event)) event.Skip();
    });
  combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [picker, calendar, text, opened](wxCommandEvent& event) {
    event.Skip();
    FieldStatesOf(picker).CalendarShown(picker, false);
    const wxDateTime day = calendar->GetDate();
    if (opened->picked && !opened->told && day.IsValid() &&
        !(opened->held.IsValid() && opened->held.IsSameDate(day))) {
      SetAndTell(picker, day);
      return;
    }
    if (opened->picked || opened->told) {
      Show(picker, day);
      return;
    }
    if (opened->held.IsValid()) calendar->SetDate(opened->held);
    text->ChangeValue(opened->text);
  });
}

// GTK's calendar asks for the width of its day names, which in Japanese are one narrow sign each, so
// its two-digit days ran together ("13141516"); wx's popup takes that width. Once it is shown, the
// calendar and its popup are made wide enough for seven columns of "00" with a gap, at its own font.
void WidenCalendar(wxDatePickerCtrl* picker, wxComboCtrl* combo) {
  wxCalendarCtrl* calendar = picker->GetCalendar();
  if (!calendar) return;
  gtk_parts::CallOnMapped(*calendar, [picker, combo] {
    combo->CallAfter([picker, combo] {
      wxCalendarCtrl* calendar = picker->GetCalendar();
      wxWindow* popup = combo->GetPopupWindow();
      if (!calendar || !popup || !combo->IsPopupShown()) return;
      const wxSize day = calendar->GetTextExtent(wxS("00"));
      const int wanted = 7 * (day.x + day.y / 2) + day.y;
      if (calendar->GetSize().x >= wanted) return;
      const int grow = wanted - calendar->GetSize().x;
      calendar->SetSize(wanted, calendar->GetSize().y);
      popup->SetSize(popup->GetSize().x + grow, popup->GetSize().y);
    });
  });
}

}  // namespace

void TellDateStep(wxDateEvent& event, DateStep step) { event.SetInt(static_cast<int>(step)); }

void TellDateStep(wxDateEvent& event, wxWindow* window, const std::function<bool()>& step) {
  // What the user typed elsewhere, as the dialog shows it once through its model: the step judged alone.
  window->TransferDataFromWindow();
  window->TransferDataToWindow();
  const std::vector<wxString> before = ShownIn(window, event.GetEventObject());
  if (!step()) {
    TellDateStep(event, DateStep::refused);
    return;
  }
  TellDateStep(event, ShownIn(window, event.GetEventObject()) == before ? DateStep::quiet : DateStep::shown);
}

void BindTypedDates(wxDatePickerCtrl* picker) {
  if (!picker) return;
  wxComboCtrl* combo = wx_private::DatePickerCombo(*picker);
  wxTextCtrl* text = combo ? combo->GetTextCtrl() : nullptr;
  if (!text) return;
  // The field's filter lets through only the characters of the locale's form, so the "/" of "2026/12/01"
  // never arrived: every character is taken, and what is no date is told on leaving the field.
  combo->SetValidator(wxDefaultValidator);
  // The field would tell its handlers at every key that makes a date in its own form: "06/01/2" is the
  // year 2, which no entry can hold. A typed date is told once, as the field is left or at OK.
  picker->Bind(wxEVT_TEXT, [](wxCommandEvent&) {});
  // Bound after the field's own handler, so it runs first; it never lets that one run, which reads the
  // text its own way and, in a field that needs a date, puts the date shown before back over an emptied
  // text, so that OK, clicked with the mouse, took that date without a word.
  text->Bind(wxEVT_KILL_FOCUS, [picker, text](wxFocusEvent& event) { OnLeave(picker, text, event); });
  BindCalendar(picker, combo, text);
  WidenCalendar(picker, combo);
}

void PutDate(wxDatePickerCtrl* picker, const wxDateTime& date) {
  if (!picker) return;
  wxTextCtrl* text = TextOf(picker);
  const wxDateTime held = picker->GetValue();
  const bool same = held.IsValid() ? date.IsValid() && held.IsSameDate(date) : !date.IsValid();
  if (same && text) {
    const DialogFieldStates::DateText state =
        FieldStatesOf(picker).StateOf(picker, Utf8(text->GetValue()), ReadingOf(text->GetValue()));
    if (state != DialogFieldStates::DateText::put) return;
  }
  Show(picker, date);
}

bool TakeTypedDate(wxDatePickerCtrl* picker) {
  wxTextCtrl* text = TextOf(picker);
  if (!text || !picker->IsEnabled()) return true;
  const wxString typed = text->GetValue();
  const Reading reading = ReadingOf(typed);
  switch (FieldStatesOf(picker).AtOk(picker, Utf8(typed), reading, picker->HasFlag(wxDP_ALLOWNONE))) {
    case DialogFieldStates::Take::asPut: return true;
    case DialogFieldStates::Take::clear: Show(picker, wxInvalidDateTime); return true;
    case DialogFieldStates::Take::refuse: Refuse(picker, text); return false;
    case DialogFieldStates::Take::take: break;
  }
  switch (Take(picker, *ReadTyped(typed))) {
    case DateStep::quiet: return true;
    case DateStep::shown:
      // The step changed what the dialog shows: the user sees it first, and the next OK takes it. The
      // button the focus was left for takes it back as its click ends.
      GiveFocusBack(text);
      text->CallAfter([text] { GiveFocusBack(text); });
      return false;
    case DateStep::refused: return false;  // the step's message said why, and put the focus
  }
  return false;
}

bool TakeTypedDates(wxWindow* dialog) {
  for (wxWindow* child : dialog->GetChildren()) {
    if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(child); picker && picker->IsShown()) {
      if (!TakeTypedDate(picker)) return false;
    } else if (!child->IsTopLevel() && !TakeTypedDates(child)) {
      return false;
    }
  }
  return true;
}
