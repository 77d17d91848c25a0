// The refuelling entry's items on the fuel-economy pages: the mobile block and the PC2 table row.
#include <array>

#include "platform/StringHelpers.h"
#include "records/CKyuuyu.h"
#include "records/ExportRowsCommon.h"
#include "records/LogListTextsCommon.h"
#include "records/LogValueTexts.h"
#include "tables/ConstStrings.h"

using exportrows::RowItem;

namespace {

/// A money-based figure: the mobile block pairs the previous interval's with this one's, the PC2 row
/// shows the previous interval's alone.
std::string MoneyFigure(bool bPc2, double dZenkai, double dKonkai, const char* unit,
                        std::string_view closing) {
  if (bPc2) return FormatDouble2(dZenkai) + unit;
  return logtexts::PairedDouble2(dZenkai, dKonkai, unit, closing);
}

/// The twenty items of both layouts. The PC2 row carries no labels; the page writer titles its columns.
std::array<RowItem, 20> NenpiItems(CKyuuyu& e, bool bPc2) {
  static const std::string kTankaLabel =
      std::string(g_strColTitleKyuuyu[34]) + "　[" + g_strColTitleKyuuyu[35];
  static const std::string kBrandLabel =
      std::string(g_strColTitleKyuuyu[25]) + " [ " + g_strColTitleKyuuyu[26];
  const auto& u = g_strNenpiUnitLabel;
  return {{
      {g_strColTitleLog[0], logtexts::DateText(e.m_dtEventDate)},
      {g_strColTitleKyuuyu[8], EscapeXml(logtexts::NenryouSyuruiPair(e))},
      {g_strColTitleKyuuyu[13], FormatDouble2(e.m_dNenpi1), u[2]},
      {g_strColTitleKyuuyu[14], FormatDouble2(e.m_dNenpi2), u[3]},
      {g_strColTitleKyuuyu[15], MoneyFigure(bPc2, e.m_dNenpi3Zenkai, e.m_dNenpi3, u[4], " ]")},
      {g_strColTitleKyuuyu[19], MoneyFigure(bPc2, e.m_dNenpi7Zenkai, e.m_dNenpi7, u[5], " ]")},
      {g_strColTitleKyuuyu[16], FormatDouble2(e.m_dNenpi4), u[6]},
      {g_strColTitleKyuuyu[17], FormatDouble2(e.m_dNenpi5), u[7]},
      {g_strColTitleKyuuyu[18], MoneyFigure(bPc2, e.m_dNenpi6Zenkai, e.m_dNenpi6, u[8], " ] ")},
      {g_strColTitleKyuuyu[20], MoneyFigure(bPc2, e.m_dNenpi8Zenkai, e.m_dNenpi8, u[9], " ] ")},
      {g_strColTitleKyuuyu[23], GetStrFromLong(e.m_nSoukouKyoriMantanKyuuyuKukan), e.GetStrKyoriTanni()},
      {g_strColTitleKyuuyu[22], FormatDouble2(e.m_dKyuuyuRyouMantanKyuuyuKukan), "リッター"},
      {kTankaLabel,
       logtexts::PairedDouble2(e.m_dNenryouTankaHeikinKonkaiKukan, e.m_dNenryouTankaHeikinZenkaiKukan, u[1]),
       {},
       "]  : "},
      {kBrandLabel, EscapeXml(logtexts::NenryouBrandPair(e)), {}, "] : "},
      {g_strColTitleKyuuyu[30], EscapeXml(e.m_strMantanKyuuyuKukanSoukouJoukyou)},
      {g_strColTitleKyuuyu[31], logtexts::SoukouPatternText(e)},
      {g_strColTitleKyuuyu[32], logtexts::AcOffText(e)},
      {g_strColTitleKyuuyu[33], EscapeXml(e.m_strBikouKyuuyu)},
      {g_strColTitleLog[4], GetStrFromLong(e.m_nCount)},
      {g_strColTitleLog[5], GetStrFromLong(e.m_nCountALL)},
  }};
}

}  // namespace

std::string CKyuuyu::GetHtmlKeitaiNenpi() { return exportrows::KeitaiLines(NenpiItems(*this, false)); }

std::string CKyuuyu::GetHtmlPc2Nenpi() {
  return exportrows::Pc2DataRow(NenpiItems(*this, true), exportrows::kCellEndIndented);
}
