#include "gtk/ToolkitDialogs.h"

#include <gtk/gtk.h>

#include <atomic>
#include <cstring>

namespace gtktest {

namespace {

std::atomic<int> g_alive = 0;
std::atomic<int> g_made = 0;

// Called as the dialog's data go, at its finalisation: a weak reference would be told at its destruction,
// which a dialog that lives on goes through too.
void Ended(gpointer) { --g_alive; }

gboolean Realized(GSignalInvocationHint*, guint nValues, const GValue* values, gpointer) {
  if (nValues == 0 || !G_VALUE_HOLDS_OBJECT(&values[0])) return TRUE;
  auto* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  const char* type = G_OBJECT_TYPE_NAME(object);
  if (std::strcmp(type, "GtkPrintUnixDialog") != 0 && std::strcmp(type, "GtkPageSetupUnixDialog") != 0)
    return TRUE;
  if (g_object_get_data(object, "tavimor-watched") != nullptr) return TRUE;
  ++g_alive;
  ++g_made;
  g_object_set_data_full(object, "tavimor-watched", object, Ended);
  return TRUE;
}

}  // namespace

void WatchPrinterDialogs() {
  g_type_class_unref(g_type_class_ref(GTK_TYPE_WIDGET));
  g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, Realized, nullptr, nullptr);
}

int PrinterDialogsAlive() { return g_alive; }

int PrinterDialogsMade() { return g_made; }

}  // namespace gtktest
