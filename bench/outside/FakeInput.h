#pragma once
// The user's hand: pointer moves, clicks and keys sent through XTEST, as the X server would get them from
// a real mouse and keyboard. Each call returns once the server has taken the events.
#include <X11/Xlib.h>

class FakeInput {
 public:
  explicit FakeInput(Display* display);

  void MoveTo(int x, int y);
  /// Moves to the place and presses and releases the left button there, holding it for holdMs.
  void Click(int x, int y, int holdMs = 0);
  /// Presses and releases the key of the keysym.
  void Key(KeySym keysym);

 private:
  Display* m_display;
};
