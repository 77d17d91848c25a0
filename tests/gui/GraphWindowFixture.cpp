/*
 * Finds click points, grabs the screen and spins an event loop for the graph window's tests,
 * keeping no state between calls.
 */
#include "GraphWindowFixture.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

#include <cstdlib>
#include <string>

namespace guitest {

CPoint Centre(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void Shot(const char* name) {
  const char* dir = std::getenv("TAVIMOR_SHOT_DIR");
  if (!dir) return;
  // Pending drawing must reach the screen first, because the grab takes the root window.
  Flush(5);
  wxYield();
  const std::string command = std::string("import -window root ") + dir + "/" + name + ".png";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

void RunMainLoop(int nMilliseconds) {
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
  timer.StartOnce(nMilliseconds);
  loop.Run();
}

}  // namespace guitest
