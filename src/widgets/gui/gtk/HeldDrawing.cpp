#include "widgets/gui/gtk/HeldDrawing.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <vector>

namespace {

// The X windows of a top-level window: GDK paints each of them on its own, so each is held.
void CollectNative(GdkWindow* window, std::vector<GdkWindow*>& into) {
  if (gdk_window_has_native(window)) into.push_back(GDK_WINDOW(g_object_ref(window)));
  GList* children = gdk_window_get_children(window);
  for (GList* child = children; child; child = child->next) CollectNative(GDK_WINDOW(child->data), into);
  g_list_free(children);
}

struct Held {
  std::vector<GdkWindow*> windows;
  GdkFrameClock* clock = nullptr;
  gulong handler = 0;
};

void Release(GdkFrameClock*, gpointer data) {
  auto* held = static_cast<Held*>(data);
  g_signal_handler_disconnect(held->clock, held->handler);
  // Each X window thawed asks for a paint, in this frame's paint phase, which follows its layout.
  for (GdkWindow* window : held->windows) {
    if (!gdk_window_is_destroyed(window)) gdk_window_thaw_updates(window);
    g_object_unref(window);
  }
  g_object_unref(held->clock);
  delete held;
}

}  // namespace

namespace gtk_parts {

void HoldDrawingUntilLaidOut(wxWindow& topLevel) {
  // GDK's own freeze keeps the invalid areas and paints nothing of them, not even for a forced update (a
  // status bar's text) (GTK 3.24).
  GtkWidget* widget = topLevel.GetHandle();
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  GdkFrameClock* clock = window ? gdk_window_get_frame_clock(window) : nullptr;
  if (!clock) return;
  auto* held = new Held;
  CollectNative(window, held->windows);
  for (GdkWindow* native : held->windows) gdk_window_freeze_updates(native);
  held->clock = GDK_FRAME_CLOCK(g_object_ref(clock));
  // After GTK's own layout handlers (its resize of the window's widgets is connected to the same phase).
  held->handler = g_signal_connect_after(held->clock, "layout", G_CALLBACK(Release), held);
  gdk_frame_clock_request_phase(held->clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
}

}  // namespace gtk_parts
