#pragma once
// The editors' date fields as the scenarios reach them: an editor is the shown dialog that holds its date
// field, found by the field's name, and a date is typed into the field's text as a user types it.
#include <string>
#include <vector>

#include "ui/ProgramRun.h"

class wxComboCtrl;
class wxWindow;

namespace ui {

/// The shown dialog, not a message box, that holds the field of that name.
wxWindow* EditorWindow(const char* field);
/// A field of the editor that holds the date field.
wxWindow* Field(const char* date, const char* name);
/// The text part of a date field.
wxComboCtrl* ComboOf(wxWindow* picker);
/// The texts of the message boxes shown.
std::vector<std::string> MessagesShown();

/// The focus into the date field's text, as a click into it would put it.
void FocusDate(Driver& driver, const char* date);
/// Types the text over the date field's text. xdotool types a character outside the keyboard's map
/// through a keysym it remaps for it, which a slow program (the sanitizer build) can miss: typed again
/// until the field holds the whole text.
void TypeDate(Driver& driver, const char* date, const std::string& text);

/// The messages that come (three at most), each answered with Return as it shows.
std::vector<std::string> AnswerEachWithReturn(Driver& driver);
/// Esc until only the main window is left, for at most `windows` windows over it (`pressed`: the first
/// Esc was pressed already); whether only the main window is left.
bool EscapeToMainWindow(Driver& driver, int windows, bool pressed = false);

}  // namespace ui
