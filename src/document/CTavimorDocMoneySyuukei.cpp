// The money totals of the document: one line row per money line of every entry, then the grand totals
// by period, event title and category, written to the document's own totals file.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/LogWalkAhead.h"
#include "records/CLog.h"

namespace {

// The facts of the entry that a line row carries, into a CMoneySyuukeiData or an EntryLineRow.
template <class Row>
void FillEntryFacts(Row& row, CLog& log) {
  row.m_timeHiduke = log.m_dtEventDate;
  row.m_wLogElementType = log.GetLogElementType();
  row.m_wLogElementType2 = log.GetLogElementType();
  row.m_timeSakusei = log.m_dtSakusei;
  row.m_timeKousin = log.m_dtKoushin;
  row.m_wYobi1 = log.m_wRansu1;
  row.m_wYobi2 = log.m_wRansu2;
  row.m_nCount = log.m_nCount;
  row.m_nCountALL = log.m_nCountALL;
  row.m_nCountOldest = log.m_nCountMostOld;
  row.m_nCountALLOldest = log.m_nCountALLMostOld;
  row.m_nOdometer = log.GetOdometer();
}

// Fills a line row in place, so that one row and its texts' storage serve every line.
void FillLineRow(CMoneySyuukeiData& row, CLog& log, const std::string& strEventTitle, const std::string& strGaiyou,
                 int nLine, const COleDateTime& now) {
  row.m_timeDataReserved1 = COleDateTime();
  row.m_timeDataReserved2 = COleDateTime();
  row.m_nDataReserved1 = 1;
  row.m_nDataReserved2 = 0;
  row.m_nDataReserved3 = 0;
  row.m_timeSyuukei = now;
  // Read through the const entry: the lines are only read here, never kept for writing.
  row.m_aMoneyLineData = std::as_const(log).GetMoneyLine(nLine);
  row.m_strEventTitle = strEventTitle;
  FillEntryFacts(row, log);
  row.m_strGaiyou = strGaiyou;
}

// A line row as it is written straight from its entry (the fields of CMoneySyuukeiData that
// XferMoneyLineRow writes, the line aside): the entry's two texts in the code page, converted once for
// all its lines.
struct EntryLineRow {
  syuukei::CodePageText m_strEventTitle;
  COleDateTime m_timeHiduke;
  WORD m_wLogElementType = 0;
  WORD m_wLogElementType2 = 0;
  COleDateTime m_timeSakusei;
  COleDateTime m_timeKousin;
  WORD m_wYobi1 = 0;
  WORD m_wYobi2 = 0;
  int m_nCount = 0;
  int m_nCountALL = 0;
  int m_nCountOldest = 0;
  int m_nCountALLOldest = 0;
  int m_nOdometer = 0;
  int m_nLogJunban = 0;
  int m_nLogAtoCount = 0;
  int m_nLineJunban = 0;
  int m_nLineAtoCount = 0;
  syuukei::CodePageText m_strGaiyou;
  const COleDateTime m_timeDataReserved1;
  const COleDateTime m_timeDataReserved2;
  const int m_nDataReserved1 = 1;
  COleDateTime m_timeSyuukei;
  const int m_nDataReserved3 = 0;
};

// Writes an EntryLineRow and one line of its entry as a line row's object record.
class EntryLineRecord : public CObject {
 public:
  const ClassInfo& GetClassInfo() const override { return CMoneySyuukeiData::StaticClassInfo(); }
  void Serialize(CArchive& ar) override { XferMoneyLineRow(ar, row, *pLine); }

  EntryLineRow row;
  const CMoneyLineData* pLine = nullptr;
};

// The line rows of the entries as they stand, made whenever the totals or a file walk them; the time
// they were totalled at is that of the build.
class EntryMoneyLines : public MoneyLineRowSource {
 public:
  EntryMoneyLines(const std::vector<std::unique_ptr<CLog>>& logs, const COleDateTime& now) : m_logs(logs), m_now(now) {}

  std::size_t RowCount() const override {
    std::size_t n = 0;
    for (const auto& pLog : m_logs)
      if (pLog->m_nMoneyLineCount > 0) n += static_cast<std::size_t>(pLog->m_nMoneyLineCount);
    return n;
  }

  void ForEachLineGroup(const GroupVisit& visit) const override {
    std::string strEventTitle;
    LineGroup group;
    group.pTitle = &strEventTitle;
    const std::size_t n = m_logs.size();
    for (std::size_t i = 0; i < n; ++i) {
      logwalk::ReadAhead(m_logs, i);
      logwalk::ReadLinesAhead(m_logs, i);
      const auto& pLog = m_logs[i];
      const int nLines = pLog->m_nMoneyLineCount;
      if (nLines <= 0) continue;
      strEventTitle = pLog->GetEventTitle();
      const CLog& log = *pLog;
      group.date = log.m_dtEventDate;
      group.lines.clear();
      for (int k = 0; k < nLines; ++k) {
        const CMoneyLineData& line = log.GetMoneyLine(k);
        group.lines.emplace_back(&line.m_strSyumoku, line.m_nGoukeiKingakuKeihiKomi);
      }
      visit(group);
    }
  }

  void WriteRows(CArchive& ar) const override {
    const int nLogCount = static_cast<int>(m_logs.size());
    const int nLineCount = static_cast<int>(RowCount());
    EntryLineRecord record;
    EntryLineRow& row = record.row;
    row.m_timeSyuukei = m_now;
    std::string strEventTitle, strGaiyou, titleBytes, gaiyouBytes;
    int nLogJunban = 0;
    int nLineJunban = 0;
    for (const auto& pLog : m_logs) {
      ++nLogJunban;
      const int nLines = pLog->m_nMoneyLineCount;
      if (nLines <= 0) continue;
      strEventTitle = pLog->GetEventTitle();
      strGaiyou = pLog->GetStrGaiyou();
      row.m_strEventTitle.bytes = CArchive::CodePageBytes(strEventTitle, titleBytes);
      row.m_strGaiyou.bytes = CArchive::CodePageBytes(strGaiyou, gaiyouBytes);
      FillEntryFacts(row, *pLog);
      row.m_nLogJunban = nLogJunban;
      row.m_nLogAtoCount = nLogCount - nLogJunban;
      const CLog& log = *pLog;
      for (int i = 0; i < nLines; ++i) {
        ++nLineJunban;
        row.m_nLineJunban = nLineJunban;
        row.m_nLineAtoCount = nLineCount - nLineJunban;
        record.pLine = &log.GetMoneyLine(i);
        ar.WriteNewObject(record);
      }
    }
  }

  void ForEachRow(const std::function<void(const CMoneySyuukeiData&)>& visit) const override {
    const int nLogCount = static_cast<int>(m_logs.size());
    const int nLineCount = static_cast<int>(RowCount());
    CMoneySyuukeiData row;
    std::string strEventTitle;
    std::string strGaiyou;
    int nLogJunban = 0;
    int nLineJunban = 0;
    for (const auto& pLog : m_logs) {
      ++nLogJunban;
      const int nLines = pLog->m_nMoneyLineCount;
      if (nLines <= 0) continue;
      strEventTitle = pLog->GetEventTitle();
      strGaiyou = pLog->GetStrGaiyou();
      for (int i = 0; i < nLines; ++i) {
        ++nLineJunban;
        FillLineRow(row, *pLog, strEventTitle, strGaiyou, i, m_now);
        row.m_nLogJunban = nLogJunban;
        row.m_nLogAtoCount = nLogCount - nLogJunban;
        row.m_nLineJunban = nLineJunban;
        row.m_nLineAtoCount = nLineCount - nLineJunban;
        visit(row);
      }
    }
  }

 private:
  const std::vector<std::unique_ptr<CLog>>& m_logs;
  COleDateTime m_now;
};

}  // namespace

void CTavimorDoc::CalSyuukeiDataManey(BOOL /*bMoneySyuukeiSyousai*/) {
  CSyuukeiData2Money& money = *m_pSyuukeiData2Money;
  if (m_LogList.empty()) {
    // An emptied record book shows empty totals, not the sums of the entries it held last.
    m_dtOldestLog = COleDateTime::EmptyDate();
    m_dtNewestLog = COleDateTime::EmptyDate();
    money.m_dtOldestLog = COleDateTime();
    money.m_dtNewestLog = COleDateTime();
  } else {
    m_dtOldestLog = m_LogList.front()->m_dtEventDate;
    m_dtNewestLog = m_LogList.back()->m_dtEventDate;
    money.m_dtOldestLog = m_dtOldestLog;
    money.m_dtNewestLog = m_dtNewestLog;
  }
  CalMoneySyuukei();
  m_nUnwrittenSyuukeiFiles |= kUnwrittenMoney;
}

void CTavimorDoc::CalMoneySyuukei() {
  m_pSyuukeiData2Money->SetLineRowSource(std::make_unique<EntryMoneyLines>(m_LogList, COleDateTime::GetCurrentTime()));
  m_pSyuukeiData2Money->CalMoneySyuukeiData();
}
