// Test main of the window tests: the application object exists and wx is initialised, but no main loop
// runs; a failed wx assert fails the test instead of opening a dialog, and logs go to stderr.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <memory>

#include "shell/gui/CTavimorApp.h"
#include "support/TestEnv.h"

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE() << "wx assert " << cond.utf8_string() << " in " << func.utf8_string() << " at "
                << file.utf8_string() << ":" << line << ": " << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GLib takes the user's folders once, when GTK starts: GTK's list of recent files, saved after a test
  // has removed its own folders, went into the first test's folder again. A folder of the run's own for
  // it, removed at the end.
  auto runHome = std::make_unique<testenv::TempHome>();
  auto* app = new CTavimorApp;
  app->KeepSeamsForTest();
  wxApp::SetInstance(app);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot initialise wxWidgets (no display?)\n");
    return 1;
  }
  wxSetAssertHandler(FailOnAssert);
  delete wxLog::SetActiveTarget(new wxLogStderr);
  int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  runHome.reset();
  return result;
}
