// The vocabulary of the record book: kinds, categories, spots, oils, brands, units and messages.
#include "tables/ConstStrings.h"

// The version is written in both entry 0 and entry 1, and the name of entry 2 again in entry 3, so
// a change to either has to be made twice. Entry 3 starts with a space that is part of the text.
constinit const std::array<const char*, INT_APP_INFO_COUNT> g_strAppInfo = {
    "Tavimor Ver1.10",
    "Ver1.10",
    "Tavimor developers",
    " Copyright (C) Tavimor developers. All rights reserved.",
    "https://tavimor.example.org/",
};

// The text speaks of "the following items", so it makes sense only directly ahead of what it
// protects.
const char* const g_strMyWebKeepNotice = "次の項目は改変、削除してはいけません。";

const char* const g_strUpdate = "Update";

// Kinds 2 to 8 are the periodic ones, and subtracting 2 gives their index in
// g_strTeikiSyumokuName: filter is 7 here and 5 there. Car washing breaks that rule, being 50 here
// and 7 there. Entries 9 to 49 hold its position, so removing one would slide it to 49, while a
// name put in place of one moves nothing. The wide spaces that pad the names count in any
// comparison.
constinit const std::array<const char*, INT_LOG_KIND_NAME_COUNT> g_strLogKindName = {
    /*  0 */ "走行ログ",
    "給油ログ",
    "定期交換－オイル　ログ",
    "定期交換－水　　　ログ",
    /*  4 */ "定期交換－エアー　ログ",
    "定期交換－ラバー　ログ",
    "定期交換－バルブ　ログ",
    /*  7 */ "定期交換－フィルター　ログ",
    "定期交換－その他",
    "",
    "",
    "",
    "",
    /* 13 */ "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    /* 21 */ "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    /* 29 */ "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    /* 37 */ "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    /* 45 */ "",
    "",
    "",
    "",
    "",
    "定期－洗車　ログ",
};

constinit const std::array<const char*, INT_TEIKI_SYUMOKU_NAME_COUNT> g_strTeikiSyumokuName = {
    /*  0 */ "オイル類", "水類", "エアー類", "ラバー類", "バルブ類", "フィルター類",
    /*  6 */ "その他",   "洗車",
};

// The same word is also entry 7 of g_strTeikiSyumokuName, entry 5 of g_strDefEventTitleSoukou and
// entry 6 of g_strMoneySyumokuName. Compare the characters, not the pointers, since equal literals
// need not share an address.
const char* const g_strSensya = "洗車";

// The order differs from g_strLogKindName: driving is kind 0 but group 1, refuelling kind 1 but
// group 2, and the periodic kinds fall under group 0.
constinit const std::array<const char*, INT_LOG_GROUP_NAME_COUNT> g_strLogGroupName = {
    /*  0 */ "定期交換/整備",
    "走　行",
    "給　油",
};

// The position here is the number that GetOilAPIGradeList switches on, so a new oil goes at the
// end together with a new case there; without one its grade list comes back empty. Reordering the
// names would pair oils with the wrong grades.
constinit const std::array<const char*, INT_OIL_TYPE_NAME_COUNT> g_strOilTypeName = {
    /*  0 */ "エンジンオイル",
    "ＡＴＦ",
    "ＭＴＦ",
    "ブレーキフルード",
    "ＬＨＭ",
    /*  5 */ "ＬＨＳ",
    "パワーステアリングフルード",
    "センターデフオイル",
    "リアデフオイル",
    /*  9 */ "ストラットシリンダー",
    "ドライブシャフトグリースアップ",
    /* 11 */ "サスペンショングリースアップ",
    "キングピングリースアップ",
    /* 13 */ "スーパーチャージャーオイル",
    "クラッチフルード",
};

constinit const std::array<const char*, INT_TEIKI_WATER_NAME_COUNT> g_strTeikiWaterName = {
    /*  0 */ "ラジエタークーラント",
    "ウインドウｫッシャー液",
};

// The five tyres stand in the same order as in g_strTeikiAirName, so index 2 is the rear right
// tyre here and its air there. The wiper blades (5, 6) have no partner in that table.
constinit const std::array<const char*, INT_TEIKI_RUBBER_NAME_COUNT> g_strTeikiRubberName = {
    /*  0 */ "タイヤ前右",
    "タイヤ前左",
    "タイヤ後右",
    "タイヤ後左",
    "タイヤスペア",
    /*  5 */ "フロントワイパーブレード",
    "リアワイパーブレード",
};

// Lamps come in pairs with the right side first, so an even index is a right bulb and the next odd
// one its left twin: 4 and 5 are the rear indicators.
constinit const std::array<const char*, INT_TEIKI_BULB_NAME_COUNT> g_strTeikiBulbName = {
    /*  0 */ "ヘッドライトバルブ右",     "ヘッドライトバルブ左",     "ウインカーバルブ前右",
    /*  3 */ "ウインカーバルブ前左",     "ウインカーバルブ後右",     "ウインカーバルブ後左",
    /*  6 */ "ウインカーバルブ横右",     "ウインカーバルブ横左",     "ブレーキランプバルブ右",
    /*  9 */ "ブレーキランプバルブ左",   "スモールランプバルブ前右", "スモールランプバルブ前左",
    /* 12 */ "スモールランプバルブ後右", "スモールランプバルブ後左",
};

constinit const std::array<const char*, INT_TEIKI_AIR_NAME_COUNT> g_strTeikiAirName = {
    /*  0 */ "タイヤエアー前右",   "タイヤエアー前左", "タイヤエアー後右", "タイヤエアー後左",
    /*  4 */ "タイヤエアースペア",
};

constinit const std::array<const char*, INT_TEIKI_FILTER_NAME_COUNT> g_strTeikiFilterName = {
    /*  0 */ "エンジンオイルフィルター",
    "エアーフィルター",
    "花粉フィルター",
    /*  3 */ "フエルフィルター",
};

constinit const std::array<const char*, INT_TEIKI_SOLID_NAME_COUNT> g_strTeikiSolidName = {
    /*  0 */ "フロントブレーキパッド（シュー）",
    "リアブレーキパッド(シュー）",
    "バッテリー",
    /*  3 */ "フロントスフェア",
    "リアスフェア",
    "メインアキュムレーター",
    /*  6 */ "クラッチディスク",
};

constinit const std::array<const char*, INT_SUURYOU_TANNI_COUNT> g_strSuuryouTanni = {
    /*  0 */ "Ｌ", "個", "Ｋ", "枚", "グラム", "本",
};

// The last title, the work for the vehicle inspection, is also entry 11 of
// g_strDefEventTitleSoukou, so a title alone does not tell which kind of log it belongs to.
constinit const std::array<const char*, INT_DEF_EVENT_TITLE_TEIKI_COUNT> g_strDefEventTitleTeiki = {
    /*  0 */ "マイメンテナンス", "日常点検",  "定期交換作業", "緊急修理", "24ヶ月点検",
    /*  5 */ "12ヶ月点検",       "6ヶ月点検", "車検整備",
};

constinit const std::array<const char*, INT_DEF_EVENT_TITLE_SOUKOU_COUNT> g_strDefEventTitleSoukou = {
    /*  0 */ "通勤",     "買い物", "送迎",     "会合", "給油",     "洗車", "旅行",
    /*  7 */ "ドライブ", "練習",   "競技走行", "修理", "車検整備",
};

// The S grades, for petrol engines, run from newest to oldest, followed by the C grades for
// diesels. g_strOilAPIGradeGearOil runs the other way, so SL is 1 here and 7 there; a stored grade
// index means nothing without its oil type.
constinit const std::array<const char*, INT_OIL_API_GRADE_ENGINE_OIL_COUNT> g_strOilAPIGradeEngineOil = {
    /*  0 */ "ＳＭ",     "ＳＬ", "ＳＪ", "ＳＨ", "ＳＧ", "ＳＦ", "ＳＥ",
    /*  7 */ "ＣＦ－４", "ＣＦ", "ＣＥ",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_ATF_COUNT> g_strOilAPIGradeAtf = {
    /*  0 */ "ＤＸ－Ⅲ",
    "ＤＸ－Ⅳ",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_GEAR_OIL_COUNT> g_strOilAPIGradeGearOil = {
    /*  0 */ "ＧＬ－３", "ＧＬ－４", "ＳＥ", "ＳＦ",     "ＳＧ", "ＳＨ", "ＳＪ",
    /*  7 */ "ＳＬ",     "ＣＥ",     "ＣＦ", "ＣＦ－４",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_BRAKE_FLUID_COUNT> g_strOilAPIGradeBrakeFluid = {
    /*  0 */ "ＤＯＴ３",
    "ＤＯＴ４",
    "ＤＯＴ５",
    "ＢＦ４",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_LHM_COUNT> g_strOilAPIGradeLhm = {
    /*  0 */ "シトロエン指定",
    "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_LHS_COUNT> g_strOilAPIGradeLhs = {
    /*  0 */ "シトロエン指定",
    "その他",
};

// A list with one entry still gives the user something to choose, unlike the empty span that
// GetOilAPIGradeList returns for an unknown oil.
constinit const std::array<const char*, INT_OIL_API_GRADE_POWER_STEERING_COUNT>
    g_strOilAPIGradePowerSteering = {
        /*  0 */ "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_STRUT_COUNT> g_strOilAPIGradeStrut = {
    /*  0 */ "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_DRIVE_SHAFT_GREASE_COUNT>
    g_strOilAPIGradeDriveShaftGrease = {
        /*  0 */ "リチウム",
        "モリブデン",
        "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_SUSPENSION_GREASE_COUNT>
    g_strOilAPIGradeSuspensionGrease = {
        /*  0 */ "リチウム",
        "モリブデン",
        "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_KINGPIN_GREASE_COUNT>
    g_strOilAPIGradeKingpinGrease = {
        /*  0 */ "リチウム",
        "モリブデン",
        "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_SUPERCHARGER_COUNT> g_strOilAPIGradeSupercharger = {
    /*  0 */ "その他",
};

constinit const std::array<const char*, INT_OIL_API_GRADE_CLUTCH_COUNT> g_strOilAPIGradeClutch = {
    /*  0 */ "その他",
};

// Steps are ten up to index 5 and five from there on, so from index 5 the value is 70 + 5 * (index
// - 5): index 15 gives 120. The digits are full-width characters, which atoi and strtol do not
// read as numbers.
constinit const std::array<const char*, INT_OIL_NENDO_HIGH_COUNT> g_strOilNendoHigh = {
    /*  0 */ "２０",   "３０",   "４０",   "５０",   "６０",   "７０",   "７５",   "８０",
    /*  8 */ "８５",   "９０",   "９５",   "１００", "１０５", "１１０", "１１５",
    /* 15 */ "１２０", "１２５", "１３０", "１３５", "１４０", "１４５",
    /* 21 */ "１５０", "１５５", "１６０",
};

// Entry 0 means no low-side figure at all and is not the same as the grade zero in entry 1. The
// 7.5 at index 3 breaks the even steps; from index 4 the value is 10 + 5 * (index - 4), so index 8
// gives 30.
constinit const std::array<const char*, INT_OIL_NENDO_LOW_COUNT> g_strOilNendoLow = {
    /*  0 */ "なし", "０",   "５",   "７．５", "１０", "１５", "２０",   "２５",
    /*  8 */ "３０", "３５", "４０", "４５",   "５０", "５５", "６０",   "６５",
    /* 16 */ "７０", "７５", "８０", "８５",   "９０", "９５", "１００",
};

// Latin names are spelled in full-width letters, so a search typed in plain ASCII finds none of
// them unless the widths are converted first.
constinit const std::array<const char*, INT_OIL_BRAND_NAME_COUNT> g_strOilBrandName = {
    /*  0 */ "Ｃａｓｔｒｏｌ", "Ｔｏｔａｌ", "ＳＴＰ",           "Ａｇｉｐ",     "トヨタ純正",
    /*  5 */ "日産純正",       "マツダ純正", "いすゞ純正",       "スバル純正",   "スズキ純正",
    /* 10 */ "Ｍｏｂｉｌ",     "ＢＰ",       "Ｖａｌｖｏｒｉｎ", "Ｗａｋｏ’ｓ",  "ＲｅｄＬｉｎｅ",
    /* 15 */ "ｅｌｆ",         "出光",       "ｓｙｎａｇｙ",     "ＭＯＴＵＬ",   "ｅｌｆ",
    /* 20 */ "ＳＵＮＯＣＯ",   "ＮＵＴＥＣ", "ＯＢＥＲＯＮ",     "Ｖｅｒｉｔｙ", "ＫＺ",
    /* 25 */ "コスモ石油",     "ＹＡＣＣＯ",
};

// Matches g_strOilTypeName up to index 11, then differs: 12 is fuel here but the kingpin grease
// there, and there is no clutch fluid entry. An index of 12 must therefore not be passed between
// the two tables.
constinit const std::array<const char*, INT_TENKAZAI_YOUTO_NAME_COUNT> g_strTenkazaiYoutoName = {
    /*  0 */ "エンジンオイル",
    "ＡＴＦ",
    "ＭＴＦ",
    "ブレーキフルード",
    "ＬＨＭ",
    /*  5 */ "ＬＨＳ",
    "パワーステアリングフルード",
    "センターデフオイル",
    "リアデフオイル",
    /*  9 */ "ストラットシリンダー",
    "ドライブシャフトグリースアップ",
    /* 11 */ "サスペンショングリースアップ",
    "燃料",
    "スーパーチャージャーオイル",
};

// The first three kinds, fuel stations, dealers and car shops, are the ones with brand lists of
// their own below.
constinit const std::array<const char*, INT_SHOP_SYUBETU_NAME_COUNT> g_strShopSyubetuName = {
    /*  0 */ "ガソリンスタンド",
    "ディーラー",
    "カーショップ",
    "整備工場",
    /*  4 */ "オイル交換専門店",
    "ホームセンター",
    "ディスカウントショップ",
    "タイヤ専門店",
    /*  8 */ "洗車専門店",
    "電装専門店",
    "解体屋",
    "リサイクルショップ",
    "陸送",
    /* 13 */ "ロードサービス",
    "百貨店",
    "スーパー",
    "コンビニエンスストア",
    /* 17 */ "中古車販売",
    "買取専門店",
    "その他",
};

constinit const std::array<const char*, INT_NENRYOU_BRAND_NAME_COUNT> g_strNenryouBrandName = {
    /*  0 */ "日石三菱", "出光",     "エッソ", "Ｅｘｐｒｅｓｓ", "コスモ",   "ゼネラル",
    /*  6 */ "キグナス", "九州石油", "共石",   "モービル",       "三井石油", "ジョモ",
    /* 12 */ "シェル",   "太陽石油", "ＢＰ",   "ガイアックス",   "ＪＡ",
};

constinit const std::array<const char*, INT_CAR_SHOP_BRAND_NAME_COUNT> g_strCarShopBrandName = {
    /*  0 */ "オートバックス", "イエローハット", "オートテック", "ドライバーズスタンド",
    /*  4 */ "オートウェーブ",
};

constinit const std::array<const char*, INT_DEALER_BRAND_NAME_COUNT> g_strDealerBrandName = {
    /*  0 */ "トヨタ",
    "日産",
    "スバル",
    "ホンダ",
    "マツダ",
    "いすず",
    "スズキ",
    /*  7 */ "日野",
    "ミツオカ",
    "シトロエンジャポン",
    "新西武自動車販売",
    /* 11 */ "西武自動車販売",
    "ユーノス",
    "マツダアンフィニ",
    "ローバー",
    "メルセデス",
    /* 16 */ "ヤマハ",
    "ＢＭＷ",
    "ヤナセ",
    "プジョージャポン",
};

// Litres per distance comes first in each pair, while the other unit tables open with Km/L. The
// sense of better flips with it: a lower L/100Km is good, a higher Km/L is good.
constinit const std::array<const char*, INT_NENPI_TANNI_NAME_COUNT> g_strNenpiTanniName = {
    /*  0 */ "L/100Km",
    "Km/L",
    "L/100Mile",
    "Mile/L",
};

constinit const std::array<const char*, INT_GENDOUKI_SYURUI_NAME_COUNT> g_strGendoukiSyuruiName = {
    /*  0 */ "ガソリン",
    "ディーゼル",
    "ハイブリッド",
    "電気",
};

constinit const std::array<const char*, INT_NENRYOU_SYURUI_NAME_COUNT> g_strNenryouSyuruiName = {
    /*  0 */ "レギュラー", "ハイオク", "アルコール系", "軽油", "灯油", "電気",
};

// The catch-all entry stands last, at 22, and its wording is not the same as
// g_strMoneySyumokuSonota, so comparing the two texts fails.
constinit const std::array<const char*, INT_MONEY_SYUMOKU_NAME_COUNT> g_strMoneySyumokuName = {
    /*  0 */ "燃料", "油脂",     "ケミカル", "部品",   "工具",         "工賃",     "洗車",
    /*  7 */ "輸送", "有料道路", "駐車場",   "入場料", "クリーニング", "レンタル",
    /* 13 */ "会費", "衣類",     "生活",     "飲食",   "交際",         "手数料",   "代行", "税",
    /* 21 */ "保険", "その他",
};

// A visible mark, not an empty string, so code that looks for missing data has to compare with
// this text instead of testing the length.
const char* const g_strNoData = "――";

// Entries 0 to 21 are indexed by the result code itself, so their order is fixed and repeated
// texts (6 and 16, 7 and 9) must stay. Entry 22 is the shared text for codes without one of their
// own.
constinit const std::array<const char*, INT_SHELL_EXECUTE_ERROR_TEXT_COUNT> g_strShellExecuteErrorText = {
    /*  0 */ "システムメモリーが不足しています",
    "int21hの4b00hが無効です",
    /*  2 */ "ファイルが見つかりません",
    "パスが見つかりません",
    /*  4 */ "オープンファイル数が多すぎます",
    "共有違反がありました",
    /*  6 */ "データセグメントに問題があります",
    "ＭＳ－ＤＯＳメモリーに問題があります",
    /*  8 */ "メモリー不足のため起動できません",
    "ＭＳ－ＤＯＳメモリーに問題があります",
    /* 10 */ "Windowsのバージョンに問題があります",
    "実行ファイルが無効なファイルです",
    /* 12 */ "使用しているＯＳが不適合です",
    "これはＭＳ－ＤＯＳの特殊なバージョン専用です",
    /* 14 */ "実行ファイルのタイプが不明です",
    "これはリアルモード用で問題があります",
    /* 16 */ "データセグメントに問題があります",
    "DLLの共有に問題があります",
    /* 18 */ "リアルモードでは実行できません",
    "ファイルが圧縮されています",
    /* 20 */ "無効なＤＬＬファイルです",
    "３２ビット対応Windowsが必要です",
    /* 22 */ "その他のシステム予約コードｴﾗｰです",
};

// Returns a view of a table that lives as long as the program, so nothing is copied and the caller
// may keep the span. The lists differ in length; take the size from the span.
std::span<const char* const> GetOilAPIGradeList(int nOilSyurui) {
  switch (nOilSyurui) {
    case 0: return g_strOilAPIGradeEngineOil;
    case 1: return g_strOilAPIGradeAtf;
    // Manual transmission oil and the centre and rear differential oils (2, 7, 8) share the gear
    // oil grades.
    case 2:
    case 7:
    case 8: return g_strOilAPIGradeGearOil;
    case 3: return g_strOilAPIGradeBrakeFluid;
    case 4: return g_strOilAPIGradeLhm;
    case 5: return g_strOilAPIGradeLhs;
    case 6: return g_strOilAPIGradePowerSteering;
    case 9: return g_strOilAPIGradeStrut;
    case 10: return g_strOilAPIGradeDriveShaftGrease;
    case 11: return g_strOilAPIGradeSuspensionGrease;
    case 12: return g_strOilAPIGradeKingpinGrease;
    case 13: return g_strOilAPIGradeSupercharger;
    case 14: return g_strOilAPIGradeClutch;
    // Negative or unknown numbers give a span of size 0: looping over it does nothing, but reading
    // its first element is undefined.
    default: return {};
  }
}

// Turns a result code into a message, or null when there is none to show, so the caller must test
// for null before using the text. Code 2 gives the file-not-found text; code 31 gives the general
// one in entry 22.
const char* GetShellExecuteErrorText(int nResult) {
  // Has to come before the range test below, which would otherwise give these values the general
  // error text.
  if (nResult >= 32) return nullptr;
  // Covers negative codes and 22 to 31, so the index used on the last line always lies between 0
  // and 21.
  if (nResult < 0 || nResult > 21) return g_strShellExecuteErrorText[22];
  return g_strShellExecuteErrorText[nResult];
}
