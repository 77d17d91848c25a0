#pragma once
// The commands a second start sends to the running program: the shell's open command for each file
// named on its command line, and a request to come forward.
#include <optional>
#include <string>
#include <vector>

/// A command of this many characters (code page 932 bytes) or more is dropped unread.
inline constexpr std::size_t kMaxExecuteLength = 520;

/// [open("path")], with every double quote of the path doubled.
std::string MakeOpenCommand(const std::string& path);
/// The request to show the running program's main window.
std::string MakeActivateCommand();

struct IpcRequest {
  std::vector<std::string> openFiles;
  bool activate = false;
};

/// The request a command text makes; nothing for an overlong text or one that is not a sequence of
/// well-formed commands.
std::optional<IpcRequest> ParseExecuteCommand(const std::string& text);
