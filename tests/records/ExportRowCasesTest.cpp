// The conditional contents of the export rows as tables of cases, the codes outside their tables, and
// the user texts of the HTML rows, which are escaped like those of the XML rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExportRowEntries.h"
#include "support/TestEnv.h"

namespace {

// A macro, so that a failure is reported at the line of the test that used it. The text expression
// is evaluated a second time when the check fails, to print it, so it must give the same result on
// each call.
#define EXPECT_HAS(text, fragment) \
  EXPECT_NE((text).find(fragment), std::string::npos) << "missing: " << (fragment) << "\nin:\n" << (text)

/// Line i of a text, without its line feed.
std::string LineAt(const std::string& text, std::size_t i) {
  // Counts from 0 and steps past i line feeds: for "a\nb\nc" and i = 1 the start becomes 2 and the
  // result is "b". A last line without a line feed is returned up to the end of the text. The text
  // must hold at least i line feeds.
  std::size_t start = 0;
  for (std::size_t n = 0; n < i; ++n) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

TEST(RefuellingRowCases, FullTankExclusionAndPattern) {
  struct Case {
    int mantan, jogai, toukei, pattern, acOff;
    const char *mantanText, *jogaiText, *toukeiText, *patternText, *acText;
  };
  // An explicit exclusion wins: a partial fill gives 算出不可 when the exclusion flag is 0, but 算出除外
  // when it is 1. The driving pattern is named only for a full tank; a partial fill shows －
  // whether its code is 2 or 1. The air conditioner text does not depend on the tank.
  const Case cases[] = {
      {1, 0, 0, 0, 0, "満タン給油", "算出対象", "統計算出対象", "複数走行パターン",
       "エアコンオンもしくはオフ"},
      {1, 1, 0, 3, 1, "満タン給油", "算出除外", "統計算出対象", "低燃費走行パターン", "エアコンオフ"},
      {0, 0, 0, 2, 1, "非満タン給油", "算出不可", "統計算出不可", "－", "エアコンオフ"},
      {0, 1, 1, 1, 0, "非満タン給油", "算出除外", "統計算出除外", "－", "エアコンオンもしくはオフ"},
      // A pattern code outside the table names nothing, in every layout.
      {1, 0, 0, 4, 0, "満タン給油", "算出対象", "統計算出対象", "", "エアコンオンもしくはオフ"},
      {1, 0, 0, -1, 0, "満タン給油", "算出対象", "統計算出対象", "", "エアコンオンもしくはオフ"},
  };
  // Each case starts from a newly filled entry, so nothing set for one case reaches the next.
  for (const Case& c : cases) {
    CKyuuyu e;
    FillKyuuyuRows(e);
    e.m_nMantan = c.mantan;
    e.m_nNenpiSansyutuJogai = c.jogai;
    e.m_nNenpiToukeiSansyutuJogai = c.toukei;
    e.m_nMantanKyuuyuKukanSoukouPattern = c.pattern;
    e.m_nMantanKyuuyuKukanSoukouAcOffGentei = c.acOff;
    // The pattern code is part of the trace because three of the cases share the same tank and
    // exclusion words.
    SCOPED_TRACE(std::string(c.mantanText) + "/" + c.jogaiText + "/" + std::to_string(c.pattern));
    const std::string xml = e.GetXmlLog();
    EXPECT_HAS(xml, std::string("<Mantan>") + c.mantanText + "</Mantan>");
    EXPECT_HAS(xml, std::string("<NenpiSansyutuJogai>") + c.jogaiText + "</");
    EXPECT_HAS(xml, std::string("<NenpiToukeiSansyutuJogai>") + c.toukeiText + "</");
    // The closing bracket and the start of the end tag are part of the fragment, so an empty
    // pattern text has to appear as an empty element and cannot match by accident.
    EXPECT_HAS(xml, std::string("<MantanKyuuyuKukanSoukouPattern>") + c.patternText + "</");
    EXPECT_HAS(xml, std::string("<MantanKyuuyuKukanSoukouAcOffGentei>") + c.acText + "</");
    const std::string mobile = e.GetHtmlKeitai();
    EXPECT_HAS(mobile, std::string("満タン給油 : ") + c.mantanText + "<br>\n");
    EXPECT_HAS(mobile, std::string("燃費算出除外 : ") + c.jogaiText + "<br>\n");
    EXPECT_HAS(mobile, std::string("燃費統計算出除外 : ") + c.toukeiText + "<br>\n");
    EXPECT_HAS(mobile, std::string("満タン給油区間の走行パターン : ") + c.patternText + "<br>\n");
    EXPECT_HAS(mobile, std::string("満タン給油区間のエアコン : ") + c.acText + "<br>\n");
    // These cells carry no label, so only their line number tells them apart. A cell added earlier
    // in the row shifts 30 and 31 here, and the line numbers used in the other tests on this row
    // if it comes before them.
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 30), std::string("\t\t\t\t<td nowrap>") + c.patternText + "</td>");
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 31), std::string("\t\t\t\t<td nowrap>") + c.acText + "</td>");
    EXPECT_HAS(e.GetHtmlKeitaiNenpi(),
               std::string("満タン給油区間の走行パターン : ") + c.patternText + "<br>\n");
    EXPECT_EQ(LineAt(e.GetHtmlPc2Nenpi(), 16), std::string("\t\t\t\t<td nowrap>") + c.patternText + "</td>");
  }
}

TEST(RefuellingRowCases, AdditiveNowAndAtThePreviousFullTank) {
  struct Case {
    int umu;
    const char* previous;
    const char *namePair, *amount;
  };
  // The name and the previous name fall back to ―― independently of each other. With flag 0 and no
  // previous name the pair is "―― [ ―― ] ", including the space at its end, and the amount becomes
  // ―― too.
  const Case cases[] = {
      {1, "Boost", "Clean &lt;X&gt; [ Boost ] ", "980"},
      {1, "", "Clean &lt;X&gt; [ ―― ] ", "980"},
      {0, "Boost", "―― [ Boost ] ", "――"},
      {0, "", "―― [ ―― ] ", "――"},
  };
  for (const Case& c : cases) {
    CKyuuyu e;
    FillKyuuyuRows(e);
    e.m_nNenryouTenkazaiUmu = c.umu;
    e.m_strNenryouTenkazaiNameZenkaiMantan = c.previous;
    SCOPED_TRACE(c.namePair);
    const std::string xml = e.GetXmlLog();
    EXPECT_HAS(xml, std::string("<NenryouTenkazaiName>") + c.namePair + "</NenryouTenkazaiName>");
    EXPECT_HAS(xml, std::string("<NenryouTenkazaiKingaku>") + c.amount + "</NenryouTenkazaiKingaku>");
    const std::string mobile = e.GetHtmlKeitai();
    EXPECT_HAS(mobile, std::string("添加剤名称 : ") + c.namePair + "<br>\n");
    // The HTML rows add 円 even behind the placeholder, giving ――円, while the XML element holds the
    // bare amount.
    EXPECT_HAS(mobile, std::string("添加剤金額 : ") + c.amount + "円<br>\n");
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 6), std::string("\t\t\t\t<td nowrap>") + c.namePair + "</td>");
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 7), std::string("\t\t\t\t<td nowrap>") + c.amount + "円</td>");
  }
}

TEST(RefuellingRowCases, CarMeterReading) {
  struct Case {
    double reading;
    const char* unit;
    const char *xml, *html;
  };
  // The placeholder depends on the reading itself, not on its rounded form. A reading of 0.0 gives
  // ―― without a unit, whereas 0.004 is not zero but rounds to .00 and gives **** with the unit.
  // 0.006 rounds to .01, written without a leading zero, and 14.3 is padded to 14.30.
  const Case cases[] = {
      {0.0, "Km/L", "――", "――"},
      {0.004, "Km/L", "**** Km/L", "**** Km/L"},
      {0.006, "L/100Km", ".01 L/100Km", ".01 L/100Km"},
      // The unit is stored text: written into a page it is escaped like every user text.
      {14.3, "km<L>&", "14.30 km&lt;L&gt;&amp;", "14.30 km&lt;L&gt;&amp;"},
  };
  for (const Case& c : cases) {
    CKyuuyu e;
    FillKyuuyuRows(e);
    e.m_dNenpikeiNenpi = c.reading;
    e.m_strNenpikeiTanni = c.unit;
    SCOPED_TRACE(c.reading);
    EXPECT_HAS(e.GetXmlLog(), std::string("<NenpikeiNenpi>") + c.xml + "</NenpikeiNenpi>");
    EXPECT_HAS(e.GetHtmlKeitai(), std::string("車載燃費計表示 : ") + c.html + "<br>\n");
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 13), std::string("\t\t\t\t<td nowrap>") + c.html + "</td>");
  }
}

TEST(RefuellingRowCases, SelfService) {
  struct Case {
    const char *shop, *brand;
    int self;
    const char* text;
  };
  // The self-service word needs a shop: with neither a name nor a brand the text stays empty even
  // though the flag is 1. Either one is enough, as the last two cases show.
  const Case cases[] = {{"", "", 1, ""}, {"", "ENEOS", 0, "フルサービス"}, {"Stand", "", 1, "セルフ"}};
  for (const Case& c : cases) {
    CKyuuyu e;
    FillKyuuyuRows(e);
    e.m_strShopName = c.shop;
    e.m_strShopBrand = c.brand;
    e.m_nShopSelf = c.self;
    EXPECT_HAS(e.GetXmlLog(), std::string("<ShopSelf>") + c.text + "</ShopSelf>");
    EXPECT_HAS(e.GetHtmlKeitai(), std::string("セルフ : ") + c.text + "<br>\n");
  }
}

TEST(OilRowCases, ViscosityPairs) {
  struct Case {
    const char *low, *high, *text;
  };
  // An empty low grade and the word なし both leave the high grade standing alone; otherwise the two
  // are joined as in 5Ｗ－30. The last case shows that escaping still applies to a joined grade.
  const Case cases[] = {
      {"", "30", "30"},
      {"なし", "30", "30"},
      {"5", "30", "5Ｗ－30"},
      {"", "", ""},
      {"10", "<40>", "10Ｗ－&lt;40&gt;"},
  };
  for (const Case& c : cases) {
    CTeikiOil e;
    FillOilRows(e);
    // The low grade lives in the field numbered 2 and the high grade in the field numbered 1, the
    // reverse of the order in which they are shown.
    e.m_strOilNendo2 = c.low;
    e.m_strOilNendo1 = c.high;
    SCOPED_TRACE(c.text);
    EXPECT_HAS(e.GetXmlLog(), std::string("\t\t<OilNendo>") + c.text + "</OilNendo>\n");
    // The mobile line holds the grade without a label, so the whole line is compared, which also
    // catches a stray separator when both grades are empty.
    EXPECT_EQ(LineAt(e.GetHtmlKeitai(), 9), std::string(c.text) + "<br>");
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 8), std::string("\t\t<td nowrap>") + c.text + "</td>");
  }
}

// A category outside the table names nothing: the summaries' error word stands instead.
TEST(MaintenanceRowCases, CategoryWords) {
  struct Case {
    int category;
    WORD logSyubetu;
    const char* word;
  };
  // 7 is the last category with a word here, and 8 is the first value past it. Category 20
  // together with log kind 203 gives the same word as category 7 with kind 200, so the two fields
  // are set as a pair.
  const Case cases[] = {{20, 203, "洗車"}, {1, 200, "水類"}, {6, 200, "その他"}, {7, 200, "洗車"},
                        {8, 200, "ｴﾗｰ"},   {-1, 200, "ｴﾗｰ"}, {99, 200, "ｴﾗｰ"}};
  for (const Case& c : cases) {
    CTeikiSolid e;
    FillSolidRows(e);
    e.m_iTeikiSyubetu = c.category;
    e.m_wLogSyubetu = c.logSyubetu;
    SCOPED_TRACE(c.category);
    EXPECT_HAS(e.GetXmlLog(), std::string("<TeikiSyubetu>") + c.word + "</TeikiSyubetu>");
    EXPECT_HAS(e.GetXmlAlarm(), std::string("<TeikiSyubetu>") + c.word + "</TeikiSyubetu>");
    EXPECT_HAS(e.GetHtmlKeitai(), std::string("定期交換/整備　種別 : ") + c.word + "<br>\n");
    EXPECT_EQ(LineAt(e.GetHtmlPc2(), 4), std::string("\t\t\t\t<td nowrap>") + c.word + "</td>");
  }
}

TEST(OilRowCases, CodesOutsideTheirTables) {
  CTeikiOil e;
  FillOilRows(e);
  e.m_wOilSyurui = 15;
  e.m_iTeikiSyubetu = 9;
  // Both codes are bad at once, and each puts its own error word in the summary while the
  // separators stay in place.
  EXPECT_HAS(e.GetXmlLogIchiran(), "<Gaiyou>定期交換/整備(ｴﾗｰ:ｴﾗｰ:)</Gaiyou>");
  EXPECT_HAS(e.GetXmlAlarm(), "<TeikiSyubetu>ｴﾗｰ</TeikiSyubetu>");
}

TEST(DrivingRowCases, WeatherCodeOutsideItsTable) {
  CSoukou e;
  FillSoukouRows(e);
  e.m_iTenkou = 7;
  EXPECT_HAS(e.GetXmlLog(), "<Tenkou>ｴﾗｰ</Tenkou>");
  EXPECT_HAS(e.GetHtmlKeitai(), "天候 : ｴﾗｰ<br>\n");
  // A bad weather code still fills its cell, so the cells after it keep their positions.
  EXPECT_EQ(LineAt(e.GetHtmlPc2(), 5), "\t\t\t\t<td nowrap>ｴﾗｰ</td>");
}

TEST(AlarmRowCases, EachAlarmKind) {
  struct Case {
    int kind;
    const char *state, *jouken, *chuuihouDate, *keihouDate, *chuuihouKyori, *keihouKyori;
  };
  // Kind 0 uses distances only, 1 dates only, 2 both and 3 neither. Every case is filled with the
  // same dates and distances, so the 設定なし texts must come from the kind and not from empty fields.
  const Case cases[] = {
      {0, "注意報待ち", "走行のみ", "日付設定なし", "日付設定なし", "16500", "17000"},
      {1, "注意報待ち", "日付のみ", "2007 年 08月 01日(Wed)", "2007 年 09月 12日(Wed)", "距離設定なし",
       "距離設定なし"},
      {2, "注意報待ち", "走行と日付", "2007 年 08月 01日(Wed)", "2007 年 09月 12日(Wed)", "16500", "17000"},
      {3, "注意報待ち", "設定なし", "日付設定なし", "日付設定なし", "距離設定なし", "距離設定なし"},
  };
  // Created outside the loop, so the check at the end covers all four kinds together: none of them
  // may report a message.
  testenv::MessageRecorder messages;
  for (const Case& c : cases) {
    CTeikiOil e;
    FillOilRows(e);
    // With this flag at 0 each kind is expected to show the same state, 注意報待ち, which keeps the
    // state out of what the kinds vary.
    e.m_nAlarmKeihouFlg = 0;
    e.m_iAlarmSyubetu = c.kind;
    SCOPED_TRACE(c.kind);
    const std::string mobile = e.GetHtmlKeitaiAlarm();
    EXPECT_EQ(LineAt(mobile, 1), std::string("最終更新日の状態 : ") + c.state + "<br>");
    EXPECT_EQ(LineAt(mobile, 2), std::string("条件 : ") + c.jouken + "<br>");
    EXPECT_EQ(LineAt(mobile, 3), std::string("注意報設定日付 : ") + c.chuuihouDate + "<br>");
    EXPECT_EQ(LineAt(mobile, 4), std::string("警報設定日付 : ") + c.keihouDate + "<br>");
    EXPECT_EQ(LineAt(mobile, 5), std::string("注意報設定距離 : ") + c.chuuihouKyori + "<br>");
    EXPECT_EQ(LineAt(mobile, 6), std::string("警報設定距離 : ") + c.keihouKyori + "<br>");
    const std::string pc2 = e.GetHtmlPc2Alarm();
    EXPECT_EQ(LineAt(pc2, 3), std::string("\t\t<td nowrap>") + c.jouken + "</td>");
    EXPECT_EQ(LineAt(pc2, 7), std::string("\t\t<td nowrap>") + c.keihouKyori + "</td>");
    const std::string xml = e.GetXmlAlarm();
    EXPECT_HAS(xml, std::string("<AlarmJouken>") + c.jouken + "</AlarmJouken>");
    EXPECT_HAS(xml, std::string("<AlarmKeihouSetteiHiduke>") + c.keihouDate + "</AlarmKeihouSetteiHiduke>");
  }
  EXPECT_TRUE(messages.texts.empty());
}

// A kind outside 0..3: the alarm texts report it themselves and the rows stay whole.
TEST(AlarmRowCases, KindOutsideItsRange) {
  // Must exist before the row is built, since it collects the messages raised during that call.
  testenv::MessageRecorder messages;
  CTeikiSolid e;
  FillSolidRows(e);
  e.m_iAlarmSyubetu = 5;
  const std::string mobile = e.GetHtmlKeitaiAlarm();
  EXPECT_EQ(LineAt(mobile, 2), "条件 : ｴﾗｰ<br>");
  EXPECT_EQ(LineAt(mobile, 4), "警報設定日付 : m_iAlarmSyubetuｴﾗｰ<br>");
  // The distance text and the date text above are not spelled alike, and each is compared exactly
  // as the row writes it.
  EXPECT_EQ(LineAt(mobile, 6), "警報設定距離 : m_iAlarmSyubetueｴﾗｰ<br>");
  // A line well behind the faulty ones is checked to show that the error words replaced their
  // values without adding or dropping lines.
  EXPECT_EQ(LineAt(mobile, 10), "ｶｳﾝﾄ(ALL) : 30<br>");
  // All five messages come from the single row built above, so another row call added before this
  // check would change the count.
  EXPECT_EQ(messages.texts.size(), 5u);
}

TEST(RowDistanceUnit, KmMileAndABadCode) {
  struct Case {
    WORD unit;
    const char* word;
    std::size_t messagesPerRow;
  };
  const Case cases[] = {{0, "Km", 0}, {1, "Mile", 0}, {3, "ｴﾗｰ", 1}};
  for (const Case& c : cases) {
    // A new recorder for each unit, so the counts below start from zero in every case.
    testenv::MessageRecorder messages;
    CTeikiOil oil;
    FillOilRows(oil);
    oil.m_wKyoriTanni = c.unit;
    CKyuuyu fuel;
    FillKyuuyuRows(fuel);
    fuel.m_wKyoriTanni = c.unit;
    SCOPED_TRACE(c.word);
    EXPECT_EQ(LineAt(oil.GetHtmlKeitai(), 2), std::string("ｵﾄﾞﾒｰﾀｰ : 12000") + c.word + "<br>");
    EXPECT_EQ(LineAt(oil.GetHtmlPc2(), 2), std::string("\t\t<td nowrap>12000") + c.word + "</td>");
    EXPECT_EQ(LineAt(oil.GetHtmlPc2Alarm(), 9), std::string("\t\t<td nowrap>12000") + c.word + "</td>");
    EXPECT_HAS(fuel.GetHtmlKeitai(), std::string("燃費算出対象走行距離 : 430") + c.word + "<br>\n");
    EXPECT_HAS(fuel.GetHtmlPc2Nenpi(), std::string("<td nowrap>430") + c.word + "</td>");
    // Five rows were built above, three for oil and two for fuel, and each asks for the unit once:
    // 5 messages for code 3, none for 0 and 1. A row added above needs the 5 raised. When an
    // EXPECT_HAS fails it builds its row again for the message, so for code 3 this count then
    // fails as well.
    EXPECT_EQ(messages.texts.size(), 5 * c.messagesPerRow);
    // A header row names columns only; it does not ask for the unit.
    oil.GetHtmlPc2TableHeader();
    fuel.GetHtmlPc2TableHeader();
    EXPECT_EQ(messages.texts.size(), 5 * c.messagesPerRow);
  }
}

// Stored texts reached the pages as they stood: a "<" or "&" typed by the user broke the page.
TEST(HtmlRowEscaping, EveryUserTextIsEscaped) {
  struct Case {
    const char* what;
    // The row is built only when the loop calls it, so each text is produced under its own trace.
    // The lambdas refer to the entries below, which therefore have to outlive the table.
    std::function<std::string()> row;
    const char* fragment;
  };
  CTeikiSolid solid;
  FillSolidRows(solid);
  solid.m_strShiyouryou = "1<2";
  solid.m_strSuuryouTanni = "a&b";
  // The odometer is free text, so it is escaped as well; the unit is added after it, as in
  // &lt;9&gt;Mile for the PC2 alarm row.
  solid.m_strOdometer = "<9>";
  CTeikiOil oil;
  FillOilRows(oil);
  // Together with the amount below, this covers the two quote characters, which become &apos; and
  // &quot; in the row.
  oil.m_strOdometer = "1'2";
  oil.m_strOilShiyouryou = "4\"5";
  CSoukou drive;
  FillSoukouRows(drive);
  drive.m_strOdometer = "<b>";
  CKyuuyu fuel;
  // Nothing is overridden for this entry: the markup its cases look for, such as the remark and
  // the previous fuel kind, comes from the fill function, so changing that data changes these
  // expectations.
  FillKyuuyuRows(fuel);
  // The same stored text is checked in several layouts, because one layout escaping it proves
  // nothing about another. Line feeds are not converted: the remark keeps its \n between note and
  // the escaped tag.
  const Case cases[] = {
      {"solid PC2 amount", [&] { return solid.GetHtmlPc2(); }, "<td nowrap>1&lt;2</td>"},
      {"solid PC2 unit", [&] { return solid.GetHtmlPc2(); }, "<td nowrap>a&amp;b</td>"},
      {"solid PC2 odometer", [&] { return solid.GetHtmlPc2(); }, "<td nowrap>&lt;9&gt;</td>"},
      {"solid mobile amount", [&] { return solid.GetHtmlKeitai(); }, "使用量 : 1&lt;2<br>"},
      {"solid mobile unit", [&] { return solid.GetHtmlKeitai(); }, "単位 : a&amp;b<br>"},
      {"solid mobile odometer", [&] { return solid.GetHtmlKeitai(); }, "オドメーター : &lt;9&gt;<br>"},
      {"mobile alarm odometer", [&] { return solid.GetHtmlKeitaiAlarm(); }, "前回作業距離 : &lt;9&gt;<br>"},
      {"PC2 alarm odometer", [&] { return solid.GetHtmlPc2Alarm(); }, "<td nowrap>&lt;9&gt;Mile</td>"},
      {"oil PC2 odometer", [&] { return oil.GetHtmlPc2(); }, "<td nowrap>1&apos;2Km</td>"},
      {"oil PC2 amount", [&] { return oil.GetHtmlPc2(); }, "<td nowrap>4&quot;5リッター</td>"},
      {"oil mobile amount", [&] { return oil.GetHtmlKeitai(); }, "使用量：4&quot;5ﾘｯﾀｰ<br>"},
      {"driving PC2 odometer", [&] { return drive.GetHtmlPc2(); }, "<td nowrap>&lt;b&gt;Km</td>"},
      {"driving mobile odometer", [&] { return drive.GetHtmlKeitai(); }, "入庫時ｵﾄﾞ : &lt;b&gt;Km<br>"},
      {"PC2 remark", [&] { return fuel.GetHtmlPc2(); }, "<td nowrap>note\n&lt;i&gt;</td>"},
      {"PC2 previous fuel kind", [&] { return fuel.GetHtmlPc2(); }, "ハイオク [ &lt;old&gt; ]"},
      {"mobile fuel kinds", [&] { return fuel.GetHtmlKeitai(); }, "燃料種類 : ハイオク [ &lt;old&gt; ]<br>"},
      {"mobile additive", [&] { return fuel.GetHtmlKeitai(); }, "添加剤名称 : Clean &lt;X&gt; [ ―― ] <br>"},
      {"mobile conditions", [&] { return fuel.GetHtmlKeitai(); }, "走行状況 : city &amp; highway<br>"},
      {"mobile remark", [&] { return fuel.GetHtmlKeitai(); }, "備考 : note\n&lt;i&gt;<br>"},
      {"economy PC2 remark", [&] { return fuel.GetHtmlPc2Nenpi(); }, "<td nowrap>note\n&lt;i&gt;</td>"},
      {"economy previous fuel kind", [&] { return fuel.GetHtmlKeitaiNenpi(); }, "ハイオク [ &lt;old&gt; ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_HAS(c.row(), c.fragment);
  }
}

}  // namespace
