// The refuelling and maintenance entries' plots: visibility rules, chaining across a hidden plot,
// the economy label, the alarm bars from the plot's right edge and the time-required bar.
#include "GraphFixture.h"
#include "records/CKyuuyu.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"

namespace {

// Plots refuelling and maintenance entries through the graph fixture and inspects the plot objects
// they keep, numbered from 1 by P. Plotting works out value, visibility, position, caption and
// label for each series. Refuelling entries are plotted row after row, because a visible plot
// links back to the last visible one of its series. Maintenance entries depend on today's date as
// well, so their fixture fixes the clock.
struct KyuuyuPlotTest : GraphFixture {
  KyuuyuPlotTest() { UseGraphType(2); }
  static std::unique_ptr<CKyuuyu> Make(int mantan, int jogai, double nenpi) {
    auto k = std::make_unique<CKyuuyu>();
    k->m_dtEventDate = COleDateTime(2007, 3, 9, 0, 0, 0);
    k->m_nMantan = mantan;
    k->m_nNenpiSansyutuJogai = jogai;
    k->m_dNenpi1 = nenpi;
    // Half of the first economy, so 12.5 appears as 6.25 in the label of series 8.
    k->m_dNenpi7 = nenpi / 2;
    k->m_dKyuuyuRyou = 40;
    k->m_dKyuuyuRyouMantanKyuuyuKukan = 45;
    return k;
  }
};

TEST_F(KyuuyuPlotTest, APartialFillShowsItsLitresButNotTheIntervalAndNoPattern) {
  auto k = Make(0, 0, 12.5);
  Plot(*k);
  EXPECT_EQ(P(*k, 1).m_bHyouji, 1);
  EXPECT_EQ(P(*k, 1).m_strCaption[2], "今回の給油量\n40.00ﾘｯﾀｰ");
  EXPECT_EQ(P(*k, 1).m_strLabel, "今回の給油量\n40.00ﾘｯﾀｰ\n2007 年 03月 09日\nﾛｸﾞ種別 : 給油");
  EXPECT_EQ(P(*k, 2).m_bHyouji, 0);
  // A hidden plot leaves an empty rectangle behind.
  EXPECT_EQ(k->GetRectGraphProt2(), CRect{});
  // With a partial fill a dash stands in the line where a full tank names its driving pattern.
  EXPECT_EQ(P(*k, 3).m_strLabel,
            "燃費\n12.50Km/ﾘｯﾀｰ\n2007 年 03月 09日\nﾛｸﾞ種別 : "
            "給油\n－\nエアコンオンもしくはオフ\n前回給油時燃料ﾌﾞﾗﾝﾄﾞ : "
            "\n前回給油時燃料種類 　: \n");
  EXPECT_EQ(P(*k, 3).m_nLabelLines, 13);
  EXPECT_EQ(P(*k, 3).m_nLabelWidth, 520);
}

TEST_F(KyuuyuPlotTest, AFullTankNamesItsPatternAndAirConditioner) {
  auto k = Make(1, 0, 12.5);
  k->m_nMantanKyuuyuKukanSoukouPattern = 2;
  k->m_nMantanKyuuyuKukanSoukouAcOffGentei = 1;
  // This text goes at the very end of the label, after the fuel type line.
  k->m_strMantanKyuuyuKukanSoukouJoukyou = "高速";
  Plot(*k);
  EXPECT_EQ(P(*k, 2).m_bHyouji, 1);
  EXPECT_EQ(P(*k, 8).m_strLabel,
            "燃費円/Km\n6.25円/Km\n2007 年 03月 09日\nﾛｸﾞ種別 : "
            "給油\n高燃費走行パターン\nエアコンオフ\n前回給油時燃料ﾌﾞﾗﾝﾄﾞ : "
            "\n前回給油時燃料種類 　: \n高速");
}

TEST_F(KyuuyuPlotTest, AnExcludedEntryShowsNoEconomyAndTheSeriesJoinsAcrossIt) {
  auto a = Make(1, 0, 10.0);
  auto b = Make(1, 1, 15.0);
  auto c = Make(1, 0, 12.0);
  // The order of the three calls matters, since each plot takes its previous point from the plots
  // made before it.
  Plot(*a, 1);
  Plot(*b, 2);
  Plot(*c, 3);
  EXPECT_EQ(P(*b, 3).m_bHyouji, 0);
  EXPECT_EQ(P(*b, 8).m_bHyouji, 0);
  EXPECT_EQ(P(*b, 2).m_bHyouji, 0);
  // The hidden plot of b does not become a previous point, so c links straight to a.
  EXPECT_EQ(P(*c, 3).m_ptPrev, P(*a, 3).m_ptProt);
  // The axis runs from x 300 to 1700, so 10 of 20 lands halfway: 300 + 700 = 1000. Row 1 lies 60
  // above row 2.
  EXPECT_EQ(P(*a, 3).m_ptProt, (CPoint{1000, -560}));  // 10 on 0..20 at row 1
  // A zero economy and a meter without reading are hidden too.
  auto z = Make(1, 0, 0.0);
  Plot(*z, 4);
  EXPECT_EQ(P(*z, 3).m_bHyouji, 0);
  EXPECT_EQ(P(*z, 4).m_bHyouji, 0);
  EXPECT_EQ(P(*c, 3).m_pProt->m_bLine, 1);
}

struct TeikiPlotTest : GraphFixture {
  TeikiPlotTest() : clock(COleDateTime(2024, 1, 1, 0, 0, 0)) {
    UseGraphType(4);  // oil: alarm, time, money and odometer axes shown
    t.m_dtEventDate = COleDateTime(2023, 12, 1, 0, 0, 0);
    t.m_nOdometer = 10000;
    // The alarm is due at 10000 + 5000 = 15000, and the warning comes 500 earlier, at 14500.
    t.m_nAlarmKyori = 5000;
    t.m_nAlarmChuuihouKyori = 500;
    // Ten days after the fixed date, and the warning date below is ten days before it, which gives
    // the values 10 and -10.
    t.m_dtAlarmKeihouSetteiHiduke = COleDateTime(2024, 1, 11, 0, 0, 0);
    t.m_dtAlarmChuuihouSetteiHiduke = COleDateTime(2023, 12, 22, 0, 0, 0);
  }
  testenv::FixedClock clock;
  CTeikiOil t;
};

TEST_F(TeikiPlotTest, WhichAlarmBarsShowFollowsTheAlarmKind) {
  // Bars 1 and 2 are the distance alarms, 3 and 4 the date alarms. Kind 0 shows the first pair, 1
  // the second, 2 both and 3 none.
  const std::pair<int, std::array<int, 4>> cases[] = {
      {0, {1, 1, 0, 0}}, {1, {0, 0, 1, 1}}, {2, {1, 1, 1, 1}}, {3, {0, 0, 0, 0}}};
  for (const auto& [kind, shown] : cases) {
    t.m_iAlarmSyubetu = kind;
    // The same entry is plotted again for each kind, so every plot must set visibility anew and
    // not keep the last result.
    Plot(t);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(P(t, k).m_bHyouji, shown[static_cast<std::size_t>(k - 1)]) << kind << k;
  }
}

TEST_F(TeikiPlotTest, AlarmBarsRunFromThePlotRightToTheirValue) {
  t.m_iAlarmSyubetu = 2;
  Plot(t);
  EXPECT_DOUBLE_EQ(P(t, 1).m_dValue, 15000);
  EXPECT_DOUBLE_EQ(P(t, 2).m_dValue, 14500);
  EXPECT_EQ(P(t, 1).m_strCaption[2], "走行　警報\n15000 ");
  // Alarm bars start at the right edge of the plot and run left, so their rectangles have a left
  // greater than their right.
  EXPECT_EQ(P(t, 1).m_ptBase, (CPoint{1700, kRowY}));
  EXPECT_DOUBLE_EQ(P(t, 3).m_dValue, 10);
  EXPECT_DOUBLE_EQ(P(t, 4).m_dValue, -10);
  EXPECT_EQ(P(t, 3).m_ptProt.x, 1014);  // 300 + 510 x 1.4
  EXPECT_EQ(P(t, 3).m_strLabel, "日付　警報\n10 日\n2024 年 01月 11日");
  // Shape 12 of the date warning: the bracket hangs below the row.
  EXPECT_EQ(P(t, 3).m_pProt->m_rectProt, (CRect{1700, kRowY - 5, 1014, kRowY - 20}));
  // Shape 11 of the distance alarms stands above it.
  EXPECT_EQ(P(t, 1).m_pProt->m_rectProt, (CRect{1700, kRowY + 20, 510, kRowY + 5}));
}

TEST_F(TeikiPlotTest, TimeRequiredInWholeHoursAndTheOtherPlotsOfTheSharedBody) {
  t.m_spanSyoyouJikan = COleDateTimeSpan(1, 2, 30, 0);
  // Set after the fixture's constructor, because UseGraphType assigns new settings. With a maximum
  // of 50 the value 26.5 lies on the axis.
  ref.m_pMesureLineSyoyouJikan->m_dMax = 50;
  CTeikiSolid solid;
  solid.m_spanSyoyouJikan = t.m_spanSyoyouJikan;
  for (CLog* log : {static_cast<CLog*>(&t), static_cast<CLog*>(&solid)}) {
    Plot(*log);
    // One day, 2 hours and 30 minutes make 24 + 2 + 0.5 = 26.5 hours; the caption splits the half
    // hour back into minutes.
    EXPECT_DOUBLE_EQ(P(*log, 7).m_dValue, 26.5);
    EXPECT_EQ(P(*log, 7).m_strCaption[1], "26 時間　30 分");
    // Unlike the alarm bars, this one starts at the left edge.
    EXPECT_EQ(P(*log, 7).m_ptBase, (CPoint{300, kRowY}));
  }
  // Each entry keeps its own plots, so those of t are still there after solid was plotted.
  EXPECT_EQ(P(t, 5).m_strLabel, "ｵﾄﾞﾒｰﾀ\n10000 \n2023 年 12月 01日");
  EXPECT_EQ(P(t, 6).m_nLabelLines, 8);
}

}  // namespace
