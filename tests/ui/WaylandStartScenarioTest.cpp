// A start under a Wayland compositor that offers no seat, so no keyboard and no pointer (weston's headless
// backend): the program shows its book and GTK, GDK and GLib say nothing, also where it has a message
// to tell, which no one there can answer: the program goes on. The real program runs as a process of its
// own, on that compositor alone.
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

// The program's top-level windows titled so in the compositor's scene ("View 0 (role xdg_toplevel, PID
// 42, surface ID 13, top-level window 'Tavimor - sample' of tavimor, 0x…):").
int WindowsTitled(const std::string& scene, pid_t program, const std::string& title) {
  const std::string client = "PID " + std::to_string(program) + ",";
  int n = 0;
  std::istringstream lines(scene);
  for (std::string line; std::getline(lines, line);)
    if (line.find(client) != std::string::npos &&
        line.find("top-level window '" + title + "'") != std::string::npos)
      ++n;
  return n;
}

// A run of the program on the headless compositor, in a fresh run folder.
class SeatlessRun {
 public:
  SeatlessRun() : m_home(ui::MakeRunHome()), m_weston(m_home + "run/") {
    if (!m_weston.WhyNot().empty()) return;
    // The run's environment on the compositor alone: no X display to fall back to.
    for (const std::string& entry : ui::RunEnvironment(m_home))
      if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("XAUTHORITY=", 0) != 0) m_env.push_back(entry);
    m_env.push_back(std::string("WAYLAND_DISPLAY=") + kSocket);
    m_env.push_back("GDK_BACKEND=wayland");
    for (const char* name : {"GDK_SCALE", "GDK_DPI_SCALE", "GTK_THEME"})
      if (const char* value = std::getenv(name)) m_env.push_back(std::string(name) + "=" + value);
  }
  ~SeatlessRun() {
    for (pid_t pid : m_started) End(pid);
    std::filesystem::remove_all(m_home);
  }

  const std::string& Home() const { return m_home; }
  const HeadlessWeston& Weston() const { return m_weston; }

  /// Starts the program with these arguments, its error output into the run folder's file of that name.
  pid_t Start(const std::vector<std::string>& args, const std::string& errors) {
    std::vector<std::string> argv = {TAVIMOR_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = Spawn(argv, m_env, m_home, "/dev/null", m_home + errors);
    if (pid > 0) m_started.push_back(pid);
    return pid;
  }
  std::string ErrorsOf(const std::string& errors) const { return ReadAll(m_home + errors); }

  /// Waits until the compositor shows a top-level window of the program with this title.
  bool WaitForWindow(pid_t program, const std::string& title) const {
    return ui::WaitFor([&] { return WindowsTitled(m_weston.Scene(), program, title) > 0; }, 30s);
  }

 private:
  std::string m_home;
  HeadlessWeston m_weston;
  std::vector<std::string> m_env;
  std::vector<pid_t> m_started;
};

bool Running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

TEST(WaylandStart, WithoutASeatShowsTheBookAndTheToolkitSaysNothing) {
  SeatlessRun run;
  if (!run.Weston().WhyNot().empty()) GTEST_SKIP() << run.Weston().WhyNot();
  // What the program meets: a compositor with no seat at all.
  const std::string interfaces = run.Weston().Interfaces();
  ASSERT_NE(interfaces.find("'wl_compositor'"), std::string::npos) << interfaces;
  ASSERT_EQ(interfaces.find("'wl_seat'"), std::string::npos) << interfaces;

  const pid_t program = run.Start({run.Home() + "sample.car"}, "stderr.txt");
  ASSERT_GT(program, 0);
  const bool bShown = run.WaitForWindow(program, "Tavimor - sample");
  // The status bar's panes refresh a while after the start: they are given that time to speak.
  if (bShown) std::this_thread::sleep_for(2s);
  EXPECT_TRUE(bShown) << "the book's window did not show:\n" << run.Weston().Scene();
  EXPECT_TRUE(Running(program)) << "the program ended by itself";
  EXPECT_EQ(ToolkitMessages(run.ErrorsOf("stderr.txt")), std::vector<std::string>{});
}

// A message where no one can answer it: the program's box is shown beside its window without waiting
// (the second start has no window of its own: the message is only written out), its text is in the error
// output, and the program goes on, its book shown, GTK quiet.
struct SeatlessMessage {
  const char* what;
  const char* first;  ///< the book the program starts with
  const char*
      handed;  ///< nullptr: no second start; "": a second start without files; else the book it hands over
  const char* told;  ///< a piece of the message
};
const SeatlessMessage kSeatlessMessages[] = {
    {"a truncated book named at start", "cut.car", nullptr,
     "は壊れているか途中で切れているため開けませんでした"},
    {"a second start without files", "sample.car", "", "Tavimorは二重起動できません"},
    {"a damaged book handed to the running program", "sample.car", "cut.car",
     "は壊れているか途中で切れているため開けませんでした"},
};

TEST(WaylandStart, WithoutASeatAMessageLeavesTheProgramRunning) {
  for (const SeatlessMessage& c : kSeatlessMessages) {
    SCOPED_TRACE(c.what);
    SeatlessRun run;
    if (!run.Weston().WhyNot().empty()) GTEST_SKIP() << run.Weston().WhyNot();
    {  // The sample's first half: it ends in the middle of its entries.
      std::ifstream sample(run.Home() + "sample.car", std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
      std::ofstream(run.Home() + "cut.car", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const pid_t program = run.Start({run.Home() + c.first}, "first.txt");
    ASSERT_GT(program, 0);
    const std::string bookWindow = std::string("Tavimor") + (c.handed != nullptr ? " - sample" : "");
    ASSERT_TRUE(run.WaitForWindow(program, bookWindow)) << run.Weston().Scene() << run.ErrorsOf("first.txt");
    std::string told = "first.txt";
    if (c.handed != nullptr) {
      std::vector<std::string> args;
      if (*c.handed != '\0') args.push_back(run.Home() + c.handed);
      const pid_t second = run.Start(args, "second.txt");
      ASSERT_GT(second, 0);
      int status = -1;
      EXPECT_TRUE(ui::WaitFor([&] { return waitpid(second, &status, WNOHANG) == second; }, 20s))
          << "the second start did not end";
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second start ended with " << status;
      EXPECT_EQ(ToolkitMessages(run.ErrorsOf("second.txt")), std::vector<std::string>{});
      if (*c.handed == '\0') told = "second.txt";
    }
    EXPECT_TRUE(ui::WaitFor([&] { return run.ErrorsOf(told).find(c.told) != std::string::npos; }, 20s))
        << "the message was not told: " << run.ErrorsOf(told);
    // The box, titled "Tavimor", beside the main window (so titled too while it shows no book).
    const int nBoxes = told == "first.txt" ? 1 : 0;
    const int nTitled = nBoxes + (bookWindow == "Tavimor" ? 1 : 0);
    EXPECT_TRUE(
        ui::WaitFor([&] { return WindowsTitled(run.Weston().Scene(), program, "Tavimor") == nTitled; }, 10s))
        << nBoxes << " box(es) expected:\n"
        << run.Weston().Scene();
    // Where the box waited for an answer, GTK's modal loop ended the program within 4 s.
    std::this_thread::sleep_for(5s);
    EXPECT_TRUE(Running(program)) << "the program ended:\n" << run.ErrorsOf("first.txt");
    EXPECT_EQ(WindowsTitled(run.Weston().Scene(), program, "Tavimor"), nTitled) << run.Weston().Scene();
    EXPECT_GE(WindowsTitled(run.Weston().Scene(), program, bookWindow), 1) << run.Weston().Scene();
    EXPECT_EQ(ToolkitMessages(run.ErrorsOf("first.txt")), std::vector<std::string>{});
  }
}

}  // namespace
