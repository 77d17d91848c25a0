// The driving path: the working record into the driving editor and back.
#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/DocHost.h"
#include "document/EditorFieldTransfer.h"
#include "platform/Seams.h"
#include "records/CLogData.h"
#include "settings/CSetteiCarData.h"

namespace {

// The codes that make an entry a driving entry. They are not among SoukouFields, so EditSoukou
// sets them itself, before the editor opens and again after its values are taken.
void SetSoukouCodes(CLogData& r) {
  r.m_wLogElementMark = 100;
  r.m_wLogSyubetu = 204;
  r.m_wLogElementType = 0;
}

/// The fields the driving editor shows and gives back as they are, editor value first.
template <class X, class V, class R>
void SoukouFields(X x, V& v, R& r) {
  x(v.m_strEventTitle, r.m_strEventTitle);
  // The record's common odometer and event date hold the Nyuuko side; the Syukko side has fields
  // of its own, its date being in m_dtSoukouYobi.
  x(v.m_nOdometerNyuuko, r.m_nOdometer);
  x(v.m_timeNyuukoHiduke, r.m_dtEventDate);
  x(v.m_nOdometerSyukko, r.m_nSyukkoOdmeter);
  x(v.m_timeSyukkoHiduke, r.m_dtSoukouYobi);
  x(v.m_timeSyukkoJikan, r.m_dtSyukkoNichiji);
  x(v.m_timeNyuukoJikan, r.m_dtNyuukoNichiji);
  x(v.m_iTenkou, r.m_iTenkou);
  x(v.m_strMokutekiti, r.m_strMokutekichi);
  x(v.m_strKeiro, r.m_strKeiro);
  x(v.m_nKukanSoukouKyori, r.m_nSoukouSpan);
  x(v.m_tsJissoukouJikan, r.m_tsJitsuSoukouJikan);
  x(v.m_bJissoukouJikan, r.m_bJitsuSoukouJikan);
  x(v.m_dHeikinSokudo, r.m_dSoukouHeikinSokudo);
  x(v.m_strSoukouJoukyouMemo, r.m_strSoukouJoukyouMemo);
  x(v.m_strSoukouMemo, r.m_strSoukouMemo);
  x(v.m_nKouNenpiSoukouKyori, r.m_nSoukouKounenpiKyori);
  x(v.m_nHeikinSoukouKyori, r.m_nSoukouHeikinKyori);
  x(v.m_nAkuNenpiSoukouKyori, r.m_nSoukouTeinenpiKyori);
  x(v.m_bHeikinSoukou, r.m_bSoukouPattern1);
  x(v.m_bKouNenpiSoukou, r.m_bSoukouPattern2);
  x(v.m_bAkuNenpiSoukou, r.m_bSoukouPattern3);
  // The money lines pass through whole with their count and total; unlike in a refuelling, none is
  // built from other fields.
  x(v.m_aMoneyLineData, r.m_aMoneyLineData);
  x(v.m_nMoneyLineCount, r.m_nMoneyLineCount);
  x(v.m_nMoneyGoukei, r.m_nGoukeiKingaku);
}

}  // namespace

void CTavimorDoc::EditSoukou(BOOL bShinki, LogPos aLogListPos) {
  AddEventTitle();
  if (!PrepareLogData(bShinki, aLogListPos)) {
    UpdateAllViews();
    return;
  }
  if (bShinki) {
    // The clock is read once, so that dates and times agree even if midnight passes between these
    // lines.
    const COleDateTime now = platform::Now();
    m_pLogData->m_dtEventDate = GetDateOnly(now);
    m_pLogData->m_dtSoukouYobi = GetDateOnly(now);
    m_pLogData->m_dtSyukkoNichiji = GetDateHourMinute(now);
    m_pLogData->m_dtNyuukoNichiji = GetDateHourMinute(now);
    // A new entry starts with the first pattern alone, which the editor shows as m_bHeikinSoukou.
    m_pLogData->m_bSoukouPattern1 = 1;
    m_pLogData->m_bSoukouPattern2 = 0;
    m_pLogData->m_bSoukouPattern3 = 0;
  }
  SetSoukouCodes(*m_pLogData);
  EditSoukouValues values;
  FillSoukouValues(values, bShinki);
  if (m_host.RunSoukouEditor(values)) {
    if (bShinki) DrawRandomTags();
    // This entry has two dates, so both are handed over, each paired with the record's value from
    // before the lambda overwrites it.
    const bool bChanged = TakeEditedEntry(bShinki, aLogListPos,
                                          {{&values.m_timeNyuukoHiduke, m_pLogData->m_dtEventDate},
                                           {&values.m_timeSyukkoHiduke, m_pLogData->m_dtSoukouYobi}},
                                          [&] {
                                            TakeSoukouValues(values);
                                            SetSoukouCodes(*m_pLogData);
                                          });
    if (bChanged) StoreLogData(bShinki, aLogListPos);
  }
  UpdateAllViews();
}

// The default distance is given for a new entry only; for an edit that value stays as
// EditSoukouValues was constructed.
void CTavimorDoc::FillSoukouValues(EditSoukouValues& v, BOOL bShinki) const {
  const CLogData& r = *m_pLogData;
  v.m_bShinki = bShinki ? 1 : 0;
  v.m_KyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  if (bShinki) v.m_nSoukouKyoriDefault = m_nSoukouKyoriDefault;
  SoukouFields(editor_fields::ToEditor{}, v, r);
}

// Uses the same field list as FillSoukouValues in the other direction, so a field listed there
// needs no line here. The kind codes are left to the caller.
void CTavimorDoc::TakeSoukouValues(const EditSoukouValues& v) {
  CLogData& r = *m_pLogData;
  SoukouFields(editor_fields::ToRecord{}, v, r);
  // The entry's texts follow the car's distance unit.
  r.m_wKyoriTanni = v.m_KyoriTanni;
}
