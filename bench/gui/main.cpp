// Main of the window benchmarks: the real wx windows on a display (run it under xvfb-run), with the
// application object set up as in the window tests but no main loop; each benchmark creates the frames and
// views it times. A private XDG home for the run; a message box during a run is counted and fails the run.
#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <string>

#include "platform/Seams.h"
#include "shell/gui/CTavimorApp.h"
#include "support/TestEnv.h"

namespace {

int g_nMessages = 0;

void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  std::fprintf(stderr, "wx assert %s in %s at %s:%d: %s\n", cond.utf8_string().c_str(),
               func.utf8_string().c_str(), file.utf8_string().c_str(), line, msg.utf8_string().c_str());
  ++g_nMessages;
}

}  // namespace

int main(int argc, char** argv) {
  testenv::TempHome home;
  platform::SetMessageHandler([](std::string_view text, int, int) {
    if (++g_nMessages <= 5)
      std::fprintf(stderr, "[message box] %.*s\n", static_cast<int>(text.size()), text.data());
    return static_cast<int>(platform::IDOK);
  });
  auto* app = new CTavimorApp;
  app->KeepSeamsForTest();
  wxApp::SetInstance(app);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot initialise wxWidgets (no display? run under xvfb-run)\n");
    return 1;
  }
  wxSetAssertHandler(ReportAssert);
  delete wxLog::SetActiveTarget(new wxLogStderr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  if (g_nMessages > 0) std::fprintf(stderr, "%d message boxes or asserts during the run\n", g_nMessages);
  return g_nMessages > 0 ? 2 : 0;
}
