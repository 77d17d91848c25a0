// The keitai1 and pc2 browse data: the menus, the all-targets index and the pages per log type, the
// alarm, fuel-economy and certificate pages. Each page walks the entries once in its target's order.
#include <array>

#include "document/CTavimorDoc.h"
#include "export/CDataByLogType1.h"
#include "export/CHtmlFile2Imode.h"
#include "export/CHtmlFileTextLog1.h"
#include "records/CLog.h"
#include "records/ExportRowsCommon.h"
#include "settings/CSetteiCarData.h"
#include "tables/ConstStrings.h"

namespace {

// Written in front of each keitai1 entry and of the keitai1 certificate text; the pc2 pages use
// table rows instead.
constexpr const char* kRule = "<hr size=\"1\">";
// Positions in g_strBrowseFileName. A page set takes 13 consecutive names, ten log pages and three
// others, so keitai1 uses 4 to 16 and pc2 uses 19 to 31. The slot after each menu, 3 and 18, is
// passed along with the menu name to the closing call of a page.
constexpr int kKeitaiMenu = 2, kKeitaiFirst = 4, kPc2Menu = 17, kPc2First = 19;  // g_strBrowseFileName

// The position of a row in kLogPages also picks its file name, as it is added to kKeitaiFirst or
// kPc2First. Reordering the rows would put pages under other names; adding one would also shift
// the fixed offsets 10 to 12 of the last three pages.
struct LogPage {
  WORD wType;
  const char* title;
};
// Rows 1 to 10 of a page set; the alarm, fuel-economy and certificate pages follow.
constexpr std::array<LogPage, 10> kLogPages = {{{0, "Tavimor - 走行"},
                                                {1, "Tavimor - 給油"},
                                                {50, "Tavimor - 洗車"},
                                                {2, "Tavimor - ｵｲﾙ交換"},
                                                {3, "Tavimor - その他の整備 - 水"},
                                                {4, "Tavimor - その他の整備 - エアー"},
                                                {5, "Tavimor - その他の整備 - ラバー"},
                                                {6, "Tavimor - その他の整備 - バルブ"},
                                                {7, "Tavimor - その他の整備 - フィルター"},
                                                {8, "Tavimor - その他の整備 - その他"}}};
constexpr const char* kAlarmTitle = "Tavimor - アラーム設定状況";
constexpr const char* kNenpiTitle = "Tavimor - 燃費";
constexpr const char* kSyakensyouTitle = "Tavimor - 車検証";

/// Calls visit for every entry, newest first when bNewestFirst, else oldest first.
template <class Visit>
void Walk(const std::vector<std::unique_ptr<CLog>>& logs, bool bNewestFirst, Visit visit) {
  if (bNewestFirst) {
    // The list is stored oldest first, so the reverse iterators give newest first without sorting
    // or copying. The visitor gets a mutable CLog&, because a const unique_ptr does not make its
    // entry const.
    for (auto it = logs.rbegin(); it != logs.rend(); ++it) visit(**it);
  } else {
    for (const auto& log : logs) visit(*log);
  }
}

/// The entry's number among its kind in the page's order.
int SequenceNumber(const CLog& log, bool bNewestFirst) {
  // m_nCount is 0 for the newest entry, so a limit of 5 accepts the numbers 0 to 4. The order thus
  // decides which entries remain under a limit as well as their sequence: newest first keeps the
  // newest, oldest first keeps the oldest.
  return bNewestFirst ? log.m_nCount : log.m_nCountMostOld;
}

/// The newest entry of a maintenance spot or of the car washes, with an alarm set.
bool IsAlarmPageEntry(CLog& log) {
  // Alarm kind 3 is the one for which RaiseAlarm raises nothing. The test looks at the setting and
  // not at the raised flags, so an entry is listed even when its alarm has not been reached.
  return log.m_nCount == 0 && (log.GetLogSyubetu() == 200 || log.GetLogElementType() == 50) &&
         log.GetAlarmSyubetu() != 3;
}

/// A refuelling entry outside the fuel-economy calculation: it is passed over and not counted.
bool IsPassedOverRefuelling(CLog& log) { return log.GetNenpiSansyutuJogai() != 0 || log.GetMantan() != 1; }

// The cells follow the order of the titles given, so a caller must list them in the order in which
// the entry's renderer writes its columns.
std::string HeaderRow(std::initializer_list<std::string> titles) {
  std::vector<exportrows::RowItem> items;
  items.reserve(titles.size());
  for (const std::string& title : titles) items.push_back({title, ""});
  return exportrows::Pc2HeaderRow(items);
}

}  // namespace

// The menu object gets no further call, so its construction and destruction do all the writing.
// The last argument tells the three uses of this class apart: 0 for the keitai1 menu, 1 for the
// pc2 menu and 2 for the index.
void CTavimorDoc::FileOutBrowseKeitaiMenu() {
  CHtmlFile2Imode menu(GetBrowseRootFolder() + m_strBrowseKeitaiDataFolder,
                       m_pSetteiCarData->m_strSyameiAisyou, 0);
}

void CTavimorDoc::FileOutBrowsePc2Menu() {
  CHtmlFile2Imode menu(GetBrowseRootFolder() + m_strBrowsePc2DataFolder, m_pSetteiCarData->m_strSyameiAisyou,
                       1);
}

// The index goes into the browse root itself, not into a target's folder. OnToolBrowse calls this
// after the chosen targets, whichever they were, and before it opens anything.
void CTavimorDoc::FileOutBrowseIndexAll() {
  CHtmlFile2Imode index(GetBrowseRootFolder(), m_pSetteiCarData->m_strSyameiAisyou, 2);
}

// Writes the 13 keitai1 pages. Log row i takes name 4 + i, so the rows end at 13 and the alarm,
// fuel-economy and certificate pages take 14, 15 and 16.
void CTavimorDoc::FileOutBrowseKeitai() {
  for (std::size_t i = 0; i < kLogPages.size(); ++i)
    FileOutBrowseKeitaiLog(kLogPages[i].wType, g_strBrowseFileName[kKeitaiFirst + i], kLogPages[i].title);
  FileOutBrowseKeitaiAlarm(g_strBrowseFileName[kKeitaiFirst + 10], kAlarmTitle);
  FileOutBrowseKeitaiNenpi(g_strBrowseFileName[kKeitaiFirst + 11], kNenpiTitle);
  FileOutBrowseKeitaiSyakensyou(g_strBrowseFileName[kKeitaiFirst + 12], kSyakensyouTitle);
}

// The same layout as the keitai1 set, from name 19: log pages at 19 to 28, then 29, 30 and 31.
void CTavimorDoc::FileOutBrowsePc2() {
  for (std::size_t i = 0; i < kLogPages.size(); ++i)
    FileOutBrowsePc2Log(kLogPages[i].wType, g_strBrowseFileName[kPc2First + i], kLogPages[i].title);
  FileOutBrowsePc2Alarm(g_strBrowseFileName[kPc2First + 10], kAlarmTitle);
  FileOutBrowsePc2Nenpi(g_strBrowseFileName[kPc2First + 11], kNenpiTitle);
  FileOutBrowsePc2Syakensyou(g_strBrowseFileName[kPc2First + 12], kSyakensyouTitle);
}

// ---- keitai1 ----

namespace {

/// A keitai1 page: head, the body texts visit writes, the closing link to the keitai1 menu.
template <class Body>
void KeitaiPage(const std::string& strFolder, const std::string& strFileName, const std::string& strTitle,
                const std::string& strAisyou, Body body) {
  // The writer lives only for this call, so one page is finished before the next begins. The calls
  // below must keep their order, since each adds the next part of the page.
  CHtmlFileTextLog1 page(strFolder, strFileName, strAisyou);
  page.SetFileOutHtmlSengen(strTitle);
  body(page);
  // The closing part is written even if the body added nothing, so a page without entries still
  // links back to its menu.
  page.SetFileOutHtmlOwariKeitai1(g_strBrowseFileName[kKeitaiMenu], g_strBrowseFileName[kKeitaiMenu + 1]);
}

/// A pc2 page: head, table start unless bTable is false, the body, table end, the closing link.
template <class Body>
void Pc2Page(const std::string& strFolder, const std::string& strFileName, const std::string& strTitle,
             const std::string& strAisyou, bool bTable, Body body) {
  CHtmlFileTextLog1 page(strFolder, strFileName, strAisyou);
  page.SetFileOutHtmlSengenPc2(strTitle);
  // The start and the end of the table hang on the same flag and must stay paired. Only the
  // certificate page passes false.
  if (bTable) page.SetFileOutHtmlTableTopPc2();
  body(page);
  if (bTable) page.SetFileOutHtmlTableEndPc2();
  page.SetFileOutHtmlOwariPc2(g_strBrowseFileName[kPc2Menu], g_strBrowseFileName[kPc2Menu + 1]);
}

}  // namespace

// One page for one log type. The whole book is walked, and entries of other types are passed by in
// the visitor.
void CTavimorDoc::FileOutBrowseKeitaiLog(WORD wLogElementType, const std::string& strFileName,
                                         const std::string& strTitle) {
  const bool bNewestFirst = m_pDataByLogType1->m_bKoujunKeitai1 == 1;
  // Each log type can have its own limit here, unlike the pc2 pages, which share
  // m_iBrowseDefMaxLogCountTable.
  const int nLimit = m_pDataByLogType1->GetBrowsweDefKeitaiMaxLogCount(wLogElementType);
  KeitaiPage(GetBrowseRootFolder() + m_strBrowseKeitaiDataFolder, strFileName, strTitle,
             m_pSetteiCarData->m_strSyameiAisyou, [&](CHtmlFileTextLog1& page) {
               Walk(m_LogList, bNewestFirst, [&](CLog& log) {
                 // With a limit of 20 the numbers 0 to 19 are written; a limit of 0 leaves only
                 // the head and the closing link.
                 if (log.GetLogElementType() == wLogElementType && nLimit > SequenceNumber(log, bNewestFirst))
                   page.SetFileOutText(kRule + log.GetHtmlKeitai());
               });
             });
}

// No limit applies here, because IsAlarmPageEntry already admits only entries numbered 0.
void CTavimorDoc::FileOutBrowseKeitaiAlarm(const std::string& strFileName, const std::string& strTitle) {
  const bool bNewestFirst = m_pDataByLogType1->m_bKoujunKeitai1 == 1;
  KeitaiPage(GetBrowseRootFolder() + m_strBrowseKeitaiDataFolder, strFileName, strTitle,
             m_pSetteiCarData->m_strSyameiAisyou, [&](CHtmlFileTextLog1& page) {
               Walk(m_LogList, bNewestFirst, [&](CLog& log) {
                 if (IsAlarmPageEntry(log)) page.SetFileOutText(kRule + log.GetHtmlKeitaiAlarm());
               });
             });
}

void CTavimorDoc::FileOutBrowseKeitaiNenpi(const std::string& strFileName, const std::string& strTitle) {
  const bool bNewestFirst = m_pDataByLogType1->m_bKoujunKeitai1 == 1;
  // Type 1 is refuelling, so this page shares its limit with the keitai1 refuelling page.
  const int nLimit = m_pDataByLogType1->GetBrowsweDefKeitaiMaxLogCount(1);
  KeitaiPage(GetBrowseRootFolder() + m_strBrowseKeitaiDataFolder, strFileName, strTitle,
             m_pSetteiCarData->m_strSyameiAisyou, [&](CHtmlFileTextLog1& page) {
               // Sequence numbers count every refuelling, including those passed over, so the ones
               // met so far are subtracted to get the position on this page. With a limit of 2 and
               // number 1 passed over, number 2 becomes 2 - 1 = 1 and is still written. This holds
               // because the walk runs in the same direction as the numbering.
               int nPassedOver = 0;
               Walk(m_LogList, bNewestFirst, [&](CLog& log) {
                 if (log.GetLogElementType() != 1) return;
                 if (IsPassedOverRefuelling(log)) {
                   ++nPassedOver;
                 } else if (nLimit > SequenceNumber(log, bNewestFirst) - nPassedOver) {
                   page.SetFileOutText(kRule + log.GetHtmlKeitaiNenpi());
                 }
               });
             });
}

// The text comes from the car's settings and not from the book, so there is no walk; the security
// level of the keitai1 target is handed to the renderer.
void CTavimorDoc::FileOutBrowseKeitaiSyakensyou(const std::string& strFileName, const std::string& strTitle) {
  KeitaiPage(GetBrowseRootFolder() + m_strBrowseKeitaiDataFolder, strFileName, strTitle,
             m_pSetteiCarData->m_strSyameiAisyou, [&](CHtmlFileTextLog1& page) {
               page.SetFileOutText(
                   kRule + m_pSetteiCarData->GetShakenshouText(m_pDataByLogType1->m_iSecurityLevelKeitai1));
             });
}

// ---- pc2 ----

void CTavimorDoc::FileOutBrowsePc2Log(WORD wLogElementType, const std::string& strFileName,
                                      const std::string& strTitle) {
  const bool bNewestFirst = m_pDataByLogType1->m_bKoujunPc2 == 1;
  Pc2Page(GetBrowseRootFolder() + m_strBrowsePc2DataFolder, strFileName, strTitle,
          m_pSetteiCarData->m_strSyameiAisyou, true, [&](CHtmlFileTextLog1& page) {
            // The header row is rendered by an entry of the wanted type, so it can only be written
            // once the first one is met. A type without entries gives a table without a header.
            bool bHeader = false;
            Walk(m_LogList, bNewestFirst, [&](CLog& log) {
              if (log.GetLogElementType() != wLogElementType) return;
              // This stands before the limit test, so the header appears even when the limit shuts
              // out the entry that supplied it.
              if (!bHeader) page.SetFileOutText(log.GetHtmlPc2TableHeader());
              bHeader = true;
              if (m_iBrowseDefMaxLogCountTable > SequenceNumber(log, bNewestFirst))
                page.SetFileOutText(log.GetHtmlPc2());
            });
          });
}

// Lists the same entries as the keitai1 alarm page, as both use IsAlarmPageEntry, but in the order
// set for pc2.
void CTavimorDoc::FileOutBrowsePc2Alarm(const std::string& strFileName, const std::string& strTitle) {
  const bool bNewestFirst = m_pDataByLogType1->m_bKoujunPc2 == 1;
  const auto& A = g_strColTitleAlarm;
  const auto& L = g_strColTitleLog;
  Pc2Page(GetBrowseRootFolder() + m_strBrowsePc2DataFolder, strFileName, strTitle,
          m_pSetteiCarData->m_strSyameiAisyou, true, [&](CHtmlFileTextLog1& page) {
            bool bHeader = false;
            Walk(m_LogList, bNewestFirst, [&](CLog& log) {
              if (!IsAlarmPageEntry(log)) return;
              // The titles are fixed here and do not depend on the entry, but they still wait for
              // the first match, so a book without set alarms gets no header row.
              if (!bHeader)
                page.SetFileOutText(
                    HeaderRow({A[6], A[9], A[7], A[2], A[3], A[4], A[5], A[0], A[1], L[4], L[5]}));
              bHeader = true;
              page.SetFileOutText(log.GetHtmlPc2Alarm());
            });
          });
}

void CTavimorDoc::FileOutBrowsePc2Nenpi(const std::string& strFileName, const std::string& strTitle) {
  const bool bNewestFirst = m_pDataByLogType1->m_bKoujunPc2 == 1;
  const auto& K = g_strColTitleKyuuyu;
  const auto& L = g_strColTitleLog;
  Pc2Page(GetBrowseRootFolder() + m_strBrowsePc2DataFolder, strFileName, strTitle,
          m_pSetteiCarData->m_strSyameiAisyou, true, [&](CHtmlFileTextLog1& page) {
            // Written before the walk, so this table has its header even when no refuelling
            // qualifies. It has 20 columns from 22 titles, as K[34] with K[35] and K[25] with
            // K[26] each share a cell.
            page.SetFileOutText(HeaderRow({L[0],
                                           K[8],
                                           K[13],
                                           K[14],
                                           K[15],
                                           K[19],
                                           K[16],
                                           K[17],
                                           K[18],
                                           K[20],
                                           K[23],
                                           K[22],
                                           std::string(K[34]) + "　[" + K[35] + "]  ",
                                           std::string(K[25]) + " [ " + K[26] + "] ",
                                           K[30],
                                           K[31],
                                           K[32],
                                           K[33],
                                           L[4],
                                           L[5]}));
            // Turns the sequence number into a position among the entries shown, as on the keitai1
            // fuel-economy page. With a limit of 3 and two entries passed over, number 4 becomes 2
            // and is written, while number 5 becomes 3 and is not.
            int nPassedOver = 0;
            Walk(m_LogList, bNewestFirst, [&](CLog& log) {
              if (log.GetLogElementType() != 1) return;
              if (IsPassedOverRefuelling(log)) {
                ++nPassedOver;
              } else if (SequenceNumber(log, bNewestFirst) - nPassedOver < m_iBrowseDefMaxLogCountTable) {
                page.SetFileOutText(log.GetHtmlPc2Nenpi());
              }
            });
          });
}

void CTavimorDoc::FileOutBrowsePc2Syakensyou(const std::string& strFileName, const std::string& strTitle) {
  // The renderer returns the whole table, so no table start or end is written around it.
  Pc2Page(
      GetBrowseRootFolder() + m_strBrowsePc2DataFolder, strFileName, strTitle,
      m_pSetteiCarData->m_strSyameiAisyou, false, [&](CHtmlFileTextLog1& page) {
        // The security level is the pc2 one, which the user sets apart from that of keitai1.
        page.SetFileOutText(m_pSetteiCarData->GetShakenshouHtmlTable(m_pDataByLogType1->m_iSecurityLevelPc2));
      });
}
