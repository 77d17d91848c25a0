#include "shell/CommandIds.h"

bool IsRecordBookCommand(int id) {
  switch (id) {
    // the application's and the main frame's own commands work without a record book
    case ID_FILE_NEW: case ID_FILE_OPEN: case ID_FILE_PRINT_SETUP: case ID_FILE_CLEAR_RECENT:
    case ID_APP_ABOUT: case ID_APP_EXIT: case ID_HELP_FINDER: case ID_CONTEXT_HELP: case ID_HELP:
    case ID_VIEW_MAIN_TOOLBAR: case ID_VIEW_DISPLAY_ITEMS_BAR: case ID_VIEW_DISPLAY_OPTIONS_BAR:
    case ID_VIEW_STATUS_BAR:
      return false;
    default:
      break;
  }
  if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) return false;
  return (id >= ID_TOOL_CARDATA1 && id <= ID_LOG_RECALC) || (id >= ID_VIEW_LISTWINDOW && id <= ID_HELP_HOMEPAGE) ||
         (id >= ID_FILE_CLOSE && id <= ID_FILE_PRINT_PREVIEW);
}
