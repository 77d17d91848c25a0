#pragma once
// What GTK itself knows of wx's windows, for the tests and benchmarks that check what wx does not tell:
// the keyboard focus as GTK moves it, a window's input method and X window, a menu bar's items as shown,
// a notebook's tabs, and the X server's queue.
#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxMenuBar;
class wxTopLevelWindow;
class wxWindow;

namespace gtktest {

/// Whether GTK lets the control take the keyboard focus at all.
bool CanTakeFocus(const wxWindow& control);
/// The widget (a GtkWidget*) that has the window's focus, or null.
void* FocusedWidget(const wxTopLevelWindow& window);
/// Gives the focus to widget (null: to none).
void SetFocusedWidget(wxTopLevelWindow& window, void* widget);
/// Moves the focus on as Tab would, by GTK's own walk (wx has no Tab of its own on GTK).
void TabForward(wxTopLevelWindow& window);
/// Whether widget is the window's own widget or lies inside it.
bool Holds(const wxWindow& window, void* widget);

/// Makes XIM the window's input method and takes it through a focus in and out, as wx does when the
/// window takes the focus and loses it.
void FocusThroughXim(wxWindow& window);
/// Whether GDK has made the window's drawing area a real X window.
bool DrawingWindowIsNative(const wxWindow& window);

/// A menu bar as GTK shows it.
struct MenuBarWidgets {
  bool bMapped = false;
  wxRect onScreen;                  // its strip in the screen's pixels
  std::vector<std::string> labels;  // its items' labels, with GTK's mnemonic marks
};
MenuBarWidgets MenuBarAsShown(const wxMenuBar& bar);

/// Where the tab of a notebook's page is on the screen (the notebook a wxNotebook or the main window's
/// document area, the page one of its windows); empty when the tab is not shown.
wxRect NotebookTabOnScreen(const wxWindow& notebook, const wxWindow& page);
/// Has the notebook show that page of its own, as a click on its tab does (the notebook and page as above).
void ChooseNotebookPage(wxWindow& notebook, wxWindow& page);

/// Where the top-level window holding `within` is: its corner in the screen's pixels as the X server has
/// it, and in window pixels as GTK gives it (the screen's divided by the desktop scale, rounded down, so
/// that an odd screen pixel is lost). False where it is not an X window.
bool TopLevelCorner(const wxWindow& within, wxPoint& screenPixels, wxPoint& windowPixels);

/// Sends GTK a move of the pointer to `at` in the window's own area, with the first button held or not,
/// as GTK gets one from the X server.
void MovePointerOver(wxWindow& window, const wxPoint& at, bool bButtonHeld);
/// Puts such a move in GDK's queue, as GDK reads one from the X server, and lets GDK hand it on: it is
/// handled with the events the main loop dispatches next.
void QueuePointerMove(wxWindow& window, const wxPoint& at, bool bButtonHeld);
/// Dispatches what the main loop has ready (GDK's events, timers, idle work) until nothing is, as the
/// program's own loop does (and not as wx's yield does, which handles GDK's events its own way).
void DispatchReadyEvents();
/// A grab of the pointer and keys by the window, as a modal dialog or an open menu holds them (true), or
/// its end (false).
void HoldInput(wxWindow& window, bool bHold);

/// Waits until the X server has done what was sent to it.
void SyncWithXServer();

/// Sets the desktop's font (as Pango names it, "Sans 10"), as a desktop's setting does; gives the one before.
std::string SetDesktopFont(const std::string& font);

}  // namespace gtktest
