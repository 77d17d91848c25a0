#include "dialogs/gui/ReadOnlyFields.h"

#include <wx/settings.h>
#include <wx/textctrl.h>

void ShowReadOnlyFields(wxWindow& root) {
  for (wxWindow* child : root.GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && !field->IsEditable()) {
      field->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
      // Without the focus no caret is drawn; the picker buttons beside the fields take the keyboard.
      field->SetCanFocus(false);
      field->DisableFocusFromKeyboard();
    }
    ShowReadOnlyFields(*child);
  }
}
