#include "ui/DesktopScale.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "ui/ProgramRun.h"

namespace ui {

namespace {

std::atomic<int> s_scale{1};

int FloorDiv(int a, int n) { return a >= 0 ? a / n : -((-a + n - 1) / n); }

}  // namespace

void LearnDesktopScale(Driver& driver) {
  s_scale = driver.Query([] {
    const wxWindow* top = wxTheApp->GetTopWindow();
    return top ? std::max(1, static_cast<int>(std::lround(top->GetContentScaleFactor()))) : 1;
  });
}

int DesktopScale() { return s_scale; }

ScreenRect ToScreen(const wxRect& windowPixels) {
  const int n = s_scale;
  return {windowPixels.x * n, windowPixels.y * n, windowPixels.width * n, windowPixels.height * n};
}

wxPoint ToScreen(const wxPoint& windowPixels) { return windowPixels * s_scale.load(); }

int ToScreen(int windowPixels) { return windowPixels * s_scale; }

wxRect ToWindow(const ScreenRect& screenPixels) {
  const int n = s_scale;
  const int left = FloorDiv(screenPixels.x, n), top = FloorDiv(screenPixels.y, n);
  const int right = -FloorDiv(-(screenPixels.x + screenPixels.width), n);
  const int bottom = -FloorDiv(-(screenPixels.y + screenPixels.height), n);
  return {left, top, right - left, bottom - top};
}

wxPoint ToWindow(const wxPoint& screenPixels) {
  const int n = s_scale;
  return {FloorDiv(screenPixels.x, n), FloorDiv(screenPixels.y, n)};
}

}  // namespace ui
