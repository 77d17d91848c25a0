/*
 * Turns the arguments into file paths in one pass, skipping empty ones and the two switches.
 */
#include "shell/CommandLine.h"

#include <strings.h>

namespace {

bool IsIgnoredSwitch(const std::string& arg) {
  if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) return false;
  const char* name = arg.c_str() + 1;
  return strcasecmp(name, "Embedding") == 0 || strcasecmp(name, "Automation") == 0;
}

}  // namespace

CommandLineRequest ParseCommandLine(const std::vector<std::string>& args, const std::string& currentFolder) {
  CommandLineRequest request;
  for (const std::string& arg : args) {
    if (arg.empty() || IsIgnoredSwitch(arg)) continue;
    // Switches are dropped before this test, since "/Embedding" would otherwise pass for an
    // absolute path.
    if (arg[0] == '/') {
      request.files.push_back(arg);
    } else {
      std::string folder = currentFolder;
      // "a.car" in "/home/u" gives "/home/u/a.car"; an empty folder leaves the name relative.
      if (!folder.empty() && folder.back() != '/') folder += '/';
      request.files.push_back(folder + arg);
    }
  }
  return request;
}
