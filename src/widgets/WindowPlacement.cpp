/*
 * Keeps the main window's placement in the profile and decides whether a stored rectangle still
 * suits the displays. The two checks differ in strictness: PlaceOnDisplays is content with a
 * grabbable corner, while CheckWindowRectOnScreen, which ToolWindowRect relies on, wants most of
 * the window on one display and a size that fits it.
 */
#include "widgets/WindowPlacement.h"

#include <algorithm>

#include "platform/Profile.h"

namespace {
const char kSection[] = "Settings";
constexpr int kGrabbable = 40;

// The overlap of two rectangles along one axis; 0 when they do not meet.
long long Overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }
}  // namespace

WindowPlacement ReadWindowPlacement() {
  const platform::Profile& profile = platform::Profile::Get();
  WindowPlacement p;
  // The defaults repeat the initial values of WindowPlacement, which PlaceOnDisplays falls back
  // to; change both together.
  p.rect.left = profile.GetInt(kSection, "left", 0);
  p.rect.top = profile.GetInt(kSection, "top", 0);
  p.rect.right = profile.GetInt(kSection, "right", 800);
  p.rect.bottom = profile.GetInt(kSection, "bottom", 580);
  p.showCmd = profile.GetInt(kSection, "showCmd", kShowMaximized);
  return p;
}

void WriteWindowPlacement(const WindowPlacement& placement) {
  platform::Profile& profile = platform::Profile::Get();
  profile.WriteInt(kSection, "left", placement.rect.left);
  profile.WriteInt(kSection, "top", placement.rect.top);
  profile.WriteInt(kSection, "right", placement.rect.right);
  profile.WriteInt(kSection, "bottom", placement.rect.bottom);
  profile.WriteInt(kSection, "showCmd", placement.showCmd);
  profile.Flush();
}

int ShowStateOf(bool bMinimized, bool bMaximized) {
  // Minimised wins when both flags are set.
  if (bMinimized) return kShowMinimized;
  return bMaximized ? kShowMaximized : kShowNormal;
}

WindowRect PlaceOnDisplays(const WindowRect& stored, const WindowRect* displays, int nDisplays) {
  const WindowRect fallback = WindowPlacement{}.rect;
  if (stored.Width() <= 0 || stored.Height() <= 0) return fallback;
  for (int i = 0; i < nDisplays; ++i) {
    const WindowRect& d = displays[i];
    // Both axes must reach the limit on the same display: with one display 1920 wide, a window
    // whose left is 1890 shows 30 pixels and gets the default. With no displays the default is
    // used too.
    if (Overlap(stored.left, stored.right, d.left, d.right) >= kGrabbable &&
        Overlap(stored.top, stored.bottom, d.top, d.bottom) >= kGrabbable)
      return stored;
  }
  return fallback;
}

BOOL CheckWindowRectOnScreen(const CRect& rect, std::span<const WindowRect> displays) {
  const int left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
  const int top = std::min(rect.top, rect.bottom), bottom = std::max(rect.top, rect.bottom);
  // Widened before multiplying, so that a large rectangle's area does not overflow int.
  const long long area = static_cast<long long>(right - left) * (bottom - top);
  if (area == 0) return FALSE;
  for (const WindowRect& d : displays) {
    const long long on = Overlap(left, right, d.left, d.right) * Overlap(top, bottom, d.top, d.bottom);
    // Exactly half is not enough: a window from -400 to 400 on a display starting at 0 fails, one
    // from -399 to 401 passes. Displays that do not overlap cannot both hold more than half, so
    // the size test here settles the answer.
    if (on * 2 > area) return right - left <= d.Width() && bottom - top <= d.Height() ? TRUE : FALSE;
  }
  return FALSE;
}

CRect ToolWindowRect(const CRect& kept, const CRect& own, std::span<const WindowRect> displays) {
  if (kept == CRect{}) return own;
  return CheckWindowRectOnScreen(kept, displays) ? kept : own;
}
