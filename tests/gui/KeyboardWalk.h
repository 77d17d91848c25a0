#pragma once
// Where the keyboard goes in a shown window: the stops GTK itself moves the focus through on Tab, and the
// order a user reads the window's fields in (its layout: rows top to bottom, the items of a row left to
// right, a column block read to its end before the next).
#include <string>
#include <vector>

class wxTopLevelWindow;
class wxWindow;

namespace guitest {

/// The controls of the layout that take the keyboard, in reading order (hidden ones left out).
std::vector<wxWindow*> ReadingOrder(wxWindow& root);

/// The controls Tab stops at, from the first, once round, as GTK moves the focus (a control with
/// several stops inside, such as a date picker, counts once). The window must be shown.
std::vector<wxWindow*> TabStops(wxTopLevelWindow& window);

/// The control (of the reading order) that has the keyboard focus, or null.
wxWindow* FocusedControl(wxTopLevelWindow& window);

/// A control's XRC name and label, for messages.
std::string Describe(const wxWindow* control);
std::string Describe(const std::vector<wxWindow*>& controls);

/// Tab moves through every stop in reading order: the stops, and the reading order restricted to the
/// controls Tab reaches, are the same sequence.
void ExpectTabsInReadingOrder(wxTopLevelWindow& window, const std::string& what);

}  // namespace guitest
