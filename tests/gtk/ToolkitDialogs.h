#pragma once
// GTK's own dialogs that wx shows (the print and page setup dialogs): whether one that closed is gone
// for good. Such a dialog loads the printer backends, which report printers to it as they find them; only
// its end (its last reference dropped) stops them, and a report to a dialog closed but not ended is a
// complaint of GTK's about its printer list, which it no longer has.
namespace gtktest {

/// Starts counting the print and page setup dialogs as GTK makes them real and as they end; once,
/// before any is shown, on the main loop.
void WatchPrinterDialogs();

/// How many print and page setup dialogs have been made real and have not ended.
int PrinterDialogsAlive();
/// How many have been made real since the counting started.
int PrinterDialogsMade();

}  // namespace gtktest
