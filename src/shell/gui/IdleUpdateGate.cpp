#include "shell/gui/IdleUpdateGate.h"

#include <wx/aui/framemanager.h>

void IdleUpdateGate::Saw(const wxEvent& event) {
  const wxEventType type = event.GetEventType();
  // wx's toolbars look for their docking manager with an event of its own at each idle pass.
  if (type == wxEVT_IDLE || type == wxEVT_UPDATE_UI || type == wxEVT_PAINT ||
      type == wxEVT_ERASE_BACKGROUND || type == wxEVT_NC_PAINT || type == wxEVT_SET_CURSOR ||
      type == wxEVT_AUI_FIND_MANAGER)
    return;
  if (type == wxEVT_MOTION && !static_cast<const wxMouseEvent&>(event).ButtonIsDown(wxMOUSE_BTN_ANY)) return;
  m_bChanged = true;
}
