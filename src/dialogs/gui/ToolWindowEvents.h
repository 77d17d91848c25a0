#pragma once
// The six messages by which the list window's tool windows report back to it. Each carries the
// message's two values (wParam as the event's int, lParam as its extra long) and is queued, so that the
// list window handles it after the window's own handler has returned.
#include <wx/event.h>

#include <array>

wxDECLARE_EVENT(EVT_NENPISYUUKEI_CLOSE, wxCommandEvent);
wxDECLARE_EVENT(EVT_MONEYLOGVIEW_CLOSE, wxCommandEvent);
wxDECLARE_EVENT(EVT_MYWEBLOGVIEW_CLOSE, wxCommandEvent);
wxDECLARE_EVENT(EVT_MYWEBPAGESECTION_COMMAND, wxCommandEvent);
wxDECLARE_EVENT(EVT_MYWEBLOGVIEW_NOTIFY, wxCommandEvent);
wxDECLARE_EVENT(EVT_MONEYLOGVIEW_MOVE, wxCommandEvent);

/// All six, for the list window to bind.
std::array<wxEventTypeTag<wxCommandEvent>, 6> ToolWindowEventTypes();

/// Queues the message for the list window.
void PostToolWindowMessage(wxEvtHandler* pListWindow, wxEventType type, int wParam, long lParam);
