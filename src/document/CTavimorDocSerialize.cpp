// The .car file: the version word, the document's own values in their fixed order, the objects, and
// the steps that follow a successful read.
#include <cstdint>

#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/DocWaitCursor.h"
#include "document/HeaderCounts.h"
#include "document/LogWalkAhead.h"
#include "document/SyuukeiArchive.h"
#include "document/SyuukeiClassRegistry.h"
#include "export/CDataByLogType1.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebGroupFile.h"
#include "records/CLog.h"
#include "records/LogClassRegistry.h"
#include "settings/CSetteiCarData.h"

using syuukei::Xfer;

const ClassRegistry& CTavimorDoc::FileClassRegistry() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    RegisterLogClasses(r);
    RegisterSyuukeiClasses(r);
    return r;
  }();
  return registry;
}

void CTavimorDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kFileVersion;
    SerializeValues(ar);
    SerializeObjects(ar);
    return;
  }
  ReadBody(ar);
  AfterLoad();
}

void CTavimorDoc::ReadBody(CArchive& ar) {
  WORD version = 0;
  ar >> version;
  // Versions count up from 1, so a newer book starts with a small word. Text cannot: its first two
  // bytes are characters of TAB (9) or above, UTF-16 text's first unit likewise, so its word is 9 or
  // more; pictures and archives start with marks of two non-zero bytes.
  if (version > kNewestPlausibleVersion) throw NotACarFileException("the file is not a record book");
  if (version > kFileVersion) throw CarFileVersionException("the .car file is of a newer version");
  SerializeValues(ar);
  SerializeObjects(ar);
}

void CTavimorDoc::AdoptContents(CTavimorDoc& loaded) {
  static_cast<DocStoredValues&>(*this) = std::move(static_cast<DocStoredValues&>(loaded));
  m_pLogSelectAfterRecalc = nullptr;
  logwalk::FreeAll(m_LogList);
  m_LogList = std::move(loaded.m_LogList);
  m_pSetteiCarData = std::move(loaded.m_pSetteiCarData);
  m_pDataByLogType1 = std::move(loaded.m_pDataByLogType1);
  m_pSyuukeiData1 = std::move(loaded.m_pSyuukeiData1);
  m_pSyuukeiData2Money = std::move(loaded.m_pSyuukeiData2Money);
  m_pSyukeiData3Soukou = std::move(loaded.m_pSyukeiData3Soukou);
  m_pMyWebGroupFile = std::move(loaded.m_pMyWebGroupFile);
  m_pGraphREF = std::move(loaded.m_pGraphREF);
  m_pGraphREFCurrent = nullptr;  // set again by the after-load steps
}

void CTavimorDoc::SerializeValues(CArchive& ar) {
  Xfer(ar, m_wTabCurFocus);
  Xfer(ar, m_nKeihouKakuninzumiCount);
  Xfer(ar, m_nKeihouCount);
  Xfer(ar, m_nChuuihouKakuninzumiCount);
  Xfer(ar, m_nChuuihouCount);
  Xfer(ar, m_bAlarmListKakuninzumiHyouji);
  Xfer(ar, m_nAlarmListMaxRow);
  Xfer(ar, m_wLogElementTypeCurrent);
  Xfer(ar, m_nSoukouKyoriDefault);
  for (std::size_t k = 0; k < kTabSlotCount; ++k) {
    Xfer(ar, m_nTopItemAlarmList[k]);
    Xfer(ar, m_nTopItemLogList[k]);
    Xfer(ar, m_nScrollPosXAlarmList[k]);
    Xfer(ar, m_nScrollPosXLogList[k]);
  }
  Xfer(ar, m_nAlarmListRowHeight);
  Xfer(ar, m_nLogListRowHeight);
  Xfer(ar, m_strCarNameForBrawse);
  Xfer(ar, m_strCarNameForMyWeb);
  Xfer(ar, m_iBrowseDefMaxLogCountSoukouGraph);
  Xfer(ar, m_iBrowseDefMaxLogCountNenpiGraph);
  Xfer(ar, m_iBrowseDefGraphTypeSvgOrVml);
  Xfer(ar, m_iBrowseDefMaxLogCountTable);
  Xfer(ar, m_bNenpiSyuukeiSyousai);
  Xfer(ar, m_nReserved1);
  // The totals collection writes the flag it holds, so it gets the document's before the objects.
  if (ar.IsStoring()) m_pSyuukeiData1->SetSyuukeiSyousai(m_bNenpiSyuukeiSyousai == 1 ? 1 : 0);
  Xfer(ar, m_bSyuukeiDataDirty);
  Xfer(ar, m_nSyuukeiNenpiDlgTab);
  Xfer(ar, m_nReserved2);
  Xfer(ar, m_bMoneyLogViewOn);
  Xfer(ar, m_bMyWebLogViewOn);
  Xfer(ar, m_nMoneyLogViewTab);
  Xfer(ar, m_nMyWebLogViewState);
  Xfer(ar, m_nReserved3);
  Xfer(ar, m_nMyWebOutOption1);
  Xfer(ar, m_nMyWebOutOption2);
  Xfer(ar, m_nReserved4);
  Xfer(ar, m_nMyWebOutOption3);
  Xfer(ar, m_nMyWebOutOption4);
  Xfer(ar, m_nMyWebOutOption5);
  Xfer(ar, m_rectMoneyLogView);
  Xfer(ar, m_nSyuukeiMoneyDlgTab1);
  Xfer(ar, m_nSyuukeiMoneyDlgTab2);
  Xfer(ar, m_rectReserved1);
  Xfer(ar, m_nSyuukeiSoukouDlgTab);
  Xfer(ar, m_rectReserved2);
  Xfer(ar, m_rectMyWebLogView);
  Xfer(ar, m_rectMyWebOutDlg);
  Xfer(ar, m_dtOldestLog);
  Xfer(ar, m_dtNewestLog);
  Xfer(ar, m_nLogCount);
  Xfer(ar, m_dNenpiTotalKyuuyuRyou);
  Xfer(ar, m_dNenpiTotalNenpi);
  Xfer(ar, m_dNenpiTotalNenpiKingaku);
  Xfer(ar, m_dNenpiTotalReserved);
  Xfer(ar, m_dNenpiTotalSaikouNenpi);
  Xfer(ar, m_dNenpiTotalSaikouNenpiKingaku);
  Xfer(ar, m_dNenpiTotalSaikouEnKm);
  Xfer(ar, m_dNenpiTotalSaiteiNenpi);
  Xfer(ar, m_dNenpiTotalSaiteiNenpiKingaku);
  Xfer(ar, m_dNenpiTotalSaiteiEnKm);
  Xfer(ar, m_nNenpiTotalNenryouhi);
  Xfer(ar, m_nNenpiTotalSoukouKyori);
  Xfer(ar, m_nGraphDocMode);
  Xfer(ar, m_nReserved5);
  Xfer(ar, m_nGraphLButtonFlag);
  Xfer(ar, m_nGraphTypeCurrent);
  for (std::size_t k = 0; k < kTabSlotCount; ++k) {
    Xfer(ar, m_nGraphPageCurrent[k]);
    Xfer(ar, m_nGraphPageCount[k]);
  }
  m_aDocOptionBlock.Serialize(ar);
  m_aSyuukeiDataForIndicaters.Serialize(ar);
  Xfer(ar, m_nReserved6);
  Xfer(ar, m_strCarDescription);
  m_aReservedBlock.Serialize(ar);
}

void CTavimorDoc::SerializeObjects(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObjectList(m_LogList);
    ar.WriteCount(m_strListEventTitle.size());
    for (const std::string& s : m_strListEventTitle) ar << s;
  } else {
    m_LogList = ar.ReadObjectList<CLog>();
    std::vector<std::string> titles(ar.ReadCount(1));
    for (std::string& s : titles) ar >> s;
    m_strListEventTitle = std::move(titles);
  }
  m_pSetteiCarData->Serialize(ar);
  m_pDataByLogType1->Serialize(ar);
  if (ar.IsStoring()) {
    m_pSyuukeiData1->Serialize(ar);
    m_pSyuukeiData2Money->Serialize(ar);
    m_pSyukeiData3Soukou->Serialize(ar);
  } else {
    // The stored totals are rebuilt from the entries after loading; only their settings are kept.
    m_pSyuukeiData1->LoadWithoutRows(ar);
    m_pSyuukeiData2Money->LoadWithoutRows(ar);
    m_pSyukeiData3Soukou->LoadWithoutRows(ar);
  }
  m_pMyWebGroupFile->Serialize(ar);
  for (auto& pGraphREF : m_pGraphREF) pGraphREF->Serialize(ar);
}

void CTavimorDoc::AfterLoad() {
  // Values only a damaged file can hold are brought into range rather than trusted by the windows.
  TakeHeaderCountsInRange(*this);
  if (m_bNenpiSyuukeiSyousai != 1) m_bNenpiSyuukeiSyousai = 0;
  SetModifiedFlag(FALSE);
  m_host.SelectListTab(m_wTabCurFocus);
  WriteTitleToProfile();
  m_pMyWebGroupFile->UseDocTitle(m_strTitle);
  m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc();
  SetGraphREFCurrent(m_nGraphTypeCurrent);
  LayoutGraph();
  DocWaitCursor wait(m_host);
  RecalculateLogs();
  RecalculateSyuukei();
}
