#include "shell/gui/NativeWindowBackground.h"

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/window.h>

// GTK's and GDK's own calls, declared here: their headers are not installed with wx's.
extern "C" {
struct RgbaOfGdk {
  double red, green, blue, alpha;
};
int gdk_window_has_native(void* window);
void* gtk_widget_get_parent(void* widget);
void* gtk_widget_get_style_context(void* widget);
int gtk_style_context_get_state(void* context);
void gtk_style_context_get_background_color(void* context, int state, RgbaOfGdk* color);
}

namespace {

// The first background colour GTK draws around the widget, from the widget itself outwards.
bool ThemeBackgroundAround(void* widget, wxColour& colour) {
  for (; widget; widget = gtk_widget_get_parent(widget)) {
    void* context = gtk_widget_get_style_context(widget);
    RgbaOfGdk rgba{};
    gtk_style_context_get_background_color(context, gtk_style_context_get_state(context), &rgba);
    if (rgba.alpha > 0) {
      colour.Set(static_cast<unsigned char>(rgba.red * 255 + 0.5),
                 static_cast<unsigned char>(rgba.green * 255 + 0.5),
                 static_cast<unsigned char>(rgba.blue * 255 + 0.5));
      return true;
    }
  }
  return false;
}

}  // namespace

void PaintBackgroundsOfNativeWindows(wxEvtHandler& app) {
  // The erase event of a window that does not take it itself ends at the application.
  app.Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent& event) {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxDC* dc = event.GetDC();
    // A window inside its top-level window's X window has that window's background drawn behind it.
    void* drawing = window ? window->GTKGetDrawingWindow() : nullptr;  // none before it is realised
    if (!drawing || !dc || !gdk_window_has_native(drawing)) {
      event.Skip();
      return;
    }
    wxColour colour = window->GetBackgroundColour();
    if (!window->UseBgCol()) ThemeBackgroundAround(window->GetHandle(), colour);
    dc->SetBackground(wxBrush(colour));
    dc->Clear();
  });
}
