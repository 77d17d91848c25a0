#include "ui/FirstRowsProbe.h"

#include <sys/resource.h>
#include <wx/listctrl.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorView.h"

namespace ui {

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The program as it starts; once the log list has painted with rows in it, the time since the caller's
// mark is printed and the process ends.
class FirstRowsApp : public CTavimorApp {
 public:
  explicit FirstRowsApp(long long sinceNs) : m_sinceNs(sinceNs) {}

  bool OnInit() override {
    if (!CTavimorApp::OnInit()) return false;
    auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowById(CTavimorView::kLogListId));
    if (!list) {
      std::fprintf(stderr, "no list window\n");
      std::_Exit(2);
    }
    m_openedNs = NowNs();
    // The rows are drawn by the list's own children (its header and its rows' window).
    for (wxWindow* part : list->GetChildren()) {
      part->Bind(wxEVT_PAINT, [this, list](wxPaintEvent& event) {
        event.Skip();
        if (list->GetItemCount() > 0 && !m_reported) {
          m_reported = true;
          CallAfter([this] { Report(); });  // after the paint itself
        }
      });
    }
    return true;
  }

 private:
  void Report() const {
    const long long now = NowNs();
    // The processor time as well: on a busy machine the waits for it swamp the wall clock.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("first-rows-ms %.1f start-up-ms %.1f cpu-ms %.1f\n", (now - m_sinceNs) / 1e6,
                (m_openedNs - m_sinceNs) / 1e6, cpuMs);
    std::fflush(stdout);
    std::_Exit(0);
  }

  long long m_sinceNs;
  long long m_openedNs = 0;
  bool m_reported = false;
};

}  // namespace

int RunFirstRowsProbe(int argc, char** argv) {
  // argv: program --first-rows <mark in ns since the epoch> <book>
  if (argc < 4) return 2;
  const long long since = std::atoll(argv[2]);
  std::string program = argv[0];
  std::string book = argv[3];
  char* args[] = {program.data(), book.data(), nullptr};
  int count = 2;
  wxApp::SetInstance(new FirstRowsApp(since));
  return wxEntry(count, args);
}

}  // namespace ui
