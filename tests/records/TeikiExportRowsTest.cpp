// Every export row of an oil entry and of another maintenance entry, written out in full.
#include <gtest/gtest.h>

#include "ExportRowEntries.h"

namespace {

// Pins the complete text that periodic maintenance entries give for export, as XML records, mobile
// HTML and PC table rows. Two fixtures fill one entry each before a test, an oil entry and a
// general maintenance entry, and the tests compare whole strings, so a changed tag, order, tab or
// line feed fails. The two classes differ in labels, units, indentation and summary text, so a
// change meant for one must not be carried over to the other unseen. The entries hold quotes,
// ampersands, angle brackets and empty fields to exercise escaping and blank values.
class OilRows : public ::testing::Test {
 protected:
  void SetUp() override { FillOilRows(e); }
  CTeikiOil e;
};

// The summary has the form category:item:product name. The product name is empty here, yet its
// colon stays. This record leaves out the work word after the bracket, which the full record of
// the same entry adds.
TEST_F(OilRows, RecordListRecord) {
  EXPECT_EQ(e.GetXmlLogIchiran(),
            "\t<Log>\n"
            "\t\t<CountALL>12</CountALL>\n"
            "\t\t<Count>0</Count>\n"
            "\t\t<GoukeiKingaku>4800</GoukeiKingaku>\n"
            "\t\t<ShopName>Tom&apos;s</ShopName>\n"
            "\t\t<Gaiyou>定期交換/整備(オイル類:エンジンオイル:)</Gaiyou>\n"
            "\t\t<EventTitle>&lt;Oil&gt; &quot;change&quot;</EventTitle>\n"
            "\t\t<odometer>12000</odometer>\n"
            "\t\t<EventDate>2007 年 03月 12日(Mon)</EventDate>\n"
            "\t</Log>\n");
}

// Empty fields keep their opening and closing tags, so a reader finds the same elements whatever
// was filled in. The viscosity is one joined text, and the line feed inside the remark goes out
// unchanged instead of becoming a tag or an entity.
TEST_F(OilRows, FullRecord) {
  EXPECT_EQ(e.GetXmlLog(),
            "\t<Log>\n"
            "\t\t<CountALL>12</CountALL>\n"
            "\t\t<Count>0</Count>\n"
            "\t\t<EventDate>2007 年 03月 12日(Mon)</EventDate>\n"
            "\t\t<odometer>12000</odometer>\n"
            "\t\t<EventTitle>&lt;Oil&gt; &quot;change&quot;</EventTitle>\n"
            "\t\t<AlarmItemName>エンジンオイル</AlarmItemName>\n"
            "\t\t<KoukanHojuu>補充</KoukanHojuu>\n"
            "\t\t<Brand>M&amp;M</Brand>\n"
            "\t\t<Hinmei></Hinmei>\n"
            "\t\t<OilNendo>5Ｗ－30</OilNendo>\n"
            "\t\t<OilGradeAPI>SN</OilGradeAPI>\n"
            "\t\t<OilGradeGF></OilGradeGF>\n"
            "\t\t<OilGradeJASO>MA</OilGradeJASO>\n"
            "\t\t<OilShiyouryou>4.00</OilShiyouryou>\n"
            "\t\t<ShopName>Tom&apos;s</ShopName>\n"
            "\t\t<OilBikou1>line1\nline2</OilBikou1>\n"
            "\t\t<Gaiyou>定期交換/整備(オイル類:エンジンオイル:)補充</Gaiyou>\n"
            "\t\t<GoukeiKingaku>4800</GoukeiKingaku>\n"
            "\t</Log>\n");
}

// Not simply the full record with alarm data added: the amount used and the remark lose the Oil
// prefix of their tags, the category element appears, and viscosity and grades are left out. Count
// and CountALL stand at the head and again, in reverse order, at the foot, so a reader that looks
// them up by name meets two of each.
TEST_F(OilRows, AlarmRecord) {
  EXPECT_EQ(e.GetXmlAlarm(),
            "\t<Log>\n"
            "\t\t<CountALL>12</CountALL>\n"
            "\t\t<Count>0</Count>\n"
            "\t\t<EventDate>2007 年 03月 12日(Mon)</EventDate>\n"
            "\t\t<odometer>12000</odometer>\n"
            "\t\t<EventTitle>&lt;Oil&gt; &quot;change&quot;</EventTitle>\n"
            "\t\t<AlarmItemName>エンジンオイル</AlarmItemName>\n"
            "\t\t<TeikiSyubetu>オイル類</TeikiSyubetu>\n"
            "\t\t<KoukanHojuu>補充</KoukanHojuu>\n"
            "\t\t<Brand>M&amp;M</Brand>\n"
            "\t\t<Hinmei></Hinmei>\n"
            "\t\t<Shiyouryou>4.00</Shiyouryou>\n"
            "\t\t<ShopName>Tom&apos;s</ShopName>\n"
            "\t\t<Bikou1>line1\nline2</Bikou1>\n"
            "\t\t<Gaiyou>定期交換/整備(オイル類:エンジンオイル:)補充</Gaiyou>\n"
            "\t\t<GoukeiKingaku>4800</GoukeiKingaku>\n"
            "\t\t<AlarmSyubetu>エンジンオイル</AlarmSyubetu>\n"
            "\t\t<AlarmJoutai>警報発令:距離と日付（確認済み）</AlarmJoutai>\n"
            "\t\t<AlarmJouken>走行と日付</AlarmJouken>\n"
            "\t\t<AlarmChuuihouSetteiHiduke>2007 年 08月 01日(Wed)</AlarmChuuihouSetteiHiduke>\n"
            "\t\t<AlarmKeihouSetteiHiduke>2007 年 09月 12日(Wed)</AlarmKeihouSetteiHiduke>\n"
            "\t\t<AlarmChuuihouSetteiKyori>16500</AlarmChuuihouSetteiKyori>\n"
            "\t\t<AlarmKeihouSetteiKyori>17000</AlarmKeihouSetteiKyori>\n"
            "\t\t<ZenkaiSagyouHiduke>2007 年 03月 12日(Mon)</ZenkaiSagyouHiduke>\n"
            "\t\t<ZenkaiSagyouKyori>12000</ZenkaiSagyouKyori>\n"
            "\t\t<Count>0</Count>\n"
            "\t\t<CountALL>12</CountALL>\n"
            "\t</Log>\n");
}

// This group has its own outer tag and no counters or amount. The summary again lacks the work
// word, which stands alone in Sagyou.
TEST_F(OilRows, OilGroup) {
  EXPECT_EQ(e.GetXmlTeikiOil(),
            "\t<TeikiOil>\n"
            "\t\t<EventDate>2007 年 03月 12日(Mon)</EventDate>\n"
            "\t\t<odometer>12000</odometer>\n"
            "\t\t<EventTitle>&lt;Oil&gt; &quot;change&quot;</EventTitle>\n"
            "\t\t<Gaiyou>定期交換/整備(オイル類:エンジンオイル:)</Gaiyou>\n"
            "\t\t<Sagyou>補充</Sagyou>\n"
            "\t\t<Hinmei></Hinmei>\n"
            "\t\t<Brand>M&amp;M</Brand>\n"
            "\t\t<ShopName>Tom&apos;s</ShopName>\n"
            "\t</TeikiOil>\n");
}

// The oil block brings its own paragraph tags and attaches units to odometer, amount used and
// price. Labels mix half-width and full-width letters and colons, and the comparison is exact, so
// tidying them up changes the output.
TEST_F(OilRows, MobileBlock) {
  EXPECT_EQ(e.GetHtmlKeitai(),
            "\t<p>\n"
            "日付 : 2007 年 03月 12日(Mon)<br>\n"
            "ｵﾄﾞﾒｰﾀｰ : 12000Km<br>\n"
            "イベントタイトル : &lt;Oil&gt; &quot;change&quot;<br>\n"
            "<hr width=\"60%\">\n"
            "オイル種：エンジンオイル- 0<br>\n"
            "作業種別:補充<br>\n"
            "オイルブランド：M&amp;M<br>\n"
            "オイル銘柄：<br>\n"
            "5Ｗ－30<br>\n"
            "APIグレード：SN<br>\n"
            "GFグレード：<br>\n"
            "JASOグレード：MA<br>\n"
            "使用量：4.00ﾘｯﾀｰ<br>\n"
            "作業店名：Tom&apos;s<br>\n"
            "金額：4800円<br>\n"
            "備考１：line1\nline2<br>\n"
            "\t</p>\n");
}

// Header and row come from separate methods and must agree column by column: 17 cells each. The
// price stands before the remark here, whereas the oil tab's GetListData gives the remark in
// column 13 and the price in 14.
TEST_F(OilRows, Pc2HeaderAndRow) {
  EXPECT_EQ(e.GetHtmlPc2TableHeader(),
            "\t<tr>\n"
            "\t\t<th nowrap>日付</th>\n"
            "\t\t<th nowrap>ｵﾄﾞﾒｰﾀｰ</th>\n"
            "\t\t<th nowrap>イベントタイトル</th>\n"
            "\t\t<th nowrap>オイル種</th>\n"
            "\t\t<th nowrap>作業</th>\n"
            "\t\t<th nowrap>オイルブランド</th>\n"
            "\t\t<th nowrap>オイル銘柄</th>\n"
            "\t\t<th nowrap>粘度</th>\n"
            "\t\t<th nowrap>APIグレード</th>\n"
            "\t\t<th nowrap>GFグレード</th>\n"
            "\t\t<th nowrap>JASOグレード</th>\n"
            "\t\t<th nowrap>使用量</th>\n"
            "\t\t<th nowrap>作業店名</th>\n"
            "\t\t<th nowrap>金額</th>\n"
            "\t\t<th nowrap>備考１</th>\n"
            "\t\t<th nowrap>カウント</th>\n"
            "\t\t<th nowrap>ｶｳﾝﾄ(ALL)</th>\n"
            "\t</tr>\n");
  // Empty product name and GF grade still produce a cell; without it the later values would slide
  // under the wrong headings. The litre unit is written full-width here and half-width in the
  // mobile block.
  EXPECT_EQ(e.GetHtmlPc2(),
            "\t<tr>\n"
            "\t\t<td nowrap>2007 年 03月 12日(Mon)</td>\n"
            "\t\t<td nowrap>12000Km</td>\n"
            "\t\t<td nowrap>&lt;Oil&gt; &quot;change&quot;</td>\n"
            "\t\t<td nowrap>エンジンオイル</td>\n"
            "\t\t<td nowrap>補充</td>\n"
            "\t\t<td nowrap>M&amp;M</td>\n"
            "\t\t<td nowrap></td>\n"
            "\t\t<td nowrap>5Ｗ－30</td>\n"
            "\t\t<td nowrap>SN</td>\n"
            "\t\t<td nowrap></td>\n"
            "\t\t<td nowrap>MA</td>\n"
            "\t\t<td nowrap>4.00リッター</td>\n"
            "\t\t<td nowrap>Tom&apos;s</td>\n"
            "\t\t<td nowrap>4800円</td>\n"
            "\t\t<td nowrap>line1\nline2</td>\n"
            "\t\t<td nowrap>0</td>\n"
            "\t\t<td nowrap>12</td>\n"
            "\t</tr>\n");
}

// The mobile alarm text is eleven bare lines without a paragraph around them, unlike the oil
// entry's mobile block. The caution distance of 16500 lies 500 before the alarm distance of 17000.
TEST_F(OilRows, AlarmRows) {
  EXPECT_EQ(e.GetHtmlKeitaiAlarm(),
            "ｱﾗｰﾑ種別 : エンジンオイル<br>\n"
            "最終更新日の状態 : 警報発令:距離と日付（確認済み）<br>\n"
            "条件 : 走行と日付<br>\n"
            "注意報設定日付 : 2007 年 08月 01日(Wed)<br>\n"
            "警報設定日付 : 2007 年 09月 12日(Wed)<br>\n"
            "注意報設定距離 : 16500<br>\n"
            "警報設定距離 : 17000<br>\n"
            "前回作業日付 : 2007 年 03月 12日(Mon)<br>\n"
            "前回作業距離 : 12000<br>\n"
            "カウント : 0<br>\n"
            "ｶｳﾝﾄ(ALL) : 12<br>\n");
  // The same eleven values in the same order as the mobile lines. Only the distance of the last
  // work carries the unit here; the two set distances stay plain numbers.
  EXPECT_EQ(e.GetHtmlPc2Alarm(),
            "\t<tr>\n"
            "\t\t<td nowrap>エンジンオイル</td>\n"
            "\t\t<td nowrap>警報発令:距離と日付（確認済み）</td>\n"
            "\t\t<td nowrap>走行と日付</td>\n"
            "\t\t<td nowrap>2007 年 08月 01日(Wed)</td>\n"
            "\t\t<td nowrap>2007 年 09月 12日(Wed)</td>\n"
            "\t\t<td nowrap>16500</td>\n"
            "\t\t<td nowrap>17000</td>\n"
            "\t\t<td nowrap>2007 年 03月 12日(Mon)</td>\n"
            "\t\t<td nowrap>12000Km</td>\n"
            "\t\t<td nowrap>0</td>\n"
            "\t\t<td nowrap>12</td>\n"
            "\t</tr>\n");
}

// Holds the general maintenance entry, the counterpart to the oil entry above. Its item name
// contains angle brackets and an ampersand, its event title is empty and its alarm depends on
// distance alone, which brings out the text for a missing date.
class SolidRows : public ::testing::Test {
 protected:
  void SetUp() override { FillSolidRows(e); }
  CTeikiSolid e;
};

// Unlike the oil entry's list record, the summary here ends with the work word. The item name
// inside the summary is escaped exactly once: an ampersand becomes &amp; and not &amp;amp;, as
// would happen if an already escaped part were escaped again with the whole.
TEST_F(SolidRows, RecordListRecord) {
  EXPECT_EQ(e.GetXmlLogIchiran(),
            "\t<Log>\n"
            "\t\t<CountALL>30</CountALL>\n"
            "\t\t<Count>2</Count>\n"
            "\t\t<GoukeiKingaku>1500</GoukeiKingaku>\n"
            "\t\t<ShopName>A&quot;B</ShopName>\n"
            "\t\t<Gaiyou>定期交換/整備(ラバー類:Wiper &lt;F&amp;R&gt;:Si)交換</Gaiyou>\n"
            "\t\t<EventTitle></EventTitle>\n"
            "\t\t<odometer>23456</odometer>\n"
            "\t\t<EventDate>2008 年 01月 20日(Sun)</EventDate>\n"
            "\t</Log>\n");
}

// These tags have no Oil prefix and include the category. The quantity is written without its
// unit, which shows up only in the HTML forms of this entry.
TEST_F(SolidRows, FullRecord) {
  EXPECT_EQ(e.GetXmlLog(),
            "\t<Log>\n"
            "\t\t<CountALL>30</CountALL>\n"
            "\t\t<Count>2</Count>\n"
            "\t\t<EventDate>2008 年 01月 20日(Sun)</EventDate>\n"
            "\t\t<odometer>23456</odometer>\n"
            "\t\t<EventTitle></EventTitle>\n"
            "\t\t<AlarmItemName>Wiper &lt;F&amp;R&gt;</AlarmItemName>\n"
            "\t\t<TeikiSyubetu>ラバー類</TeikiSyubetu>\n"
            "\t\t<KoukanHojuu>交換</KoukanHojuu>\n"
            "\t\t<Brand>PIAA</Brand>\n"
            "\t\t<Hinmei>Si</Hinmei>\n"
            "\t\t<Shiyouryou>2.00</Shiyouryou>\n"
            "\t\t<ShopName>A&quot;B</ShopName>\n"
            "\t\t<Bikou1>left &amp; right</Bikou1>\n"
            "\t\t<Gaiyou>定期交換/整備(ラバー類:Wiper &lt;F&amp;R&gt;:Si)交換</Gaiyou>\n"
            "\t\t<GoukeiKingaku>1500</GoukeiKingaku>\n"
            "\t</Log>\n");
}

// Here the alarm record is the full record, element for element, followed by eleven alarm
// elements. With no date set, both date elements hold a fixed text in place of a date, so a reader
// cannot count on parsing them.
TEST_F(SolidRows, AlarmRecord) {
  EXPECT_EQ(e.GetXmlAlarm(),
            "\t<Log>\n"
            "\t\t<CountALL>30</CountALL>\n"
            "\t\t<Count>2</Count>\n"
            "\t\t<EventDate>2008 年 01月 20日(Sun)</EventDate>\n"
            "\t\t<odometer>23456</odometer>\n"
            "\t\t<EventTitle></EventTitle>\n"
            "\t\t<AlarmItemName>Wiper &lt;F&amp;R&gt;</AlarmItemName>\n"
            "\t\t<TeikiSyubetu>ラバー類</TeikiSyubetu>\n"
            "\t\t<KoukanHojuu>交換</KoukanHojuu>\n"
            "\t\t<Brand>PIAA</Brand>\n"
            "\t\t<Hinmei>Si</Hinmei>\n"
            "\t\t<Shiyouryou>2.00</Shiyouryou>\n"
            "\t\t<ShopName>A&quot;B</ShopName>\n"
            "\t\t<Bikou1>left &amp; right</Bikou1>\n"
            "\t\t<Gaiyou>定期交換/整備(ラバー類:Wiper &lt;F&amp;R&gt;:Si)交換</Gaiyou>\n"
            "\t\t<GoukeiKingaku>1500</GoukeiKingaku>\n"
            "\t\t<AlarmSyubetu>Wiper &lt;F&amp;R&gt;</AlarmSyubetu>\n"
            "\t\t<AlarmJoutai>注意報発令警報待ち:距離</AlarmJoutai>\n"
            "\t\t<AlarmJouken>走行のみ</AlarmJouken>\n"
            "\t\t<AlarmChuuihouSetteiHiduke>日付設定なし</AlarmChuuihouSetteiHiduke>\n"
            "\t\t<AlarmKeihouSetteiHiduke>日付設定なし</AlarmKeihouSetteiHiduke>\n"
            "\t\t<AlarmChuuihouSetteiKyori>24000</AlarmChuuihouSetteiKyori>\n"
            "\t\t<AlarmKeihouSetteiKyori>24500</AlarmKeihouSetteiKyori>\n"
            "\t\t<ZenkaiSagyouHiduke>2008 年 01月 20日(Sun)</ZenkaiSagyouHiduke>\n"
            "\t\t<ZenkaiSagyouKyori>23456</ZenkaiSagyouKyori>\n"
            "\t\t<Count>2</Count>\n"
            "\t\t<CountALL>30</CountALL>\n"
            "\t</Log>\n");
}

// No paragraph tags here, unlike the oil block, and odometer and price have no unit. The counters
// close the block, and the unit of quantity gets a line of its own.
TEST_F(SolidRows, MobileBlock) {
  EXPECT_EQ(e.GetHtmlKeitai(),
            "日付 : 2008 年 01月 20日(Sun)<br>\n"
            "オドメーター : 23456<br>\n"
            "イベントタイトル : <br>\n"
            "<hr width=\"60%\">\n"
            "定期交換/整備　種別 : ラバー類<br>\n"
            "整備箇所 : Wiper &lt;F&amp;R&gt;<br>\n"
            "作業 : 交換<br>\n"
            "ブランド : PIAA<br>\n"
            "品　　名 : Si<br>\n"
            "使用量 : 2.00<br>\n"
            "単位 : 本<br>\n"
            "作業店名 : A&quot;B<br>\n"
            "備考１ : left &amp; right<br>\n"
            "金額 : 1500<br>\n"
            "カウント : 2<br>\n"
            "ｶｳﾝﾄ(ALL) : 30<br>\n");
}

// Fifteen columns, with quantity and unit apart and the remark before the price, the reverse of
// the oil table.
TEST_F(SolidRows, Pc2HeaderAndRow) {
  EXPECT_EQ(e.GetHtmlPc2TableHeader(),
            "\t<tr>\n"
            "\t\t<th nowrap>日付</th>\n"
            "\t\t<th nowrap>オドメーター</th>\n"
            "\t\t<th nowrap>イベントタイトル</th>\n"
            "\t\t<th nowrap>定期交換/整備　種別</th>\n"
            "\t\t<th nowrap>整備箇所</th>\n"
            "\t\t<th nowrap>作業</th>\n"
            "\t\t<th nowrap>ブランド</th>\n"
            "\t\t<th nowrap>品　　名</th>\n"
            "\t\t<th nowrap>使用量</th>\n"
            "\t\t<th nowrap>単位</th>\n"
            "\t\t<th nowrap>作業店名</th>\n"
            "\t\t<th nowrap>備考１</th>\n"
            "\t\t<th nowrap>金額</th>\n"
            "\t\t<th nowrap>カウント</th>\n"
            "\t\t<th nowrap>ｶｳﾝﾄ(ALL)</th>\n"
            "\t</tr>\n");
  // The indentation is uneven and part of the expected text: two tabs before the first cell, four
  // before the others and three before the closing row tag. Browsers ignore it, but this
  // comparison does not.
  EXPECT_EQ(e.GetHtmlPc2(),
            "\t<tr>\n"
            "\t\t<td nowrap>2008 年 01月 20日(Sun)</td>\n"
            "\t\t\t\t<td nowrap>23456</td>\n"
            "\t\t\t\t<td nowrap></td>\n"
            "\t\t\t\t<td nowrap>ラバー類</td>\n"
            "\t\t\t\t<td nowrap>Wiper &lt;F&amp;R&gt;</td>\n"
            "\t\t\t\t<td nowrap>交換</td>\n"
            "\t\t\t\t<td nowrap>PIAA</td>\n"
            "\t\t\t\t<td nowrap>Si</td>\n"
            "\t\t\t\t<td nowrap>2.00</td>\n"
            "\t\t\t\t<td nowrap>本</td>\n"
            "\t\t\t\t<td nowrap>A&quot;B</td>\n"
            "\t\t\t\t<td nowrap>left &amp; right</td>\n"
            "\t\t\t\t<td nowrap>1500</td>\n"
            "\t\t\t\t<td nowrap>2</td>\n"
            "\t\t\t\t<td nowrap>30</td>\n"
            "\t\t\t</tr>\n");
}

// The fixed text for a missing date takes the place of both set dates, so the number of lines
// stays at eleven whatever the alarm condition is.
TEST_F(SolidRows, AlarmRows) {
  EXPECT_EQ(e.GetHtmlKeitaiAlarm(),
            "ｱﾗｰﾑ種別 : Wiper &lt;F&amp;R&gt;<br>\n"
            "最終更新日の状態 : 注意報発令警報待ち:距離<br>\n"
            "条件 : 走行のみ<br>\n"
            "注意報設定日付 : 日付設定なし<br>\n"
            "警報設定日付 : 日付設定なし<br>\n"
            "注意報設定距離 : 24000<br>\n"
            "警報設定距離 : 24500<br>\n"
            "前回作業日付 : 2008 年 01月 20日(Sun)<br>\n"
            "前回作業距離 : 23456<br>\n"
            "カウント : 2<br>\n"
            "ｶｳﾝﾄ(ALL) : 30<br>\n");
  // The last work's distance ends in Mile, where the oil entry shows Km, so the unit follows the
  // entry and is not a constant of the row. The mobile lines above give the same distance without
  // a unit.
  EXPECT_EQ(e.GetHtmlPc2Alarm(),
            "\t<tr>\n"
            "\t\t<td nowrap>Wiper &lt;F&amp;R&gt;</td>\n"
            "\t\t<td nowrap>注意報発令警報待ち:距離</td>\n"
            "\t\t<td nowrap>走行のみ</td>\n"
            "\t\t<td nowrap>日付設定なし</td>\n"
            "\t\t<td nowrap>日付設定なし</td>\n"
            "\t\t<td nowrap>24000</td>\n"
            "\t\t<td nowrap>24500</td>\n"
            "\t\t<td nowrap>2008 年 01月 20日(Sun)</td>\n"
            "\t\t<td nowrap>23456Mile</td>\n"
            "\t\t<td nowrap>2</td>\n"
            "\t\t<td nowrap>30</td>\n"
            "\t</tr>\n");
}

}  // namespace
