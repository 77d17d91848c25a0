#include "ui/DesktopScale.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "gtk/WidgetProbes.h"
#include "ui/ProgramRun.h"

namespace ui {

namespace {

std::atomic<int> s_scale{1};

// Where a top-level window is: in the screen's pixels as the X server has it, and in window pixels as GTK
// gives it (the screen's divided by the scale, rounded down).
struct TopLevelOrigin {
  wxPoint screen;
  wxPoint window;
};

TopLevelOrigin OriginOf(const wxWindow& within) {
  TopLevelOrigin origin;
  if (!gtktest::TopLevelCorner(within, origin.screen, origin.window)) return {};
  return origin;
}

}  // namespace

void LearnDesktopScale(Driver& driver) {
  s_scale = driver.Query([] {
    const wxWindow* top = wxTheApp->GetTopWindow();
    return top ? std::max(1, static_cast<int>(std::lround(top->GetContentScaleFactor()))) : 1;
  });
}

int DesktopScale() { return s_scale; }

int ToScreen(int windowPixels) { return windowPixels * s_scale; }

int ToWindow(int screenPixels) {
  const int n = s_scale;
  return screenPixels >= 0 ? (screenPixels + n - 1) / n : -(-screenPixels / n);
}

wxPoint ToScreen(const wxWindow& within, const wxPoint& windowPixels) {
  const TopLevelOrigin origin = OriginOf(within);
  return origin.screen + (windowPixels - origin.window) * s_scale.load();
}

ScreenRect ToScreen(const wxWindow& within, const wxRect& windowPixels) {
  const wxPoint at = ToScreen(within, windowPixels.GetPosition());
  return {at.x, at.y, ToScreen(windowPixels.width), ToScreen(windowPixels.height)};
}

ScreenRect ScreenRectOf(const wxWindow& window) { return ToScreen(window, window.GetScreenRect()); }

wxPoint ToWindow(const wxWindow& within, const wxPoint& screenPixels) {
  const TopLevelOrigin origin = OriginOf(within);
  const wxPoint inside = screenPixels - origin.screen;
  const int n = s_scale;
  // Rounded down, also left of or above the window.
  const auto down = [n](int a) { return a >= 0 ? a / n : -((-a + n - 1) / n); };
  return origin.window + wxPoint(down(inside.x), down(inside.y));
}

}  // namespace ui
