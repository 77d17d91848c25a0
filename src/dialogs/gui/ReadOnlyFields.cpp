#include "dialogs/gui/ReadOnlyFields.h"

#include <wx/settings.h>
#include <wx/textctrl.h>

void SetFieldEditable(wxTextCtrl& field, bool editable) {
  field.SetEditable(editable);
  field.SetBackgroundColour(editable ? wxNullColour : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  // Without the focus no caret is drawn; the picker buttons beside such fields take the keyboard.
  field.SetCanFocus(editable);
}
