#include "dialogs/gui/TypedDates.h"

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <memory>

#include "dialogs/DateInput.h"

namespace {

struct TypedState {
  wxString shown;  ///< the text when the field took the focus
  bool refused = false;
};

// The field's own reading: the locale's short date with the century.
bool FieldReads(const wxString& text) {
  wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
  format.Replace(wxS("%y"), wxS("%Y"));
  wxDateTime date;
  wxString::const_iterator end;
  return date.ParseFormat(text, format, &end) && date.IsValid();
}

}  // namespace

void BindTypedDates(wxDatePickerCtrl* picker) {
  if (!picker) return;
  wxComboCtrl* combo = nullptr;
  for (wxWindow* child : picker->GetChildren())
    if (!combo) combo = dynamic_cast<wxComboCtrl*>(child);
  wxTextCtrl* text = combo ? combo->GetTextCtrl() : nullptr;
  if (!text) return;
  // The field's filter lets through only the characters of the locale's form, so the "/" of "2026/12/01"
  // never arrived: every character is taken, and what is no date is told on leaving the field.
  combo->SetValidator(wxDefaultValidator);
  auto state = std::make_shared<TypedState>();
  text->Bind(wxEVT_SET_FOCUS, [text, state](wxFocusEvent& event) {
    event.Skip();
    // Given back after a refusal, the field still compares with the text it had before.
    if (!state->refused) state->shown = text->GetValue();
    state->refused = false;
  });
  // Bound after the field's own handler, so it runs first and may keep that one from replacing the text.
  text->Bind(wxEVT_KILL_FOCUS, [picker, text, state](wxFocusEvent& event) {
    const wxString typed = text->GetValue();
    // A dialog that closes takes the focus from its field: nothing is checked then.
    const bool bClosing = !wxGetTopLevelParent(text)->IsShown();
    if (bClosing || typed == state->shown || typed.Strip(wxString::both).empty() || FieldReads(typed)) {
      event.Skip();
      return;
    }
    if (const std::optional<COleDateTime> date = ParseTypedDate(typed.utf8_string())) {
      const COleDateTime::DateParts parts = date->GetDateParts();
      picker->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(parts.day),
                                  static_cast<wxDateTime::Month>(parts.month - 1), parts.year));
      event.Skip();
      return;
    }
    state->refused = true;
    text->CallAfter([text] {
      if (!text->IsShownOnScreen() || CheckTypedDate(text->GetValue().utf8_string())) return;
      text->SetFocus();
      text->SelectAll();
    });
  });
}
