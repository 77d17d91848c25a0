// Test main of the user-level tests: the display is a private X server (xvfb-run); a window manager runs
// on it for the whole run, as on a desktop, so windows are placed, titled, maximised and activated by it.
// This process itself never opens the display: every scenario's program runs in a process of its own.
// With --first-rows it is instead the program itself, timed until its list window shows a book's rows.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "ui/FirstRowsProbe.h"
#include "ui/ScreenTools.h"

extern char** environ;

namespace {

class WindowManager : public ::testing::Environment {
 public:
  void SetUp() override {
    char templ[] = "/tmp/tavimor-wm-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    m_home = templ;
    // A private configuration: openbox's defaults, whatever the machine's user has set.
    setenv("XDG_CONFIG_HOME", m_home.c_str(), 1);
    // An openbox that could not open the display (an X server that was still resetting) is started again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool running = false;
    while (!running && std::chrono::steady_clock::now() < deadline) {
      if (m_pid <= 0) {
        char program[] = "openbox";
        char noSession[] = "--sm-disable";
        char* argv[] = {program, noSession, nullptr};
        ASSERT_EQ(posix_spawnp(&m_pid, "openbox", nullptr, nullptr, argv, environ), 0)
            << "openbox is not installed";
      }
      running = ui::WaitFor(
          [this] {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
              m_pid = -1;
              return true;
            }
            return ui::Shell("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
                   std::string::npos;
          },
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
      if (m_pid <= 0) {
        running = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    }
    ASSERT_TRUE(running) << "the window manager did not start";
  }
  void TearDown() override {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
    std::filesystem::remove_all(m_home);
  }

 private:
  pid_t m_pid = -1;
  std::string m_home;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--first-rows") return ui::RunFirstRowsProbe(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new WindowManager);
  return RUN_ALL_TESTS();
}
