#pragma once
// One run of the program as a user meets it: a fresh process with its own settings and data folders
// runs the program's own application object, start-up and main loop; the scenario's steps run beside
// it on a second thread, acting through the X server (keys, clicks, pixels) and asking the running
// windows what they show through the main loop. Failures travel back to the test process.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "ui/ScreenTools.h"

class CMainFrame;

namespace ui {

class Driver {
 public:
  explicit Driver(std::string home) : m_home(std::move(home)) {}

  /// The run's folder: config/ and data/ are its XDG folders; files the scenario uses live here.
  const std::string& Home() const { return m_home; }

  /// Runs f on the main loop (between its events, also under a modal dialog) and returns its result.
  template <class F>
  auto Query(F f) -> decltype(f()) {
    using R = decltype(f());
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> future = promise->get_future();
    wxTheApp->CallAfter([promise, f]() mutable {
      if constexpr (std::is_void_v<R>) {
        f();
        promise->set_value();
      } else {
        promise->set_value(f());
      }
    });
    wxWakeUpIdle();
    if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
      throw std::runtime_error("the main loop did not answer");
    return future.get();
  }

  /// Waits until the main loop has nothing left to do (paints and update events included).
  void Settle();
  /// The main window's name as the window manager shows it.
  std::string MainTitle();
  /// A visible window of the program other than the main window, or "" (dialogs, message boxes).
  std::string OtherWindow();
  /// Waits for a window other than the main window and returns it ("" when none came).
  std::string WaitForOtherWindow(std::chrono::milliseconds limit = std::chrono::seconds(10));
  /// Waits until only the main window is left.
  bool WaitForNoOtherWindow(std::chrono::milliseconds limit = std::chrono::seconds(10));
  CMainFrame& Main();
  /// The steps end the program (its exit): it may end before they do. Nothing may be asked of the
  /// running program once it has ended.
  void AllowEnd();
  /// Waits until the program has ended and wx has cleaned up after it (after AllowEnd).
  bool WaitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  std::string m_home;
};

/// Runs the program with these arguments and the steps beside it; the steps' failures, wx's logged
/// errors and warnings and a crash of the program fail the calling test. The run's folder is removed
/// afterwards. Steps that outlast the limit fail the test. environment: "NAME=value" entries that the
/// program gets on top of the run's own (its XDG folders, the display, PATH).
void RunProgram(const std::string& home, const std::vector<std::string>& args,
                const std::function<void(Driver&)>& steps,
                std::chrono::seconds limit = std::chrono::seconds(100),
                const std::vector<std::string>& environment = {});

/// The environment of a run in home: its XDG folders (home's config/, data/ and run/), the display, PATH
/// and the settings that keep a bare desktop's services out.
std::vector<std::string> RunEnvironment(const std::string& home);

/// RunProgram with the steps started before the program's start-up, to meet what it shows while it
/// starts: their queries are answered once it runs an event loop, a modal dialog's at start too.
void RunProgramFromStart(const std::string& home, const std::vector<std::string>& args,
                         const std::function<void(Driver&)>& steps,
                         std::chrono::seconds limit = std::chrono::seconds(100));

/// A fresh run folder under /tmp with the sample book copied in as sample.car and other.car.
std::string MakeRunHome();

/// Runs the program on the sample book of a fresh run folder, the steps once its main window shows the
/// book (RunProgram's limit).
void RunOnSample(const std::function<void(Driver&)>& steps,
                 std::chrono::seconds limit = std::chrono::seconds(100));

/// Spawns the real program binary with the run's folders (a second start); returns its exit status.
int RunSecondStart(const std::string& home, const std::vector<std::string>& args);

/// A folder of links to every program on the path but the desktop's openers (a desktop without a
/// browser, whatever this machine has); returns its name.
std::string PathWithoutOpeners(const std::string& folder, const std::string& path);

}  // namespace ui
