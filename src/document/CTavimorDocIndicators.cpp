// The whole-period figures and the three status-bar texts, taken from the rows of the three totals.
#include "document/CNenpiSyuukeiData.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/SyuukeiKikan.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "settings/CSetteiCarData.h"

namespace {

const char kNenpiZenkikan[] = "全期間集計";
const char kZenkikan[] = "全期間";

}  // namespace

std::string CTavimorDoc::FormatNenpiValue(double dValue) { return FormatDouble2(dValue); }

void CTavimorDoc::SetSyuuukeiDataForIndicators() {
  SyuukeiDataForIndicaters& ind = m_aSyuukeiDataForIndicaters;
  const bool bJoukenValid = ind.m_nSyuukeiJouken == 0;
  if (!bJoukenValid)
    platform::MessageBox(
        "Bad m_aSyuukeiDataForIndicaters.m_nSyuukeiJouken  CTavimorDoc::SetSyuuukeiDataForIndicators() ");

  // Without a matching row (no closed section, no money line, no drive) the figures are those of an
  // empty record book, not the ones left over from entries that are gone. An unknown condition finds
  // no row and keeps them as they are.
  if (bJoukenValid) {
    const CNenpiSyuukeiData* nenpi = nullptr;
    for (const auto& row : m_pSyuukeiData1->m_NenpiSyuukeiDataList)
      if (row->m_aJouken.m_strSyuukeiKikanName == kNenpiZenkikan &&
          row->m_aJouken.m_strEventTitleJouken == syuukei::kAllEventTitles)
        nenpi = row.get();
    ind.m_dHeikinNenpi = nenpi ? nenpi->m_dNenpiHeikin[0] : 0.0;
    ind.m_dHeikinEnKm = nenpi ? nenpi->m_dNenpiHeikin[6] : 0.0;
    ind.m_dSaiteiNenpi = nenpi ? nenpi->m_dNenpiSaitei[0] : 0.0;
    ind.m_dSaikouNenpi = nenpi ? nenpi->m_dNenpiSaikou[0] : 0.0;
  }
  ind.m_strNenpiText = "燃費:平均" + FormatNenpiValue(ind.m_dHeikinNenpi) + "Km/L 悪" +
                       FormatNenpiValue(ind.m_dSaiteiNenpi) + "Km/L 好" +
                       FormatNenpiValue(ind.m_dSaikouNenpi) + "Km/L";

  if (bJoukenValid) {
    const CMoneySougouSyuukeiData* money = nullptr;
    for (const auto& row : m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList)
      if (row->m_strSyuukeiKikanName == kZenkikan && row->m_strEventTitleJouken == syuukei::kAllEventTitles)
        money = row.get();
    ind.m_nGoukeiKingaku = money ? money->m_nSyumokuKingaku[0] : 0;
    ind.m_nIndicatorReserved1 = 0;
  }
  ind.m_strKingakuText = "合計金額 : " + GetStrFromLong(ind.m_nGoukeiKingaku) + " 円";

  std::string strTanni;
  switch (m_pSetteiCarData->m_wKyoriTanni) {
    case 0: strTanni = "Km"; break;
    case 1: strTanni = "Mile"; break;
    default:
      platform::MessageBox(
          "CTavimorDoc::SetSyuuukeiDataForIndicators m_wKyoriTanni エラー　開発者に連絡してください。");
      break;
  }

  if (bJoukenValid) {
    const CSoukouSyuukeiData* soukou = nullptr;
    for (const auto& row : m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList)
      if (row->m_strSyuukeiKikanName == kZenkikan && row->m_strEventTitleJouken == syuukei::kAllEventTitles)
        soukou = row.get();
    ind.m_nHeikinSoukouKyori = soukou ? soukou->m_nSoukouKyoriHeikin : 0;
    ind.m_dSoukouSokudoGoukei = soukou ? soukou->m_dHeikinSokudoGoukei : 0.0;
  }
  ind.m_strSoukouText = "平均走行距離 : " + GetStrFromLong(ind.m_nHeikinSoukouKyori) + strTanni;
}
