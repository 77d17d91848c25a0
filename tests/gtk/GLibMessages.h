#pragma once
// GTK's and GLib's own complaints in a scenario's program: warnings and criticals are kept for the
// verdict (a window laid out or drawn wrongly says so only there), the environment's known warnings aside.
#include <string>
#include <vector>

namespace ui {

/// Routes GLib's log of this process through the recorder; called once, before GTK starts. Every
/// message still reaches stderr as before.
void RecordGLibMessages();

/// The warnings and criticals logged so far, as "domain: message", the allowed ones left out.
std::vector<std::string> GLibProblems();

/// Whether a warning is the environment's, not the program's: a bare X server has no session bus,
/// accessibility bus or dconf service.
bool IsEnvironmentWarning(const std::string& domain, const std::string& message);

}  // namespace ui
