#include "shell/gui/NativeWindowBackground.h"

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/window.h>

#include "widgets/gui/gtk/GtkWindowParts.h"

void PaintBackgroundsOfNativeWindows(wxEvtHandler& app) {
  // The erase event of a window that does not take it itself ends at the application.
  app.Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent& event) {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxDC* dc = event.GetDC();
    // A window inside its top-level window's X window has that window's background drawn behind it.
    if (!window || !dc || !gtk_parts::HasOwnXWindow(*window)) {
      event.Skip();
      return;
    }
    wxColour colour = window->GetBackgroundColour();
    if (!window->UseBgCol()) gtk_parts::ThemeBackgroundAround(*window, colour);
    dc->SetBackground(wxBrush(colour));
    dc->Clear();
  });
}
