/*
 * Defines the event types tool windows send to the list window, lists them for binding, and posts
 * them with two integers as payload.
 */
#include "dialogs/gui/ToolWindowEvents.h"

wxDEFINE_EVENT(EVT_NENPISYUUKEI_CLOSE, wxCommandEvent);
wxDEFINE_EVENT(EVT_MONEYLOGVIEW_CLOSE, wxCommandEvent);
wxDEFINE_EVENT(EVT_MYWEBLOGVIEW_CLOSE, wxCommandEvent);
wxDEFINE_EVENT(EVT_MYWEBPAGESECTION_COMMAND, wxCommandEvent);
wxDEFINE_EVENT(EVT_MYWEBLOGVIEW_NOTIFY, wxCommandEvent);
wxDEFINE_EVENT(EVT_MONEYLOGVIEW_MOVE, wxCommandEvent);

std::array<wxEventTypeTag<wxCommandEvent>, 6> ToolWindowEventTypes() {
  return {EVT_NENPISYUUKEI_CLOSE,       EVT_MONEYLOGVIEW_CLOSE,  EVT_MYWEBLOGVIEW_CLOSE,
          EVT_MYWEBPAGESECTION_COMMAND, EVT_MYWEBLOGVIEW_NOTIFY, EVT_MONEYLOGVIEW_MOVE};
}

void PostToolWindowMessage(wxEvtHandler* pListWindow, wxEventType type, int wParam, long lParam) {
  if (pListWindow == nullptr) return;
  auto* event = new wxCommandEvent(type);
  event->SetInt(wParam);
  event->SetExtraLong(lParam);
  // The queue takes ownership and deletes the event once handled, so it must come from the heap
  // and not be touched after this call.
  wxQueueEvent(pListWindow, event);
}
