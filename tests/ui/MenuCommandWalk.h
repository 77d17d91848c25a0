#pragma once
// Every command of the menu bar in front, run once as a user chooses it: each window it shows is
// answered as a user who looks and leaves (Escape, its close button), but for the browse-data export,
// which is carried out.
#include <set>
#include <string>
#include <vector>

namespace ui {

class Driver;

/// What one command did: its menu label and the names of the windows it showed, in order.
struct CommandRun {
  std::string label;
  std::vector<std::string> windows;
  bool finished = false;  ///< the command returned and every window it showed was closed
};

/// Runs every enabled command of the held menu bar (submenus included) but those in skip, one after
/// another (a check item twice, so that it is as it was), and adds them to skip: a walk of another window's
/// bar runs only the commands left.
std::vector<CommandRun> RunEveryMenuCommand(Driver& driver, std::set<int>& skip);

}  // namespace ui
