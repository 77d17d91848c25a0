/*
 * Forks a child that becomes the program, with folders of its own, and ends it in the destructor.
 * The child is asked with SIGTERM first and killed after about 3 seconds (60 looks, 50 ms apart).
 * Each path waits for the child, so that no zombie is left.
 */
#include "ProgramRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

ProgramRun::ProgramRun(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) {
  // The count keeps apart the runs of one driver, the process id those of drivers sharing a
  // folder.
  static int runs = 0;
  const std::filesystem::path home =
      std::filesystem::path(folder) / ("run-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
  std::filesystem::create_directories(home / "config");
  std::filesystem::create_directories(home / "data");
  const std::string config = (home / "config").string();
  const std::string data = (home / "data").string();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  m_pid = fork();
  if (m_pid < 0) throw std::runtime_error("fork failed");
  if (m_pid == 0) {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed; _exit leaves without running the exit handlers or flushing
    // the buffers copied from the parent.
    _exit(127);
  }
}

bool ProgramRun::Running() {
  int status = 0;
  // A child found ended is reaped by this very call; later calls then get -1 from waitpid and
  // still answer false.
  return m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == 0;
}

ProgramRun::~ProgramRun() {
  if (!Running()) return;
  kill(m_pid, SIGTERM);
  for (int i = 0; i < 60; ++i) {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(m_pid, SIGKILL);
  int status = 0;
  waitpid(m_pid, &status, 0);
}
