// The pc1 browse data: the nine pages, the seven XML tables and their style sheets, the CSS and the
// two SVG graphs. Each operation chooses and orders the entries and feeds one writer per file.
#include <functional>

#include "document/CTavimorDoc.h"
#include "export/CCssFile1.h"
#include "export/CHtmlFile1.h"
#include "export/CSvgFile2Graph.h"
#include "export/CXmlFile1.h"
#include "export/CXslFile1.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"

namespace {

/// The newest `limit` entries that belong to the table, oldest first, between the fixed lines.
void WriteXmlTable(const std::vector<std::unique_ptr<CLog>>& logs, const std::string& strFolder, int limit,
                   const char* strFileName, const char* strRootName, void (CXmlFile1::*xslShitei)(),
                   const std::function<bool(CLog&)>& belongs, std::string (CLog::*record)()) {
  CXmlFile1 file(strFolder, strFileName);
  long count = 0;
  for (const auto& log : logs) count += belongs(*log) ? 1 : 0;
  const long skip = count - limit;
  file.SetFileOutXmlSengen();
  (file.*xslShitei)();
  file.SetFileOutRootTag(strRootName, false);
  long i = 0;
  for (const auto& log : logs) {
    if (!belongs(*log)) continue;
    if (i++ >= skip) file.SetFileOutText(((*log).*record)());
  }
  file.SetFileOutRootTag(strRootName, true);
}

bool IsType(CLog& log, WORD wType) { return log.GetLogElementType() == wType; }

}  // namespace

void CTavimorDoc::FileOutBrowsePc1Html() {
  const std::string strFolder = GetBrowseRootFolder() + m_strBrowsePcDataFolder;
  for (int nType = 0; nType < CHtmlFile1::kTypeCount; ++nType) {
    const int nLogCount = nType == CHtmlFile1::kNenpiGraph    ? m_iBrowseDefMaxLogCountNenpiGraph
                          : nType == CHtmlFile1::kSoukouGraph ? m_iBrowseDefMaxLogCountSoukouGraph
                                                              : 0;
    CHtmlFile1 page(strFolder, nType, nLogCount);
  }
}

void CTavimorDoc::FileOutBrowseXmlIchiran() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogIchiran.xml", "TavimorLogTable", &CXmlFile1::SetFileOutXslShitei,
                [](CLog&) { return true; }, &CLog::GetXmlLogIchiran);
}

void CTavimorDoc::FileOutBrowseXmlSoukou() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogSoukou.xml", "TavimorLogSoukou", &CXmlFile1::SetFileOutXslShiteiSoukou,
                [](CLog& log) { return IsType(log, 0); }, &CLog::GetXmlLog);
}

void CTavimorDoc::FileOutBrowseXmlTeikiOil() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogTeikiOil.xml", "TavimorLogTeikiOil", &CXmlFile1::SetFileOutXslShiteiTeikiOil,
                [](CLog& log) { return IsType(log, 2); }, &CLog::GetXmlLog);
}

void CTavimorDoc::FileOutBrowseXmlTeiki() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogTeiki.xml", "TavimorLogTeiki", &CXmlFile1::SetFileOutXslShiteiTeikiSolid,
                [](CLog& log) { return log.GetLogElementType() >= 3 && log.GetLogElementType() <= 8; },
                &CLog::GetXmlLog);
}

void CTavimorDoc::FileOutBrowseXmlSensya() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogSensya.xml", "TavimorLogTeikiSensya", &CXmlFile1::SetFileOutXslShiteiTeikiSensya,
                [](CLog& log) { return IsType(log, 50); }, &CLog::GetXmlLog);
}

void CTavimorDoc::FileOutBrowseXmlKyuuyu() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogKyuuyu.xml", "TavimorLogTeikiKyuuyu", &CXmlFile1::SetFileOutXslShiteiKyuuyu,
                [](CLog& log) { return IsType(log, 1); }, &CLog::GetXmlLog);
}

void CTavimorDoc::FileOutBrowseXmlAlarm() {
  // The newest entry of each maintenance spot and the newest car wash, whatever their alarm kind.
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                "TavimorLogAlarm.xml", "TavimorLogAlarm", &CXmlFile1::SetFileOutXslShiteiAlarm,
                [](CLog& log) {
                  return log.m_nCount == 0 && (log.GetLogSyubetu() == 200 || log.GetLogSyubetu() == 203);
                },
                &CLog::GetXmlAlarm);
}

void CTavimorDoc::FileOutBrowseXsl() {
  const std::string strFolder = GetBrowseRootFolder() + m_strBrowsePcDataFolder;
  for (int iType = 0; iType < CXslFile1::kTypeCount; ++iType) CXslFile1 sheet(strFolder, iType);
}

void CTavimorDoc::FileOutBrowseCss() {
  const std::string strFolder = GetBrowseRootFolder() + m_strBrowsePcDataFolder;
  { CCssFile1 table(strFolder, 0); }
  { CCssFile1 browse(strFolder, 1); }
}

void CTavimorDoc::FileOutBrowseSvgSoukou() {
  long nCount = 0;
  long lMax = 0;
  for (const auto& log : m_LogList) {
    if (!IsType(*log, 0)) continue;
    ++nCount;
    lMax = std::max<long>(lMax, log->GetGraphLongData(1));
  }
  const long skip = nCount - m_iBrowseDefMaxLogCountSoukouGraph;
  const WORD wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  CSvgFile2SoukouGraph graph(GetBrowseRootFolder() + m_strBrowsePcDataFolder, "TavimorLogSoukou.svg", lMax);
  graph.SetFileOutSvgSengen();
  long i = 0;
  long rows = 0;
  for (const auto& log : m_LogList) {
    if (!IsType(*log, 0) || i++ < skip) continue;
    graph.SetFileOutLogData(log->GetGraphStringData(0), log->GetGraphStringData(1), log->GetGraphStringData(2),
                            log->GetGraphLongData(0), log->GetGraphLongData(1), rows++, wKyoriTanni);
  }
  graph.SetFileOutGraphBase(wKyoriTanni, rows);
  graph.SetFileOutSvgTag("", "", true);
}

void CTavimorDoc::FileOutBrowseSvgNenpi() {
  double dMax = 0.0;
  long nTargets = 0;
  for (const auto& log : m_LogList) {
    if (!IsType(*log, 1)) continue;
    dMax = std::max(dMax, log->GetGraphDoubleData(0));
    if (log->IsNenpiSansyutuTaisyou()) ++nTargets;
  }
  // Only the targets count against the limit, so the graph holds the newest targets up to it.
  const long skip = nTargets - m_iBrowseDefMaxLogCountNenpiGraph;
  const WORD wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  CSvgFile2NenpiGraph graph(GetBrowseRootFolder() + m_strBrowsePcDataFolder, "TavimorLogNenpi.svg", dMax);
  graph.SetFileOutSvgSengen();
  long i = 0;
  long rows = 0;
  for (const auto& log : m_LogList) {
    if (!IsType(*log, 1) || !log->IsNenpiSansyutuTaisyou() || i++ < skip) continue;
    graph.SetFileOutLogData(log->GetGraphStringData(0), log->GetGraphStringData(1), log->GetGraphStringData(2),
                            log->GetGraphLongData(0), log->GetGraphDoubleData(0), rows++, wKyoriTanni);
  }
  graph.SetFileOutGraphBase(wKyoriTanni, rows);
  graph.SetFileOutSvgTag("", "", true);
}
