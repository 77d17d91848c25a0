#pragma once
// GTK draws a read-only text field like any other and gives it a caret when clicked: a field that the
// program fills (from a picker, or as a sum) would look as if it took typing, and Tab would stop in it.
class wxTextCtrl;

/// The field takes typing, or it shows the window's own background and takes no focus (no caret, and
/// Tab passes it by). A field may change between the two while its dialog is open.
void SetFieldEditable(wxTextCtrl& field, bool editable);
