#pragma once
// What a user's hands and eyes do to the screen, through the X server: keys and clicks with xdotool,
// window names as the window manager shows them, and pixels of the screen as ImageMagick grabs them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  ScreenRect Intersect(const ScreenRect& other) const;
};

/// Pixels of a screen rectangle, three bytes a pixel, rows top to bottom.
struct Pixels {
  ScreenRect rect;
  std::vector<std::uint8_t> rgb;
  /// The part of these pixels inside r (screen coordinates).
  Pixels Crop(const ScreenRect& r) const;
};

/// Runs a shell command and returns its standard output.
std::string Shell(const std::string& command);

/// Presses keys as xdotool names them ("ctrl+o", "Escape", "alt+v g").
void Keys(const std::string& keys);
/// Types text into the focused window.
void Type(const std::string& text);
/// Moves the pointer there and returns once it is there.
void MovePointer(int x, int y);
/// Moves the pointer there and clicks the left button.
void Click(int x, int y);
/// Moves the pointer there and clicks the left button twice, as a double click.
void DoubleClick(int x, int y);
/// Puts the pointer where it hovers over nothing that reacts.
void ParkPointer();

/// The visible top-level windows of a process, by X window id.
std::vector<std::string> VisibleWindows(int pid);
std::string WindowName(const std::string& window);
ScreenRect WindowRect(const std::string& window);

/// Grabs a rectangle of the screen.
Pixels Grab(const ScreenRect& rect);
/// The number of pixels that differ by more than a little in any channel.
int CountDifferent(const Pixels& a, const Pixels& b);
/// CountDifferent over the pixels outside every rectangle of skip (screen coordinates).
int CountDifferentOutside(const Pixels& a, const Pixels& b, const std::vector<ScreenRect>& skip);
/// The pixels in square blocks of side pixels (from the rectangle's corner) that are wholly pure black: a
/// window shown before it was drawn; a text's black pixels fill no block.
long PureBlackArea(const Pixels& pixels, int side);
/// Saves the whole screen when TAVIMOR_SCREENSHOTS names a folder.
void Screenshot(const std::string& name);

/// Polls until ready() or the limit; returns ready()'s last answer.
bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit);

}  // namespace ui
