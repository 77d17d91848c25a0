#pragma once
// The screen as the program last drew it. The X server reports each part drawn (DAMAGE), and only those
// parts are read back, through MIT-SHM, and compared with what was there: reading the whole screen at
// every look kept the single-threaded server copying it most of the time (4 times as long at a desktop
// scale of 2), and the program's own requests waited behind the copies.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <vector>

#include "ScreenSearch.h"

class ScreenGrab {
 public:
  explicit ScreenGrab(Display* display);
  ~ScreenGrab();
  ScreenGrab(const ScreenGrab&) = delete;
  ScreenGrab& operator=(const ScreenGrab&) = delete;

  /// Reads the parts drawn since the read before (the whole screen the first time); true when a pixel
  /// differs from what was there (and on the first read).
  bool Grab();
  /// The screen as last read.
  PixelView View() const;
  /// Where the latest read found pixels that differ (an empty box when none did).
  Box ChangedBox() const { return m_changed; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  /// Reads a rectangle of the screen into m_screen; true when a pixel differs.
  bool ReadBack(int x, int y, int width, int height);

  Display* m_display;
  int m_width;
  int m_height;
  XShmSegmentInfo m_segment = {};
  Damage m_damage = 0;
  XserverRegion m_drawn = 0;
  std::vector<std::uint32_t> m_screen;
  bool m_bRead = false;
  Box m_changed{};
};
