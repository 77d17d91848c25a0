#pragma once
// Where the program's own windows open. A window manager such as openbox places a window by its own rule
// as it maps it and may overrule a place the program asked for before, so a window placed here is put
// back at its place each time the window manager has mapped it.
#include <functional>

class wxSize;
class wxTopLevelWindow;

/// Centres the window over the window it belongs to on the screen: its parent's top-level window, or the
/// main window where that is a document window (a page of the main window, which passes for a window of
/// its own at the screen's top-left corner). Centred as the window manager frames the two (titles and
/// edges counted), again once it has mapped the window. A main window not shown yet is shown first.
void CentreOverOwner(wxTopLevelWindow& window);

/// How the main window is shown when a window is to be centred over it before the program has shown it
/// (a book read at start whose check opens an editor); an empty function once it has been shown.
void ShowMainWindowFirstWith(std::function<void()> show);

/// Shows the main window now where it is to be shown first (ShowMainWindowFirstWith) and is not yet: a
/// window about to be made over it, transient for it, needs it shown.
void ShowMainWindowFirst();
/// As ShowMainWindowFirst, and waits (a second or two at most, taking only the windows' own events) until
/// the window manager has framed it: a box shown next, which is placed once only, stands over it rather
/// than under a main window mapped after it.
void ShowMainWindowFirstFramed();

/// Each time the window is mapped, puts it back where it was asked to be just before.
void KeepPlaceWhenMapped(wxTopLevelWindow& window);

/// Sizes a window that the user may resize (its lists scroll) from sizes in dialog units, which follow
/// the desktop's text size: it takes no less than `least` nor than its layout needs, and opens at
/// `opening`, within the screen. The window's lists need least sizes of their own.
void SizeResizableWindow(wxTopLevelWindow& window, const wxSize& least, const wxSize& opening);
