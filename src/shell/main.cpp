// The program's entry point; everything else lives in the tavimor_gui library.
#include "shell/TavimorApp.h"

wxIMPLEMENT_APP(TavimorApp);
