#pragma once
// What the scenarios ask the running windows (always on the main loop, through Driver::Query): where a
// toolbar button or status pane is on the screen (in the screen's pixels), whether a button is enabled,
// what a pane holds.
#include <string>
#include <utility>
#include <vector>

#include "ui/ScreenTools.h"

class wxStatusBar;
class wxWindow;

namespace ui {

class Driver;

/// A main-toolbar button: its place on the screen, whether it takes a click and whether it shows pressed
/// (a switch that is on).
struct ToolState {
  ScreenRect rect;
  bool enabled = false;
  bool pressed = false;
};
ToolState MainTool(Driver& driver, int nCommand);

/// A toolbar of the main window as laid out now: where each of its buttons (separators left out) and the
/// bar's own visible area are on the screen, and the commands a bar too wide for the window lists behind
/// the button at its end.
struct BarState {
  bool shown = false;
  ScreenRect visible;                             ///< the bar's client area
  std::vector<std::pair<int, ScreenRect>> tools;  ///< command and place
  ScreenRect overflow;                            ///< the button of the commands past the edge, if shown
  std::vector<int> pastEdge;                      ///< the commands its menu lists, in order
};
BarState MainBar(Driver& driver, int nBarId);
/// The main window's client area on the screen.
ScreenRect MainClientArea(Driver& driver);

/// The active document window's status bar: each pane's text and place on the screen.
struct PaneState {
  std::string text;
  ScreenRect rect;    ///< inside its frame line
  int textWidth = 0;  ///< of the text at the bar's font, in the screen's pixels
};
std::vector<PaneState> ActivePanes(Driver& driver);
/// Whether the panes together have room for their texts: where they have not (a large text size in a
/// window of ordinary width), the bar must cut some, and only the order of what it cuts is a fault.
bool TextsFitTheirPanes(const std::vector<PaneState>& panes);

/// The caption of the active document window, "" when none is active.
std::string ActiveChildTitle(Driver& driver);
/// The active list window's log list on the screen.
ScreenRect LogListRect(Driver& driver);
/// The active list window's log list: its top row, its selected row (-1 for none), how many rows fit,
/// and where row nRow is on the screen.
struct ListState {
  int nTop = 0;
  long nSelected = -1;
  int nPerPage = 0;
  int nRows = 0;
  ScreenRect row;
};
ListState LogList(Driver& driver, long nRow);
/// The document area of the main window (below the toolbars) on the screen.
ScreenRect DocumentArea(Driver& driver);

/// Opens a file through ファイル > 開く and its file dialog, as a user types a path; returns once the
/// dialog is gone, without asking anything of the program.
void OpenThroughDialog(Driver& driver, const std::string& path);

/// The dialog in front (the newest shown dialog of the program): where it is, where its labels, check
/// boxes and radio buttons are, and which control has the keyboard focus.
struct DialogState {
  bool found = false;
  ScreenRect client;               ///< the client area on the screen
  std::vector<ScreenRect> labels;  ///< each shown label, static box, check box and radio button
  std::vector<std::string> labelTexts;
  std::vector<ScreenRect> entries;  ///< each shown text field (they keep a selection once visited)
  const void* focus = nullptr;      ///< the focused control, to tell when the focus is back
  ScreenRect focusRect;             ///< the focused control (its whole composite control)
  std::string focusName;            ///< its resource name or label, for messages
  bool focusOpensList = false;      ///< a choice or combo box: alt+Down drops its list
};
DialogState FrontDialog(Driver& driver);
/// Counts the drop-down lists of the front dialog as they open and close; ListsOpen() is how many are
/// open now.
void WatchDropdowns(Driver& driver);
int ListsOpen();
/// Puts the focus back on a control FrontDialog named.
void FocusControl(Driver& driver, const void* control);
/// The text of the message box shown now, "" when none is.
std::string MessageText(Driver& driver);
/// Shows the program's own message box over the front dialog, without waiting for it to close.
void ShowMessageLater(const std::string& text);

/// Checks that each pane shows its own text only: its pixels are those of the same text drawn by a
/// status bar made afresh (whatever texts the pane held before).
void ExpectPanesDrawnAfresh(Driver& driver, const char* when);

}  // namespace ui
