#pragma once
// Texts shared by the entries' graph drawing and plotting.
#include <cstdint>
#include <string>

/// The one message every text drawing of the graph page shows when its font cannot be made.
inline constexpr const char* g_strGraphFontFailure =
    "ﾌｫﾝﾄの作成に失敗しました。ﾌｫﾝﾄの設定が正しいか確認してください（CSoukou::TextOutGraphLog) ";

/// Whole hours (two digits at least, not wrapped at a day) and minutes joined by the separator:
/// 26 h 30 min with "　" gives "26 時間　30 分".
std::string GraphHoursText(std::int64_t nHours, int nMinutes, const char* strSeparator);

#include <string_view>

#include "graph/Painter.h"

class CGraphREF;
class CGraph;

/// One text of an entry's graph row: selects the font (false, after the message, when it cannot be
/// made), stores the text box in rect, and draws the text in it.
bool DrawGraphRowText(Painter& dc, CGraphREF* pGraphREF, CGraph* pGraph, int nPageIndex, int nFontHeight,
                      int nLeft, int nRight, COLORREF colour, unsigned nFormat, std::string_view text,
                      CRect& rect);
/// The colour of the odometer and summary texts: shown for every entry or only for the selected one.
COLORREF GraphRowTextColour(int nLogTextHyoujiFlg, bool bSelected, COLORREF colour, COLORREF colHide);

class COleDateTime;

/// The line colour of the graph's axis of a kind for entry captions (the axis name's colour);
/// 0 (black) for kind 0 or a kind the graph has no axis of.
COLORREF GraphAxisColour(CGraph* pGraph, int nMesureLineType);
/// An nSubItem a class does not list for a graph value: ends the program with the class's message.
[[noreturn]] void GraphBadSubItem(const char* strClass, const char* strMethod);
/// GetGraphStringData of the two classes that have it: the year, month or day of the date; any other
/// nSubItem ends the program with the class's message.
std::string GraphDatePart(const COleDateTime& dt, int nSubItem, const char* strClass);
