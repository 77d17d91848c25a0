/*
 * Reads and drives the GTK widgets behind wx windows for tests that check what wx does not tell.
 * Two small casts give a window's GtkWidget or GtkWindow, and the probes pass these to GTK and
 * GDK. Pointer moves come from one helper and are then either handled on the spot or put in GDK's
 * queue, where they wait for the main loop to run. No state is kept here between calls: what is
 * read and changed belongs to GTK, so the calls belong on the thread of its main loop.
 */
#include "gtk/WidgetProbes.h"

#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// After wx's headers: Xlib's macros (None, Status...) clash with names of wx's.
#include <gdk/gdkx.h>

namespace gtktest {

namespace {

GtkWidget* Widget(const wxWindow& window) { return window.GetHandle(); }

GtkWindow* Window(const wxTopLevelWindow& window) { return GTK_WINDOW(Widget(window)); }

}  // namespace

bool CanTakeFocus(const wxWindow& control) { return gtk_widget_get_can_focus(Widget(control)) != FALSE; }

void* FocusedWidget(const wxTopLevelWindow& window) { return gtk_window_get_focus(Window(window)); }

void SetFocusedWidget(wxTopLevelWindow& window, void* widget) {
  gtk_window_set_focus(Window(window), static_cast<GtkWidget*>(widget));
}

void TabForward(wxTopLevelWindow& window) { gtk_widget_child_focus(Widget(window), GTK_DIR_TAB_FORWARD); }

bool Holds(const wxWindow& window, void* widget) {
  GtkWidget* own = Widget(window);
  auto* inner = static_cast<GtkWidget*>(widget);
  // gtk_widget_is_ancestor is false for a widget and itself, so the window's own widget needs the
  // equality test.
  return own != nullptr && inner != nullptr && (own == inner || gtk_widget_is_ancestor(inner, own));
}

void FocusThroughXim(wxWindow& window) {
  // Setting the id drops the method in use; the focus in that follows makes the multicontext
  // create the new one, so the id must come first.
  gtk_im_multicontext_set_context_id(GTK_IM_MULTICONTEXT(window.m_imContext), "xim");
  gtk_im_context_focus_in(window.m_imContext);
  gtk_im_context_focus_out(window.m_imContext);
}

bool DrawingWindowIsNative(const wxWindow& window) {
  GdkWindow* drawing = const_cast<wxWindow&>(window).GTKGetDrawingWindow();
  // Asking for the X id instead would itself make the window native; this call just looks.
  return drawing != nullptr && gdk_window_has_native(drawing);
}

MenuBarWidgets MenuBarAsShown(const wxMenuBar& bar) {
  MenuBarWidgets shown;
  GtkWidget* widget = Widget(bar);
  shown.bMapped = gtk_widget_get_mapped(widget) != FALSE;
  GtkAllocation allocation{};
  gtk_widget_get_allocation(widget, &allocation);
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  int x = 0, y = 0, originX = 0, originY = 0;
  // The bar's place in its top-level plus that window's origin gives screen pixels: an origin of
  // (100, 50) and a bar at (0, 20) make (100, 70). Without a GDK window the origin stays (0, 0).
  gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &x, &y);
  if (GdkWindow* window = gtk_widget_get_window(toplevel)) gdk_window_get_origin(window, &originX, &originY);
  shown.onScreen = wxRect(originX + x, originY + y, allocation.width, allocation.height);
  GList* items = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* item = items; item; item = item->next)
    if (GTK_IS_MENU_ITEM(item->data))
      if (const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item->data)))
        shown.labels.push_back(label);
  // Frees the list's cells alone: the items stay the menu bar's, and the labels were copied into
  // strings.
  g_list_free(items);
  return shown;
}

void ChooseNotebookPage(wxWindow& notebook, wxWindow& page) {
  GtkWidget* widget = Widget(notebook);
  if (!GTK_IS_NOTEBOOK(widget)) return;
  const int number = gtk_notebook_page_num(GTK_NOTEBOOK(widget), Widget(page));
  // A page that is not in the notebook has number -1, which gtk_notebook_set_current_page would
  // take as the last page.
  if (number >= 0) gtk_notebook_set_current_page(GTK_NOTEBOOK(widget), number);
}

wxRect NotebookTabOnScreen(const wxWindow& notebook, const wxWindow& page) {
  GtkWidget* widget = Widget(notebook);
  if (!GTK_IS_NOTEBOOK(widget)) return {};
  GtkWidget* label = gtk_notebook_get_tab_label(GTK_NOTEBOOK(widget), Widget(page));
  // There is no label for a page outside the notebook or one never given a label of its own; an
  // unmapped label has no place on the screen.
  if (label == nullptr || !gtk_widget_get_mapped(label)) return {};
  GtkWidget* toplevel = gtk_widget_get_toplevel(label);
  GtkAllocation allocation{};
  gtk_widget_get_allocation(label, &allocation);
  int x = 0, y = 0, originX = 0, originY = 0;
  gtk_widget_translate_coordinates(label, toplevel, 0, 0, &x, &y);
  if (GdkWindow* window = gtk_widget_get_window(toplevel)) gdk_window_get_origin(window, &originX, &originY);
  return wxRect(originX + x, originY + y, allocation.width, allocation.height);
}

namespace {

// The caller owns the event and frees it with gdk_event_free; null when the window has no drawing
// window yet.
GdkEvent* NewPointerMove(wxWindow& window, const wxPoint& at, bool bButtonHeld) {
  GdkWindow* area = window.GTKGetDrawingWindow();
  if (!area) return nullptr;
  GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
  // gdk_event_free drops a reference to the window, so the event needs one of its own.
  event->motion.window = GDK_WINDOW(g_object_ref(area));
  event->motion.send_event = TRUE;
  event->motion.time = GDK_CURRENT_TIME;
  event->motion.x = at.x;
  event->motion.y = at.y;
  event->motion.state = bButtonHeld ? GDK_BUTTON1_MASK : 0;
  // GTK 3 expects an input event to carry its device and complains of one that does not.
  gdk_event_set_device(event,
                       gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(area))));
  return event;
}

}  // namespace

void MovePointerOver(wxWindow& window, const wxPoint& at, bool bButtonHeld) {
  GdkEvent* event = NewPointerMove(window, at, bButtonHeld);
  if (!event) return;
  // Bypasses GDK's queue: the handlers have run when this returns.
  gtk_main_do_event(event);
  gdk_event_free(event);
}

void QueuePointerMove(wxWindow& window, const wxPoint& at, bool bButtonHeld) {
  GdkEvent* event = NewPointerMove(window, at, bButtonHeld);
  if (!event) return;
  GdkDisplay* display = gdk_window_get_display(event->motion.window);
  // The display queues a copy, so this event is still ours to free.
  gdk_display_put_event(display, event);
  gdk_event_free(event);
  // GDK holds a move back until another event follows it (or the next frame): an event of nothing, which
  // GTK drops, follows it.
  GdkEvent* nothing = gdk_event_new(GDK_NOTHING);
  gdk_display_put_event(display, nothing);
  gdk_event_free(nothing);
}

void DispatchReadyEvents() {
  // Bounded: a window asking for idle work again and again keeps the loop ready.
  for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

// GTK keeps its grabs on a stack, so a hold must be paired with its release or later input keeps
// going to this window.
void HoldInput(wxWindow& window, bool bHold) {
  if (bHold)
    gtk_grab_add(window.GetHandle());
  else
    gtk_grab_remove(window.GetHandle());
}

void SyncWithXServer() { gdk_display_sync(gdk_display_get_default()); }

std::string SetDesktopFont(const std::string& font) {
  gchar* before = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-font-name", &before, nullptr);
  // The setting may be null, which a std::string cannot be made from; the caller gets an empty
  // string then.
  std::string was = before ? before : "";
  g_free(before);
  g_object_set(gtk_settings_get_default(), "gtk-font-name", font.c_str(), nullptr);
  return was;
}

// On false both points are left as they were. At scale 2, a corner at screen pixel 101 gives 101
// in screenPixels and 50 in windowPixels.
bool TopLevelCorner(const wxWindow& within, wxPoint& screenPixels, wxPoint& windowPixels) {
  GtkWidget* widget = within.GetHandle();
  GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
  GdkWindow* gdk = top ? gtk_widget_get_window(top) : nullptr;
  if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return false;
  gdk_window_get_origin(gdk, &windowPixels.x, &windowPixels.y);
  Display* display = GDK_WINDOW_XDISPLAY(gdk);
  ::Window child = 0;
  // Translating the window's own (0, 0) to the root gives its true place even when a window
  // manager has put it inside a frame window.
  XTranslateCoordinates(display, GDK_WINDOW_XID(gdk), DefaultRootWindow(display), 0, 0, &screenPixels.x,
                        &screenPixels.y, &child);
  return true;
}

}  // namespace gtktest
