#pragma once
// What the program's command line asks for: the files to open (the desktop's "open" of a .car file).
#include <string>
#include <vector>

struct CommandLineRequest {
  /// The files named, as absolute paths, in the order given.
  std::vector<std::string> files;
};

/// Reads the arguments after the program name. "/Embedding" and "/Automation" (also with "-") are accepted
/// and ignored; every other argument names a file, taken relative to currentFolder.
CommandLineRequest ParseCommandLine(const std::vector<std::string>& args, const std::string& currentFolder);
