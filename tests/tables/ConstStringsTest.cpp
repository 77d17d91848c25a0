// The shared constant tables: sizes, texts as the record book shows them, and their code page 932 form.
#include "tables/ConstStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "platform/Cp932.h"

namespace {

// Checks the shared constant texts in three ways: the size of each listed table and that it has no
// null entry, the exact wording of chosen entries, and the conversion to code page 932 and back.
// kTables drives the checks that walk whole tables, while kSingles and kEntries hold the texts
// compared word for word. The later tests address entries by index, or call the lookup functions
// for shell error texts and oil grades, to pin rules that a plain comparison would not explain.
// The tests share only these constant arrays and change nothing, so they can run in any order.
struct Table {
  const char* name;
  // The span takes its length from the table it is built from, so size() is the real number of
  // entries and not the number written beside it in kTables.
  std::span<const char* const> texts;
  // Written by hand on purpose: a table that gains or loses an entry fails the size test until
  // this number is changed too.
  std::size_t expectedCount;
};

// #t turns the table's identifier into the text shown in failure messages, so the argument has to
// be the table's own name. TABLE(g_strAppInfo, 5) becomes Table { "g_strAppInfo", g_strAppInfo, 5
// }; the order must stay that of the fields in Table.
#define TABLE(t, n) \
  Table { #t, t, n }

// Only tables listed here get the size, null and code page checks, so a new table needs its own
// row. The order of the rows does not matter.
const Table kTables[] = {
    TABLE(g_strAppInfo, 5),
    TABLE(g_strLogKindName, 51),
    TABLE(g_strTeikiSyumokuName, 8),
    TABLE(g_strLogGroupName, 3),
    TABLE(g_strOilTypeName, 15),
    TABLE(g_strTeikiWaterName, 2),
    TABLE(g_strTeikiRubberName, 7),
    TABLE(g_strTeikiBulbName, 14),
    TABLE(g_strTeikiAirName, 5),
    TABLE(g_strTeikiFilterName, 4),
    TABLE(g_strTeikiSolidName, 7),
    TABLE(g_strSuuryouTanni, 6),
    TABLE(g_strDefEventTitleTeiki, 8),
    TABLE(g_strDefEventTitleSoukou, 12),
    TABLE(g_strOilAPIGradeEngineOil, 10),
    TABLE(g_strOilAPIGradeAtf, 2),
    TABLE(g_strOilAPIGradeGearOil, 11),
    TABLE(g_strOilAPIGradeBrakeFluid, 4),
    TABLE(g_strOilAPIGradeLhm, 2),
    TABLE(g_strOilAPIGradeLhs, 2),
    TABLE(g_strOilAPIGradePowerSteering, 1),
    TABLE(g_strOilAPIGradeStrut, 1),
    TABLE(g_strOilAPIGradeDriveShaftGrease, 3),
    TABLE(g_strOilAPIGradeSuspensionGrease, 3),
    TABLE(g_strOilAPIGradeKingpinGrease, 3),
    TABLE(g_strOilAPIGradeSupercharger, 1),
    TABLE(g_strOilAPIGradeClutch, 1),
    TABLE(g_strOilNendoHigh, 24),
    TABLE(g_strOilNendoLow, 23),
    TABLE(g_strOilBrandName, 27),
    TABLE(g_strTenkazaiYoutoName, 14),
    TABLE(g_strShopSyubetuName, 20),
    TABLE(g_strNenryouBrandName, 17),
    TABLE(g_strCarShopBrandName, 5),
    TABLE(g_strDealerBrandName, 20),
    TABLE(g_strNenpiTanniName, 4),
    TABLE(g_strGendoukiSyuruiName, 4),
    TABLE(g_strNenryouSyuruiName, 6),
    TABLE(g_strMoneySyumokuName, 23),
    TABLE(g_strShellExecuteErrorText, 23),
    TABLE(g_strColTitleLog, 31),
    TABLE(g_strColTitleAlarm, 10),
    TABLE(g_strColTitleSoukou, 26),
    TABLE(g_strColTitleKyuuyu, 36),
    TABLE(g_strColTitleShort, 5),
    TABLE(g_strXmlTag, 88),
    TABLE(g_strBrowseFileName, 33),
    TABLE(g_strBrowseFolderName, 4),
    TABLE(g_strNenpiUnitLabel, 10),
    TABLE(g_strNenpiJoukenAll, 8),
    TABLE(g_strSyuukeiHouhouName, 6),
    TABLE(g_strColTitleNenpiSyuukei, 39),
    TABLE(g_strSyuukeiKindName, 8),
    TABLE(g_strColTitleSoukouSyuukei, 34),
    TABLE(g_strSoukouPatternName, 6),
    TABLE(g_strColTitleMyWeb, 61),
};

// Holds pointers only; the two texts are compared by content, never by address.
struct Single {
  const char* actual;
  const char* expected;
};

// Texts that stand alone, outside the tables above. They are therefore checked for wording and
// also walked separately by the code page test.
const Single kSingles[] = {
    {g_strMyWebKeepNotice, "次の項目は改変、削除してはいけません。"},
    {g_strUpdate, "Update"},
    {g_strSensya, "洗車"},
    {g_strNoData, "――"},
    {g_strMyWebFolder, "myweb\\"},
    {g_strImageFolder, "image/"},
    {g_strMoneySyumokuSonota, "その他の種目"},
    {g_strMoneyTabSyumokuMax, "30"},
    {g_strMyWebCssFileName, "MyWeb0.css"},
    {g_strMyWebIndexMapCssFileName, "MyWebIndexMap.css"},
    {g_strHtmlExt, ".html"},
};

// Entries as the record book's texts have them: first, last and those with half-width katakana,
// full-width blanks or mixed widths.
const Single kEntries[] = {
    {g_strLogKindName[0], "走行ログ"},
    {g_strLogKindName[2], "定期交換－オイル　ログ"},
    {g_strLogKindName[3], "定期交換－水　　　ログ"},
    {g_strLogKindName[50], "定期－洗車　ログ"},
    {g_strTeikiSyumokuName[0], "オイル類"},
    {g_strTeikiSyumokuName[4], "バルブ類"},
    {g_strTeikiSyumokuName[7], "洗車"},
    {g_strLogGroupName[0], "定期交換/整備"},
    {g_strLogGroupName[1], "走　行"},
    {g_strLogGroupName[2], "給　油"},
    {g_strOilTypeName[0], "エンジンオイル"},
    {g_strOilTypeName[7], "センターデフオイル"},
    {g_strOilTypeName[14], "クラッチフルード"},
    {g_strTeikiWaterName[0], "ラジエタークーラント"},
    {g_strTeikiWaterName[1], "ウインドウｫッシャー液"},
    {g_strTeikiRubberName[0], "タイヤ前右"},
    {g_strTeikiRubberName[3], "タイヤ後左"},
    {g_strTeikiRubberName[6], "リアワイパーブレード"},
    {g_strTeikiBulbName[0], "ヘッドライトバルブ右"},
    {g_strTeikiBulbName[7], "ウインカーバルブ横左"},
    {g_strTeikiBulbName[13], "スモールランプバルブ後左"},
    {g_strTeikiAirName[0], "タイヤエアー前右"},
    {g_strTeikiAirName[2], "タイヤエアー後右"},
    {g_strTeikiAirName[4], "タイヤエアースペア"},
    {g_strTeikiFilterName[0], "エンジンオイルフィルター"},
    {g_strTeikiFilterName[2], "花粉フィルター"},
    {g_strTeikiFilterName[3], "フエルフィルター"},
    {g_strTeikiSolidName[0], "フロントブレーキパッド（シュー）"},
    {g_strTeikiSolidName[3], "フロントスフェア"},
    {g_strTeikiSolidName[6], "クラッチディスク"},
    {g_strSuuryouTanni[0], "Ｌ"},
    {g_strSuuryouTanni[3], "枚"},
    {g_strSuuryouTanni[5], "本"},
    {g_strDefEventTitleTeiki[0], "マイメンテナンス"},
    {g_strDefEventTitleTeiki[4], "24ヶ月点検"},
    {g_strDefEventTitleTeiki[7], "車検整備"},
    {g_strDefEventTitleSoukou[0], "通勤"},
    {g_strDefEventTitleSoukou[6], "旅行"},
    {g_strDefEventTitleSoukou[11], "車検整備"},
    {g_strOilNendoHigh[0], "２０"},
    {g_strOilNendoHigh[12], "１０５"},
    {g_strOilNendoHigh[23], "１６０"},
    {g_strOilNendoLow[0], "なし"},
    {g_strOilNendoLow[11], "４５"},
    {g_strOilNendoLow[22], "１００"},
    {g_strOilBrandName[0], "Ｃａｓｔｒｏｌ"},
    {g_strOilBrandName[13], "Ｗａｋｏ’ｓ"},
    {g_strOilBrandName[26], "ＹＡＣＣＯ"},
    {g_strTenkazaiYoutoName[0], "エンジンオイル"},
    {g_strTenkazaiYoutoName[7], "センターデフオイル"},
    {g_strTenkazaiYoutoName[13], "スーパーチャージャーオイル"},
    {g_strShopSyubetuName[0], "ガソリンスタンド"},
    {g_strShopSyubetuName[10], "解体屋"},
    {g_strShopSyubetuName[19], "その他"},
    {g_strNenryouBrandName[0], "日石三菱"},
    {g_strNenryouBrandName[8], "共石"},
    {g_strNenryouBrandName[16], "ＪＡ"},
    {g_strCarShopBrandName[0], "オートバックス"},
    {g_strCarShopBrandName[2], "オートテック"},
    {g_strCarShopBrandName[4], "オートウェーブ"},
    {g_strDealerBrandName[0], "トヨタ"},
    {g_strDealerBrandName[10], "新西武自動車販売"},
    {g_strDealerBrandName[19], "プジョージャポン"},
    {g_strNenpiTanniName[0], "L/100Km"},
    {g_strNenpiTanniName[2], "L/100Mile"},
    {g_strNenpiTanniName[3], "Mile/L"},
    {g_strGendoukiSyuruiName[0], "ガソリン"},
    {g_strGendoukiSyuruiName[2], "ハイブリッド"},
    {g_strGendoukiSyuruiName[3], "電気"},
    {g_strNenryouSyuruiName[0], "レギュラー"},
    {g_strNenryouSyuruiName[3], "軽油"},
    {g_strNenryouSyuruiName[5], "電気"},
    {g_strMoneySyumokuName[0], "燃料"},
    {g_strMoneySyumokuName[11], "クリーニング"},
    {g_strMoneySyumokuName[22], "その他"},
    {g_strShellExecuteErrorText[0], "システムメモリーが不足しています"},
    {g_strShellExecuteErrorText[11], "実行ファイルが無効なファイルです"},
    {g_strShellExecuteErrorText[22], "その他のシステム予約コードｴﾗｰです"},
    {g_strColTitleLog[0], "日付"},
    {g_strColTitleLog[1], "ｲﾍﾞﾝﾄﾀｲﾄﾙ"},
    {g_strColTitleLog[5], "ｶｳﾝﾄ(ALL)"},
    {g_strColTitleLog[30], "メッセージ"},
    {g_strColTitleAlarm[0], "前回作業日付"},
    {g_strColTitleAlarm[6], "ｱﾗｰﾑ種別"},
    {g_strColTitleAlarm[9], "最終更新日の状態"},
    {g_strColTitleSoukou[0], "出庫日時"},
    {g_strColTitleSoukou[1], "出庫時ｵﾄﾞ"},
    {g_strColTitleSoukou[3], "入庫時ｵﾄﾞ"},
    {g_strColTitleSoukou[25], "前回満タン給油区間の平均燃料単価（税込み）"},
    {g_strColTitleKyuuyu[0], "給油量"},
    {g_strColTitleKyuuyu[24], "燃料ﾌﾞﾗﾝﾄﾞ"},
    {g_strColTitleKyuuyu[35], "燃料単価平均（前回満タン区間）税込み"},
    {g_strColTitleShort[0], "日　付"},
    {g_strColTitleShort[1], "ｵﾄﾞﾒｰﾀｰ"},
    {g_strColTitleShort[2], "ｲﾍﾞﾝﾄﾀｲﾄﾙ"},
    {g_strColTitleShort[4], "店　名"},
    {g_strXmlTag[0], "EventDate"},
    {g_strXmlTag[44], "OilBikou1"},
    {g_strXmlTag[87], "ZenkaiSagyouKyori"},
    {g_strBrowseFileName[0], "TavimorLogIndexAll.html"},
    {g_strBrowseFileName[16], "TavimorLogSyakensyouKeitai.html"},
    {g_strBrowseFileName[32], "TavimorIndexWeb1.html"},
    {g_strBrowseFolderName[0], "pc1/"},
    {g_strBrowseFolderName[2], "keitai1/"},
    {g_strBrowseFolderName[3], "web1/"},
    {g_strNenpiUnitLabel[0], "km/リッター"},
    {g_strNenpiUnitLabel[5], "円/km"},
    {g_strNenpiUnitLabel[9], "円/Mile"},
    {g_strNenpiJoukenAll[0], "全イベント対象"},
    {g_strNenpiJoukenAll[4], "エンジンオイル添加剤添加有無、銘柄不問"},
    {g_strNenpiJoukenAll[7], "全燃料種類対象"},
    {g_strSyuukeiHouhouName[0], "年別集計"},
    {g_strSyuukeiHouhouName[3], "ユーザー指定範囲集計"},
    {g_strSyuukeiHouhouName[5], "指定期間集計"},
    {g_strColTitleNenpiSyuukei[0], "集計方法"},
    {g_strColTitleNenpiSyuukei[19], "平均燃費( Mile/100円 )"},
    {g_strColTitleNenpiSyuukei[38], "集計に用いたログの数"},
    {g_strSyuukeiKindName[0], "イベントタイトル別"},
    {g_strSyuukeiKindName[4], "年別"},
    {g_strSyuukeiKindName[7], "指定期間"},
    {g_strColTitleSoukouSyuukei[0], "条件（期間）"},
    {g_strColTitleSoukouSyuukei[1], "条件（ｲﾍﾞﾝﾄﾀｲﾄﾙ）"},
    {g_strColTitleSoukouSyuukei[33], "集計終了日付"},
    {g_strSoukouPatternName[0], "複数走行パターン"},
    {g_strSoukouPatternName[3], "低燃費走行パターン"},
    {g_strSoukouPatternName[5], "エアコンオンもしくはオフ"},
    {g_strColTitleMyWeb[0], "グループタイトル"},
    {g_strColTitleMyWeb[4], "ｸﾞﾙｰﾌﾟ画像ﾀｲﾄﾙ"},
    {g_strColTitleMyWeb[5], "ｸﾞﾙｰﾌﾟ画像ﾌｧｲﾙ名"},
    {g_strColTitleMyWeb[60], "カウント（全ログ）"},
    {g_strOilAPIGradeEngineOil[9], "ＣＥ"},
    {g_strOilAPIGradeAtf[1], "ＤＸ－Ⅳ"},
    {g_strOilAPIGradeGearOil[10], "ＣＦ－４"},
    {g_strOilAPIGradeBrakeFluid[3], "ＢＦ４"},
    {g_strOilAPIGradeLhm[1], "その他"},
    {g_strOilAPIGradeLhs[1], "その他"},
    {g_strOilAPIGradePowerSteering[0], "その他"},
    {g_strOilAPIGradeStrut[0], "その他"},
    {g_strOilAPIGradeDriveShaftGrease[2], "その他"},
    {g_strOilAPIGradeSuspensionGrease[2], "その他"},
    {g_strOilAPIGradeKingpinGrease[2], "その他"},
    {g_strOilAPIGradeSupercharger[0], "その他"},
    {g_strOilAPIGradeClutch[0], "その他"},
    {g_strTeikiSolidName[1], "リアブレーキパッド(シュー）"},
    {g_strColTitleLog[25], "定期交換/整備　種別"},
    {g_strColTitleSoukou[2], "日付 （ 入庫日時 ）"},
    {g_strBrowseFileName[3], "Tavimor 携帯用メニュー"},
    {g_strColTitleMyWeb[57], "カウント（所属ｸﾞﾙｰﾌﾟﾞ内）"},
    {g_strOilAPIGradeAtf[0], "ＤＸ－Ⅲ"},
};

// Going there and back shows a loss in either direction: a character without a code page 932 form
// cannot return as itself, so the result differs from the input. Callers pass a const char* that
// becomes a std::string here, so the pointer must not be null.
bool RoundTripsThroughCp932(const std::string& text) { return cp932::ToUtf8(cp932::FromUtf8(text)) == text; }

// EXPECT is used throughout, so one run reports every wrong table and entry instead of stopping at
// the first.
TEST(ConstStringsTest, EveryTableHasItsSizeAndNoNullEntry) {
  for (const Table& t : kTables) {
    EXPECT_EQ(t.texts.size(), t.expectedCount) << t.name;
    // The loop is bounded by the real size, not the expected one, so a wrong count in kTables
    // cannot make it read past the end of a table.
    for (std::size_t i = 0; i < t.texts.size(); ++i)
      EXPECT_NE(t.texts[i], nullptr) << t.name << "[" << i << "]";
  }
}

// Walks every entry of the listed tables, not just the ones whose wording is pinned.
TEST(ConstStringsTest, EveryTextHasACodePage932Form) {
  for (const Table& t : kTables)
    for (std::size_t i = 0; i < t.texts.size(); ++i)
      EXPECT_TRUE(RoundTripsThroughCp932(t.texts[i])) << t.name << "[" << i << "] " << t.texts[i];
  // kEntries needs no such loop, because its texts come from tables already walked above.
  for (const Single& s : kSingles) EXPECT_TRUE(RoundTripsThroughCp932(s.actual)) << s.actual;
}

// Half-width and full-width forms are different characters, so ｲﾍﾞﾝﾄ in place of イベント fails here
// even though both read the same.
TEST(ConstStringsTest, TextsAreExact) {
  for (const Single& s : kSingles) EXPECT_STREQ(s.actual, s.expected);
  for (const Single& e : kEntries) EXPECT_STREQ(e.actual, e.expected);
}

// Compares with literal bytes, which the round trip cannot replace: a text changed from half-width
// to full-width would still convert there and back without loss.
TEST(ConstStringsTest, HalfWidthAndFullWidthKeepTheirBytes) {
  // Half-width katakana take one byte each, and the voiced mark is a character of its own (\xde
  // after \xcd), which makes nine bytes.
  EXPECT_EQ(cp932::FromUtf8(g_strColTitleLog[1]), "\xb2\xcd\xde\xdd\xc4\xc0\xb2\xc4\xd9");  // ｲﾍﾞﾝﾄﾀｲﾄﾙ
  // The same words in full width: eight characters of two bytes each, sixteen bytes, with the
  // voicing part of the character (\x83\x78 is ベ).
  EXPECT_EQ(cp932::FromUtf8(g_strColTitleLog[2]),
            "\x83\x43\x83\x78\x83\x93\x83\x67\x83\x5e\x83\x43\x83\x67\x83\x8b");  // イベントタイトル
  // The second byte of each dash is 0x5c, the same value as an ASCII backslash, so code that scans
  // these bytes one at a time would see a separator that is not there.
  EXPECT_EQ(cp932::FromUtf8(g_strNoData), "\x81\x5c\x81\x5c");
  // Ⅲ (\x87\x56) belongs to the extensions of code page 932 and not to plain Shift_JIS, so a
  // converter for the latter would fail on this text.
  EXPECT_EQ(cp932::FromUtf8(g_strOilAPIGradeAtf[0]), "\x82\x63\x82\x77\x81\x7c\x87\x56");  // ＤＸ－Ⅲ
  // \x81\x40 is the full-width blank; it must not become an ASCII space or be trimmed.
  EXPECT_EQ(cp932::FromUtf8(g_strLogGroupName[1]), "\x91\x96\x81\x40\x8d\x73");            // 走　行
  // Here 0x5c is a real backslash: the text ends with exactly one, six bytes in all.
  EXPECT_EQ(cp932::FromUtf8(g_strMyWebFolder), "myweb\x5c");
}

// The unused numbers hold empty texts, not null pointers, so that the entry after them stays at
// index 50.
TEST(ConstStringsTest, LogKindsBetweenNineAndFortyNineAreEmpty) {
  for (int i = 9; i <= 49; ++i) EXPECT_STREQ(g_strLogKindName[i], "") << i;
  // The neighbours at 8 and 50 carry text, which fixes both ends of the empty range.
  EXPECT_STRNE(g_strLogKindName[8], "");
  EXPECT_STREQ(g_strLogKindName[50], "定期－洗車　ログ");
}

// Entries are found by index, so removing a repeated text as a duplicate would shift all entries
// after it. Each pair below pins both positions.
TEST(ConstStringsTest, RepeatedTextsKeepBothEntries) {
  EXPECT_STREQ(g_strSensya, g_strTeikiSyumokuName[7]);
  EXPECT_STREQ(g_strOilBrandName[19], "ｅｌｆ");
  EXPECT_STREQ(g_strOilBrandName[15], "ｅｌｆ");
  // The two entries are compared with each other, so this line fixes that they agree but not what
  // they say.
  EXPECT_STREQ(g_strShellExecuteErrorText[9], g_strShellExecuteErrorText[7]);
  EXPECT_STREQ(g_strShellExecuteErrorText[16], g_strShellExecuteErrorText[6]);
  EXPECT_STREQ(g_strXmlTag[6], "Brand");
  EXPECT_STREQ(g_strXmlTag[38], "Brand");
  EXPECT_STREQ(g_strXmlTag[48], "NenryouTankaKonkai");
  EXPECT_STREQ(g_strXmlTag[71], "NenryouTankaKonkai");
  EXPECT_STREQ(g_strNenpiUnitLabel[0], "km/リッター");
  EXPECT_STREQ(g_strNenpiUnitLabel[2], "km/リッター");
  EXPECT_STREQ(g_strColTitleSoukou[24], "燃料単価");
  EXPECT_STREQ(g_strColTitleKyuuyu[1], "燃料単価");
  EXPECT_STREQ(g_strColTitleMyWeb[11], "ｸﾞﾙｰﾌﾟﾅﾝﾊﾞｰ");
  EXPECT_STREQ(g_strColTitleMyWeb[24], "ｸﾞﾙｰﾌﾟﾅﾝﾊﾞｰ");
}

// Covers codes with a text of their own (0, 2, 21) and codes that share the catch-all text. 22, 31
// and -1 all give the text that kEntries pins at index 22, the last of the table's 23 entries.
TEST(ConstStringsTest, ShellErrorTextByResult) {
  struct Case {
    int result;
    const char* expected;
  } cases[] = {
      {0, "システムメモリーが不足しています"},   {2, "ファイルが見つかりません"},
      {21, "３２ビット対応Windowsが必要です"},   {22, "その他のシステム予約コードｴﾗｰです"},
      {31, "その他のシステム予約コードｴﾗｰです"}, {-1, "その他のシステム予約コードｴﾗｰです"},
  };
  for (const Case& c : cases) {
    const char* text = GetShellExecuteErrorText(c.result);
    // ASSERT ends the whole test at the first null, naming the code that gave it.
    ASSERT_NE(text, nullptr) << c.result;
    EXPECT_STREQ(text, c.expected) << c.result;
  }
  // 32 is the boundary: 31 still gives a text, while 32 and a larger value such as 42 give null,
  // meaning there is no error text.
  EXPECT_EQ(GetShellExecuteErrorText(32), nullptr);
  EXPECT_EQ(GetShellExecuteErrorText(42), nullptr);
}

// The table has 27 entries but the constant covers only the first 25, indexes 0 to 24.
TEST(ConstStringsTest, OilBrandsOfferedEndWithKz) {
  // ASSERT rather than EXPECT, because the next line uses the constant to form an index.
  ASSERT_EQ(INT_OIL_BRAND_NAME_OFFERED_COUNT, 25);
  EXPECT_STREQ(g_strOilBrandName[INT_OIL_BRAND_NAME_OFFERED_COUNT - 1], "ＫＺ");
  // Index 25 is the first entry beyond the offered ones; inserting a brand before it would break
  // this line and the one above.
  EXPECT_STREQ(g_strOilBrandName[25], "コスモ石油");
}

// Lists every kind from 0 to 14 with the size and first text of its grade list. Kinds 2, 7 and 8
// expect the same eleven grades.
TEST(ConstStringsTest, GradeListByOilKind) {
  struct Case {
    int kind;
    std::size_t size;
    const char* first;
  } cases[] = {
      {0, 10, "ＳＭ"},          {1, 2, "ＤＸ－Ⅲ"},        {2, 11, "ＧＬ－３"}, {3, 4, "ＤＯＴ３"},
      {4, 2, "シトロエン指定"}, {5, 2, "シトロエン指定"}, {6, 1, "その他"},    {7, 11, "ＧＬ－３"},
      {8, 11, "ＧＬ－３"},      {9, 1, "その他"},         {10, 3, "リチウム"}, {11, 3, "リチウム"},
      {12, 3, "リチウム"},      {13, 1, "その他"},        {14, 1, "その他"},
  };
  for (const Case& c : cases) {
    auto list = GetOilAPIGradeList(c.kind);
    // Each expected size is at least 1, so once this passes, list[0] below exists. With EXPECT the
    // test would go on and index an empty list.
    ASSERT_EQ(list.size(), c.size) << c.kind;
    EXPECT_STREQ(list[0], c.first) << c.kind;
  }
  // Comparing data() shows that the kinds share one array, not merely lists with equal content.
  EXPECT_EQ(GetOilAPIGradeList(2).data(), GetOilAPIGradeList(7).data());
  EXPECT_EQ(GetOilAPIGradeList(2).data(), GetOilAPIGradeList(8).data());
  // Kinds just outside the range on either side give an empty list, so a caller can loop over the
  // result without checking the kind first.
  EXPECT_TRUE(GetOilAPIGradeList(15).empty());
  EXPECT_TRUE(GetOilAPIGradeList(-1).empty());
}

TEST(ConstStringsTest, ProgramIdentity) {
  // The version appears in both entry 0 and entry 1, so a new version means changing both entries
  // and these two lines.
  EXPECT_STREQ(g_strAppInfo[0], "Tavimor Ver1.10");
  EXPECT_STREQ(g_strAppInfo[1], "Ver1.10");
  // Entries 2 to 4 only have to be non-empty here; their wording is left open.
  for (int i = 2; i < 5; ++i) EXPECT_GT(std::strlen(g_strAppInfo[i]), 0u) << i;
  // The notice line ends up inside an HTML comment.
  EXPECT_EQ(std::string(g_strAppInfo[3]).find("--"), std::string::npos);
}

}  // namespace
