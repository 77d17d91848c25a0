#include "shell/gui/InputMethodWindows.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "widgets/gui/gtk/GtkWindowParts.h"

void KeepInputMethodsOnTopLevelWindows(wxEvtHandler& app) {
  // wx sets the context's window when the window is realised, just before it sends this event; a
  // creation event that the window does not take itself ends at the application.
  app.Bind(wxEVT_CREATE, [](wxWindowCreateEvent& event) {
    event.Skip();
    wxWindow* window = event.GetWindow();
    if (window) gtk_parts::PointInputContextAtTopLevel(*window);
  });
}
