/*
 * Gets window geometry by running xprop and xwininfo and reading the numbers out of their text, so
 * tests see what the X server and the window manager report. A frame is the client area grown by
 * the frame extents; the resting functions sample it until it stops changing, and the centring
 * check sets two frames against the work area. Nothing is cached, so calls made while a window
 * still moves can disagree.
 */
#include "ui/WindowFrames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "ui/ProgramRun.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

// The edges and title the window manager puts around the window.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The property lists left, right, top, bottom in that order. Without an '=' in the answer all four
// stay 0, and the frame equals the client area.
FrameExtents ExtentsOf(const std::string& window) {
  const std::string told = Shell("xprop -id " + window + " _NET_FRAME_EXTENTS");
  FrameExtents e;
  if (const std::size_t at = told.find('='); at != std::string::npos)
    std::sscanf(told.c_str() + at + 1, " %d , %d , %d , %d", &e.left, &e.right, &e.top, &e.bottom);
  return e;
}

}  // namespace

std::string WindowNamed(const std::string& name) {
  for (const std::string& window : VisibleWindows(getpid()))
    if (WindowName(window) == name) return window;
  return {};
}

ScreenRect RestingPlace(Driver& driver, const std::string& name, std::string& window) {
  // Each poll assigns `window`, so after a timeout it is empty and the place returned is all
  // zeros; the failure is recorded but the test goes on.
  EXPECT_TRUE(WaitFor([&] { return !(window = WindowNamed(name)).empty(); }, 10s)) << name << " did not open";
  return window.empty() ? ScreenRect{} : RestingRect(driver, window);
}

ScreenRect RestingRect(Driver& driver, const std::string& window) {
  // A program slowed by a busy machine may handle the map only after the window manager has placed the
  // window by its own rule.
  driver.Settle();
  ScreenRect rect = FrameOnScreen(window);
  // Three unchanged samples in a row end the wait, and a change starts the count again. After 40
  // tries, about 4 seconds, the last sample is returned even if the window still moves.
  for (int still = 0, tries = 0; still < 3 && tries < 40; ++tries) {
    std::this_thread::sleep_for(100ms);
    const ScreenRect now = FrameOnScreen(window);
    still = Text(now) == Text(rect) ? still + 1 : 0;
    rect = now;
  }
  return rect;
}

ScreenRect ClientOnScreen(const std::string& window) {
  // xdotool counts a managed window's frame twice; xwininfo tells the client area's own place.
  const std::string info = Shell("xwininfo -id " + window);
  const auto value = [&info](const std::string& key) {
    const std::size_t at = info.find(key);
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + key.size());
  };
  return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
          value("Height:")};
}

ScreenRect FrameOnScreen(const std::string& window) {
  const ScreenRect c = ClientOnScreen(window);
  const FrameExtents e = ExtentsOf(window);
  // A 900x700 client at 100,100 with extents 1, 1, 30, 1 gives a 902x731 frame at 99,70.
  return {c.x - e.left, c.y - e.top, c.width + e.left + e.right, c.height + e.top + e.bottom};
}

int TitleHeight(const std::string& window) { return ExtentsOf(window).top; }

ScreenRect WorkArea() {
  const std::string told = Shell("xprop -root _NET_WORKAREA");
  ScreenRect area;
  // The property holds four numbers for each desktop; the first desktop's are read.
  if (const std::size_t at = told.find('='); at != std::string::npos)
    std::sscanf(told.c_str() + at + 1, " %d , %d , %d , %d", &area.x, &area.y, &area.width, &area.height);
  return area;
}

void ExpectFrameCentredOver(const std::string& window, const std::string& main, const std::string& what) {
  const ScreenRect w = FrameOnScreen(window), m = FrameOnScreen(main), area = WorkArea();
  // Centred, unless that would put it past an edge of the screen's work area: then at that edge.
  const auto along = [](int over, int overSize, int size, int areaStart, int areaSize) {
    const int centred = over + (overSize - size) / 2;
    // The far edge is applied first and the start last, so a window larger than the work area lies
    // at its start.
    return std::max(areaStart, std::min(centred, areaStart + areaSize - size));
  };
  const int dx = w.x - along(m.x, m.width, w.width, area.x, area.width);
  const int dy = w.y - along(m.y, m.height, w.height, area.y, area.height);
  const std::string where = what + "'s frame at " + Text(w) + " is not centred over the main window's at " +
                            Text(m) + " (" + std::to_string(dx) + "," + std::to_string(dy) + " off)";
  EXPECT_LE(std::abs(dx), 2) << where;
  EXPECT_LE(std::abs(dy), 2) << where;
  EXPECT_GT(TitleHeight(window), 0) << "the window manager told no title for " << what;
}

std::string Text(const ScreenRect& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) + "," +
         std::to_string(r.y);
}

}  // namespace ui
