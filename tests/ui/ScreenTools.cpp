/*
 * Sends input to an X desktop and reads its state back by running command line tools and parsing
 * what they print. Everything that touches the screen goes through Shell, so a tool that fails
 * shows up only as empty output, which the queries turn into empty lists, empty names or zero
 * rectangles. Grab turns raw output into Pixels, which the comparison functions then examine in
 * memory without the X server. Rectangles are in screen coordinates throughout, and buffers are
 * indexed relative to their own rectangle's corner.
 */
#include "ui/ScreenTools.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace ui {

// Right and bottom edges are exclusive. Rectangles that don't meet give a size clamped to 0
// instead of a negative one: x 0 width 10 against x 20 width 5 gives left 20, right 10, width 0.
ScreenRect ScreenRect::Intersect(const ScreenRect& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Pixels Pixels::Crop(const ScreenRect& r) const {
  Pixels part;
  part.rect = r.Intersect(rect);
  for (int y = part.rect.y; y < part.rect.y + part.rect.height; ++y) {
    // Screen coordinates become buffer offsets here. With this rectangle at (10, 20) and 100 wide,
    // the pixel (15, 22) is in row 2, so it starts at byte (2 * 100 + 5) * 3 = 615.
    const std::size_t row = static_cast<std::size_t>(y - rect.y) * static_cast<std::size_t>(rect.width);
    const std::size_t from = (row + static_cast<std::size_t>(part.rect.x - rect.x)) * 3;
    part.rgb.insert(part.rgb.end(), rgb.begin() + static_cast<long>(from),
                    rgb.begin() + static_cast<long>(from + static_cast<std::size_t>(part.rect.width) * 3));
  }
  return part;
}

// Output is appended by byte count, so zero bytes survive and raw pixels can pass through. pclose
// waits for the command to end. A pipe that can't be opened gives the same empty string as a
// silent command.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

namespace {

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Trim(std::string text) {
  // For text of nothing but newlines and spaces the search returns npos, and npos + 1 wraps to 0,
  // so everything is erased.
  text.erase(text.find_last_not_of("\n ") + 1);
  return text;
}

}  // namespace

// The keys stay unquoted so that the shell splits "alt+v g" into two arguments, pressed one after
// the other.
void Keys(const std::string& keys) { Shell("xdotool key --delay 60 " + keys); }

namespace {

// The code points of UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits, and each following byte adds six. For 年 (E5 B9
    // B4), n is 3: 0xE5 & 0x0F = 5, then 0x179, then 0x5E74.
    char32_t point = n == 1 ? lead : lead & (0x7F >> n);
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    points.push_back(point);
    i += static_cast<std::size_t>(n);
  }
  return points;
}

// A character the keyboard map has no key for is typed by xdotool through a spare key it maps for the
// moment and maps back; under load such a key was now and then lost (年月日 came as 年日). Each such
// character gets a spare key of its own instead, once per X server (a run of the tests has one), before
// it is first typed.
void GiveKeysTo(const std::string& text) {
  static std::set<char32_t> mapped;
  static std::vector<int> spare;
  static bool bLooked = false;
  if (!bLooked) {
    bLooked = true;
    std::istringstream lines(Shell("xmodmap -pke 2>/dev/null"));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string keycode, equals, keysym;
      int code = 0;
      // A keycode line with no keysym after the equals sign is a free key.
      if (words >> keycode >> code >> equals && keycode == "keycode" && !(words >> keysym))
        spare.push_back(code);
    }
  }
  bool bMapped = false;
  for (const char32_t point : CodePoints(text)) {
    // ASCII is left to the existing map. Once the spare keys run out, further characters go to
    // xdotool unmapped.
    if (point < 0x80 || mapped.count(point) || spare.empty()) continue;
    char keysym[16];
    std::snprintf(keysym, sizeof keysym, "U%04X", static_cast<unsigned>(point));
    // The keysym is given twice so that the key yields the same character with and without Shift.
    Shell("xmodmap -e 'keycode " + std::to_string(spare.back()) + " = " + keysym + " " + keysym + "'");
    spare.pop_back();
    mapped.insert(point);
    bMapped = true;
  }
  if (bMapped) std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the clients' new maps
}

}  // namespace

void Type(const std::string& text) {
  GiveKeysTo(text);
  Shell("xdotool type --delay 20 " + Quote(text));
}

void MovePointer(int x, int y) {
  // A synced move to where the pointer already is would wait out xdotool's time limit (some 15 s) for
  // a motion that never comes.
  int nowX = -1, nowY = -1;
  // If the query prints nothing, the position stays at -1, -1, so a move to any point on the
  // screen is still made.
  std::istringstream lines(Shell("xdotool getmouselocation --shell 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("X=", 0) == 0) nowX = std::atoi(line.c_str() + 2);
    if (line.rfind("Y=", 0) == 0) nowY = std::atoi(line.c_str() + 2);
  }
  if (nowX != x || nowY != y)
    Shell("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
}

void Click(int x, int y) {
  MovePointer(x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Shell("xdotool click 1");
}

void DoubleClick(int x, int y) {
  MovePointer(x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Shell("xdotool click --repeat 2 --delay 80 1");
}

void ParkPointer() {
  // The screen's top right corner, on the frame's title (whatever the screen's size).
  int width = 0;
  std::istringstream(Shell("xdotool getdisplaygeometry 2>/dev/null")) >> width;
  // The last column is width - 1, such as 1279 on a 1280 pixel screen; an unknown width gives
  // column 0.
  MovePointer(std::max(width, 1) - 1, 0);
}

std::vector<std::string> VisibleWindows(int pid) {
  std::vector<std::string> windows;
  std::istringstream lines(
      Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) windows.push_back(line);
  return windows;
}

std::string WindowName(const std::string& window) {
  return Trim(Shell("xdotool getwindowname " + window + " 2>/dev/null"));
}

ScreenRect WindowRect(const std::string& window) {
  // Keys that are not printed leave their fields at 0, so a window that can't be queried yields an
  // empty rectangle.
  ScreenRect rect;
  std::istringstream lines(Shell("xdotool getwindowgeometry --shell " + window + " 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const int value = std::atoi(line.c_str() + eq + 1);
    const std::string key = line.substr(0, eq);
    if (key == "X")
      rect.x = value;
    else if (key == "Y")
      rect.y = value;
    else if (key == "WIDTH")
      rect.width = value;
    else if (key == "HEIGHT")
      rect.height = value;
  }
  return rect;
}

Pixels Grab(const ScreenRect& rect) {
  Pixels pixels;
  pixels.rect = rect;
  if (rect.Empty()) return pixels;
  const std::string geometry = std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
                               std::to_string(rect.x) + "+" + std::to_string(rect.y);
  const std::string raw =
      Shell("import -silent -window root -crop " + geometry + " -depth 8 rgb:- 2>/dev/null");
  pixels.rgb.assign(raw.begin(), raw.end());
  // Later code indexes by the rectangle's size, so the buffer is forced to it: short output is
  // padded with zeros, which read as black, and longer output is cut.
  pixels.rgb.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 3);
  return pixels;
}

long PureBlackArea(const Pixels& pixels, int side) {
  const int width = pixels.rect.width, height = pixels.rect.height;
  if (pixels.rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) return 0;
  long area = 0;
  // Only whole blocks count: at width 100 and side 16, six blocks cover 96 columns and the last
  // four are ignored. The side must be positive for the loops to advance.
  for (int top = 0; top + side <= height; top += side)
    for (int left = 0; left + side <= width; left += side) {
      bool bBlack = true;
      for (int y = top; y < top + side && bBlack; ++y)
        for (int x = left; x < left + side && bBlack; ++x) {
          const std::size_t at =
              (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
              3;
          bBlack = pixels.rgb[at] == 0 && pixels.rgb[at + 1] == 0 && pixels.rgb[at + 2] == 0;
        }
      if (bBlack) area += static_cast<long>(side) * side;
    }
  return area;
}

int CountDifferent(const Pixels& a, const Pixels& b) {
  // Buffers of different sizes can't be matched pixel by pixel, so every pixel of the larger one
  // counts as different.
  if (a.rgb.size() != b.rgb.size()) return static_cast<int>(std::max(a.rgb.size(), b.rgb.size()) / 3);
  int count = 0;
  for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
    for (std::size_t c = 0; c < 3; ++c) {
      // A difference of 24 is still tolerated: 100 against 124 is equal, 100 against 125 is not.
      // The break counts a pixel once however many channels differ.
      if (std::abs(static_cast<int>(a.rgb[i + c]) - static_cast<int>(b.rgb[i + c])) > 24) {
        ++count;
        break;
      }
    }
  }
  return count;
}

int CountDifferentOutside(const Pixels& a, const Pixels& b, const std::vector<ScreenRect>& skip) {
  if (a.rgb.size() != b.rgb.size()) return static_cast<int>(std::max(a.rgb.size(), b.rgb.size()) / 3);
  int count = 0;
  for (int y = 0; y < a.rect.height; ++y) {
    for (int x = 0; x < a.rect.width; ++x) {
      // Positions come from a's rectangle alone; b is read at the same index, so both grabs should
      // cover the same area.
      const int sx = a.rect.x + x, sy = a.rect.y + y;
      if (std::any_of(skip.begin(), skip.end(), [&](const ScreenRect& r) {
            return sx >= r.x && sx < r.x + r.width && sy >= r.y && sy < r.y + r.height;
          }))
        continue;
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.rect.width) + x) * 3;
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(static_cast<int>(a.rgb[i + c]) - static_cast<int>(b.rgb[i + c])) > 24) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

void Screenshot(const std::string& name) {
  if (const char* folder = std::getenv("TAVIMOR_SCREENSHOTS"))
    Shell("import -silent -window root " + std::string(folder) + "/" + name + ".png");
}

bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // One last check catches a condition met during the final sleep, and means ready is asked at
  // least once even with a zero limit.
  return ready();
}

}  // namespace ui
