#include "ScreenGrab.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

ScreenGrab::ScreenGrab(Display* display)
    : m_display(display),
      m_width(DisplayWidth(display, DefaultScreen(display))),
      m_height(DisplayHeight(display, DefaultScreen(display))) {
  if (!XShmQueryExtension(display)) throw std::runtime_error("the X server has no MIT-SHM");
  const int screen = DefaultScreen(display);
  for (int i = 0; i < 2; ++i) {
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                    ZPixmap, nullptr, &m_segments[i], m_width, m_height);
    if (!image || image->bits_per_pixel != 32) throw std::runtime_error("no 32-bit shared image");
    m_segments[i].shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * m_height, IPC_CREAT | 0600);
    m_segments[i].shmaddr = image->data = static_cast<char*>(shmat(m_segments[i].shmid, nullptr, 0));
    m_segments[i].readOnly = False;
    XShmAttach(display, &m_segments[i]);
    shmctl(m_segments[i].shmid, IPC_RMID, nullptr);  // gone with the last detach
    m_images[i] = image;
  }
  XSync(display, False);
}

ScreenGrab::~ScreenGrab() {
  for (int i = 0; i < 2; ++i) {
    XShmDetach(m_display, &m_segments[i]);
    XDestroyImage(m_images[i]);
    shmdt(m_segments[i].shmaddr);
  }
}

bool ScreenGrab::Grab() {
  const int next = m_latest == 0 ? 1 : 0;
  XShmGetImage(m_display, DefaultRootWindow(m_display), m_images[next], 0, 0, AllPlanes);
  const int previous = m_latest;
  m_latest = next;
  if (previous < 0) return true;
  const std::size_t bytes = static_cast<std::size_t>(m_images[0]->bytes_per_line) * m_height;
  return std::memcmp(m_images[0]->data, m_images[1]->data, bytes) != 0;
}

PixelView ScreenGrab::View() const {
  const XImage* image = m_images[m_latest < 0 ? 0 : m_latest];
  return {reinterpret_cast<const std::uint32_t*>(image->data), m_width, m_height, image->bytes_per_line / 4};
}

Box ScreenGrab::ChangedBox() const {
  Box box{m_width, m_height, -1, -1};
  const int stride = m_images[0]->bytes_per_line / 4;
  const auto* a = reinterpret_cast<const std::uint32_t*>(m_images[0]->data);
  const auto* b = reinterpret_cast<const std::uint32_t*>(m_images[1]->data);
  for (int y = 0; y < m_height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    if (std::memcmp(a + row, b + row, static_cast<std::size_t>(m_width) * 4) == 0) continue;
    box.top = std::min(box.top, y);
    box.bottom = y;
    for (int x = 0; x < m_width; ++x) {
      if (a[row + static_cast<std::size_t>(x)] == b[row + static_cast<std::size_t>(x)]) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
    }
  }
  return box;
}
