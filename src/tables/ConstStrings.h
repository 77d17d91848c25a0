#pragma once
// The shared constant texts of the record book: names, units, column titles, XML element names and
// file names. Texts are UTF-8 and every one of them has a code page 932 form. Arrays that readers index
// with a code from data carry their size in an INT_..._COUNT constant; check it before indexing.
#include <array>
#include <span>

// Program identity and the fixed texts of generated pages.
inline constexpr int INT_APP_INFO_COUNT = 5;
extern const std::array<const char*, INT_APP_INFO_COUNT> g_strAppInfo;
extern const char* const g_strMyWebKeepNotice;
extern const char* const g_strUpdate;

// Log kinds (by LogElementType) and maintenance categories (by TeikiSyubetu).
inline constexpr int INT_LOG_KIND_NAME_COUNT = 51;
extern const std::array<const char*, INT_LOG_KIND_NAME_COUNT> g_strLogKindName;
inline constexpr int INT_TEIKI_SYUMOKU_NAME_COUNT = 8;
extern const std::array<const char*, INT_TEIKI_SYUMOKU_NAME_COUNT> g_strTeikiSyumokuName;
extern const char* const g_strSensya;
inline constexpr int INT_LOG_GROUP_NAME_COUNT = 3;
extern const std::array<const char*, INT_LOG_GROUP_NAME_COUNT> g_strLogGroupName;

// Oil kinds (by m_wOilSyurui) and the maintenance spots of each category.
inline constexpr int INT_OIL_TYPE_NAME_COUNT = 15;
extern const std::array<const char*, INT_OIL_TYPE_NAME_COUNT> g_strOilTypeName;
inline constexpr int INT_TEIKI_WATER_NAME_COUNT = 2;
extern const std::array<const char*, INT_TEIKI_WATER_NAME_COUNT> g_strTeikiWaterName;
inline constexpr int INT_TEIKI_RUBBER_NAME_COUNT = 7;
extern const std::array<const char*, INT_TEIKI_RUBBER_NAME_COUNT> g_strTeikiRubberName;
inline constexpr int INT_TEIKI_BULB_NAME_COUNT = 14;
extern const std::array<const char*, INT_TEIKI_BULB_NAME_COUNT> g_strTeikiBulbName;
inline constexpr int INT_TEIKI_AIR_NAME_COUNT = 5;
extern const std::array<const char*, INT_TEIKI_AIR_NAME_COUNT> g_strTeikiAirName;
inline constexpr int INT_TEIKI_FILTER_NAME_COUNT = 4;
extern const std::array<const char*, INT_TEIKI_FILTER_NAME_COUNT> g_strTeikiFilterName;
inline constexpr int INT_TEIKI_SOLID_NAME_COUNT = 7;
extern const std::array<const char*, INT_TEIKI_SOLID_NAME_COUNT> g_strTeikiSolidName;
inline constexpr int INT_SUURYOU_TANNI_COUNT = 6;
extern const std::array<const char*, INT_SUURYOU_TANNI_COUNT> g_strSuuryouTanni;

// Preset event titles of the editing dialogs.
inline constexpr int INT_DEF_EVENT_TITLE_TEIKI_COUNT = 8;
extern const std::array<const char*, INT_DEF_EVENT_TITLE_TEIKI_COUNT> g_strDefEventTitleTeiki;
inline constexpr int INT_DEF_EVENT_TITLE_SOUKOU_COUNT = 12;
extern const std::array<const char*, INT_DEF_EVENT_TITLE_SOUKOU_COUNT> g_strDefEventTitleSoukou;

// Oil grades by oil kind (see GetOilAPIGradeList), viscosities and brands.
inline constexpr int INT_OIL_API_GRADE_ENGINE_OIL_COUNT = 10;
extern const std::array<const char*, INT_OIL_API_GRADE_ENGINE_OIL_COUNT> g_strOilAPIGradeEngineOil;
inline constexpr int INT_OIL_API_GRADE_ATF_COUNT = 2;
extern const std::array<const char*, INT_OIL_API_GRADE_ATF_COUNT> g_strOilAPIGradeAtf;
inline constexpr int INT_OIL_API_GRADE_GEAR_OIL_COUNT = 11;
extern const std::array<const char*, INT_OIL_API_GRADE_GEAR_OIL_COUNT> g_strOilAPIGradeGearOil;
inline constexpr int INT_OIL_API_GRADE_BRAKE_FLUID_COUNT = 4;
extern const std::array<const char*, INT_OIL_API_GRADE_BRAKE_FLUID_COUNT> g_strOilAPIGradeBrakeFluid;
inline constexpr int INT_OIL_API_GRADE_LHM_COUNT = 2;
extern const std::array<const char*, INT_OIL_API_GRADE_LHM_COUNT> g_strOilAPIGradeLhm;
inline constexpr int INT_OIL_API_GRADE_LHS_COUNT = 2;
extern const std::array<const char*, INT_OIL_API_GRADE_LHS_COUNT> g_strOilAPIGradeLhs;
inline constexpr int INT_OIL_API_GRADE_POWER_STEERING_COUNT = 1;
extern const std::array<const char*, INT_OIL_API_GRADE_POWER_STEERING_COUNT> g_strOilAPIGradePowerSteering;
inline constexpr int INT_OIL_API_GRADE_STRUT_COUNT = 1;
extern const std::array<const char*, INT_OIL_API_GRADE_STRUT_COUNT> g_strOilAPIGradeStrut;
inline constexpr int INT_OIL_API_GRADE_DRIVE_SHAFT_GREASE_COUNT = 3;
extern const std::array<const char*, INT_OIL_API_GRADE_DRIVE_SHAFT_GREASE_COUNT>
    g_strOilAPIGradeDriveShaftGrease;
inline constexpr int INT_OIL_API_GRADE_SUSPENSION_GREASE_COUNT = 3;
extern const std::array<const char*, INT_OIL_API_GRADE_SUSPENSION_GREASE_COUNT>
    g_strOilAPIGradeSuspensionGrease;
inline constexpr int INT_OIL_API_GRADE_KINGPIN_GREASE_COUNT = 3;
extern const std::array<const char*, INT_OIL_API_GRADE_KINGPIN_GREASE_COUNT> g_strOilAPIGradeKingpinGrease;
inline constexpr int INT_OIL_API_GRADE_SUPERCHARGER_COUNT = 1;
extern const std::array<const char*, INT_OIL_API_GRADE_SUPERCHARGER_COUNT> g_strOilAPIGradeSupercharger;
inline constexpr int INT_OIL_API_GRADE_CLUTCH_COUNT = 1;
extern const std::array<const char*, INT_OIL_API_GRADE_CLUTCH_COUNT> g_strOilAPIGradeClutch;
inline constexpr int INT_OIL_NENDO_HIGH_COUNT = 24;
extern const std::array<const char*, INT_OIL_NENDO_HIGH_COUNT> g_strOilNendoHigh;
inline constexpr int INT_OIL_NENDO_LOW_COUNT = 23;
extern const std::array<const char*, INT_OIL_NENDO_LOW_COUNT> g_strOilNendoLow;
inline constexpr int INT_OIL_BRAND_NAME_COUNT = 27;
extern const std::array<const char*, INT_OIL_BRAND_NAME_COUNT> g_strOilBrandName;

// Additive uses, shop categories and brands of the favourites.
inline constexpr int INT_TENKAZAI_YOUTO_NAME_COUNT = 14;
extern const std::array<const char*, INT_TENKAZAI_YOUTO_NAME_COUNT> g_strTenkazaiYoutoName;
inline constexpr int INT_SHOP_SYUBETU_NAME_COUNT = 20;
extern const std::array<const char*, INT_SHOP_SYUBETU_NAME_COUNT> g_strShopSyubetuName;
inline constexpr int INT_NENRYOU_BRAND_NAME_COUNT = 17;
extern const std::array<const char*, INT_NENRYOU_BRAND_NAME_COUNT> g_strNenryouBrandName;
inline constexpr int INT_CAR_SHOP_BRAND_NAME_COUNT = 5;
extern const std::array<const char*, INT_CAR_SHOP_BRAND_NAME_COUNT> g_strCarShopBrandName;
inline constexpr int INT_DEALER_BRAND_NAME_COUNT = 20;
extern const std::array<const char*, INT_DEALER_BRAND_NAME_COUNT> g_strDealerBrandName;

// Car, fuel and money.
inline constexpr int INT_NENPI_TANNI_NAME_COUNT = 4;
extern const std::array<const char*, INT_NENPI_TANNI_NAME_COUNT> g_strNenpiTanniName;
inline constexpr int INT_GENDOUKI_SYURUI_NAME_COUNT = 4;
extern const std::array<const char*, INT_GENDOUKI_SYURUI_NAME_COUNT> g_strGendoukiSyuruiName;
inline constexpr int INT_NENRYOU_SYURUI_NAME_COUNT = 6;
extern const std::array<const char*, INT_NENRYOU_SYURUI_NAME_COUNT> g_strNenryouSyuruiName;
inline constexpr int INT_MONEY_SYUMOKU_NAME_COUNT = 23;
extern const std::array<const char*, INT_MONEY_SYUMOKU_NAME_COUNT> g_strMoneySyumokuName;

// Missing data and shell errors.
extern const char* const g_strNoData;
inline constexpr int INT_SHELL_EXECUTE_ERROR_TEXT_COUNT = 23;
extern const std::array<const char*, INT_SHELL_EXECUTE_ERROR_TEXT_COUNT> g_strShellExecuteErrorText;

/// The favourite-oil dialogs offer only the first 25 oil brands.
inline constexpr int INT_OIL_BRAND_NAME_OFFERED_COUNT = 25;

/// The grade list offered for an oil kind (0 to 14); an empty list for any other kind.
std::span<const char* const> GetOilAPIGradeList(int nOilSyurui);

/// The message for a result of the shell's open below 32 (0 to 21 by index, any other its last text);
/// nullptr for a result of 32 or more, which is success.
const char* GetShellExecuteErrorText(int nResult);

// Column titles of the log entries; they double as keys of the column width tables.
inline constexpr int INT_COL_TITLE_LOG_COUNT = 31;
extern const std::array<const char*, INT_COL_TITLE_LOG_COUNT> g_strColTitleLog;
inline constexpr int INT_COL_TITLE_ALARM_COUNT = 10;
extern const std::array<const char*, INT_COL_TITLE_ALARM_COUNT> g_strColTitleAlarm;
inline constexpr int INT_COL_TITLE_SOUKOU_COUNT = 26;
extern const std::array<const char*, INT_COL_TITLE_SOUKOU_COUNT> g_strColTitleSoukou;
inline constexpr int INT_COL_TITLE_KYUUYU_COUNT = 36;
extern const std::array<const char*, INT_COL_TITLE_KYUUYU_COUNT> g_strColTitleKyuuyu;
inline constexpr int INT_COL_TITLE_SHORT_COUNT = 5;
extern const std::array<const char*, INT_COL_TITLE_SHORT_COUNT> g_strColTitleShort;

// Element names of the browse XML files (shared with the XSL sheets).
inline constexpr int INT_XML_TAG_COUNT = 88;
extern const std::array<const char*, INT_XML_TAG_COUNT> g_strXmlTag;

// Browse export file and folder names.
inline constexpr int INT_BROWSE_FILE_NAME_COUNT = 33;
extern const std::array<const char*, INT_BROWSE_FILE_NAME_COUNT> g_strBrowseFileName;
inline constexpr int INT_BROWSE_FOLDER_NAME_COUNT = 4;
extern const std::array<const char*, INT_BROWSE_FOLDER_NAME_COUNT> g_strBrowseFolderName;
/// As stored in profiles ("myweb\"); a path built from it reads "\" as "/".
extern const char* const g_strMyWebFolder;
extern const char* const g_strImageFolder;

// Fuel-economy labels and the totals.
inline constexpr int INT_NENPI_UNIT_LABEL_COUNT = 10;
extern const std::array<const char*, INT_NENPI_UNIT_LABEL_COUNT> g_strNenpiUnitLabel;
inline constexpr int INT_NENPI_JOUKEN_ALL_COUNT = 8;
extern const std::array<const char*, INT_NENPI_JOUKEN_ALL_COUNT> g_strNenpiJoukenAll;
inline constexpr int INT_SYUUKEI_HOUHOU_NAME_COUNT = 6;
extern const std::array<const char*, INT_SYUUKEI_HOUHOU_NAME_COUNT> g_strSyuukeiHouhouName;
inline constexpr int INT_COL_TITLE_NENPI_SYUUKEI_COUNT = 39;
extern const std::array<const char*, INT_COL_TITLE_NENPI_SYUUKEI_COUNT> g_strColTitleNenpiSyuukei;
extern const char* const g_strMoneySyumokuSonota;
extern const char* const g_strMoneyTabSyumokuMax;
inline constexpr int INT_SYUUKEI_KIND_NAME_COUNT = 8;
extern const std::array<const char*, INT_SYUUKEI_KIND_NAME_COUNT> g_strSyuukeiKindName;
inline constexpr int INT_COL_TITLE_SOUKOU_SYUUKEI_COUNT = 34;
extern const std::array<const char*, INT_COL_TITLE_SOUKOU_SYUUKEI_COUNT> g_strColTitleSoukouSyuukei;
inline constexpr int INT_SOUKOU_PATTERN_NAME_COUNT = 6;
extern const std::array<const char*, INT_SOUKOU_PATTERN_NAME_COUNT> g_strSoukouPatternName;

// Home page.
inline constexpr int INT_COL_TITLE_MY_WEB_COUNT = 61;
extern const std::array<const char*, INT_COL_TITLE_MY_WEB_COUNT> g_strColTitleMyWeb;
extern const char* const g_strMyWebCssFileName;
extern const char* const g_strMyWebIndexMapCssFileName;
extern const char* const g_strHtmlExt;
