#pragma once
// The main window's menu bar as a user meets it: which menus the window holds (and a click opens),
// which the bar on screen names, and whether its pixels are those menus drawn afresh.
#include <string>
#include <vector>

#include "ui/ScreenTools.h"

namespace ui {

class Driver;

/// The menu bar GTK has mapped in the main window: its place on the screen and its menus' titles.
struct ShownMenuBar {
  ScreenRect rect;
  std::vector<std::string> titles;
};

/// The titles of the menus the window in front holds (its document window's own bar, else the main
/// window's), without their mnemonics.
std::vector<std::string> HeldMenuTitles(Driver& driver);
/// Every menu bar mapped in the main window (one when all is well).
std::vector<ShownMenuBar> ShownMenuBars(Driver& driver);

/// Checks that the bar shows the menus the window holds: GTK has mapped that bar alone, and its strip
/// on the screen is the same pixels as a bar of those menus in a frame made afresh.
void ExpectMenuBarShowsHeldMenus(Driver& driver, const char* when);

}  // namespace ui
