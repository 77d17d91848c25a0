#pragma once
// What the window benchmarks do to the real windows between their timings: let the toolkit's pending
// work run, press a key in a list as the toolkit would deliver it, and write the books they open.
#include <string>

class wxListCtrl;
class wxWindow;

namespace benchgui {

/// The toolkit's pending work too: sizes, layout and exposures arrive through it.
void Pump();
/// The window that takes the list's keys and draws its rows: the tallest child, below the header.
wxWindow* RowWindow(wxListCtrl& list);
/// A key down and its character, sent to the window as the toolkit would.
void PressKey(wxWindow* target, int key);
/// Writes a generated record book of n entries at path, without opening it in a window.
void WriteGeneratedBook(int nEntries, const std::string& path);

}  // namespace benchgui
