#include "ScreenGrab.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// More parts than this in one read are read as the box around them: a round trip each costs more.
constexpr int kMostParts = 32;

}  // namespace

ScreenGrab::ScreenGrab(Display* display)
    : m_display(display),
      m_width(DisplayWidth(display, DefaultScreen(display))),
      m_height(DisplayHeight(display, DefaultScreen(display))),
      m_screen(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {
  if (!XShmQueryExtension(display)) throw std::runtime_error("the X server has no MIT-SHM");
  int event = 0, error = 0;
  if (!XDamageQueryExtension(display, &event, &error) || !XFixesQueryExtension(display, &event, &error))
    throw std::runtime_error("the X server has no DAMAGE or XFIXES");
  const int screen = DefaultScreen(display);
  if (DefaultDepth(display, screen) != 24) throw std::runtime_error("the screen is not 24 bits deep");
  // One segment as large as the screen; each read lays an image of its part's size over its start.
  m_segment.shmid =
      shmget(IPC_PRIVATE, static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4,
             IPC_CREAT | 0600);
  m_segment.shmaddr = static_cast<char*>(shmat(m_segment.shmid, nullptr, 0));
  m_segment.readOnly = False;
  XShmAttach(display, &m_segment);
  shmctl(m_segment.shmid, IPC_RMID, nullptr);  // gone with the last detach
  // The root window's damage covers whatever any window draws on the screen.
  m_damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
  m_drawn = XFixesCreateRegion(display, nullptr, 0);
  XSync(display, False);
}

ScreenGrab::~ScreenGrab() {
  XFixesDestroyRegion(m_display, m_drawn);
  XDamageDestroy(m_display, m_damage);
  XShmDetach(m_display, &m_segment);
  XSync(m_display, False);
  shmdt(m_segment.shmaddr);
}

bool ScreenGrab::ReadBack(int x, int y, int width, int height) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  width = std::min(width, m_width - x);
  height = std::min(height, m_height - y);
  if (width <= 0 || height <= 0) return false;
  const int screen = DefaultScreen(m_display);
  XImage* image = XShmCreateImage(m_display, DefaultVisual(m_display, screen), 24, ZPixmap, m_segment.shmaddr,
                                  &m_segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image || image->bits_per_pixel != 32) throw std::runtime_error("no 32-bit shared image");
  XShmGetImage(m_display, DefaultRootWindow(m_display), image, x, y, AllPlanes);
  bool bChanged = false;
  for (int row = 0; row < height; ++row) {
    const auto* read = reinterpret_cast<const std::uint32_t*>(image->data + row * image->bytes_per_line);
    std::uint32_t* kept = m_screen.data() + static_cast<std::size_t>(y + row) * m_width + x;
    if (std::memcmp(read, kept, static_cast<std::size_t>(width) * 4) == 0) continue;
    bChanged = true;
    m_changed.top = std::min(m_changed.top, y + row);
    m_changed.bottom = std::max(m_changed.bottom, y + row);
    for (int i = 0; i < width; ++i) {
      if (read[i] == kept[i]) continue;
      m_changed.left = std::min(m_changed.left, x + i);
      m_changed.right = std::max(m_changed.right, x + i);
    }
    std::memcpy(kept, read, static_cast<std::size_t>(width) * 4);
  }
  image->data = nullptr;  // the segment's, not the image's to free
  XDestroyImage(image);
  return bChanged;
}

bool ScreenGrab::Grab() {
  m_changed = Box{m_width, m_height, -1, -1};
  // What was drawn up to now, taken from the damage: what is drawn after it is in the next read.
  XDamageSubtract(m_display, m_damage, None, m_drawn);
  if (!m_bRead) {
    m_bRead = true;
    ReadBack(0, 0, m_width, m_height);
    m_changed = Box{0, 0, m_width - 1, m_height - 1};
    return true;
  }
  int n = 0;
  XRectangle bounds{};
  XRectangle* parts = XFixesFetchRegionAndBounds(m_display, m_drawn, &n, &bounds);
  bool bChanged = false;
  if (n > kMostParts) {
    bChanged = ReadBack(bounds.x, bounds.y, bounds.width, bounds.height);
  } else {
    for (int i = 0; i < n; ++i) bChanged |= ReadBack(parts[i].x, parts[i].y, parts[i].width, parts[i].height);
  }
  if (parts) XFree(parts);
  return bChanged;
}

PixelView ScreenGrab::View() const { return {m_screen.data(), m_width, m_height, m_width}; }
