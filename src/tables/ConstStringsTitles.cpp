// Column titles, XML element names, export file names and the totals and home-page labels.
#include "tables/ConstStrings.h"

// Entries 1, 5, 7, 18, 20 and 22 are half-width spellings, each followed by the same title in full
// width, so 7 and 8 both say odometer. Columns are found by position alone: a title added in the
// middle shifts every later index, and a row left out at the end leaves a null pointer there,
// because the array size is fixed separately.
constinit const std::array<const char*, INT_COL_TITLE_LOG_COUNT> g_strColTitleLog = {
    /*  0 */ "日付", "ｲﾍﾞﾝﾄﾀｲﾄﾙ", "イベントタイトル", "種別", "カウント",
    /*  5 */ "ｶｳﾝﾄ(ALL)", "カウント(ALL)", "ｵﾄﾞﾒｰﾀｰ", "オドメーター",
    /*  9 */ "オイル種", "作業", "オイル銘柄", "使用量", "作業店名",
    /* 14 */ "オイルブランド", "備考１", "備考２", "粘度", "APIｸﾞﾚｰﾄﾞ",
    /* 19 */ "APIグレード", "GFｸﾞﾚｰﾄﾞ", "GFグレード", "JASOｸﾞﾚｰﾄﾞ",
    /* 23 */ "JASOグレード", "金額", "定期交換/整備　種別", "整備箇所", "ブランド",
    /* 28 */ "品　　名", "単位", "メッセージ",
};

// Each caution setting comes just before its warning setting, dates (2, 3) ahead of distances (4,
// 5). The matching tags in g_strXmlTag are ordered differently: condition and state are 7 and 8
// here but 81 and 80 there, so an index can't be carried across by adding an offset.
constinit const std::array<const char*, INT_COL_TITLE_ALARM_COUNT> g_strColTitleAlarm = {
    /*  0 */ "前回作業日付", "前回作業距離", "注意報設定日付", "警報設定日付",
    /*  4 */ "注意報設定距離", "警報設定距離", "ｱﾗｰﾑ種別", "条件", "現在の状態",
    /*  9 */ "最終更新日の状態",
};

// Titles 0 to 2 line up with tags 11 to 13 of g_strXmlTag, but the odometer on return (3) has no
// tag in that run, so from the weather on the distance is 10: title 4 goes with tag 14, title 24
// with tag 34.
constinit const std::array<const char*, INT_COL_TITLE_SOUKOU_COUNT> g_strColTitleSoukou = {
    /*  0 */ "出庫日時", "出庫時ｵﾄﾞ", "日付 （ 入庫日時 ）", "入庫時ｵﾄﾞ",
    /*  4 */ "天候", "目的地", "経路", "走行距離", "平均速度", "走行状況メモ",
    /* 10 */ "走行メモ", "走行距離平均", "走行距離高燃費", "走行距離低燃費",
    /* 14 */ "平均燃費（全体）", "燃費（当該走行）Km/L", "最高燃費（全体）Km/L",
    /* 17 */ "最悪燃費（全体）Km/L", "仮想燃費（走行状況に応じ想定した燃費）Km/L",
    /* 19 */ "平均的走行をした率", "高燃費走行をした率", "低燃費走行をした率",
    /* 22 */ "使用燃料費（実燃費（当該走行）より算出）", "使用燃料費（仮想燃費より算出）",
    /* 24 */ "燃料単価", "前回満タン給油区間の平均燃料単価（税込み）",
};

// Entries 13 to 20 hold the fuel economy in eight units, in the same unit order as each block of
// g_strColTitleNenpiSyuukei; index 13 here is the Km/L that opens the average block at 14 there.
constinit const std::array<const char*, INT_COL_TITLE_KYUUYU_COUNT> g_strColTitleKyuuyu = {
    /*  0 */ "給油量", "燃料単価", "燃料金額", "燃料経費", "燃料金額経費込み",
    /*  5 */ "添加剤名称", "添加剤金額", "燃料，添加剤合計金額", "燃料種類",
    /*  9 */ "満タン給油", "燃費算出除外", "燃費統計算出除外", "車載燃費計表示",
    /* 13 */ "燃費( Km/L )", "燃費( L/100Km )", "燃費( Km/100円 )",
    /* 16 */ "燃費( Mile/L )", "燃費( L/100Mile )",
    /* 18 */ "燃費( Mile/100円 )", "燃費( 円/Km )",
    /* 20 */ "燃費( 円/Mile )", "燃費算出対象燃料費（円/L)",
    /* 22 */ "燃費算出対象燃料量(L)", "燃費算出対象走行距離", "燃料ﾌﾞﾗﾝﾄﾞ",
    /* 25 */ "燃料ブランド", "前回満タン給油時の燃料ブランド", "給油店名", "給油店系列",
    /* 29 */ "セルフ", "満タン給油区間の走行状況", "満タン給油区間の走行パターン",
    /* 32 */ "満タン給油区間のエアコン", "備考", "燃料単価平均（今回満タン区間）税込み",
    /* 35 */ "燃料単価平均（前回満タン区間）税込み",
};

// The wide spaces inside some titles are part of the text, so the date title here does not compare
// equal to entry 0 of g_strColTitleLog.
constinit const std::array<const char*, INT_COL_TITLE_SHORT_COUNT> g_strColTitleShort = {
    /*  0 */ "日　付", "ｵﾄﾞﾒｰﾀｰ", "ｲﾍﾞﾝﾄﾀｲﾄﾙ", "概　要", "店　名",
};

// Element names are case-sensitive in XML, so the lower-case "odometer" has to be matched exactly.
// Names are not unique: "Brand" is both 6 and 38, and "NenryouTankaKonkai" both 48 and 71, so a
// search by name stops at the first and only the index tells them apart. The numbered names are
// out of sequence too, with "Nenpi7" at 64 between "Nenpi3" and "Nenpi4". Renaming a tag breaks
// the match with files that carry the old name.
constinit const std::array<const char*, INT_XML_TAG_COUNT> g_strXmlTag = {
    /*  0 */ "EventDate", "odometer", "EventTitle",
    /*  3 */ "Gaiyou", "Sagyou", "Hinmei", "Brand",
    /*  7 */ "ShopName", "GoukeiKingaku", "Count",
    /* 10 */ "CountALL", "SyukkoNichiji", "SyukkoOdmeter",
    /* 13 */ "NyuukoNichiji", "Tenkou", "Mokutekichi",
    /* 16 */ "Keiro", "SoukouSpan", "SoukouHeikinSokudo",
    /* 19 */ "SoukouJoukyouMemo", "SoukouMemo",
    /* 21 */ "SoukouHeikinKyori", "SoukouKounenpiKyori",
    /* 23 */ "SoukouTeinenpiKyori", "NenpiHeikin",
    /* 25 */ "NenpiHeikinTougai", "NenpiSaikou",
    /* 27 */ "NenpiSaiaku", "NenpiKasou",
    /* 29 */ "NenpiKasouRituHeikinnenpi",
    /* 30 */ "NenpiKasouRituKounenpi",
    /* 31 */ "NenpiKasouRituTeinenpi", "NenryouhiKintou",
    /* 33 */ "NenryouhiKasou", "NenryouTanka",
    /* 35 */ "NenryouTankaKonkaiHeikinSoukou",
    /* 36 */ "AlarmItemName", "KoukanHojuu", "Brand",
    /* 39 */ "OilNendo", "OilGradeAPI", "OilGradeGF",
    /* 42 */ "OilGradeJASO", "OilShiyouryou", "OilBikou1",
    /* 45 */ "TeikiSyubetu", "Shiyouryou", "Bikou1",
    /* 48 */ "NenryouTankaKonkai",
    /* 49 */ "NenryouGoukeiKingakuKonkai",
    /* 50 */ "NenryouKeihiKonkai",
    /* 51 */ "NenryouGoukeiKingakuKeihiKomiKonkai",
    /* 52 */ "KyuuyuRyou", "NenryouTenkazaiName",
    /* 54 */ "NenryouTenkazaiKingaku",
    /* 55 */ "NenryouAndTenkazaiKingaku", "NenryouSyurui",
    /* 57 */ "Mantan", "NenpiSansyutuJogai",
    /* 59 */ "NenpiToukeiSansyutuJogai", "NenpikeiNenpi",
    /* 61 */ "Nenpi1", "Nenpi2", "Nenpi3", "Nenpi7",
    /* 65 */ "Nenpi4", "Nenpi5", "Nenpi6", "Nenpi8",
    /* 69 */ "SoukouKyoriMantanKyuuyuKukan",
    /* 70 */ "KyuuyuRyouMantanKyuuyuKukan",
    /* 71 */ "NenryouTankaKonkai",
    /* 72 */ "NenryouBrandZenkaiMantan", "ShopBrand",
    /* 74 */ "ShopSelf", "MantanKyuuyuKukanSoukouJoukyou",
    /* 76 */ "MantanKyuuyuKukanSoukouPattern",
    /* 77 */ "MantanKyuuyuKukanSoukouAcOffGentei",
    /* 78 */ "BikouKyuuyu", "AlarmSyubetu", "AlarmJoutai",
    /* 81 */ "AlarmJouken", "AlarmChuuihouSetteiHiduke",
    /* 83 */ "AlarmKeihouSetteiHiduke",
    /* 84 */ "AlarmChuuihouSetteiKyori",
    /* 85 */ "AlarmKeihouSetteiKyori", "ZenkaiSagyouHiduke",
    /* 87 */ "ZenkaiSagyouKyori",
};

// Entries 3 and 18 are menu titles, not file names, so a loop that treats each entry as a file
// must step over them. The Keitai run (2 to 16) and the Pc2 run (17 to 31) keep the same order, 15
// apart: the oil page is 7 in one and 22 in the other. A page added to one run needs its twin in
// the other to keep that distance.
constinit const std::array<const char*, INT_BROWSE_FILE_NAME_COUNT> g_strBrowseFileName = {
    /*  0 */ "TavimorLogIndexAll.html",
    /*  1 */ "TavimorLogIchiranPage.html",
    /*  2 */ "TavimorIndexKeitai.html", "Tavimor 携帯用メニュー",
    /*  4 */ "TavimorLogSoukouKeitai.html",
    /*  5 */ "TavimorLogKyuuyuKeitai.html",
    /*  6 */ "TavimorLogTeikiSensyaKeitai.html",
    /*  7 */ "TavimorLogTeikiOilKeitai.html",
    /*  8 */ "TavimorLogTeikiWaterKeitai.html",
    /*  9 */ "TavimorLogTeikiAirKeitai.html",
    /* 10 */ "TavimorLogTeikiRubberKeitai.html",
    /* 11 */ "TavimorLogTeikiBulbKeitai.html",
    /* 12 */ "TavimorLogTeikiFilterKeitai.html",
    /* 13 */ "TavimorLogTeikiSolidKeitai.html",
    /* 14 */ "TavimorLogAlarmKeitai.html",
    /* 15 */ "TavimorLogNenpiKeitai.html",
    /* 16 */ "TavimorLogSyakensyouKeitai.html",
    /* 17 */ "TavimorIndexPc2.html", "Tavimor PC2用メニュー",
    /* 19 */ "TavimorLogSoukouPc2.html",
    /* 20 */ "TavimorLogKyuuyuPc2.html",
    /* 21 */ "TavimorLogTeikiSensyaPc2.html",
    /* 22 */ "TavimorLogTeikiOilPc2.html",
    /* 23 */ "TavimorLogTeikiWaterPc2.html",
    /* 24 */ "TavimorLogTeikiAirPc2.html",
    /* 25 */ "TavimorLogTeikiRubberPc2.html",
    /* 26 */ "TavimorLogTeikiBulbPc2.html",
    /* 27 */ "TavimorLogTeikiFilterPc2.html",
    /* 28 */ "TavimorLogTeikiSolidPc2.html",
    /* 29 */ "TavimorLogAlarmPc2.html",
    /* 30 */ "TavimorLogNenpiPc2.html",
    /* 31 */ "TavimorLogSyakensyouPc2.html",
    /* 32 */ "TavimorIndexWeb1.html",
};

// The closing slash lets a file name be appended directly, as in "pc2/" followed by
// "TavimorIndexPc2.html". Here pc2 comes before keitai1, the reverse of the runs in
// g_strBrowseFileName.
constinit const std::array<const char*, INT_BROWSE_FOLDER_NAME_COUNT> g_strBrowseFolderName = {
    /*  0 */ "pc1/", "pc2/", "keitai1/", "web1/",
};

// Ends in a single backslash, written escaped, which is the Windows path separator;
// g_strImageFolder uses the forward slash that web addresses need, so the two aren't
// interchangeable.
const char* const g_strMyWebFolder = "myweb\\";

const char* const g_strImageFolder = "image/";

// Entries 2 to 9 cover the eight economy units, but yen per km is fourth (5) here and seventh in
// the title blocks, so a unit position from g_strColTitleNenpiSyuukei does not select the right
// label by a plain offset.
constinit const std::array<const char*, INT_NENPI_UNIT_LABEL_COUNT> g_strNenpiUnitLabel = {
    /*  0 */ "km/リッター", "円", "km/リッター", "リッター/100km",
    /*  4 */ "km/100円", "円/km", "Mile/リッター", "リッター/100Mile",
    /*  8 */ "Mile/100円", "円/Mile",
};

// The additive wordings (4, 5) stand before the fuel ones (6, 7), whereas the condition titles in
// g_strColTitleNenpiSyuukei put fuel first, at 8 and 9, and additives after, at 10 and 11.
constinit const std::array<const char*, INT_NENPI_JOUKEN_ALL_COUNT> g_strNenpiJoukenAll = {
    /*  0 */ "全イベント対象", "全オイル名対象", "全オイルブランド対象", "全オイル粘度対象",
    /*  4 */ "エンジンオイル添加剤添加有無、銘柄不問", "燃料添加剤添加有無、銘柄不問",
    /*  6 */ "全燃料銘柄対象", "全燃料種類対象",
};

// Yearly, seasonal and monthly are 0 to 2 here and 4 to 6 in g_strSyuukeiKindName; the whole
// period is 4 here and 3 there, so the two indexes need a mapping, not an offset.
constinit const std::array<const char*, INT_SYUUKEI_HOUHOU_NAME_COUNT> g_strSyuukeiHouhouName = {
    /*  0 */ "年別集計", "季別集計", "月別集計", "ユーザー指定範囲集計", "全期間集計",
    /*  5 */ "指定期間集計",
};

// Entries 14 to 37 form three blocks of eight units, for average, best and worst, so a title is at
// 14 + 8 * block + unit. Best economy in Mile/L is block 1, unit 3: 14 + 8 + 3 = 25. A new unit
// has to go into all three blocks at the same place.
constinit const std::array<const char*, INT_COL_TITLE_NENPI_SYUUKEI_COUNT> g_strColTitleNenpiSyuukei = {
    /*  0 */ "集計方法", "集計開始日付", "集計終了日付", "走行パターン条件",
    /*  4 */ "走行パターンエアコンオフ条件", "イベントタイトル条件", "オイル名条件",
    /*  7 */ "オイル粘度条件", "燃料種類条件", "燃料（ブランド＋燃料種類）名条件",
    /* 10 */ "エンジンオイル添加剤名称条件", "燃料添加剤名称条件", "走行距離の合計",
    /* 13 */ "区間給油量の合計", "平均燃費( Km/L )", "平均燃費( L/100Km )",
    /* 16 */ "平均燃費( Km/100円 )", "平均燃費( Mile/L )",
    /* 18 */ "平均燃費( L/100Mile )", "平均燃費( Mile/100円 )",
    /* 20 */ "平均燃費( 円/Km )", "平均燃費( 円/Mile )",
    /* 22 */ "最高燃費( Km/L )", "最高燃費( L/100Km )",
    /* 24 */ "最高燃費( Km/100円 )", "最高燃費( Mile/L )",
    /* 26 */ "最高燃費( L/100Mile )", "最高燃費( Mile/100円 )",
    /* 28 */ "最高燃費( 円/Km )", "最高燃費( 円/Mile )",
    /* 30 */ "最低燃費( Km/L )", "最低燃費( L/100Km )",
    /* 32 */ "最低燃費( Km/100円 )", "最低燃費( Mile/L )",
    /* 34 */ "最低燃費( L/100Mile )", "最低燃費( Mile/100円 )",
    /* 36 */ "最低燃費( 円/Km )", "最低燃費( 円/Mile )", "集計に用いたログの数",
};

const char* const g_strMoneySyumokuSonota = "その他の種目";

// The number is kept as text and must be converted before it is compared: as strings, "4" sorts
// after "30".
const char* const g_strMoneyTabSyumokuMax = "30";

constinit const std::array<const char*, INT_SYUUKEI_KIND_NAME_COUNT> g_strSyuukeiKindName = {
    /*  0 */ "イベントタイトル別", "期間別", "全イベントタイトル", "全期間", "年別",
    /*  5 */ "季別", "月別", "指定期間",
};

// The average speed has its own log count (8), apart from the overall count (2), so an average
// must be weighted with the matching one. Distances 9 to 11 and their rates 12 to 14 keep the same
// order, three apart. Neighbouring distance bands (26 to 31) share a limit: 10 km appears in both
// of the first two labels, and the text does not settle which band takes it.
constinit const std::array<const char*, INT_COL_TITLE_SOUKOU_SYUUKEI_COUNT> g_strColTitleSoukouSyuukei = {
    /*  0 */ "条件（期間）", "条件（ｲﾍﾞﾝﾄﾀｲﾄﾙ）", "集計対象ログ数",
    /*  3 */ "区間走行距離合計", "平均区間走行距離", "出庫時間の合計", "出庫時間の平均",
    /*  7 */ "平均速度の平均", "平均速度の平均算出対象ログ数",
    /*  9 */ "平均的な走行をした走行距離の合計", "高燃費走行をした走行距離の合計",
    /* 11 */ "低燃費走行をした走行距離の合計", "平均的な走行をした率（％）",
    /* 13 */ "高燃費走行をした率（％）", "低燃費走行をした率（％）", "晴れの合計数",
    /* 16 */ "晴れ曇りの合計数", "曇りの合計数", "曇り雨合計数", "雨の合計数",
    /* 20 */ "晴れ曇り雨の合計数", "少なからず雨が降った率（％）", "燃料費の合計金額（実燃費）",
    /* 23 */ "燃料費の合計金額（仮想）", "最大区間走行距離", "最小区間走行距離",
    /* 26 */ "～１０ｋｍ", "１０ｋｍ～５０ｋｍ", "５０ｋｍ～１００ｋｍ",
    /* 29 */ "１００ｋｍ～５００ｋｍ", "５００ｋｍ～１０００ｋｍ", "１０００ｋｍ～",
    /* 32 */ "集計開始日付", "集計終了日付",
};

// Two sets share this table: driving patterns in 0 to 3 and air conditioner conditions in 4 and 5.
// A pattern added after 3 would move the second set.
constinit const std::array<const char*, INT_SOUKOU_PATTERN_NAME_COUNT> g_strSoukouPatternName = {
    /*  0 */ "複数走行パターン", "標準的走行パターン", "高燃費走行パターン",
    /*  3 */ "低燃費走行パターン", "エアコンオフ", "エアコンオンもしくはオフ",
};

// Group titles come first, then page, then section titles, and some texts repeat: total time is
// both 12 and 25, so look columns up by index, not text. Link n (1 to 5) has its address at 40 +
// n, its title at 45 + n and its enabled flag at 50 + n; link 3 uses 43, 48 and 53.
constinit const std::array<const char*, INT_COL_TITLE_MY_WEB_COUNT> g_strColTitleMyWeb = {
    /*  0 */ "グループタイトル", "グループファイル名", "ページタイトル", "ページファイル名",
    /*  4 */ "ｸﾞﾙｰﾌﾟ画像ﾀｲﾄﾙ", "ｸﾞﾙｰﾌﾟ画像ﾌｧｲﾙ名", "ｸﾞﾙｰﾌﾟｺﾒﾝﾄ",
    /*  7 */ "ｸﾞﾙｰﾌﾟ有効", "ｸﾞﾙｰﾌﾟﾆｭｰﾏｰｸ", "ｸﾞﾙｰﾌﾟ画像有効",
    /* 10 */ "ｸﾞﾙｰﾌﾟ内のﾍﾟｰｼﾞ数", "ｸﾞﾙｰﾌﾟﾅﾝﾊﾞｰ", "合計時間",
    /* 13 */ "合計時間表示", "日付表示除外", "ﾍﾟｰｼﾞ画像ﾀｲﾄﾙ",
    /* 16 */ "ﾍﾟｰｼﾞ画像ﾌｧｲﾙ名", "ﾍﾟｰｼﾞｺﾒﾝﾄ", "ﾍﾟｰｼﾞﾚﾎﾟｰﾄ",
    /* 19 */ "ﾍﾟｰｼﾞ有効", "ﾍﾟｰｼﾞﾆｭｰﾏｰｸ", "ﾍﾟｰｼﾞ画像有効",
    /* 22 */ "ﾍﾟｰｼﾞﾅﾝﾊﾞｰ", "ﾍﾟｰｼﾞﾅﾝﾊﾞｰ（ｸﾞﾙｰﾌﾟ内）",
    /* 24 */ "ｸﾞﾙｰﾌﾟﾅﾝﾊﾞｰ", "合計時間", "合計時間除外", "日付表示除外",
    /* 28 */ "親ｸﾞﾙｰﾌﾟﾀｲﾄﾙ", "親ｸﾞﾙｰﾌﾟﾌｧｲﾙ名", "更新日時",
    /* 31 */ "所要（作業）時間", "セクションタイトル", "セクション画像タイトル",
    /* 34 */ "セクション画像ファイル名", "セクションレポート", "有効：無効", "ニューマーク",
    /* 38 */ "画像有無", "セクション時間合計", "時間表示除外", "リンクＵＲＬ１",
    /* 42 */ "リンクＵＲＬ２", "リンクＵＲＬ３", "リンクＵＲＬ４", "リンクＵＲＬ５",
    /* 46 */ "リンクタイトル１", "リンクタイトル２", "リンクタイトル３", "リンクタイトル４",
    /* 50 */ "リンクタイトル５", "リンク１有効", "リンク２有効", "リンク３有効",
    /* 54 */ "リンク４有効", "リンク５有効", "リンク数", "カウント（所属ｸﾞﾙｰﾌﾟﾞ内）",
    /* 58 */ "カウント（所属ﾍﾟｰｼﾞ内）", "カウント（ログ内）", "カウント（全ログ）",
};

const char* const g_strMyWebCssFileName = "MyWeb0.css";

const char* const g_strMyWebIndexMapCssFileName = "MyWebIndexMap.css";

// Carries its own dot, so it is meant for a bare name; the entries of g_strBrowseFileName already
// end with it.
const char* const g_strHtmlExt = ".html";
