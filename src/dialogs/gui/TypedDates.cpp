#include "dialogs/gui/TypedDates.h"

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <memory>
#include <optional>

#include "dialogs/DateInput.h"
#include "dialogs/gui/DialogValidators.h"
#include "widgets/gui/gtk/GtkCalendarParts.h"
#include "widgets/gui/gtk/WxPrivateParts.h"

namespace {

// Kept on the picker, so that OK reaches what leaving the field left behind.
struct TypedState : wxClientData {
  wxString shown;  ///< the text when the field took the focus
  /// The text the program last showed the held date in: any other text is the user's, typed, emptied
  /// or refused, and not the program's to replace with the same date.
  std::optional<wxString> put;
  bool refused = false;  ///< the field was given the focus back after a refusal
  int check = 0;         ///< the number of the last leave check asked for; OK moves it on to drop it
};

TypedState* StateOf(wxDatePickerCtrl* picker) { return dynamic_cast<TypedState*>(picker->GetClientObject()); }

wxTextCtrl* TextOf(wxDatePickerCtrl* picker) {
  wxComboCtrl* combo = picker ? wx_private::DatePickerCombo(*picker) : nullptr;
  return combo ? combo->GetTextCtrl() : nullptr;
}

// The picker shows the date in its own form, which becomes the program's text.
void Show(wxDatePickerCtrl* picker, const wxDateTime& date) {
  picker->SetValue(date);
  TypedState* state = StateOf(picker);
  if (wxTextCtrl* text = TextOf(picker); state && text) state->put = text->GetValue();
}

// The date of a typed text, in the forms users type or in the field's own (the locale's short date,
// shown with the century). The field's own reading is never asked: it takes a year of one to four
// digits ("24年1月6日" is the year 24).
std::optional<wxDateTime> ReadTyped(const wxString& text) {
  const std::optional<COleDateTime> date =
      ParseTypedDate(text.utf8_string(), wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT).utf8_string());
  if (!date) return std::nullopt;
  const COleDateTime::DateParts parts = date->GetDateParts();
  return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(parts.day),
                    static_cast<wxDateTime::Month>(parts.month - 1), parts.year);
}

bool IsBlank(const wxString& text) { return IsBlankDate(text.utf8_string()); }

// The picker takes the date and tells its handlers, as a pick in the calendar does; SetValue alone
// tells nobody.
void SetAndTell(wxDatePickerCtrl* picker, const wxDateTime& date) {
  Show(picker, date);
  wxDateEvent event(picker, date, wxEVT_DATE_CHANGED);
  picker->HandleWindowEvent(event);
}

// A date read from the text becomes the field's, shown in its own form; its handlers hear of it only
// when it is another day than the field held.
void Take(wxDatePickerCtrl* picker, const wxDateTime& date) {
  const wxDateTime held = picker->GetValue();
  if (held.IsValid() && held.IsSameDate(date))
    Show(picker, date);
  else
    SetAndTell(picker, date);
}

// The calendar opens on the field's date: wx's calendar reads the text with its own reading as it
// opens, which would make "24年1月6日" the year 24 without a word. A text that is a date becomes the
// field's date first, as leaving the field makes it; any other text gives way to the date the field
// holds, which the calendar writes back into the text as it closes in any case.
void OpenOnFieldDate(wxDatePickerCtrl* picker, wxTextCtrl* text) {
  const wxString typed = text->GetValue();
  if (IsBlank(typed) && picker->HasFlag(wxDP_ALLOWNONE)) return;  // no date, and the calendar keeps its own
  if (const std::optional<wxDateTime> date = ReadTyped(typed))
    Take(picker, *date);
  else
    Show(picker, picker->GetValue());
}

void Refuse(wxTextCtrl* text) {
  // Before the message takes the focus from wherever the field was left for.
  HoldFieldTests(text);
  CheckTypedDate("");  // the message that says which form is expected
  GiveFocusBack(text);
  // The closing message box hands the focus back to the window it came from (the OK button) once it
  // is gone: the field takes it again after that.
  text->CallAfter([text] { GiveFocusBack(text); });
}

// The calendar of the field closes once a day of its month is clicked, the day already shown as well,
// as a drop-down list closes on a pick; wx's popup closes only on a double click. A click that turns the
// month leaves the calendar open on it.
void ClosePickedCalendar(wxDatePickerCtrl* picker, wxComboCtrl* combo) {
  wxCalendarCtrl* calendar = picker->GetCalendar();
  if (!calendar) return;
  gtk_parts::CallOnDayClicked(*calendar, [combo] {
    combo->CallAfter([combo] {
      if (combo->IsPopupShown()) combo->Dismiss();
    });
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

void BindTypedDates(wxDatePickerCtrl* picker) {
  if (!picker) return;
  wxComboCtrl* combo = wx_private::DatePickerCombo(*picker);
  wxTextCtrl* text = combo ? combo->GetTextCtrl() : nullptr;
  if (!text) return;
  // The field's filter lets through only the characters of the locale's form, so the "/" of "2026/12/01"
  // never arrived: every character is taken, and what is no date is told on leaving the field.
  combo->SetValidator(wxDefaultValidator);
  auto* state = new TypedState;
  picker->SetClientObject(state);
  text->Bind(wxEVT_SET_FOCUS, [text, state](wxFocusEvent& event) {
    event.Skip();
    // Given back after a refusal, the field still compares with the text it had before.
    if (!state->refused) state->shown = text->GetValue();
    state->refused = false;
  });
  // The field would tell its handlers at every key that makes a date in its own form: "06/01/2" is the
  // year 2, which no entry can hold. A typed date is told once, as the field is left or at OK.
  picker->Bind(wxEVT_TEXT, [](wxCommandEvent&) {});
  // Bound after the field's own handler, so it runs first; it never lets that one run, which reads the
  // text its own way and, in a field that needs a date, puts the date shown before back over an emptied
  // text, so that OK, clicked with the mouse, took that date without a word.
  text->Bind(wxEVT_KILL_FOCUS, [picker, text, state](wxFocusEvent&) {
    const wxString typed = text->GetValue();
    // A dialog that closes takes the focus from its field: nothing is checked then.
    if (!wxGetTopLevelParent(text)->IsShown()) return;
    if (typed == state->shown) {
      ReleaseFieldTests(text);
      return;
    }
    if (IsBlank(typed)) {
      ReleaseFieldTests(text);
      // No date: a field that may be empty holds none; one that needs a date keeps the empty text
      // and the date it held, and OK asks for a date.
      if (picker->HasFlag(wxDP_ALLOWNONE)) Show(picker, wxInvalidDateTime);
      return;
    }
    if (const std::optional<wxDateTime> date = ReadTyped(typed)) {
      ReleaseFieldTests(text);
      Take(picker, *date);
      return;
    }
    state->refused = true;
    const int check = ++state->check;
    text->CallAfter([text, state, check] {
      // OK, or another leave, took the check over meanwhile.
      if (check != state->check || !text->IsShownOnScreen() || ReadTyped(text->GetValue())) return;
      Refuse(text);
    });
  });
  combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [picker, text](wxCommandEvent& event) {
    event.Skip();
    OpenOnFieldDate(picker, text);
  });
  // Esc with the calendar open is the calendar's: the dialog's own Esc would close the dialog and lose
  // what was typed. Bound on the dialog, where the key arrives, before its own Esc handling.
  ClosePickedCalendar(picker, combo);
  WidenCalendar(picker, combo);
  if (wxWindow* top = wxGetTopLevelParent(picker))
    top->Bind(wxEVT_CHAR_HOOK, [combo](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE && combo->IsPopupShown()) {
        combo->Dismiss();
        return;
      }
      event.Skip();
    });
}

void PutDate(wxDatePickerCtrl* picker, const wxDateTime& date) {
  if (!picker) return;
  TypedState* state = StateOf(picker);
  wxTextCtrl* text = TextOf(picker);
  const wxDateTime held = picker->GetValue();
  const bool same = held.IsValid() ? date.IsValid() && held.IsSameDate(date) : !date.IsValid();
  if (same && state && text && state->put && text->GetValue() != *state->put) return;
  Show(picker, date);
}

bool TakeTypedDate(wxDatePickerCtrl* picker) {
  wxTextCtrl* text = TextOf(picker);
  if (!text || !picker->IsEnabled()) return true;
  TypedState* state = StateOf(picker);
  if (state) ++state->check;  // OK tells, not the leave check
  const wxString typed = text->GetValue();
  // Untouched, the field holds the date it was given, which need not be one a user could type (a year
  // before 1000 from a book made elsewhere): it stays as it was read.
  if (state && state->put && typed == *state->put) {
    ReleaseFieldTests(text);
    return true;
  }
  if (IsBlank(typed) && picker->HasFlag(wxDP_ALLOWNONE)) {
    ReleaseFieldTests(text);
    Show(picker, wxInvalidDateTime);
    return true;
  }
  const std::optional<wxDateTime> date = ReadTyped(typed);
  if (!date) {
    if (state) state->refused = true;
    Refuse(text);
    return false;
  }
  ReleaseFieldTests(text);
  Take(picker, *date);
  return true;
}
