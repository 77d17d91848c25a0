/*
 * Runs a GTK print operation that writes to a file without a dialog, passing its signals on to a
 * wx printer so that wx draws the pages.
 */
#include "gtk/PdfExport.h"

#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

namespace gtktest {

bool ExportToPdf(wxGtkPrinter& printer, wxPrintout& printout, const std::string& path) {
  // Lives on the stack, which is enough because the operation runs to its end before this function
  // returns.
  struct Job {
    wxGtkPrinter* printer;
    wxPrintout* printout;
  } job{&printer, &printout};
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_export_filename(operation, path.c_str());
  // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast.
  auto begin = +[](GtkPrintOperation* op, GtkPrintContext* context, gpointer data) {
    auto* j = static_cast<Job*>(data);
    j->printer->BeginPrint(j->printout, op, context);
  };
  auto draw = +[](GtkPrintOperation* op, GtkPrintContext* context, gint page, gpointer data) {
    auto* j = static_cast<Job*>(data);
    j->printer->DrawPage(j->printout, op, context, page);
  };
  g_signal_connect(operation, "begin-print", G_CALLBACK(begin), &job);
  g_signal_connect(operation, "draw-page", G_CALLBACK(draw), &job);
  // No error object is asked for, so a failure shows only in the result.
  const GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, nullptr);
  g_object_unref(operation);
  return result == GTK_PRINT_OPERATION_RESULT_APPLY;
}

}  // namespace gtktest
