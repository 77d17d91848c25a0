// The program's entry point; everything else lives in the tavimor_gui library.
#include "shell/gui/CTavimorApp.h"

wxIMPLEMENT_APP(CTavimorApp);
