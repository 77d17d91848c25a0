#pragma once
// GTK draws a read-only text field like any other and gives it a caret when clicked: a field that the
// program fills (from a picker, or as a sum) would look as if it took typing.
class wxWindow;

/// Every read-only text field under root gets the window's own background and takes no focus.
void ShowReadOnlyFields(wxWindow& root);
