// The pc1 browse data: the nine pages, the seven XML tables and their style sheets, the CSS and the
// two SVG graphs. Each operation chooses and orders the entries and feeds one writer per file.
#include <algorithm>

#include "document/CTavimorDoc.h"
#include "export/CCssFile1.h"
#include "export/CHtmlFile1.h"
#include "export/CSvgFile2Graph.h"
#include "export/CXmlFile1.h"
#include "export/CXslFile1.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"

namespace {

// Takes a mutable reference, as do the belongs predicates below that call it.
bool IsType(CLog& log, WORD wType) { return log.GetLogElementType() == wType; }

/// One XML table: its file, root element, style-sheet instruction, entries and record.
struct XmlTable {
  // The name is relative to the pc1 data folder, which WriteXmlTable receives from its caller.
  const char* file;
  const char* root;
  // A pointer to the CXmlFile1 method that writes this table's style-sheet line, so one routine
  // can serve all seven tables.
  void (CXmlFile1::*xslShitei)();
  // A plain function pointer: the lambdas below convert to it only because they capture nothing,
  // so a test can look at the entry alone and not at document state. It is called twice per entry,
  // once to count and once to write, and must answer alike both times.
  bool (*belongs)(CLog&);
  // The renderer for one entry. The list and alarm tables have their own, and the other five share
  // GetXmlLog.
  std::string (CLog::*record)();
};

// The root elements of the car-wash and refuelling tables are not named after their files.
const XmlTable kIchiran = {"TavimorLogIchiran.xml", "TavimorLogTable", &CXmlFile1::SetFileOutXslShitei,
                           [](CLog&) { return true; }, &CLog::GetXmlLogIchiran};
const XmlTable kSoukou = {"TavimorLogSoukou.xml", "TavimorLogSoukou", &CXmlFile1::SetFileOutXslShiteiSoukou,
                          [](CLog& log) { return IsType(log, 0); }, &CLog::GetXmlLog};
const XmlTable kTeikiOil = {"TavimorLogTeikiOil.xml", "TavimorLogTeikiOil",
                            &CXmlFile1::SetFileOutXslShiteiTeikiOil, [](CLog& log) { return IsType(log, 2); },
                            &CLog::GetXmlLog};
// Types 3 to 8, from water to the remaining maintenance, share one table; oil, type 2, has its
// own.
const XmlTable kTeiki = {
    "TavimorLogTeiki.xml", "TavimorLogTeiki", &CXmlFile1::SetFileOutXslShiteiTeikiSolid,
    [](CLog& log) { return log.GetLogElementType() >= 3 && log.GetLogElementType() <= 8; }, &CLog::GetXmlLog};
const XmlTable kSensya = {"TavimorLogSensya.xml", "TavimorLogTeikiSensya",
                          &CXmlFile1::SetFileOutXslShiteiTeikiSensya,
                          [](CLog& log) { return IsType(log, 50); }, &CLog::GetXmlLog};
const XmlTable kKyuuyu = {"TavimorLogKyuuyu.xml", "TavimorLogTeikiKyuuyu",
                          &CXmlFile1::SetFileOutXslShiteiKyuuyu, [](CLog& log) { return IsType(log, 1); },
                          &CLog::GetXmlLog};
// The newest entry of each maintenance spot and the newest car wash, whatever their alarm kind.
const XmlTable kAlarm = {
    "TavimorLogAlarm.xml", "TavimorLogAlarm", &CXmlFile1::SetFileOutXslShiteiAlarm,
    [](CLog& log) { return log.m_nCount == 0 && (log.GetLogSyubetu() == 200 || log.GetLogSyubetu() == 203); },
    &CLog::GetXmlAlarm};

/// The newest `limit` entries that belong to the table, oldest first, between the fixed lines.
void WriteXmlTable(const std::vector<std::unique_ptr<CLog>>& logs, const std::string& strFolder, int limit,
                   const XmlTable& table) {
  CXmlFile1 file(strFolder, table.file);
  long count = 0;
  for (const auto& log : logs) count += table.belongs(*log) ? 1 : 0;
  // The number of oldest entries to leave out. With 12 entries and a limit of 5 it is 7, so
  // positions 7 to 11 are written. With 3 entries it is -2, and since no position is below that,
  // all are written.
  const long skip = count - limit;
  // XML allows nothing before the declaration, and the style-sheet instruction must precede the
  // root element, so these three calls cannot change places.
  file.SetFileOutXmlSengen();
  (file.*table.xslShitei)();
  file.SetFileOutRootTag(table.root, false);
  long i = 0;
  for (const auto& log : logs) {
    if (!table.belongs(*log)) continue;
    // The position advances only for entries that belong, because the others have already left
    // through the continue; otherwise skip would count foreign entries too.
    if (i++ >= skip) file.SetFileOutText(((*log).*table.record)());
  }
  file.SetFileOutRootTag(table.root, true);
}

}  // namespace

// Creates one CHtmlFile1 per page type; the object gets no further call, so its construction and
// destruction write the page.
void CTavimorDoc::FileOutBrowsePc1Html() {
  const std::string strFolder = GetBrowseRootFolder() + m_strBrowsePcDataFolder;
  for (int nType = 0; nType < CHtmlFile1::kTypeCount; ++nType) {
    // Only the two graph pages receive a limit, the same one that the matching SVG routine below
    // uses to choose its entries; the other types get 0.
    const int nLogCount = nType == CHtmlFile1::kNenpiGraph    ? m_iBrowseDefMaxLogCountNenpiGraph
                          : nType == CHtmlFile1::kSoukouGraph ? m_iBrowseDefMaxLogCountSoukouGraph
                                                              : 0;
    CHtmlFile1 page(strFolder, nType, nLogCount);
  }
}

void CTavimorDoc::FileOutBrowseXmlIchiran() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kIchiran);
}

void CTavimorDoc::FileOutBrowseXmlSoukou() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kSoukou);
}

void CTavimorDoc::FileOutBrowseXmlTeikiOil() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kTeikiOil);
}

void CTavimorDoc::FileOutBrowseXmlTeiki() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kTeiki);
}

void CTavimorDoc::FileOutBrowseXmlSensya() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kSensya);
}

void CTavimorDoc::FileOutBrowseXmlKyuuyu() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kKyuuyu);
}

// The alarm table obeys the general table limit as well. If more spots qualify than it allows,
// those whose entries stand earliest in the book are left out.
void CTavimorDoc::FileOutBrowseXmlAlarm() {
  WriteXmlTable(m_LogList, GetBrowseRootFolder() + m_strBrowsePcDataFolder, m_iBrowseDefMaxLogCountTable,
                kAlarm);
}

void CTavimorDoc::FileOutBrowseXsl() {
  const std::string strFolder = GetBrowseRootFolder() + m_strBrowsePcDataFolder;
  // Each sheet is destroyed at the end of its turn, before the next type is started.
  for (int iType = 0; iType < CXslFile1::kTypeCount; ++iType) CXslFile1 sheet(strFolder, iType);
}

void CTavimorDoc::FileOutBrowseCss() {
  const std::string strFolder = GetBrowseRootFolder() + m_strBrowsePcDataFolder;
  { CCssFile1 table(strFolder, 0); }
  { CCssFile1 browse(strFolder, 1); }
}

// Two passes over the book: the first finds the count and the maximum, which must be known before
// the graph is created, and the second feeds the entries.
void CTavimorDoc::FileOutBrowseSvgSoukou() {
  long nCount = 0;
  long lMax = 0;
  for (const auto& log : m_LogList) {
    if (!IsType(*log, 0)) continue;
    ++nCount;
    // The maximum covers every entry of type 0, including older ones that the limit later leaves
    // out, so it can be larger than any value drawn.
    lMax = std::max<long>(lMax, log->GetGraphLongData(1));
  }
  // Zero or negative when the entries fit within the limit, and then none is skipped.
  const long skip = nCount - m_iBrowseDefMaxLogCountSoukouGraph;
  const WORD wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  CSvgFile2SoukouGraph graph(GetBrowseRootFolder() + m_strBrowsePcDataFolder, "TavimorLogSoukou.svg", lMax);
  graph.SetFileOutSvgSengen();
  long i = 0;
  long rows = 0;
  for (const auto& log : m_LogList) {
    // The order of the tests matters: i++ runs only for entries of type 0, so skip counts these
    // alone.
    if (!IsType(*log, 0) || i++ < skip) continue;
    graph.SetFileOutLogData(log->GetGraphStringData(0), log->GetGraphStringData(1),
                            log->GetGraphStringData(2), log->GetGraphLongData(0), log->GetGraphLongData(1),
                            rows++, wKyoriTanni);
  }
  // Called after the data because it needs the number of entries drawn; rows started at 0 as the
  // index of the first and has now become their total.
  graph.SetFileOutGraphBase(wKyoriTanni, rows);
  graph.SetFileOutSvgTag("", "", true);
}

// Built like the other graph, but with two conditions: an entry must be a refuelling and a target
// of the fuel-economy calculation.
void CTavimorDoc::FileOutBrowseSvgNenpi() {
  double dMax = 0.0;
  long nTargets = 0;
  for (const auto& log : m_LogList) {
    if (!IsType(*log, 1)) continue;
    // Taken before the target test, so a refuelling that is not drawn can still set the maximum.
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
    // Only targets reach i++. With 30 targets and a limit of 20, skip is 10, so the ten oldest
    // targets are passed and the last 20 are drawn.
    if (!IsType(*log, 1) || !log->IsNenpiSansyutuTaisyou() || i++ < skip) continue;
    graph.SetFileOutLogData(log->GetGraphStringData(0), log->GetGraphStringData(1),
                            log->GetGraphStringData(2), log->GetGraphLongData(0), log->GetGraphDoubleData(0),
                            rows++, wKyoriTanni);
  }
  graph.SetFileOutGraphBase(wKyoriTanni, rows);
  graph.SetFileOutSvgTag("", "", true);
}
