#pragma once
// One running program per user: a second start hands its files to the first over a socket that only
// this user can reach, and ends.
#include <wx/ipc.h>
#include <wx/snglinst.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/IpcCommands.h"

class SingleInstance {
 public:
  /// What the first program does with a request (on its event loop, never inside the socket's handler).
  using RequestHandler = std::function<void(const IpcRequest& request)>;

  SingleInstance();
  ~SingleInstance();

  /// True when another copy of the program runs for this user.
  bool IsAnotherRunning() const;
  /// Sends each command to the running program; false when it could not be reached.
  bool Send(const std::vector<std::string>& commands) const;
  /// Starts answering second starts: each well-formed request is acknowledged and handed to handler on
  /// the event loop (which holds files while a modal dialog runs).
  bool StartServer(RequestHandler handler);

  /// The folder of the lock and the socket: $XDG_RUNTIME_DIR/tavimor/, else a private folder in the
  /// config folder; made with mode 0700.
  static std::string RuntimeFolder();

 private:
  class Server;
  std::unique_ptr<wxSingleInstanceChecker> m_checker;
  std::unique_ptr<Server> m_server;
  std::string m_socketPath;
};
