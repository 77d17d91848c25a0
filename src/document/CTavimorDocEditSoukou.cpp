// The driving path: the working record into the driving editor and back.
#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/DocHost.h"
#include "platform/Seams.h"
#include "records/CLogData.h"
#include "settings/CSetteiCarData.h"

namespace {

void SetSoukouCodes(CLogData& r) {
  r.m_wLogElementMark = 100;
  r.m_wLogSyubetu = 204;
  r.m_wLogElementType = 0;
}

}  // namespace

void CTavimorDoc::EditSoukou(BOOL bShinki, LogPos aLogListPos) {
  AddEventTitle();
  if (!PrepareLogData(bShinki, aLogListPos)) {
    UpdateAllViews();
    return;
  }
  if (bShinki) {
    const COleDateTime now = platform::Now();
    m_pLogData->m_dtEventDate = GetDateOnly(now);
    m_pLogData->m_dtSoukouYobi = GetDateOnly(now);
    m_pLogData->m_dtSyukkoNichiji = GetDateHourMinute(now);
    m_pLogData->m_dtNyuukoNichiji = GetDateHourMinute(now);
    m_pLogData->m_bSoukouPattern1 = 1;
    m_pLogData->m_bSoukouPattern2 = 0;
    m_pLogData->m_bSoukouPattern3 = 0;
  }
  SetSoukouCodes(*m_pLogData);
  EditSoukouValues values;
  FillSoukouValues(values, bShinki);
  if (m_host.RunSoukouEditor(values)) {
    if (bShinki) DrawRandomTags();
    TakeSoukouValues(values);
    SetSoukouCodes(*m_pLogData);
    StoreLogData(bShinki, aLogListPos);
  }
  UpdateAllViews();
}

void CTavimorDoc::FillSoukouValues(EditSoukouValues& v, BOOL bShinki) const {
  const CLogData& r = *m_pLogData;
  v.m_bShinki = bShinki ? 1 : 0;
  v.m_KyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  if (bShinki) v.m_nSoukouKyoriDefault = m_nSoukouKyoriDefault;
  v.m_strEventTitle = r.m_strEventTitle;
  v.m_nOdometerNyuuko = r.m_nOdometer;
  v.m_timeNyuukoHiduke = r.m_dtEventDate;
  v.m_nOdometerSyukko = r.m_nSyukkoOdmeter;
  v.m_timeSyukkoHiduke = r.m_dtSoukouYobi;
  v.m_timeSyukkoJikan = r.m_dtSyukkoNichiji;
  v.m_timeNyuukoJikan = r.m_dtNyuukoNichiji;
  v.m_iTenkou = r.m_iTenkou;
  v.m_strMokutekiti = r.m_strMokutekichi;
  v.m_strKeiro = r.m_strKeiro;
  v.m_nKukanSoukouKyori = r.m_nSoukouSpan;
  v.m_tsJissoukouJikan = r.m_tsJitsuSoukouJikan;
  v.m_bJissoukouJikan = r.m_bJitsuSoukouJikan;
  v.m_dHeikinSokudo = r.m_dSoukouHeikinSokudo;
  v.m_strSoukouJoukyouMemo = r.m_strSoukouJoukyouMemo;
  v.m_strSoukouMemo = r.m_strSoukouMemo;
  v.m_nKouNenpiSoukouKyori = r.m_nSoukouKounenpiKyori;
  v.m_nHeikinSoukouKyori = r.m_nSoukouHeikinKyori;
  v.m_nAkuNenpiSoukouKyori = r.m_nSoukouTeinenpiKyori;
  v.m_bHeikinSoukou = r.m_bSoukouPattern1;
  v.m_bKouNenpiSoukou = r.m_bSoukouPattern2;
  v.m_bAkuNenpiSoukou = r.m_bSoukouPattern3;
  v.m_aMoneyLineData = r.m_aMoneyLineData;
  v.m_nMoneyLineCount = r.m_nMoneyLineCount;
  v.m_nMoneyGoukei = r.m_nGoukeiKingaku;
}

void CTavimorDoc::TakeSoukouValues(const EditSoukouValues& v) {
  CLogData& r = *m_pLogData;
  r.m_strEventTitle = v.m_strEventTitle;
  r.m_nOdometer = v.m_nOdometerNyuuko;
  r.m_dtEventDate = v.m_timeNyuukoHiduke;
  r.m_nSyukkoOdmeter = v.m_nOdometerSyukko;
  r.m_dtSoukouYobi = v.m_timeSyukkoHiduke;
  r.m_dtSyukkoNichiji = v.m_timeSyukkoJikan;
  r.m_dtNyuukoNichiji = v.m_timeNyuukoJikan;
  r.m_iTenkou = v.m_iTenkou;
  r.m_strMokutekichi = v.m_strMokutekiti;
  r.m_strKeiro = v.m_strKeiro;
  r.m_nSoukouSpan = v.m_nKukanSoukouKyori;
  r.m_tsJitsuSoukouJikan = v.m_tsJissoukouJikan;
  r.m_bJitsuSoukouJikan = v.m_bJissoukouJikan;
  r.m_dSoukouHeikinSokudo = v.m_dHeikinSokudo;
  r.m_strSoukouJoukyouMemo = v.m_strSoukouJoukyouMemo;
  r.m_strSoukouMemo = v.m_strSoukouMemo;
  r.m_nSoukouKounenpiKyori = v.m_nKouNenpiSoukouKyori;
  r.m_nSoukouHeikinKyori = v.m_nHeikinSoukouKyori;
  r.m_nSoukouTeinenpiKyori = v.m_nAkuNenpiSoukouKyori;
  r.m_bSoukouPattern1 = v.m_bHeikinSoukou;
  r.m_bSoukouPattern2 = v.m_bKouNenpiSoukou;
  r.m_bSoukouPattern3 = v.m_bAkuNenpiSoukou;
  r.m_aMoneyLineData = v.m_aMoneyLineData;
  r.m_nMoneyLineCount = v.m_nMoneyLineCount;
  r.m_nGoukeiKingaku = v.m_nMoneyGoukei;
  // The entry's texts follow the car's distance unit.
  r.m_wKyoriTanni = v.m_KyoriTanni;
}
