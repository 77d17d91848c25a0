#pragma once
// What the scenario's program is doing, for the label of a problem it logs: the user's actions running
// (a menu or toolbar command, a button, a window's close), each inside the one that opened its window,
// and otherwise the action that ended last and how long ago, with the windows shown.
#include <string>

class wxEvent;

namespace ui {

/// Notes an event's handler while it runs, when the event is a user's action; on the main loop.
class ActionNote {
 public:
  explicit ActionNote(const wxEvent& event);
  ~ActionNote();
  ActionNote(const ActionNote&) = delete;
  ActionNote& operator=(const ActionNote&) = delete;

 private:
  bool m_bNoted = false;
};

/// What runs now, as a label: "running: <action> > <action inside it>" or "after: <action> (ended n ms
/// before)" or "nothing had run"; from the main loop with the windows shown.
std::string WhatRunsNow();

}  // namespace ui
