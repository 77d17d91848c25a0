// Every export row of a driving entry, written out in full.
#include <gtest/gtest.h>

#include "ExportRowEntries.h"

namespace {

// Compares the export texts of one driving entry character by character: the short and full XML
// records, the mobile block, and the PC table header with its row. SetUp fills a new entry before
// each test, so a field changed in one test does not reach the others. The same values pass
// through all the formats, which makes the differences visible: XML holds bare numbers, while the
// mobile block and the table add units. Tabs, line ends and the order of fields are part of what
// is compared, so any change to them in the export shows up here.
class SoukouRows : public ::testing::Test {
 protected:
  // FillSoukouRows supplies every value expected below, so changing it there means changing the
  // texts in all four tests.
  void SetUp() override { FillSoukouRows(e); }
  // A member and not a shared object: the test library builds a new fixture for each test, so each
  // starts from a new entry.
  CSoukou e;
};

// The short record puts the counts first, whereas the full record ends with them. An empty shop
// name still gets its pair of tags. Ampersands and apostrophes in the texts are written as
// entities, also inside the summary that is put together from the destination. EventDate has no
// time of day.
TEST_F(SoukouRows, RecordListRecord) {
  EXPECT_EQ(e.GetXmlLogIchiran(),
            "\t<Log>\n"
            "\t\t<CountALL>40</CountALL>\n"
            "\t\t<Count>5</Count>\n"
            "\t\t<GoukeiKingaku>300</GoukeiKingaku>\n"
            "\t\t<ShopName></ShopName>\n"
            "\t\t<Gaiyou>走行　：Lake &apos;A&apos;</Gaiyou>\n"
            "\t\t<EventTitle>Drive &amp; dine</EventTitle>\n"
            "\t\t<odometer>12250</odometer>\n"
            "\t\t<EventDate>2007 年 03月 12日(Mon)</EventDate>\n"
            "\t</Log>\n");
}

// The averages are written with ".00" for 0.0, but the average unit price keeps "--.--".
TEST_F(SoukouRows, FullRecord) {
  // The odometer readings and distances agree with each other: 12250 - 12000 = 250, and 100 + 120
  // + 30 = 250. The three rates are the shares of that distance, 100 / 250 = .40, 120 / 250 = .48
  // and 30 / 250 = .12, written without a leading zero. Of the two dates of return, NyuukoNichiji
  // carries the time and EventDate does not. The line break inside the memo is kept as it is,
  // while its neighbour's angle brackets become entities.
  EXPECT_EQ(e.GetXmlLog(),
            "\t<Log>\n"
            "\t\t<SyukkoNichiji>2007 年 03月 12日(Mon) 09時05分</SyukkoNichiji>\n"
            "\t\t<SyukkoOdmeter>12000</SyukkoOdmeter>\n"
            "\t\t<NyuukoNichiji>2007 年 03月 12日(Mon) 18時40分</NyuukoNichiji>\n"
            "\t\t<Tenkou>晴れ:曇り</Tenkou>\n"
            "\t\t<ShopName></ShopName>\n"
            "\t\t<EventDate>2007 年 03月 12日(Mon)</EventDate>\n"
            "\t\t<odometer>12250</odometer>\n"
            "\t\t<EventTitle>Drive &amp; dine</EventTitle>\n"
            "\t\t<Mokutekichi>Lake &apos;A&apos;</Mokutekichi>\n"
            "\t\t<Keiro></Keiro>\n"
            "\t\t<SoukouSpan>250</SoukouSpan>\n"
            "\t\t<SoukouHeikinSokudo>45.50</SoukouHeikinSokudo>\n"
            "\t\t<SoukouJoukyouMemo>jam\nfree</SoukouJoukyouMemo>\n"
            "\t\t<SoukouMemo>&lt;b&gt;</SoukouMemo>\n"
            "\t\t<SoukouHeikinKyori>100</SoukouHeikinKyori>\n"
            "\t\t<SoukouKounenpiKyori>120</SoukouKounenpiKyori>\n"
            "\t\t<SoukouTeinenpiKyori>30</SoukouTeinenpiKyori>\n"
            "\t\t<NenpiHeikin>12.50</NenpiHeikin>\n"
            "\t\t<NenpiHeikinTougai>.00</NenpiHeikinTougai>\n"
            "\t\t<NenpiSaikou>18.00</NenpiSaikou>\n"
            "\t\t<NenpiSaiaku>8.25</NenpiSaiaku>\n"
            "\t\t<NenpiKasou>13.10</NenpiKasou>\n"
            "\t\t<NenpiKasouRituHeikinnenpi>.40</NenpiKasouRituHeikinnenpi>\n"
            "\t\t<NenpiKasouRituKounenpi>.48</NenpiKasouRituKounenpi>\n"
            "\t\t<NenpiKasouRituTeinenpi>.12</NenpiKasouRituTeinenpi>\n"
            "\t\t<NenryouhiKintou>2800</NenryouhiKintou>\n"
            "\t\t<NenryouhiKasou>2650</NenryouhiKasou>\n"
            "\t\t<NenryouTanka>150</NenryouTanka>\n"
            "\t\t<NenryouTankaKonkaiHeikinSoukou>--.--</NenryouTankaKonkaiHeikinSoukou>\n"
            "\t\t<Gaiyou>走行　：Lake &apos;A&apos;</Gaiyou>\n"
            "\t\t<GoukeiKingaku>300</GoukeiKingaku>\n"
            "\t\t<Count>5</Count>\n"
            "\t\t<CountALL>40</CountALL>\n"
            "\t</Log>\n");
}

TEST_F(SoukouRows, MobileBlock) {
  // Each line is title, " : ", value and unit, closed by a break tag; an empty route leaves the
  // value blank but keeps the line. Here the fuel figure of this drive reads "--.--" for 0.0,
  // where the full XML record writes ".00". The rates and the two counts carry no unit, and the
  // memo's own line break stays a plain one without a tag. The lines come in the same order as the
  // columns of the PC table.
  EXPECT_EQ(e.GetHtmlKeitai(),
            "出庫日時 : 2007 年 03月 12日(Mon) 09時05分<br>\n"
            "出庫時ｵﾄﾞ : 12000Km<br>\n"
            "日付 （ 入庫日時 ） : 2007 年 03月 12日(Mon) 18時40分<br>\n"
            "入庫時ｵﾄﾞ : 12250Km<br>\n"
            "天候 : 晴れ:曇り<br>\n"
            "イベントタイトル : Drive &amp; dine<br>\n"
            "目的地 : Lake &apos;A&apos;<br>\n"
            "経路 : <br>\n"
            "走行距離 : 250Km<br>\n"
            "平均速度 : 45.50Km／ｈ<br>\n"
            "走行状況メモ : jam\nfree<br>\n"
            "走行メモ : &lt;b&gt;<br>\n"
            "走行距離平均 : 100Km<br>\n"
            "走行距離高燃費 : 120Km<br>\n"
            "走行距離低燃費 : 30Km<br>\n"
            "平均燃費（全体） : 12.50km/リッター<br>\n"
            "燃費（当該走行）Km/L : --.--km/リッター<br>\n"
            "最高燃費（全体）Km/L : 18.00km/リッター<br>\n"
            "最悪燃費（全体）Km/L : 8.25km/リッター<br>\n"
            "仮想燃費（走行状況に応じ想定した燃費）Km/L : 13.10km/リッター<br>\n"
            "平均的走行をした率 : .40<br>\n"
            "高燃費走行をした率 : .48<br>\n"
            "低燃費走行をした率 : .12<br>\n"
            "使用燃料費（実燃費（当該走行）より算出） : 2800円<br>\n"
            "使用燃料費（仮想燃費より算出） : 2650円<br>\n"
            "燃料単価 : 150円<br>\n"
            "前回満タン給油区間の平均燃料単価（税込み） : --.--円<br>\n"
            "金額 : 300円<br>\n"
            "カウント : 5<br>\n"
            "カウント(ALL) : 40<br>\n");
}

// A car kept in miles: the distances carry "Mile", the fuel figures still "km/リッター".
TEST_F(SoukouRows, Pc2HeaderAndRowInMiles) {
  // Set on this test's own entry before either call, so header and row are both made for a mile
  // car.
  e.m_wKyoriTanni = 1;
  // Header and row are built by separate methods, and both must hold the same thirty columns in
  // the same order, or values end up under the wrong titles. The titles do not follow the unit:
  // the fuel columns still say Km/L for a car kept in miles.
  EXPECT_EQ(e.GetHtmlPc2TableHeader(),
            "\t<tr>\n"
            "\t\t<th nowrap>出庫日時</th>\n"
            "\t\t<th nowrap>出庫時ｵﾄﾞ</th>\n"
            "\t\t<th nowrap>日付 （ 入庫日時 ）</th>\n"
            "\t\t<th nowrap>入庫時ｵﾄﾞ</th>\n"
            "\t\t<th nowrap>天候</th>\n"
            "\t\t<th nowrap>イベントタイトル</th>\n"
            "\t\t<th nowrap>目的地</th>\n"
            "\t\t<th nowrap>経路</th>\n"
            "\t\t<th nowrap>走行距離</th>\n"
            "\t\t<th nowrap>平均速度</th>\n"
            "\t\t<th nowrap>走行状況メモ</th>\n"
            "\t\t<th nowrap>走行メモ</th>\n"
            "\t\t<th nowrap>走行距離平均</th>\n"
            "\t\t<th nowrap>走行距離高燃費</th>\n"
            "\t\t<th nowrap>走行距離低燃費</th>\n"
            "\t\t<th nowrap>平均燃費（全体）</th>\n"
            "\t\t<th nowrap>燃費（当該走行）Km/L</th>\n"
            "\t\t<th nowrap>最高燃費（全体）Km/L</th>\n"
            "\t\t<th nowrap>最悪燃費（全体）Km/L</th>\n"
            "\t\t<th nowrap>仮想燃費（走行状況に応じ想定した燃費）Km/L</th>\n"
            "\t\t<th nowrap>平均的走行をした率</th>\n"
            "\t\t<th nowrap>高燃費走行をした率</th>\n"
            "\t\t<th nowrap>低燃費走行をした率</th>\n"
            "\t\t<th nowrap>使用燃料費（実燃費（当該走行）より算出）</th>\n"
            "\t\t<th nowrap>使用燃料費（仮想燃費より算出）</th>\n"
            "\t\t<th nowrap>燃料単価</th>\n"
            "\t\t<th nowrap>前回満タン給油区間の平均燃料単価（税込み）</th>\n"
            "\t\t<th nowrap>金額</th>\n"
            "\t\t<th nowrap>カウント</th>\n"
            "\t\t<th nowrap>カウント(ALL)</th>\n"
            "\t</tr>\n");
  // The indentation is uneven and compared as it is: the first cell has two tabs, the later ones
  // four, and the closing row tag three. The unit is attached to the distances and to the speed,
  // which reads "Mile／ｈ", and the numbers themselves are not converted: 12000 stays 12000. Empty
  // texts still produce a cell, which keeps the later values in their columns. A 0.0 is written as
  // "--.--" with its unit after it, both for the fuel figure and for the average unit price.
  EXPECT_EQ(e.GetHtmlPc2(),
            "\t<tr>\n"
            "\t\t<td nowrap>2007 年 03月 12日(Mon) 09時05分</td>\n"
            "\t\t\t\t<td nowrap>12000Mile</td>\n"
            "\t\t\t\t<td nowrap>2007 年 03月 12日(Mon) 18時40分</td>\n"
            "\t\t\t\t<td nowrap>12250Mile</td>\n"
            "\t\t\t\t<td nowrap>晴れ:曇り</td>\n"
            "\t\t\t\t<td nowrap>Drive &amp; dine</td>\n"
            "\t\t\t\t<td nowrap>Lake &apos;A&apos;</td>\n"
            "\t\t\t\t<td nowrap></td>\n"
            "\t\t\t\t<td nowrap>250Mile</td>\n"
            "\t\t\t\t<td nowrap>45.50Mile／ｈ</td>\n"
            "\t\t\t\t<td nowrap>jam\nfree</td>\n"
            "\t\t\t\t<td nowrap>&lt;b&gt;</td>\n"
            "\t\t\t\t<td nowrap>100Mile</td>\n"
            "\t\t\t\t<td nowrap>120Mile</td>\n"
            "\t\t\t\t<td nowrap>30Mile</td>\n"
            "\t\t\t\t<td nowrap>12.50km/リッター</td>\n"
            "\t\t\t\t<td nowrap>--.--km/リッター</td>\n"
            "\t\t\t\t<td nowrap>18.00km/リッター</td>\n"
            "\t\t\t\t<td nowrap>8.25km/リッター</td>\n"
            "\t\t\t\t<td nowrap>13.10km/リッター</td>\n"
            "\t\t\t\t<td nowrap>.40</td>\n"
            "\t\t\t\t<td nowrap>.48</td>\n"
            "\t\t\t\t<td nowrap>.12</td>\n"
            "\t\t\t\t<td nowrap>2800円</td>\n"
            "\t\t\t\t<td nowrap>2650円</td>\n"
            "\t\t\t\t<td nowrap>150円</td>\n"
            "\t\t\t\t<td nowrap>--.--円</td>\n"
            "\t\t\t\t<td nowrap>300円</td>\n"
            "\t\t\t\t<td nowrap>5</td>\n"
            "\t\t\t\t<td nowrap>40</td>\n"
            "\t\t\t</tr>\n");
}

}  // namespace
