#pragma once
// A printout exported to a PDF file through GTK's own print operation, on the printer DC a user's
// printout gets (wx offers no print to a file without its dialog).
#include <string>

class wxGtkPrinter;
class wxPrintout;

namespace gtktest {

/// Prints every page of printout through printer to the PDF file at path; whether GTK applied the
/// operation.
bool ExportToPdf(wxGtkPrinter& printer, wxPrintout& printout, const std::string& path);

}  // namespace gtktest
