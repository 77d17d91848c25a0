#pragma once
// Where the program's windows are as the X server and the window manager have them: each window with
// the frame the window manager draws around it (title and edges, _NET_FRAME_EXTENTS), as the user sees
// it.
#include <string>

#include "ui/ScreenTools.h"

namespace ui {

class Driver;

/// The program's visible window of this name, "" when there is none.
std::string WindowNamed(const std::string& name);
/// Waits for a window of this name (set into `window`, "" when none came), and for it to come to rest:
/// the window manager's move and the program's own come within a few tenths of a second of the map.
/// Returns its place.
ScreenRect RestingPlace(Driver& driver, const std::string& name, std::string& window);
/// Waits until the program has handled what it was told of the window (its map among it), and the window
/// has stayed put and kept its size for a few tenths of a second.
ScreenRect RestingRect(Driver& driver, const std::string& window);

/// The window's client area on the screen as the X server tells it.
ScreenRect ClientOnScreen(const std::string& window);
/// The window with its frame on the screen: its client area widened by the window manager's extents.
ScreenRect FrameOnScreen(const std::string& window);
/// The window manager's title height over the window (0 where it told none).
int TitleHeight(const std::string& window);

/// The screen's work area as the window manager tells it (_NET_WORKAREA).
ScreenRect WorkArea();
/// Expects the frame of `window` centred over that of `main`, within 2 screen pixels each way, or, where
/// that would put it past an edge of the screen's work area, at that edge.
void ExpectFrameCentredOver(const std::string& window, const std::string& main, const std::string& what);

/// "W x H at X,Y", for messages.
std::string Text(const ScreenRect& r);

}  // namespace ui
