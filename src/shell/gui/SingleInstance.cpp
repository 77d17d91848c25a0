/*
 * Lets a second start of the program find the first by a lock and pass commands to it over a
 * wxWidgets IPC socket. The constructor tries the lock; after that a caller asks IsAnotherRunning
 * and uses either Send or StartServer. StartServer is for the lock's holder, because it deletes
 * any socket file in its way. On the receiving side Server gives each accepted client an
 * ExecuteConnection, which parses commands and posts them to the handler.
 */
#include "shell/gui/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Files.h"

namespace {

// Must equal the topic that Send passes to MakeConnection, or the server refuses the client.
const char kTopic[] = "system";

class ExecuteConnection : public wxConnection {
 public:
  explicit ExecuteConnection(SingleInstance::RequestHandler handler) : m_handler(std::move(handler)) {}

  bool OnExec(const wxString&, const wxString& data) override {
    const std::string text = data.utf8_string();
    // An overlong or malformed command is neither acknowledged nor run.
    std::optional<IpcRequest> request = ParseExecuteCommand(text);
    if (!request) return false;
    if (!request->openFiles.empty() || request->activate) {
      SingleInstance::RequestHandler handler = m_handler;
      // Handler and request are captured by value, because the connection may be gone when the
      // event loop runs this.
      wxTheApp->CallAfter([handler, r = *request] { handler(r); });
    }
    return true;
  }

 private:
  SingleInstance::RequestHandler m_handler;
};

}  // namespace

class SingleInstance::Server : public wxServer {
 public:
  explicit Server(RequestHandler handler) : m_handler(std::move(handler)) {}
  wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
    if (topic != wxString::FromUTF8(kTopic)) return nullptr;
    return new ExecuteConnection(m_handler);
  }

 private:
  RequestHandler m_handler;
};

std::string SingleInstance::RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string folder = (runtime && runtime[0] == '/') ? std::string(runtime) + "/tavimor/"
                                                      : platform::GetConfigFolder() + "run/";
  platform::CreateFolderLevels(folder);
  ::chmod(folder.c_str(), 0700);
  return folder;
}

SingleInstance::SingleInstance() {
  const std::string folder = RuntimeFolder();
  m_socketPath = folder + "tavimor.socket";
  m_checker = std::make_unique<wxSingleInstanceChecker>();
  m_checker->Create(wxS("tavimor.lock"), wxString::FromUTF8(folder));
}

SingleInstance::~SingleInstance() {
  // Without a server the socket belongs to another copy, so a second start leaves it alone.
  if (m_server) {
    m_server.reset();
    ::unlink(m_socketPath.c_str());
  }
}

bool SingleInstance::IsAnotherRunning() const { return m_checker->IsAnotherRunning(); }

bool SingleInstance::Send(const std::vector<std::string>& commands) const {
  wxClient client;
  std::unique_ptr<wxConnectionBase> connection(
      client.MakeConnection(wxS("localhost"), wxString::FromUTF8(m_socketPath), wxS("system")));
  if (!connection) return false;
  bool delivered = true;
  // Execute stands before the && so that one failed command does not stop the later ones from
  // being sent.
  for (const std::string& command : commands)
    delivered = connection->Execute(wxString::FromUTF8(command)) && delivered;
  connection->Disconnect();
  return delivered;
}

bool SingleInstance::StartServer(RequestHandler handler) {
  // We hold the lock, so a socket left by a copy that crashed is stale.
  ::unlink(m_socketPath.c_str());
  m_server = std::make_unique<Server>(std::move(handler));
  if (!m_server->Create(wxString::FromUTF8(m_socketPath))) {
    m_server.reset();
    return false;
  }
  ::chmod(m_socketPath.c_str(), 0600);
  return true;
}
