// The program's entry point; everything else lives in the tavimor_gui library.
#include "shell/gui/CTavimorApp.h"
#include "widgets/gui/gtk/NoSeatKeyboard.h"

wxIMPLEMENT_APP_NO_MAIN(CTavimorApp);

// wx's own main, and a word to GLib's log before wx starts GTK, which asks for a keyboard as it starts.
int main(int argc, char** argv) {
  wxDISABLE_DEBUG_SUPPORT();
  gtk_parts::QuietKeyboardOfNoSeat();
  return wxEntry(argc, argv);
}
