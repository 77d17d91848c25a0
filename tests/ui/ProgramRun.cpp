/*
 * Runs the whole program in a forked child while scripted steps drive it from a second thread, and
 * turns what went wrong into failures of the calling test. In the child, Run installs a
 * ScenarioApp and enters wxEntry; RunSteps works beside the main loop, gathers failures and logged
 * problems, writes them to a pipe and ends the process. In the parent, Run reads that pipe until
 * it closes or the limit passes, reaps the child and raises each line as a failure again.
 * RunState, reached through g_run, is what the child's two threads share, and its mutex covers the
 * handover of the log when the application ends.
 */
#include "ui/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/log.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "gtk/GLibMessages.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "ui/DesktopScale.h"
#include "ui/RunStart.h"
#include "ui/RunningWork.h"

extern char** environ;

namespace ui {

namespace {

using namespace std::chrono_literals;

// wx's errors and warnings are kept for the verdict; they still reach the user as the program
// shows them (its message boxes).
class LogRecorder : public wxLog {
 public:
  // Takes ownership of shown, which the destructor deletes.
  explicit LogRecorder(wxLog* shown) : m_shown(shown) {}
  ~LogRecorder() override { delete m_shown; }
  std::vector<std::string> Problems() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_problems;
  }
  // wxLogGui gathers messages and shows them when flushed, so without this forwarding its boxes
  // would not appear.
  void Flush() override {
    if (m_shown) m_shown->Flush();
  }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override {
    // wx numbers its levels from the gravest up, so this keeps fatal errors, errors and warnings
    // and leaves out plain messages.
    if (level <= wxLOG_Warning) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_problems.push_back(msg.utf8_string());
    }
    if (m_shown) m_shown->LogRecord(level, msg, info);
  }

 private:
  wxLog* m_shown;
  std::mutex m_mutex;
  std::vector<std::string> m_problems;
};

// One line a failure: file, line and message, fields parted by tabs, line breaks as \x1f.
std::string Escape(std::string text) {
  // The text "a, tab, b, newline, c" becomes "a b", \x1f, "c". Run turns \x1f back into a line
  // break; a tab stays a space.
  for (char& c : text)
    if (c == '\n')
      c = '\x1f';
    else if (c == '\t')
      c = ' ';
  return text;
}

// A pipe may take less than it is offered, so the rest is sent again from where the last write
// stopped. An error ends the loop and the remaining text is dropped.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// What the steps' thread and the program share. It outlives the application object: a run whose
// program ends (its exit) finishes its steps after wx has deleted the application.
struct RunState {
  std::function<void(Driver&)> steps;
  std::function<void()> atStart;
  Driver driver;
  // The write end of the pipe to the test process; RunSteps closes it after the report.
  int reportFd;
  // Guards log and problemsAtEnd, which the main thread changes in OnExit while the steps' thread
  // may be reading them.
  std::mutex mutex{};
  LogRecorder* log = nullptr;                ///< until the program ends
  std::vector<std::string> problemsAtEnd{};  ///< what it had logged when it ended
  // Set by the steps before they end the program; Run looks at it once wxEntry has returned.
  std::atomic<bool> endAllowed = false;
  std::atomic<bool> ended = false;
  bool bFromStart = false;  ///< the steps start before the program's start-up
};

// Set in the child alone, before wxEntry, and never freed, since the steps' thread may still use
// it after the application is gone. In the test process it stays null, so AllowEnd and WaitForEnd
// belong inside steps.
RunState* g_run = nullptr;

// Body of the steps' thread. An exception becomes a failure here, so the report is still written
// and the process still ends with status 0, which Run expects; the failures themselves travel in
// the report.
void RunSteps(RunState& run) {
  try {
    if (run.atStart) run.atStart();
    run.driver.Settle();
    LearnDesktopScale(run.driver);
    run.steps(run.driver);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the steps stopped: " << e.what();
  }
  std::vector<std::string> problems;
  {
    std::lock_guard<std::mutex> lock(run.mutex);
    // The live log is asked while the program runs; after OnExit the pointer is null and the saved
    // copy answers, as wx deletes its log target.
    problems = run.log ? run.log->Problems() : run.problemsAtEnd;
  }
  std::string report;
  for (const std::string& problem : problems) report += "(program)\t0\twx logged: " + Escape(problem) + "\n";
  for (const std::string& problem : GLibProblems())
    report += "(program)\t0\tGTK logged: " + Escape(problem) + "\n";
  // The fork gave the child its own copy of gtest's state, so a failed EXPECT in the steps is
  // recorded here and is unknown to the test process until the report carries it over.
  const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = 0; i < result->total_part_count(); ++i) {
    const testing::TestPartResult& part = result->GetTestPartResult(i);
    if (!part.failed()) continue;
    report += std::string(part.file_name() ? part.file_name() : "?") + "\t" +
              std::to_string(part.line_number()) + "\t" + Escape(part.message()) + "\n";
  }
  WriteAll(run.reportFd, report);
  close(run.reportFd);
  // _Exit runs no exit handlers and no static destructors, which matters because the main thread
  // may still be inside its event loop.
  std::_Exit(0);  // the user's work ends here; nothing is asked or saved on the way out
}

class ScenarioApp : public CTavimorApp {
 public:
  explicit ScenarioApp(RunState& run) : m_run(run) {}

  bool OnInit() override {
    // Installed before the base class starts up, so that problems logged during start-up are
    // recorded too.
    auto* log = new LogRecorder(new wxLogGui);
    {
      std::lock_guard<std::mutex> lock(m_run.mutex);
      m_run.log = log;
    }
    // SetActiveTarget hands back the former target, which then belongs to the caller.
    delete wxLog::SetActiveTarget(log);
    // Start-up can stop at a message box, and steps begun only after OnInit could never answer it.
    if (m_run.bFromStart) std::thread([run = &m_run] { RunSteps(*run); }).detach();
    if (!CTavimorApp::OnInit()) return false;
    // When start-up returns false this thread is never made; wxEntry returns and Run ends the
    // child with status 3.
    if (!m_run.bFromStart) std::thread([run = &m_run] { RunSteps(*run); }).detach();
    return true;
  }

  // GTK's complaints are told with the action that was running.
  void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override {
    const ActionNote note(event);
    CTavimorApp::CallEventHandler(handler, functor, event);
  }

  int OnExit() override {
    // The base class goes first, so that what it logs while ending is in the copy taken below.
    const int code = CTavimorApp::OnExit();
    // wx deletes its log target as it cleans up.
    std::lock_guard<std::mutex> lock(m_run.mutex);
    if (m_run.log) m_run.problemsAtEnd = m_run.log->Problems();
    m_run.log = nullptr;
    return code;
  }

 private:
  RunState& m_run;
};

// Lies in the run's home: the child's stderr is sent there, and the test process reads it once the
// child has ended.
const char kStderrName[] = "stderr.txt";

// Passes the program's stderr on to the test's and fails the run on a library's report of a fault
// that never goes through GLib's log (pixman's "*** BUG ***" on a window laid out at a negative size).
void ExpectNoLibraryReports(const std::string& path) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::fprintf(stderr, "%s\n", line.c_str());
    if (line.find("*** BUG ***") == std::string::npos) continue;
    // The line after the marker belongs to the same report, so it is consumed here and told in the
    // same failure.
    std::string next;
    std::getline(file, next);
    std::fprintf(stderr, "%s\n", next.c_str());
    ADD_FAILURE() << "the program's libraries reported: " << line << " " << next;
  }
}

}  // namespace

// A slot for a function the steps' thread calls before anything else. Run empties it as it takes
// it, so it serves one run only.
std::function<void()>& AtStartOfNextRun() {
  static std::function<void()> atStart;
  return atStart;
}

// The first query returns once the main loop has got round to it, the pause lets follow-up work
// arrive, and the second query waits for the loop to be free again.
void Driver::Settle() {
  Query([] {});
  std::this_thread::sleep_for(300ms);
  Query([] {});
}

// The frame is dereferenced unchecked, so the program must have made its main window before this
// is called.
CMainFrame& Driver::Main() { return *CTavimorApp::Get().MainFrame(); }

// Call this before the step that ends the program: otherwise the child exits with status 3 as soon
// as wxEntry returns, and the report is lost.
void Driver::AllowEnd() { g_run->endAllowed = true; }

// The flag is set after wxEntry has returned, so by then the application object is gone and only
// RunState may be used.
bool Driver::WaitForEnd(std::chrono::milliseconds limit) {
  return WaitFor([] { return g_run->ended.load(); }, limit);
}

namespace {

// The program's largest visible window is its main window (shown maximised).
std::string LargestWindow(const std::vector<std::string>& windows) {
  std::string best;
  // Starting below zero lets even a window of no area win over none. With 1920x1080 and 400x300
  // the areas are 2073600 and 120000, so the first is taken; on a tie the earlier one stays, and
  // an empty list gives an empty name.
  long bestArea = -1;
  for (const std::string& window : windows) {
    const ScreenRect r = WindowRect(window);
    const long area = static_cast<long>(r.width) * r.height;
    if (area > bestArea) {
      bestArea = area;
      best = window;
    }
  }
  return best;
}

}  // namespace

std::string Driver::MainTitle() { return WindowName(LargestWindow(VisibleWindows(getpid()))); }

// Rests on the main window being the largest: the first visible window that is not the largest is
// returned, or an empty string when there is none.
std::string Driver::OtherWindow() {
  const std::vector<std::string> windows = VisibleWindows(getpid());
  const std::string main = LargestWindow(windows);
  for (const std::string& window : windows)
    if (window != main) return window;
  return "";
}

std::string Driver::WaitForOtherWindow(std::chrono::milliseconds limit) {
  std::string window;
  WaitFor([&] { return !(window = OtherWindow()).empty(); }, limit);
  if (!window.empty()) std::this_thread::sleep_for(500ms);  // mapped, then drawn
  return window;
}

bool Driver::WaitForNoOtherWindow(std::chrono::milliseconds limit) {
  if (WaitFor([&] { return OtherWindow().empty(); }, limit)) return true;
  Screenshot("window-left-open");
  return false;
}

// home must end in a slash, as the folder names are joined straight on. Run lays these entries
// over the environment the child inherited, while RunSecondStart passes them as the whole
// environment; variables that are not set are left out.
std::vector<std::string> RunEnvironment(const std::string& home) {
  std::vector<std::string> env = {"XDG_CONFIG_HOME=" + home + "config",
                                  "XDG_DATA_HOME=" + home + "data",
                                  "XDG_RUNTIME_DIR=" + home + "run",
                                  "NO_AT_BRIDGE=1",
                                  "GTK_A11Y=none",
                                  "GSETTINGS_BACKEND=memory",
                                  "LC_ALL=C.UTF-8"};
  // TAVIMOR_WITHOUT: a run of the scenarios with mechanisms switched off runs the program so.
  for (const char* name :
       {"DISPLAY", "HOME", "PATH", "XAUTHORITY", "ASAN_OPTIONS", "UBSAN_OPTIONS", "TAVIMOR_WITHOUT"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  return env;
}

namespace {

void Run(const std::string& home, const std::vector<std::string>& args,
         const std::function<void(Driver&)>& steps, std::chrono::seconds limit,
         const std::vector<std::string>& environment, bool bFromStart) {
  // Taken before the fork, so that the slot is emptied in the test process; emptied in the child
  // alone, it would serve every later run as well.
  const std::function<void()> atStart = std::exchange(AtStartOfNextRun(), nullptr);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Output still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    // The failures are told once, by the test process, from the report.
    if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, 1);
    // What the libraries print themselves (pixman's reports among it) is read by the test process.
    if (const int errors = open((home + kStderrName).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        errors >= 0)
      dup2(errors, 2);
    RecordGLibMessages(WhatRunsNow);
    // putenv keeps the pointer it is given, so each entry is a copy that is never freed. The
    // caller's entries come second and so replace those of RunEnvironment with the same name.
    for (const std::string& entry : RunEnvironment(home)) putenv(strdup(entry.c_str()));
    for (const std::string& entry : environment) putenv(strdup(entry.c_str()));
    std::filesystem::current_path(home);
    std::vector<std::string> argvText = {TAVIMOR_PROGRAM};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(argvText.size());
    g_run = new RunState{steps, atStart, Driver(home), fds[1]};
    g_run->bFromStart = bFromStart;
    // wxEntry uses an application object that is already set instead of making one itself, so this
    // must come first.
    wxApp::SetInstance(new ScenarioApp(*g_run));
    wxEntry(argc, argv.data());
    g_run->ended = true;
    // A run that ends the program waits here for its steps, which end the process.
    if (g_run->endAllowed)
      for (;;) pause();
    std::_Exit(3);  // the program ended before the steps did
  }
  // While the test process held a write end of its own, read would never see the end of the pipe.
  close(fds[1]);
  std::string report;
  const auto end = std::chrono::steady_clock::now() + limit;
  bool timedOut = false;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the time left is worked out
    // anew.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    // Zero means that the child's end is closed, by RunSteps or by the end of the process. Reading
    // goes on up to this point before waitpid, since a child with a long report would otherwise
    // block on a full pipe.
    if (n <= 0) break;
    report.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_FALSE(timedOut) << "the scenario did not finish in time";
  // RunSteps ends with 0 and a program that ended too early with 3; a child killed by signal 9 is
  // shown as 137.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the program ended with status "
      << (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  ExpectNoLibraryReports(home + kStderrName);
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // In "a.cpp", tab, "42", tab, "text" the tabs are at 5 and 8, so the message starts at 9, and
    // atoi reads 42 from position 6 and stops at the tab. A line without two tabs is passed over.
    const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    std::string message = line.substr(b + 1);
    for (char& c : message)
      if (c == '\x1f') c = '\n';
    ADD_FAILURE_AT(line.substr(0, a).c_str(), std::atoi(line.c_str() + a + 1)) << message;
  }
  // The home goes with the run, so each run needs a new one from MakeRunHome.
  std::filesystem::remove_all(home);
}

}  // namespace

void RunProgram(const std::string& home, const std::vector<std::string>& args,
                const std::function<void(Driver&)>& steps, std::chrono::seconds limit,
                const std::vector<std::string>& environment) {
  Run(home, args, steps, limit, environment, false);
}

void RunProgramFromStart(const std::string& home, const std::vector<std::string>& args,
                         const std::function<void(Driver&)>& steps, std::chrono::seconds limit) {
  Run(home, args, steps, limit, {}, true);
}

std::string MakeRunHome() {
  char templ[] = "/tmp/tavimor-ui-XXXXXX";
  if (!mkdtemp(templ)) return "/tmp/";
  const std::string home = std::string(templ) + "/";
  std::filesystem::create_directories(home + "run");
  // The runtime folder named in RunEnvironment is to be open to its owner alone.
  std::filesystem::permissions(home + "run", std::filesystem::perms::owner_all);
  const std::string sample = std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car";
  std::filesystem::copy_file(sample, home + "sample.car");
  std::filesystem::copy_file(sample, home + "other.car");
  return home;
}

void RunOnSample(const std::function<void(Driver&)>& steps, std::chrono::seconds limit) {
  const std::string home = MakeRunHome();
  RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        // A failed ASSERT leaves only this lambda: the steps are skipped, and RunSteps still
        // reports the failure. The wait counts towards limit.
        ASSERT_TRUE(
            WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, std::chrono::seconds(10)));
        driver.Settle();
        steps(driver);
      },
      limit);
}

// Starts the program as a separate process beside the running one and returns its exit status, or
// 128 plus the signal that ended it. It gives -1 when the program cannot be started or is still
// running after 300 waits of 100 ms, about 30 seconds.
int RunSecondStart(const std::string& home, const std::vector<std::string>& args) {
  std::vector<std::string> env = RunEnvironment(home);
  std::vector<std::string> argvText = {TAVIMOR_PROGRAM};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(100ms);
  }
  kill(pid, SIGKILL);
  // Reaps the killed process, so that no zombie is left.
  waitpid(pid, nullptr, 0);
  return -1;
}

// Fills folder with links to what the folders of path hold, leaving out the programs that open
// files or web pages, and returns it for use as a PATH of its own.
std::string PathWithoutOpeners(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  static const std::set<std::string> kOpeners = {"xdg-open", "gio",       "gnome-open", "gvfs-open",
                                                 "kde-open", "kde-open5", "kfmclient",  "exo-open"};
  fs::create_directories(folder);
  std::size_t begin = 0;
  while (begin <= path.size()) {
    // For "a:b" the parts are 0 to 1 and 2 to 3; begin then becomes 4, past the size of 3, and the
    // loop ends.
    const std::size_t end = std::min(path.find(':', begin), path.size());
    std::error_code error;
    // With an error code given, a folder that is missing or cannot be read yields no entries
    // instead of throwing.
    for (const auto& entry : fs::directory_iterator(path.substr(begin, end - begin), error)) {
      const std::string name = entry.path().filename().string();
      // A name already linked is kept, so the earlier folder wins, as in a PATH search.
      if (!kOpeners.count(name) && !fs::exists(folder + "/" + name))
        fs::create_symlink(entry.path(), folder + "/" + name, error);
    }
    begin = end + 1;
  }
  return folder;
}

}  // namespace ui
