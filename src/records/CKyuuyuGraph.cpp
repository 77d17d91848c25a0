// The refuelling entry on the graph: its values by number, the two economy predicates, caption,
// colours and eight plots.
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CKyuuyu.h"
#include "records/LogGraphTexts.h"
#include "tables/ConstStrings.h"

namespace {

// Being [[noreturn]], it lets the switches below end in a default case without a return value.
[[noreturn]] void BadSubItem(const char* strMethod) { GraphBadSubItem("CKyuuyu", strMethod); }

}  // namespace

std::string CKyuuyu::GetGraphStringData(int nSubItem) {
  // The choice of date part is left to the shared helper, which also receives the class name.
  return GraphDatePart(m_dtEventDate, nSubItem, "CKyuuyu");
}

// Values 0 to 2 go through getters and 3 reads the member. A new number needs its own case, as the
// default does not return.
int CKyuuyu::GetGraphLongData(int nSubItem) {
  switch (nSubItem) {
    case 0: return GetOdometer();
    case 1: return GetSoukouKyoriMantanKyuuyuKukan();
    case 2: return GetNenryouhiMantanKyuuyuKukan();
    case 3: return m_nNenryouTankaKonkai;
    default: BadSubItem("GetGraphLongData");
  }
}

// The number is not the digit in the member name: 2 gives m_dNenpi4, 8 gives m_dNenpi3 and 11
// gives m_dNenpi8. Numbers 12 and 13 leave the economies and give the interval litres and the
// current average price.
double CKyuuyu::GetGraphDoubleData(int nSubItem) {
  switch (nSubItem) {
    case 0: return m_dNenpi1;
    case 1: return m_dNenpi2;
    case 2: return m_dNenpi4;
    case 3: return m_dNenpi5;
    case 4: return m_dNenpi3Zenkai;
    case 5: return m_dNenpi6Zenkai;
    case 6: return m_dNenpi7Zenkai;
    case 7: return m_dNenpi8Zenkai;
    case 8: return m_dNenpi3;
    case 9: return m_dNenpi6;
    case 10: return m_dNenpi7;
    case 11: return m_dNenpi8;
    case 12: return GetKyuuyuRyouMantanKyuuyuKukan();
    case 13: return GetNenryouTankaHeikinKonkaiKukan();
    default: BadSubItem("GetGraphDoubleData");
  }
}

// With a full tank (1) and an exclusion flag of 0 this is true; a partial refuelling fails
// whatever the flag says.
BOOL CKyuuyu::IsNenpiSansyutuTaisyou() { return GetMantan() == 1 && GetNenpiSansyutuJogai() == 0; }

BOOL CKyuuyu::IsNenpiToukeiSansyutuTaisyou() {
  // Builds on the check above, so the statistics can never include an entry that the economy
  // calculation leaves out.
  return IsNenpiSansyutuTaisyou() && m_nNenpiToukeiSansyutuJogai == 0;
}

COLORREF CKyuuyu::GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  const int k = pGraphREF->m_nSelectMesureLineType;
  // Axis types for which the entry uses the axis's own colour. Type 0 maps to the refuelling axis
  // and the rest fall back to 0: 8 stays 8, while 9 becomes 0.
  const bool own = k == 1 || k == 2 || k == 3 || k == 4 || k == 5 || k == 8 || k == 11;
  return GraphAxisColour(pGraph, k == 0 ? INT_MESURE_LINE_TYPE_V_KYUUYU : own ? k : 0);
}

COLORREF CKyuuyu::GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  return GraphAxisColour(pGraph, INT_MESURE_LINE_TYPE_V_KYUUYU);
}

// Types 0 and 3 share the litres, just as type 0 takes the refuelling axis colour above. A type
// without a text gives two spaces, not an empty string.
std::string CKyuuyu::GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) {
  switch (pGraphREF->m_nSelectMesureLineType) {
    case 0:
    case 3: return FormatDouble2(GetKyuuyuRyou()) + " ﾘｯﾀｰ";
    case 1: return GetStrFromLong(m_nGoukeiKingaku) + " 円  ";
    case 4: return FormatDouble2(m_dNenpi1) + " Km/ﾘｯﾀｰ";
    case 5: return FormatDouble2(m_nNenryouTankaKonkai) + "円　";
    case 8: return GetStrFromLong(GetOdometer()) + " " + strKyoriTanni + "  ";
    case 11: return FormatDouble2(m_dNenpi7) + " 円/Km";
    default: return "  ";
  }
}

// The fixed part takes eight lines: two from the caption, then date, entry type, pattern, entry 4
// or 5 of the table, brand and fuel type. The note starts on the ninth, so with the 13 lines
// passed by the callers it has room for five.
std::string CKyuuyu::GraphEconomyLabel(const std::string& strCaption, const std::string& strDate) {
  std::string pattern;
  // A refuelling that is not a full tank gets a dash instead of a pattern name. The range check in
  // the next branch keeps a stored value outside 0 to 3 from indexing the table; its line then
  // stays empty.
  if (GetMantan() == 0) {
    pattern = "－";
  } else if (m_nMantanKyuuyuKukanSoukouPattern >= 0 && m_nMantanKyuuyuKukanSoukouPattern <= 3) {
    pattern = g_strSoukouPatternName[static_cast<std::size_t>(m_nMantanKyuuyuKukanSoukouPattern)];
  }
  // The same table holds these two texts behind the four pattern names.
  const char* ac = g_strSoukouPatternName[m_nMantanKyuuyuKukanSoukouAcOffGentei == 1 ? 4 : 5];
  return strCaption + "\n" + strDate + "\n" + "ﾛｸﾞ種別 : 給油" + "\n" + pattern + "\n" + ac + "\n" +
         "前回給油時燃料ﾌﾞﾗﾝﾄﾞ : " + GetNenryouBrandZenkaiMantan() + "\n" +
         "前回給油時燃料種類 　: " + GetNenryouSyuruiZenkaiMantan() + "\n" +
         m_strMantanKyuuyuKukanSoukouJoukyou;
}

void CKyuuyu::SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) {
  // One row position serves all eight plots; they differ in the value placed on their axis.
  const int y = GraphRowY(pGraphREF, pGraph);
  const GraphProtCommon common = GetGraphProtCommon();
  CGraphREF& ref = *pGraphREF;
  const bool excluded = GetNenpiSansyutuJogai() == 1;
  const std::string kyuuyuTail = "\n" + common.strDate + "\n" + "ﾛｸﾞ種別 : 給油";

  // One plot; hideBefore is applied before the drawable point is made, hideAfter after it.
  auto plot = [&](int k, CGraphMesureLineREF* axis, double v, int s, const std::string& value,
                  const std::string& caption, const std::string& label, int lines, int width, bool hideBefore,
                  bool hideAfter) {
    // The steps depend on each other: the point is placed and given its texts, then SetProtData
    // makes it drawable, and RememberProt comes last so that it receives the point with its
    // visibility settled.
    CGraphProt& p = Prot(k);
    PlaceProt(p, pGraphREF, pGraph, pStyle, axis, v, s, y);
    SetProtTexts(p, common, value, caption, label, lines, width);
    if (hideBefore) p.m_bHyouji = 0;
    p.SetProtData();
    if (hideAfter) p.m_bHyouji = 0;
    RememberProt(p, pGraphREF, s);
  };

  // The pointer is borrowed from ref, which keeps the axis. It is used without a check, so the
  // measure lines must exist before this method is called.
  CGraphMesureLineREF* kyuuyu = ref.m_pMesureLineKyuuyu.get();
  std::string d = FormatDouble2(GetKyuuyuRyou());
  std::string caption = "今回の給油量\n" + d + kyuuyu->m_strTanni;
  // The 4 is the label's line count: two from the caption, one for the date and one for the entry
  // type.
  plot(1, kyuuyu, GetKyuuyuRyou(), 6, d, caption, caption + kyuuyuTail, 4, 450, false, false);

  const double kukan = GetKyuuyuRyouMantanKyuuyuKukan();
  d = FormatDouble2(kukan);
  caption = "燃費算出区間給油量\n" + d + kyuuyu->m_strTanni;
  // The one plot that uses hideAfter: its drawable point is made as for a visible one and then
  // hidden for an excluded entry or a partial refuelling.
  plot(2, kyuuyu, kukan, 7, d, caption, caption + kyuuyuTail, 4, 450, false, excluded || GetMantan() == 0);

  CGraphMesureLineREF* nenpi = ref.m_pMesureLineNenpi.get();
  d = FormatDouble2(m_dNenpi1);
  caption = "燃費\n" + d + nenpi->m_strTanni;
  plot(3, nenpi, m_dNenpi1, 8, d, caption, GraphEconomyLabel(caption, common.strDate), 13, 520,
       excluded || m_dNenpi1 == 0.0, false);

  // Draws the converted reading but checks the raw one for 0.0. The exclusion flag plays no part,
  // because the reading comes from the meter and not from the calculation.
  d = FormatDouble2(m_dNenpikeiNenpiKanzan);
  caption = "燃費計（Km/L換算値）\n" + d + nenpi->m_strTanni;
  plot(4, nenpi, m_dNenpikeiNenpiKanzan, 9, d, caption, caption + kyuuyuTail, 4, 450,
       m_nNenpikeiYuukou == 0 || m_dNenpikeiNenpi == 0.0, false);

  std::string n = GetStrFromLong(GetOdometer());
  caption = "ｵﾄﾞﾒｰﾀ\n" + n + " " + ref.m_pMesureLineOdometer->m_strTanni;
  plot(5, ref.m_pMesureLineOdometer.get(), GetOdometer(), 1, n, caption, caption + kyuuyuTail, 4, 400, false,
       false);

  // The total comes from m_nGoukeiKingaku, not from the fuel amount, and the label tail is shared
  // through MoneyLabelTail.
  n = GetStrFromLong(m_nGoukeiKingaku);
  caption = "合計金額\n" + n + ref.m_pMesureLineKingaku->m_strTanni;
  plot(6, ref.m_pMesureLineKingaku.get(), m_nGoukeiKingaku, 2, n, caption,
       caption + "\n" + common.strDate + "\n" + MoneyLabelTail(), 8, 450, false, false);

  // Seven label lines: two from the caption, then date, station brand, station name, fuel type and
  // entry type.
  n = GetStrFromLong(m_nNenryouTankaKonkai);
  caption = "燃料単価\n" + n + ref.m_pMesureLineNenryouTanka->m_strTanni;
  plot(7, ref.m_pMesureLineNenryouTanka.get(), m_nNenryouTankaKonkai, 10, n, caption,
       caption + "\n" + common.strDate + "\n" + "ｽﾀﾝﾄﾞﾌﾞﾗﾝﾄﾞ: " + m_strShopBrand + "\n" + "ｽﾀﾝﾄﾞ名　　: " +
           m_strShopName + "\n" + "燃料種類 　: " + GetNenryouSyurui() + "\n" + "ﾛｸﾞ種別 : 給油",
       7, 400, false, false);

  // Follows plot 3 with another axis and value: 0.0 or an excluded entry hides it before the point
  // is made.
  CGraphMesureLineREF* enKm = ref.m_pMesureLineNenpiEnKm.get();
  d = FormatDouble2(m_dNenpi7);
  caption = "燃費円/Km\n" + d + enKm->m_strTanni;
  plot(8, enKm, m_dNenpi7, 15, d, caption, GraphEconomyLabel(caption, common.strDate), 13, 520,
       excluded || m_dNenpi7 == 0.0, false);
}
