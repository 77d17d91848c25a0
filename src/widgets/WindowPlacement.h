#pragma once
// The main window's rectangle and show state as the profile keeps them (section "Settings"), and where
// windows whose rectangles were kept go on the displays present now.
#include <span>

#include "platform/Types.h"

struct WindowRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

/// Show states as stored: 1 normal, 2 minimised, 3 maximised (any other value shows the window normally).
enum StoredShowState { kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3 };

struct WindowPlacement {
  WindowRect rect{0, 0, 800, 580};
  int showCmd = kShowMaximized;
};

/// "left", "top", "right", "bottom" and "showCmd" of section "Settings", with their defaults.
WindowPlacement ReadWindowPlacement();
/// Writes the restored rectangle and the show state.
void WriteWindowPlacement(const WindowPlacement& placement);
/// The show state to store for a window in that state.
int ShowStateOf(bool bMinimized, bool bMaximized);

/// The rectangle to use on these displays: the stored one when it overlaps a display by at least a
/// corner a user can grab (40 pixels each way), else the default rectangle. An empty or reversed rectangle
/// also takes the default.
WindowRect PlaceOnDisplays(const WindowRect& stored, const WindowRect* displays, int nDisplays);

/// Whether a kept window rectangle (corners in either order) can be used on these displays: more than
/// half of it lies on one display, and it is no wider and no higher than that display.
BOOL CheckWindowRectOnScreen(const CRect& rect, std::span<const WindowRect> displays);

/// Where a tool window opens: at the kept rectangle when one was kept (not all four 0) and it passes
/// CheckWindowRectOnScreen, else at its own rectangle, which then is the one to keep.
CRect ToolWindowRect(const CRect& kept, const CRect& own, std::span<const WindowRect> displays);
