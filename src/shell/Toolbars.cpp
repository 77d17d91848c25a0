/*
 * Holds the three toolbars of the main window as constant tables and cuts their joined texts into
 * pieces. Each bar's id table and text string run in parallel: CMainFrame::CreateToolbars splits
 * the texts with SplitToolbarTexts and gives piece n to id n. A button added, removed or moved
 * must therefore change in both at the same place.
 */
#include "shell/Toolbars.h"

#include <array>

#include "shell/CommandIds.h"

namespace {

// Too many ids for the written length do not compile, but too few are filled up with 0, which
// reads as separators at the end.
constexpr std::array<int, 22> kMainIds = {ID_FILE_NEW,
                                          ID_FILE_OPEN,
                                          ID_FILE_SAVE,
                                          0,
                                          ID_FILE_PRINT,
                                          0,
                                          ID_VIEW_LISTWINDOW,
                                          ID_VIEW_GRAPHWINDOW,
                                          0,
                                          ID_VIEW_MONEYLOG,
                                          ID_VIEW_MYWEBLOG,
                                          0,
                                          ID_LOG_NEW_SOUKOU_BUTTON,
                                          ID_LOG_NEW_KYUUYU_BUTTON,
                                          ID_LOG_NEW_TEIKI,
                                          0,
                                          ID_LOG_RECALC,
                                          0,
                                          ID_SCROLL_BOTTOM,
                                          0,
                                          ID_APP_ABOUT,
                                          ID_CONTEXT_HELP};
constexpr std::array<int, 10> kDisplayItemIds = {
    ID_GRAPH_TYPE_ICHIRAN, ID_GRAPH_TYPE_SOUKOU, ID_GRAPH_TYPE_KYUUYU, ID_GRAPH_TYPE_SENSYA,
    ID_GRAPH_TYPE_OIL,     ID_GRAPH_TYPE_SEIBI,  ID_GRAPH_TYPE_ALARM,  0,
    ID_GRAPH_SHOW_PROT,    ID_GRAPH_SHOW_LOGTEXT};
constexpr std::array<int, 12> kDisplayOptionIds = {
    ID_GRAPH_ZOOM_OUT,   ID_GRAPH_ZOOM_IN,    ID_GRAPH_ZOOM_IN_H,  ID_GRAPH_ZOOM_OUT_H,
    ID_GRAPH_ZOOM_IN_V,  ID_GRAPH_ZOOM_OUT_V, ID_GRAPH_ZOOM_RESET, 0,
    ID_GRAPH_PAGE_FIRST, ID_GRAPH_PAGE_PREV,  ID_GRAPH_PAGE_NEXT,  ID_GRAPH_PAGE_LAST};

// The string resources 102, 103 and 104.
constexpr std::string_view kMainTexts =
    "新規\n開く\n保存\n\n印刷\n\nﾘｽﾄ\nｸﾞﾗﾌ\n\nﾏﾈｰ\nﾏｲｳｪﾌﾞ\n\n走行\n給油\n整備\n\n再計算\n\n最下\n\n情報\nﾍﾙﾌ"
    "ﾟ";
constexpr std::string_view kDisplayItemTexts = "一覧\n走行\n給油\n洗車\nｵｲﾙ\n整備\nｱﾗｰﾑ\n\nﾌﾟﾛｯﾄ\n詳細";
constexpr std::string_view kDisplayOptionTexts = "縮小\n拡大\n　\n　\n　\n　\n標準\n\n１頁\n前頁\n次頁\n最後";

// The order counts: CreateToolbars names the panes by position, and a saved layout finds its bars
// again by those names.
constexpr std::array<ToolbarDefinition, 3> kToolbars = {{
    {ID_VIEW_MAIN_TOOLBAR, kMainIds, kMainTexts, 45, 35},
    {ID_VIEW_DISPLAY_ITEMS_BAR, kDisplayItemIds, kDisplayItemTexts, 37, 35},
    {ID_VIEW_DISPLAY_OPTIONS_BAR, kDisplayOptionIds, kDisplayOptionTexts, 31, 35},
}};

}  // namespace

// The spans and views point at constants of static storage, so they stay valid after the call.
std::span<const ToolbarDefinition> MainFrameToolbars() { return kToolbars; }

std::vector<std::string> SplitToolbarTexts(std::string_view texts, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = texts.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.emplace_back(texts.substr(start));
      return pieces;
    }
    // Two separators in a row give an empty piece: in kMainTexts the empty piece 3 falls on the
    // first 0 of kMainIds, and 印刷 is piece 4, for ID_FILE_PRINT.
    pieces.emplace_back(texts.substr(start, end - start));
    start = end + 1;
  }
}
