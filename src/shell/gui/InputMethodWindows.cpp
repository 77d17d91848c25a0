#include "shell/gui/InputMethodWindows.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// GTK's own calls, declared here: their headers are not installed with wx's.
extern "C" {
void* gtk_widget_get_window(void* widget);
void gtk_im_context_set_client_window(void* context, void* window);
}

void KeepInputMethodsOnTopLevelWindows(wxEvtHandler& app) {
  // wx sets the context's window when the window is realised, just before it sends this event; a
  // creation event that the window does not take itself ends at the application.
  app.Bind(wxEVT_CREATE, [](wxWindowCreateEvent& event) {
    event.Skip();
    wxWindow* window = event.GetWindow();
    if (!window || !window->m_imContext) return;
    wxWindow* top = wxGetTopLevelParent(window);
    void* topWindow = top ? gtk_widget_get_window(top->GetHandle()) : nullptr;
    if (topWindow) gtk_im_context_set_client_window(window->m_imContext, topWindow);
  });
}
