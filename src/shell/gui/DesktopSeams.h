#pragma once
// The platform seams as the desktop answers them: wx message boxes and the default applications.
#include <string_view>

/// Installs the message-box, fatal-error and shell-open handlers of the running program.
void InstallDesktopSeams();

/// Opens an address in the browser or a file or folder with its default application; a value above 32
/// on success, else the shell's error code (2 file not found, 3 path not found, 5 access denied,
/// 31 no application).
int OpenOnDesktop(std::string_view target);
