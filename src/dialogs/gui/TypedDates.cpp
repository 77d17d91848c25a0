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

namespace {

// Kept on the picker, so that OK reaches what leaving the field left behind.
struct TypedState : wxClientData {
  wxString shown;        ///< the text when the field took the focus
  bool refused = false;  ///< the field was given the focus back after a refusal
  int check = 0;         ///< the number of the last leave check asked for; OK moves it on to drop it
};

wxComboCtrl* ComboOf(wxDatePickerCtrl* picker) {
  for (wxWindow* child : picker->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo;
  return nullptr;
}

TypedState* StateOf(wxDatePickerCtrl* picker) { return dynamic_cast<TypedState*>(picker->GetClientObject()); }

// The field's own reading: the locale's short date with the century.
std::optional<wxDateTime> FieldReads(const wxString& text) {
  wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
  format.Replace(wxS("%y"), wxS("%Y"));
  wxDateTime date;
  wxString::const_iterator end;
  if (!date.ParseFormat(text, format, &end) || !date.IsValid() || end != text.end()) return std::nullopt;
  return date;
}

// The date of a text in the field's own form or in one of the forms users type.
std::optional<wxDateTime> ReadTyped(const wxString& text) {
  if (std::optional<wxDateTime> date = FieldReads(text)) return date->GetDateOnly();
  const std::optional<COleDateTime> date = ParseTypedDate(text.utf8_string());
  if (!date) return std::nullopt;
  const COleDateTime::DateParts parts = date->GetDateParts();
  return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(parts.day),
                    static_cast<wxDateTime::Month>(parts.month - 1), parts.year);
}

// The picker takes the date and tells its handlers, as a pick in the calendar does; SetValue alone
// tells nobody.
void SetAndTell(wxDatePickerCtrl* picker, const wxDateTime& date) {
  picker->SetValue(date);
  wxDateEvent event(picker, date, wxEVT_DATE_CHANGED);
  picker->HandleWindowEvent(event);
}

void Refuse(wxTextCtrl* text) {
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
  wxComboCtrl* combo = ComboOf(picker);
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
  // Bound after the field's own handler, so it runs first and may keep that one from replacing the text.
  text->Bind(wxEVT_KILL_FOCUS, [picker, text, state](wxFocusEvent& event) {
    const wxString typed = text->GetValue();
    // A dialog that closes takes the focus from its field: nothing is checked then.
    const bool bClosing = !wxGetTopLevelParent(text)->IsShown();
    // The field's own form is read by the field itself as the focus leaves, and it tells its handlers.
    if (bClosing || typed == state->shown || typed.Strip(wxString::both).empty() || FieldReads(typed)) {
      event.Skip();
      return;
    }
    if (const std::optional<wxDateTime> date = ReadTyped(typed)) {
      if (!picker->GetValue().IsValid() || !picker->GetValue().IsSameDate(*date)) SetAndTell(picker, *date);
      event.Skip();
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

bool TakeTypedDate(wxDatePickerCtrl* picker) {
  wxComboCtrl* combo = picker ? ComboOf(picker) : nullptr;
  wxTextCtrl* text = combo ? combo->GetTextCtrl() : nullptr;
  if (!text || !picker->IsEnabled()) return true;
  if (TypedState* state = StateOf(picker)) ++state->check;  // OK tells, not the leave check
  const wxString typed = text->GetValue();
  if (typed.Strip(wxString::both).empty()) {
    if (!picker->HasFlag(wxDP_ALLOWNONE)) {
      Refuse(text);
      return false;
    }
    if (picker->GetValue().IsValid()) SetAndTell(picker, wxInvalidDateTime);
    return true;
  }
  const std::optional<wxDateTime> date = ReadTyped(typed);
  if (!date) {
    if (TypedState* state = StateOf(picker)) state->refused = true;
    Refuse(text);
    return false;
  }
  if (!picker->GetValue().IsValid() || !picker->GetValue().IsSameDate(*date)) SetAndTell(picker, *date);
  return true;
}
