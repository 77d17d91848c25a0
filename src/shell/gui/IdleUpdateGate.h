#pragma once
// When idle work may leave the menus and toolbars as they are. After every batch of events wx asks each
// toolbar button and menu item what its command allows, through the whole command routing; a pointer
// gliding over a window sends a batch every few milliseconds, each of which changes nothing any command
// allows. The app tells the gate of every event and runs its idle passes through it.
#include <wx/event.h>

class IdleUpdateGate {
 public:
  /// Notes an event about to be handled: anything but a move of the pointer with no button held, a
  /// paint, a pointer's shape asked for, or wx's own idle and update work (a toolbar's look for its
  /// docking manager among it) may change what commands allow.
  void Saw(const wxEvent& event);
  /// Runs an idle pass (`pass` returns whether more idle work is wanted). With nothing but such events
  /// since the last pass, wxUpdateUIEvent::CanUpdate() is false throughout it, and the windows and
  /// toolbars that ask it leave their commands' states as they are; an event handled within the pass
  /// that may change them asks for another pass.
  template <class Pass>
  bool Run(Pass pass) {
    const bool bQuiet = !m_bChanged;
    m_bChanged = false;
    if (!bQuiet) return pass();
    const long interval = wxUpdateUIEvent::GetUpdateInterval();
    wxUpdateUIEvent::SetUpdateInterval(-1);
    const bool bMore = pass();
    wxUpdateUIEvent::SetUpdateInterval(interval);
    return bMore || m_bChanged;
  }

 private:
  bool m_bChanged = true;
};
