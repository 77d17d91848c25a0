#pragma once
// The shell's "open" of a page, folder or address as the record book does it everywhere: a failure
// sounds the stop beep and names the shell's error with the stop icon.
#include <string>

/// True when the shell opened the target.
bool ShellOpenReporting(const std::string& strTarget);
