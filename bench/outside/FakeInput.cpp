/*
 * Queues XTEST events on the display connection and ends each call with XSync, which sends them
 * and waits for the server, though not for the program that receives them.
 */
#include "FakeInput.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

FakeInput::FakeInput(Display* display) : m_display(display) {
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor))
    throw std::runtime_error("the X server has no XTEST");
}

void FakeInput::MoveTo(int x, int y) {
  XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
  XSync(m_display, False);
}

void FakeInput::Click(int x, int y, int holdMs) {
  XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
  XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
  if (holdMs > 0) {
    // Without this the press could wait in Xlib's buffer through the sleep and arrive together
    // with the release.
    XSync(m_display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  }
  XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
  XSync(m_display, False);
}

void FakeInput::Key(KeySym keysym) {
  // No modifier is pressed, so a keysym that needs Shift gives the key's unshifted one.
  const KeyCode code = XKeysymToKeycode(m_display, keysym);
  XTestFakeKeyEvent(m_display, code, True, CurrentTime);
  XTestFakeKeyEvent(m_display, code, False, CurrentTime);
  XSync(m_display, False);
}
