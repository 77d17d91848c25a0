#pragma once
// Every command of the menus, toolbars and pop-up menus, by the number the record book gives it. The
// numbers stay those of the record book's resources, so none falls in wx's own range (4999 to 5999) and no
// stock id brings a GTK shortcut the record book lacks.

enum CommandId : int {
  // document commands
  ID_TOOL_CARDATA1 = 148,
  ID_TOOL_CARDATA2 = 155,
  ID_TOOL_CARDATA3 = 156,
  ID_TOOL_PARTSLIST = 158,
  ID_TOOL_CARLIST = 160,
  ID_TOOL_OPTION = 168,
  ID_LOG_RECALC = 172,
  ID_VIEW_LISTWINDOW = 32771,
  ID_VIEW_GRAPHWINDOW = 32772,
  ID_LOG_NEW_TEIKI = 32773,
  ID_SHOW_LISTVIEW = 32775,
  ID_LOG_DELETE = 32777,
  ID_LOG_EDIT = 32778,
  ID_MESSAGE_KAKUNIN = 32779,
  ID_LOG_NEW_SOUKOU_BUTTON = 32780,
  ID_LOG_NEW_KYUUYU_BUTTON = 32781,
  ID_LOG_NEW_SOUKOU = 32782,
  ID_LOG_NEW_KYUUYU = 32783,
  ID_SCROLL_BOTTOM = 32784,
  ID_TOOL_BROWSE = 32785,
  ID_TOOL_BROWSE_OPTION = 32786,
  ID_TOOL_SYUUKEI_NENPI = 32788,
  ID_TOOL_OPTION_SYUUKEI = 32793,
  ID_TOOL_OPTION_MONEY = 32795,
  ID_VIEW_MONEYLOG = 32797,
  ID_TOOL_SYUUKEI_MONEY = 32799,
  ID_TOOL_SYUUKEI_SOUKOU = 32801,
  ID_FILE_CLEAR_RECENT = 32802,
  ID_TOOL_MYWEB_OPTION = 32806,
  ID_VIEW_MYWEBLOG = 32807,
  ID_TOOL_MYWEB = 32810,
  // graph window commands
  ID_GRAPH_ZOOM_IN = 32815,
  ID_GRAPH_ZOOM_OUT = 32816,
  ID_GRAPH_DOC_MODE_0 = 32819,
  ID_GRAPH_DOC_MODE_2 = 32821,
  ID_GRAPH_ZOOM_IN_H = 32827,
  ID_GRAPH_ZOOM_OUT_H = 32830,
  ID_GRAPH_ZOOM_IN_V = 32832,
  ID_GRAPH_ZOOM_OUT_V = 32834,
  ID_GRAPH_ZOOM_RESET = 32845,
  ID_GRAPH_REF_MODE_0 = 32850,
  ID_GRAPH_REF_MODE_1 = 32853,
  ID_GRAPH_REF_MODE_2 = 32854,
  ID_VIEW_DISPLAY_ITEMS_BAR = 32861,
  ID_VIEW_DISPLAY_OPTIONS_BAR = 32863,
  ID_GRAPH_OPTION = 32868,
  ID_GRAPH_TYPE_ICHIRAN = 32870,
  ID_GRAPH_TYPE_SOUKOU = 32872,
  ID_GRAPH_TYPE_KYUUYU = 32874,
  ID_GRAPH_TYPE_OIL = 32876,
  ID_GRAPH_TYPE_SEIBI = 32878,
  ID_GRAPH_TYPE_ALARM = 32881,
  ID_GRAPH_TYPE_SENSYA = 32883,
  ID_GRAPH_AXIS_SETTING = 32885,
  ID_GRAPH_AXIS_RESET = 32887,
  ID_GRAPH_PAGE_NEXT = 32889,
  ID_GRAPH_PAGE_PREV = 32891,
  ID_GRAPH_PAGE_LAST = 32893,
  ID_GRAPH_PAGE_FIRST = 32895,
  ID_GRAPH_SHOW_PROT = 32901,
  ID_GRAPH_SHOW_LOGTEXT = 32902,
  ID_GRAPH_TAB_OPTION = 32906,
  ID_HELP_HOMEPAGE = 32920,
  // the framework's commands, with the record book's numbers
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_CLOSE = 57602,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_PRINT_SETUP = 57606,
  ID_FILE_PRINT = 57607,
  ID_FILE_PRINT_DIRECT = 57608,
  ID_FILE_PRINT_PREVIEW = 57609,
  ID_FILE_MRU_FIRST = 57616,
  ID_FILE_MRU_LAST = 57625,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_HELP_FINDER = 57667,
  ID_CONTEXT_HELP = 57669,
  ID_HELP = 57670,
  ID_VIEW_MAIN_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
};

/// wx accepts menu and tool ids only below 32767: the commands numbered above that take their number less
/// this offset as their wx id (none lands in wx's own range).
inline constexpr int kHighCommandOffset = 28000;
/// The wx id of a command.
constexpr int WxId(int nCommand) { return nCommand < 0x7FFF ? nCommand : nCommand - kHighCommandOffset; }
/// The command of a wx id that WxId gave.
constexpr int CommandOf(int nWxId) {
  return nWxId >= 0x7FFF - kHighCommandOffset ? nWxId + kHighCommandOffset : nWxId;
}

/// The number of recent files the File menu lists.
inline constexpr int kRecentFileCount = 10;

/// Whether the number is one of the commands above. A command that no window, document or the application
/// handles yet has its menu item and button disabled (wx would leave them enabled).
bool IsCommand(int id);
