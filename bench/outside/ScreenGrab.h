#pragma once
// The screen read back through MIT-SHM into one of two shared images in turn, each read compared with
// the one before: the cheapest way to see when the program last changed a pixel.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include "ScreenSearch.h"

class ScreenGrab {
 public:
  explicit ScreenGrab(Display* display);
  ~ScreenGrab();
  ScreenGrab(const ScreenGrab&) = delete;
  ScreenGrab& operator=(const ScreenGrab&) = delete;

  /// Reads the screen; true when it differs from the read before (and on the first read).
  bool Grab();
  /// The latest read.
  PixelView View() const;
  /// Where the two latest reads differ (an empty box when they do not).
  Box ChangedBox() const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  Display* m_display;
  int m_width;
  int m_height;
  XShmSegmentInfo m_segments[2] = {};
  XImage* m_images[2] = {};
  int m_latest = -1;
};
