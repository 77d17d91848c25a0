#pragma once
// GTK's and GLib's own complaints in a scenario's program: warnings and criticals are kept for the
// verdict (a window laid out or drawn wrongly says so only there), the environment's known warnings aside.
// Each is told with what the program was doing as it was logged and, for a critical, where it was called
// from: a complaint that comes once in many runs can then be traced from that one report.
#include <functional>
#include <string>
#include <vector>

namespace ui {

/// Routes GLib's log of this process through the recorder; called once, before GTK starts. Every
/// message still reaches stderr as before. whatRuns, called as a problem is logged (on the thread that
/// logs it), says what the program was doing.
void RecordGLibMessages(std::function<std::string()> whatRuns = {});

/// The warnings and criticals logged so far, as "domain: message", each followed by a line with what was
/// running and, for a critical, by its backtrace (the libraries' functions by name, the program's own as
/// offsets in its file, for addr2line); the allowed ones left out.
std::vector<std::string> GLibProblems();

/// GLibProblems(), which are then forgotten: for a scenario that makes GTK complain on purpose.
std::vector<std::string> TakeGLibProblems();

/// Makes GTK log a critical as a fault in a window would (a tree view's selection asked of no tree view).
void ComplainAsGtk();

/// Whether a warning is the environment's, not the program's: a bare X server has no session bus,
/// accessibility bus or dconf service.
bool IsEnvironmentWarning(const std::string& domain, const std::string& message);

/// The windows GTK shows now, wx's and GTK's own (the print dialog, the about box), as "title (its GTK
/// type)"; on the main loop only.
std::vector<std::string> ShownToolkitWindows();

}  // namespace ui
