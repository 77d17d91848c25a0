#pragma once
// The wait cursor steps aside while an editor runs inside long work, and comes back after it.
#include <wx/utils.h>

class BusyCursorPause {
 public:
  explicit BusyCursorPause(int depth) : m_depth(depth) {
    for (int i = 0; i < m_depth; ++i) wxEndBusyCursor();
  }
  ~BusyCursorPause() {
    for (int i = 0; i < m_depth; ++i) wxBeginBusyCursor();
  }
  BusyCursorPause(const BusyCursorPause&) = delete;
  BusyCursorPause& operator=(const BusyCursorPause&) = delete;

 private:
  int m_depth;
};
