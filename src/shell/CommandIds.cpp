/*
 * Tells command numbers from other ids: numbers that stand apart are listed one by one, and two
 * runs of neighbouring numbers are tested as ranges.
 */
#include "shell/CommandIds.h"

bool IsCommand(int id) {
  switch (id) {
    case ID_TOOL_CARDATA1:
    case ID_TOOL_CARDATA2:
    case ID_TOOL_CARDATA3:
    case ID_TOOL_PARTSLIST:
    case ID_TOOL_CARLIST:
    case ID_TOOL_OPTION:
    case ID_LOG_RECALC:
    case ID_VIEW_DISPLAY_ITEMS_BAR:
    case ID_VIEW_DISPLAY_OPTIONS_BAR:
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_CLOSE:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_PRINT_SETUP:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_APP_ABOUT:
    case ID_APP_EXIT:
    case ID_HELP_FINDER:
    case ID_CONTEXT_HELP:
    case ID_HELP:
    case ID_VIEW_MAIN_TOOLBAR:
    case ID_VIEW_STATUS_BAR: return true;
    default: break;
  }
  if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) return true;
  // The record book's own commands lie between the list window command and the home-page command.
  return id >= ID_VIEW_LISTWINDOW && id <= ID_HELP_HOMEPAGE;
}
