// The oil and other maintenance entries on the graph (one body for both classes): caption, colours
// and seven plots, four of them the alarm bars.
#include <cmath>
#include <optional>

#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "records/LogGraphTexts.h"

namespace {

// Hours are not wrapped at 24, and for a negative span both parts are zero or negative. The zero
// defaults are also the answer for an unusable span.
struct HoursMinutes {
  std::int64_t hours = 0;
  int minutes = 0;
};

/// A span in days as whole hours and minutes, half a second added away from zero first.
HoursMinutes SplitHours(double days) {
  // The added half second stops a floating-point value just under a whole minute from being cut
  // down. Twenty minutes is 20/1440 of a day; multiplied back it might give 19.999..., which would
  // truncate to 19.
  const double t = days + (days >= 0.0 ? 0.5 / 86400.0 : -0.5 / 86400.0);
  // NaN, infinity and spans beyond 1e12 days become 0 hours 0 minutes, because casting a value
  // that int64 cannot hold is undefined. At the limit the minute count is about 1.44e15, which
  // still fits.
  if (!std::isfinite(t) || std::fabs(t) > 1.0e12) return {};
  // For 1.0625 days this gives 25 hours, and 1530 total minutes % 60 = 30 minutes. For -1.0625
  // days it gives -25 and -30.
  return {static_cast<std::int64_t>(t * 24.0), static_cast<int>(static_cast<std::int64_t>(t * 1440.0) % 60)};
}

}  // namespace

// Uses the same split as plot 7, so the caption and the plot show the same time and differ only in
// the separator.
std::string CTeiki::SyoyouJikanGraphText(const char* strSeparator) {
  const HoursMinutes hm = SplitHours(GetSyoyouJikan().GetTotalDays());
  return GraphHoursText(hm.hours, hm.minutes, strSeparator);
}

COLORREF CTeiki::TeikiGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  const int k = pGraphREF->m_nSelectMesureLineType;
  // Types 1 to 3 and 6 to 9 are coloured by their own axis. Type 0 borrows the
  // INT_MESURE_LINE_TYPE_V_NENPIENKM colour, and the rest, such as 4 or 5, fall back to 0.
  const bool own = k == 1 || k == 2 || k == 3 || k == 6 || k == 7 || k == 8 || k == 9;
  return GraphAxisColour(pGraph, k == 0 ? INT_MESURE_LINE_TYPE_V_NENPIENKM : own ? k : 0);
}

// Type 0 shows the item name instead of a measured value. Types without a case, including 2 and 3,
// which do have their own colour, get two spaces.
std::string CTeiki::TeikiGraphProtCaption(CGraphREF* pGraphREF, std::string strKyoriTanni) {
  switch (pGraphREF->m_nSelectMesureLineType) {
    case 0: return m_strAlarmItemName;
    case 1: return GetStrFromLong(m_nGoukeiKingaku) + " 円  ";
    case 6: return GetStrAlarmKeihouSetteiKyori(1);
    case 7: return GetStrAlarmKeihouSetteiHiduke(1);
    case 8: return GetStrFromLong(GetOdometer()) + " " + strKyoriTanni + "  ";
    case 9: return SyoyouJikanGraphText(" ");
    default: return "  ";
  }
}

// Fills plots 1 to 7 on one shared row y, each through plotOne. Both graph pointers and the axis
// objects are dereferenced without a test, so they must exist before the call.
void CTeiki::SetTeikiGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) {
  const int y = GraphRowY(pGraphREF, pGraph);
  const GraphProtCommon common = GetGraphProtCommon();
  CGraphREF& ref = *pGraphREF;
  const CRect& plot = pGraph->m_rectGraph;
  const COleDateTime now = platform::Now();
  const int alarm = GetAlarmSyubetu();
  // Alarm type 0 shows only the distance bars, 1 only the date bars, 3 neither, and any other
  // value, such as 2, shows both pairs.
  const bool hideKyori = alarm == 1 || alarm == 3;
  const bool hideHiduke = alarm == 0 || alarm == 3;

  // One plot; a bar's foot is at baseX on the row, hide applies before the drawable point is made.
  auto plotOne = [&](int k, CGraphMesureLineREF* axis, double v, int s, const std::string& value,
                     const std::string& caption, const std::string& label, int lines, int width,
                     std::optional<int> baseX, bool hide) {
    // Prot(k) is bound by reference, so the changes land in the entry's own plot. The order
    // matters: place the plot, adjust its visibility and foot, set the texts, then build it with
    // SetProtData and remember it.
    CGraphProt& p = Prot(k);
    PlaceProt(p, pGraphREF, pGraph, pStyle, axis, v, s, y);
    // This can only switch a plot off; when hide is false, the flag keeps the value it already
    // had.
    if (hide) p.m_bHyouji = 0;
    // Plots 5 and 6 pass no foot and keep the existing base point. The alarm bars start at the
    // right edge of the plot area and plot 7 at the left.
    if (baseX) p.m_ptBase = CPoint{*baseX, y};
    SetProtTexts(p, common, value, caption, label, lines, width);
    p.SetProtData();
    RememberProt(p, pGraphREF, s);
  };

  CGraphMesureLineREF* odoAlarm = ref.m_pMesureLineAlarmOdometer.get();
  // The warning distance is worked out from this entry's odometer, not read from
  // m_nAlarmKeihouSetteiKyori. An odometer of 50000 and an interval of 5000 give 55000.
  const int keihou = GetOdometer() + m_nAlarmKyori;
  std::string n = GetStrFromLong(keihou);
  std::string caption = "走行　警報\n" + n + " " + odoAlarm->m_strTanni;
  plotOne(1, odoAlarm, keihou, 12, n, caption, caption + "\n", 3, 450, plot.right, hideKyori);
  // The notice comes earlier than the warning by its lead distance: 55000 with a lead of 500 gives
  // 54500.
  const int chuuihou = keihou - m_nAlarmChuuihouKyori;
  n = GetStrFromLong(chuuihou);
  caption = "走行　注意報\n" + n + " " + odoAlarm->m_strTanni;
  plotOne(2, odoAlarm, chuuihou, 11, n, caption, caption + "\n", 3, 450, plot.right, hideKyori);

  CGraphMesureLineREF* dateAlarm = ref.m_pMesureLineAlarmEventDate.get();
  // Holds what differs between the two date bars, so one loop can draw both.
  struct DateBar {
    int object, series;
    COleDateTime date;
    const char* name;
  };
  const DateBar dateBars[] = {{3, 14, GetAlarmKeihouSetteiHiduke(), "日付　警報\n"},
                              {4, 13, GetAlarmChuuihouSetteiHiduke(), "日付　注意報\n"}};
  for (const DateBar& bar : dateBars) {
    // Whole days left until the date, negative once it has passed; a part day is dropped, so 2
    // days 23 hours counts as 2. Both bars use the same now, read once above, and cannot straddle
    // a change of day.
    const long days = (bar.date - now).GetDays();
    n = GetStrFromLong(days);
    caption = bar.name + n + " " + dateAlarm->m_strTanni;
    plotOne(bar.object, dateAlarm, static_cast<double>(days), bar.series, n, caption,
            caption + "\n" + bar.date.Format("%Y 年 %m月 %d日"), 3, 450, plot.right, hideHiduke);
  }

  n = GetStrFromLong(GetOdometer());
  caption = "ｵﾄﾞﾒｰﾀ\n" + n + " " + ref.m_pMesureLineOdometer->m_strTanni;
  plotOne(5, ref.m_pMesureLineOdometer.get(), GetOdometer(), 1, n, caption, caption + "\n" + common.strDate,
          4, 400, std::nullopt, false);

  n = GetStrFromLong(m_nGoukeiKingaku);
  caption = "合計金額\n" + n + ref.m_pMesureLineKingaku->m_strTanni;
  plotOne(6, ref.m_pMesureLineKingaku.get(), m_nGoukeiKingaku, 2, n, caption,
          caption + "\n" + common.strDate + "\n" + MoneyLabelTail(), 8, 450, std::nullopt, false);

  const HoursMinutes hm = SplitHours(GetSyoyouJikan().GetTotalDays());
  // The factor is 1/60, turning minutes into a fraction of an hour: 1 hour 30 minutes is plotted
  // at 1.5. Starting from the split values keeps the bar in step with its text.
  const double v = static_cast<double>(hm.hours) + hm.minutes * 0.016666666666666666;
  const std::string time = GraphHoursText(hm.hours, hm.minutes, "　");
  caption = "所要時間\n" + time + " " + ref.m_pMesureLineSyoyouJikan->m_strTanni;
  plotOne(7, ref.m_pMesureLineSyoyouJikan.get(), v, 16, time, caption, caption + "\n" + common.strDate + "\n",
          3, 450, plot.left, false);
}

COLORREF CTeikiOil::GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  return TeikiGraphProtColor(pGraphREF, pGraph);
}
// This colour ignores the selected axis and equals what TeikiGraphProtColor gives for type 0.
COLORREF CTeikiOil::GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  return GraphAxisColour(pGraph, INT_MESURE_LINE_TYPE_V_NENPIENKM);
}
std::string CTeikiOil::GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) {
  return TeikiGraphProtCaption(pGraphREF, std::move(strKyoriTanni));
}
void CTeikiOil::SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) {
  SetTeikiGraphProtData(pGraphREF, pGraph, pStyle);
}

COLORREF CTeikiSolid::GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  return TeikiGraphProtColor(pGraphREF, pGraph);
}
COLORREF CTeikiSolid::GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  return GraphAxisColour(pGraph, INT_MESURE_LINE_TYPE_V_NENPIENKM);
}
std::string CTeikiSolid::GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph,
                                             std::string strKyoriTanni) {
  return TeikiGraphProtCaption(pGraphREF, std::move(strKyoriTanni));
}
void CTeikiSolid::SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) {
  SetTeikiGraphProtData(pGraphREF, pGraph, pStyle);
}
