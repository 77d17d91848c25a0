#pragma once
// The graph types (the seven tabs of the graph window) and the axis kinds of the graph settings.
#include <array>

inline constexpr int INT_GRAPH_TYPE_COUNT = 7;
/// Tab and settings names by GraphType 0..6; check the range before indexing.
inline constexpr std::array<const char*, INT_GRAPH_TYPE_COUNT> g_strGraphTypeName = {
    "一覧", "走行", "給油", "洗車", "定期ｵｲﾙ", "その他整備", "ｱﾗｰﾑ"};

// MesureLineType: the kind of a graph axis, as stored in the files.
inline constexpr int INT_MESURE_LINE_TYPE_V_KINGAKU = 1;
inline constexpr int INT_MESURE_LINE_TYPE_V_SOUKOU = 2;
inline constexpr int INT_MESURE_LINE_TYPE_V_KYUUYU = 3;
inline constexpr int INT_MESURE_LINE_TYPE_V_NENPI = 4;
inline constexpr int INT_MESURE_LINE_TYPE_V_NENRYOUTANKA = 5;
inline constexpr int INT_MESURE_LINE_TYPE_V_ALARMODOMETER = 6;
inline constexpr int INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE = 7;
inline constexpr int INT_MESURE_LINE_TYPE_V_ODOMETER = 8;
inline constexpr int INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN = 9;
inline constexpr int INT_MESURE_LINE_TYPE_V_SEIBI = 10;
inline constexpr int INT_MESURE_LINE_TYPE_V_NENPIENKM = 11;
inline constexpr int INT_MESURE_LINE_TYPE_H_LOGBASE = 100;    ///< the one vertical axis, one row per entry
inline constexpr int INT_MESURE_LINE_TYPE_V_EVENTDATE = 101;  ///< announced, never built

inline constexpr int INT_MESURE_LINE_COUNT = 12;
/// The axis kinds in the member order of the settings record, which is also their file order.
inline constexpr std::array<int, INT_MESURE_LINE_COUNT> g_nMesureLineTypeOrder = {
    INT_MESURE_LINE_TYPE_H_LOGBASE,       INT_MESURE_LINE_TYPE_V_SOUKOU,
    INT_MESURE_LINE_TYPE_V_KYUUYU,        INT_MESURE_LINE_TYPE_V_NENPIENKM,
    INT_MESURE_LINE_TYPE_V_SEIBI,         INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN,
    INT_MESURE_LINE_TYPE_V_ALARMODOMETER, INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE,
    INT_MESURE_LINE_TYPE_V_NENPI,         INT_MESURE_LINE_TYPE_V_NENRYOUTANKA,
    INT_MESURE_LINE_TYPE_V_KINGAKU,       INT_MESURE_LINE_TYPE_V_ODOMETER};

/// The one message of every page text whose font cannot be made; the text is then skipped.
inline constexpr const char* kPageFontFailure =
    "ﾌｫﾝﾄの作成に失敗しました。ﾌｫﾝﾄの設定が正しいか確認してください（CTavimorScrollView::TextOutPageNo(CDC* "
    "pDC)) ";
