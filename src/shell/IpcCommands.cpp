/*
 * Writes and reads the bracketed command texts passed from a second start to the running program.
 * The Make functions and ParseExecuteCommand share the same literals, so a change to one alters
 * both sides. Parsing is all or nothing: one malformed command discards those already read.
 */
#include "shell/IpcCommands.h"

#include "platform/Cp932.h"

namespace {
const char kOpenHead[] = "[open(\"";
const char kOpenTail[] = "\")]";
const char kActivate[] = "[activate()]";
}  // namespace

std::string MakeOpenCommand(const std::string& path) {
  std::string command = kOpenHead;
  for (char c : path) {
    command += c;
    if (c == '"') command += '"';
  }
  return command + kOpenTail;
}

std::string MakeActivateCommand() { return kActivate; }

std::optional<IpcRequest> ParseExecuteCommand(const std::string& text) {
  if (text.empty() || cp932::ByteLength(text) >= kMaxExecuteLength) return std::nullopt;
  IpcRequest request;
  std::size_t at = 0;
  while (at < text.size()) {
    // The literals are arrays, so sizeof counts the terminating null and the 1 is taken off.
    if (text.compare(at, sizeof kActivate - 1, kActivate) == 0) {
      request.activate = true;
      at += sizeof kActivate - 1;
      continue;
    }
    if (text.compare(at, sizeof kOpenHead - 1, kOpenHead) != 0) return std::nullopt;
    at += sizeof kOpenHead - 1;
    std::string path;
    for (;;) {
      if (at >= text.size()) return std::nullopt;
      // Two quotes in a row stand for one in the path, and a single quote ends it: a""b is read as
      // a"b.
      if (text[at] == '"') {
        if (at + 1 < text.size() && text[at + 1] == '"') {
          path += '"';
          at += 2;
          continue;
        }
        break;
      }
      path += text[at++];
    }
    if (text.compare(at, sizeof kOpenTail - 1, kOpenTail) != 0 || path.empty()) return std::nullopt;
    at += sizeof kOpenTail - 1;
    request.openFiles.push_back(path);
  }
  return request;
}
