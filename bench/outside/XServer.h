#pragma once
// The X server the program draws through, as a process: its CPU time and memory go beside the program's,
// since the program's pixels cost the server too (each page copied to the screen, each picture kept
// there). With the X-Resource extension, also the bytes of the pictures (pixmaps) a client keeps there.
#include <X11/Xlib.h>
#include <sys/types.h>

class XServer {
 public:
  /// The server of display, found through its local socket.
  explicit XServer(Display* display);

  /// The server's process id; -1 when it is not known (a display reached over TCP).
  pid_t Pid() const { return m_pid; }
  /// The bytes, in MiB, of the pixmaps that the clients of process client keep on the server; -1 when the
  /// server cannot tell (no X-Resource extension, or no such client).
  double ClientPixmapMiB(pid_t client) const;

 private:
  Display* m_display;
  pid_t m_pid;
};
