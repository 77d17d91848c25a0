#pragma once
// Every command of the menu bar in front, run once as a user chooses it: each window it shows is
// answered as a user who looks and leaves (Escape, its close button), but for the browse-data export,
// which is carried out.
#include <functional>
#include <set>
#include <string>
#include <vector>

class wxTopLevelWindow;

namespace ui {

class Driver;

/// What one command did: its menu label and the names of the windows it showed, in order.
struct CommandRun {
  std::string label;
  std::vector<std::string> windows;
  bool finished = false;  ///< the command returned and every window it showed was closed
};

/// What a walk does with each window of the program a command shows, before it answers it: called on the
/// steps' thread with the window (ask it things through Driver::Query only) and its title.
using LookAtWindow = std::function<void(wxTopLevelWindow& window, const std::string& title)>;

/// Runs every enabled command of the held menu bar (submenus included) but those in skip, one after
/// another (a check item twice, so that it is as it was), and adds them to skip: a walk of another window's
/// bar runs only the commands left. look, when given, sees each of wx's windows they show.
std::vector<CommandRun> RunEveryMenuCommand(Driver& driver, std::set<int>& skip,
                                            const LookAtWindow& look = {});

/// The menu commands a user does not choose in a session that goes on: those that end it or close the
/// book, start another book or program (a web browser, the help viewer), open a recent book again, or
/// change the window in front (a session does that itself, with keys).
std::set<int> CommandsASessionLeaves();

}  // namespace ui
