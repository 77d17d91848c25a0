// Two real copies of the program: a second start hands its file to the first and ends with status 0;
// without files it says that the program runs already and ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TestEnv.h"

// Starts the built program as child processes and watches them only from outside, through exit
// statuses, files and X windows. Both copies in a test get the same temporary home and so the same
// runtime folder, which is how the second finds the first's socket. A test therefore waits for
// that socket before it starts the second copy, and polls with a time limit for whatever follows.
// The Program objects are locals of the test body, so their processes are gone before TearDown
// removes the folder.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Runs the program with its own XDG folders; the display is the test's.
class Program {
 public:
  Program(const std::string& home, std::vector<std::string> args) {
    std::vector<std::string> env = {"XDG_CONFIG_HOME=" + home + "config", "XDG_DATA_HOME=" + home + "data",
                                    "XDG_RUNTIME_DIR=" + home + "run", "NO_AT_BRIDGE=1", "LC_ALL=C.UTF-8"};
    // Passed on only where set; the child sees no other variables of the test's environment.
    for (const char* name :
         {"DISPLAY", "HOME", "PATH", "XAUTHORITY", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
      if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    args.insert(args.begin(), TAVIMOR_PROGRAM);
    // The pointers lead into the strings of args and env, so both vectors must be complete before
    // this point and outlive the spawn. Each array ends with a null pointer, as posix_spawn
    // requires.
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The counter gives each copy its own file, such as "stderr-1" and "stderr-2", so that one
    // does not overwrite the other's output.
    posix_spawn_file_actions_addopen(&actions, 2, (home + "stderr-" + std::to_string(++s_count)).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn returns an error number on failure. The pid is then set to -1, which keeps the
    // destructor from signalling: kill with -1 would reach every process the user may signal.
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    // A child already reaped is left alone, since its pid may belong to another process by now.
    // Otherwise waitpid after the kill keeps a zombie from staying behind.
    if (m_pid > 0 && !m_ended) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
  }
  /// The exit status once the program ended within the time, else -1.
  int WaitForExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      // With WNOHANG the result is 0 while the child still runs, so the loop goes on polling.
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_ended = true;
        // A death by signal is told apart from a normal exit as in a shell: signal 11 gives 139.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }
  pid_t Pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
  bool m_ended = false;
  static inline int s_count = 0;
};

bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(100ms);
  }
  // One last try after the deadline, so a condition that came true during the final sleep still
  // counts.
  return ready();
}

std::string RunShell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

class SecondStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X's in place.
    char templ[] = "/tmp/tavimor-two-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    home = std::string(templ) + "/";
    std::filesystem::create_directories(home + "run");
    std::filesystem::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", home + "sample.car");
  }
  void TearDown() override { std::filesystem::remove_all(home); }
  bool FirstIsListening() const { return std::filesystem::exists(home + "run/tavimor/tavimor.socket"); }
  /// The first copy's settings file; empty while it has not written one yet.
  std::string ProfileText() const {
    std::ifstream in(home + "config/tavimor/tavimor.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string home;
};

TEST_F(SecondStartTest, AFileNamedToASecondStartOpensInTheFirst) {
  Program first(home, {});
  ASSERT_GT(first.Pid(), 0);
  // A second copy started any earlier could find no one to hand its file to.
  ASSERT_TRUE(WaitFor([&] { return FirstIsListening(); }, 20s)) << "the first copy never started listening";
  Program second(home, {home + "sample.car"});
  EXPECT_EQ(second.WaitForExit(20s), 0);
  EXPECT_TRUE(WaitFor([&] { return ProfileText().find("title=sample") != std::string::npos; }, 20s))
      << "the first copy did not open the file: " << ProfileText();
  EXPECT_EQ(first.WaitForExit(0ms), -1) << "the first copy keeps running";
}

TEST_F(SecondStartTest, WithoutFilesTheSecondStartSaysSoAndEnds) {
  Program first(home, {});
  ASSERT_TRUE(WaitFor([&] { return FirstIsListening(); }, 20s));
  Program second(home, {});
  // The message is the second copy's only window; Enter answers it.
  std::string window;
  ASSERT_TRUE(WaitFor(
      [&] {
        // Limited to the second copy's pid, so the first copy's main window is not matched.
        window = RunShell("xdotool search --onlyvisible --pid " + std::to_string(second.Pid()) +
                          " 2>/dev/null | head -n 1");
        return !window.empty();
      },
      20s))
      << "no message window";
  // The newline after the window id would otherwise split the next shell command in two.
  window.erase(window.find_last_not_of("\n") + 1);
  if (const char* shots = std::getenv("TAVIMOR_SCREENSHOTS"))
    RunShell("import -window root " + std::string(shots) + "/second-start.png");
  // --sync waits until the window has the focus, so that Return is not sent to another one.
  RunShell("xdotool windowfocus --sync " + window + " key Return");
  EXPECT_EQ(second.WaitForExit(20s), 0);
  EXPECT_EQ(first.WaitForExit(0ms), -1);
}

}  // namespace
