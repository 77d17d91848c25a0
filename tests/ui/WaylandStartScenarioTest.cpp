// A start under a Wayland compositor that offers no seat, so no keyboard and no pointer (weston's headless
// backend): the program shows its book and GTK, GDK and GLib say nothing. The real program runs as a
// process of its own, on that compositor alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gtk/GLibMessages.h"
#include "ui/ProgramRun.h"

namespace {

using namespace std::chrono_literals;

const char kSocket[] = "tavimor-test-0";

// A process started in folder with these arguments and environment, its output to the files named; -1
// when it could not start.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& folder, const std::string& out, const std::string& err) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argvText = args, envText = env;
  std::vector<char*> argv, envp;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? pid : -1;
}

// Ends a process: SIGTERM, then SIGKILL if it has not ended within the limit.
void End(pid_t pid, std::chrono::milliseconds limit = 5s) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (ui::WaitFor([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; }, limit)) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// weston on its headless backend, which announces no seat, with its debug streams open so that the scene
// (which windows are shown, whose) can be read.
class HeadlessWeston {
 public:
  explicit HeadlessWeston(const std::string& runtimeDir) : m_runtimeDir(runtimeDir) {
    const char* path = std::getenv("PATH");
    m_pid = Spawn({"weston", "--backend=headless-backend.so", std::string("--socket=") + kSocket,
                   "--idle-time=0", "--debug", "--log=" + runtimeDir + "weston.log"},
                  {"XDG_RUNTIME_DIR=" + runtimeDir, std::string("PATH=") + (path ? path : "/usr/bin:/bin")},
                  runtimeDir, "/dev/null", "/dev/null");
    if (m_pid <= 0) {
      m_whyNot = "weston is not installed (scripts/test installs it)";
      return;
    }
    if (!ui::WaitFor([this] { return Scene().find("Weston scene graph") != std::string::npos; }, 10s))
      m_whyNot = "weston did not start:\n" + ReadAll(runtimeDir + "weston.log");
  }
  ~HeadlessWeston() { End(m_pid); }

  /// Why weston does not run, or "".
  const std::string& WhyNot() const { return m_whyNot; }

  /// The compositor's scene as weston-debug prints it: each shown surface with its role, client and title.
  std::string Scene() const { return Client("weston-debug scene-graph"); }
  /// What the compositor offers its clients, one interface a line.
  std::string Interfaces() const { return Client("weston-info"); }

 private:
  std::string Client(const std::string& command) const {
    return ui::Shell("XDG_RUNTIME_DIR=" + m_runtimeDir + " WAYLAND_DISPLAY=" + kSocket + " timeout 5 " +
                     command + " 2>/dev/null");
  }

  std::string m_runtimeDir, m_whyNot;
  pid_t m_pid = -1;
};

// The lines of the program's stderr that GLib's log wrote for GTK, GDK or GLib ("(tavimor:42):
// Gdk-CRITICAL **: 08:00:00.000: message"), the environment's known warnings aside.
std::vector<std::string> ToolkitMessages(const std::string& stderrText) {
  std::vector<std::string> found;
  std::istringstream lines(stderrText);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t domainAt = line.find("): ");
    if (domainAt == std::string::npos) continue;
    const std::size_t dash = line.find('-', domainAt + 3);
    if (dash == std::string::npos) continue;
    const std::string domain = line.substr(domainAt + 3, dash - domainAt - 3);
    if (domain != "Gtk" && domain != "Gdk" && domain.rfind("GLib", 0) != 0) continue;
    const std::size_t messageAt = line.find(": ", line.find("**", dash));
    if (ui::IsEnvironmentWarning(domain, messageAt == std::string::npos ? "" : line.substr(messageAt)))
      continue;
    found.push_back(line);
  }
  return found;
}

TEST(WaylandStart, WithoutASeatShowsTheBookAndTheToolkitSaysNothing) {
  const std::string home = ui::MakeRunHome();
  const std::string runtimeDir = home + "run/";
  HeadlessWeston weston(runtimeDir);
  if (!weston.WhyNot().empty()) {
    std::filesystem::remove_all(home);
    GTEST_SKIP() << weston.WhyNot();
  }
  // What the program meets: a compositor with no seat at all.
  const std::string interfaces = weston.Interfaces();
  ASSERT_NE(interfaces.find("'wl_compositor'"), std::string::npos) << interfaces;
  ASSERT_EQ(interfaces.find("'wl_seat'"), std::string::npos) << interfaces;

  // The run's environment on the compositor alone: no X display to fall back to.
  std::vector<std::string> env;
  for (const std::string& entry : ui::RunEnvironment(home))
    if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("XAUTHORITY=", 0) != 0) env.push_back(entry);
  env.push_back(std::string("WAYLAND_DISPLAY=") + kSocket);
  env.push_back("GDK_BACKEND=wayland");
  for (const char* name : {"GDK_SCALE", "GDK_DPI_SCALE", "GTK_THEME"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  const std::string errors = home + "stderr.txt";
  const pid_t program = Spawn({TAVIMOR_PROGRAM, home + "sample.car"}, env, home, "/dev/null", errors);
  ASSERT_GT(program, 0);

  // Shown: the compositor has the book's window as a top-level window of this process ("View 0 (role
  // xdg_toplevel, PID 42, surface ID 13, top-level window 'Tavimor - sample' of tavimor, 0x…):").
  const std::string client = "PID " + std::to_string(program) + ",";
  const bool bShown = ui::WaitFor(
      [&] {
        std::istringstream scene(weston.Scene());
        for (std::string line; std::getline(scene, line);)
          if (line.find(client) != std::string::npos &&
              line.find("top-level window 'Tavimor - sample'") != std::string::npos)
            return true;
        return false;
      },
      30s);
  // The status bar's panes refresh a while after the start: they are given that time to speak.
  if (bShown) std::this_thread::sleep_for(2s);
  const bool bRan = waitpid(program, nullptr, WNOHANG) == 0;
  End(program);

  EXPECT_TRUE(bShown) << "the book's window did not show:\n" << weston.Scene();
  EXPECT_TRUE(bRan) << "the program ended by itself";
  const std::string stderrText = ReadAll(errors);
  EXPECT_EQ(ToolkitMessages(stderrText), std::vector<std::string>{});
  std::filesystem::remove_all(home);
}

}  // namespace
