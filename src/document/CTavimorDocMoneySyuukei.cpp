// The money totals of the document: one line row per money line of every entry, then the grand totals
// by period, event title and category, written to the document's own totals file.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
void FillLineRow(CMoneySyuukeiData& row, CLog& log, const std::string& strEventTitle,
                 const std::string& strGaiyou, int nLine, const COleDateTime& now) {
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
  const COleDateTime m_timeDataReserved1{};
  const COleDateTime m_timeDataReserved2{};
  const int m_nDataReserved1 = 1;
  COleDateTime m_timeSyuukei;
  const int m_nDataReserved3 = 0;
};

// The code page bytes of the money lines' texts. A book repeats a few categories, items and shops in
// thousands of lines: a text met again in its slot is copied, not converted. The slot is chosen by the
// length and the first and last bytes, which tell the few texts of a book apart cheaply.
class LineTextMemo {
 public:
  syuukei::CodePageText operator()(const std::string& utf8) {
    if (utf8.empty()) return {};
    if (utf8.size() > kMaxBytes) return {CArchive::CodePageBytes(utf8, m_scratch)};
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    const std::size_t n = std::min(utf8.size(), sizeof first);
    std::memcpy(&first, utf8.data(), n);
    std::memcpy(&last, utf8.data() + utf8.size() - n, n);
    const std::uint64_t h = (first ^ std::rotl(last, 29) ^ utf8.size()) * 0x9E3779B97F4A7C15ULL;
    Slot& slot = m_slots[static_cast<std::size_t>(h >> (64 - kSlotBits))];
    if (slot.utf8 != utf8) {
      slot.utf8 = utf8;
      slot.bytes.assign(CArchive::CodePageBytes(utf8, m_scratch));
    }
    return {slot.bytes};
  }

 private:
  static constexpr std::size_t kMaxBytes = 64;
  static constexpr unsigned kSlotBits = 8;
  struct Slot {
    std::string utf8;
    std::string bytes;
  };
  std::array<Slot, std::size_t{1} << kSlotBits> m_slots;
  std::string m_scratch;
};

// Writes an EntryLineRow and one line of its entry as a line row's object record.
class EntryLineRecord : public CObject {
 public:
  const ClassInfo& GetClassInfo() const override { return CMoneySyuukeiData::StaticClassInfo(); }
  void Serialize(CArchive& ar) override { XferMoneyLineRow(ar, row, *pLine, texts); }

  EntryLineRow row;
  const CMoneyLineData* pLine = nullptr;
  LineTextMemo texts;
};

// Where a line row stands among the entries and among the lines.
struct LineNumbering {
  int nLogJunban = 0;
  int nLogAtoCount = 0;
  int nLineJunban = 0;
  int nLineAtoCount = 0;
};

template <class Row>
void SetNumbering(Row& row, const LineNumbering& numbering) {
  row.m_nLogJunban = numbering.nLogJunban;
  row.m_nLogAtoCount = numbering.nLogAtoCount;
  row.m_nLineJunban = numbering.nLineJunban;
  row.m_nLineAtoCount = numbering.nLineAtoCount;
}

// The line rows of the entries as they stand, made whenever the totals or a file walk them; the time
// they were totalled at is that of the build.
class EntryMoneyLines : public MoneyLineRowSource {
 public:
  EntryMoneyLines(const std::vector<std::unique_ptr<CLog>>& logs, const COleDateTime& now)
      : m_logs(logs), m_now(now) {}

  std::size_t RowCount() const override {
    std::size_t n = 0;
    for (const auto& pLog : m_logs)
      if (pLog->m_nMoneyLineCount > 0) n += static_cast<std::size_t>(pLog->m_nMoneyLineCount);
    return n;
  }

  void ForEachLineGroup(const GroupVisit& visit) const override {
    std::string strEventTitle;
    LineGroup group;
    for (CLog& log : logwalk::Forward<logwalk::ReadLines>(m_logs)) {
      const int nLines = log.m_nMoneyLineCount;
      if (nLines <= 0) continue;
      strEventTitle = log.GetEventTitle();
      group.title = strEventTitle;
      group.date = log.m_dtEventDate;
      group.lines.clear();
      for (int k = 0; k < nLines; ++k) {
        const CMoneyLineData& line = log.GetMoneyLine(k);
        group.lines.emplace_back(line.m_strSyumoku.view(), line.m_nGoukeiKingakuKeihiKomi);
      }
      visit(group);
    }
  }

  void WriteRows(CArchive& ar) const override {
    EntryLineRecord record;
    EntryLineRow& row = record.row;
    row.m_timeSyuukei = m_now;
    std::string titleBytes, gaiyouBytes;
    WalkLines(
        [&](CLog& log, const std::string& strEventTitle, const std::string& strGaiyou) {
          row.m_strEventTitle.bytes = CArchive::CodePageBytes(strEventTitle, titleBytes);
          row.m_strGaiyou.bytes = CArchive::CodePageBytes(strGaiyou, gaiyouBytes);
          FillEntryFacts(row, log);
        },
        [&](CLog& log, const std::string&, const std::string&, int nLine, const LineNumbering& numbering) {
          SetNumbering(row, numbering);
          record.pLine = &std::as_const(log).GetMoneyLine(nLine);
          ar.WriteNewObject(record);
        });
  }

  void ForEachRow(const std::function<void(const CMoneySyuukeiData&)>& visit) const override {
    CMoneySyuukeiData row;
    WalkLines([](CLog&, const std::string&, const std::string&) {},
              [&](CLog& log, const std::string& strEventTitle, const std::string& strGaiyou, int nLine,
                  const LineNumbering& numbering) {
                FillLineRow(row, log, strEventTitle, strGaiyou, nLine, m_now);
                SetNumbering(row, numbering);
                visit(row);
              });
  }

 private:
  // Every money line in order: onEntry(entry, title, summary) before the lines of each entry that has
  // some, then onLine(entry, title, summary, line, numbering) for each of them.
  template <class OnEntry, class OnLine>
  void WalkLines(OnEntry&& onEntry, OnLine&& onLine) const {
    const int nLogCount = static_cast<int>(m_logs.size());
    const int nLineCount = static_cast<int>(RowCount());
    std::string strEventTitle;
    std::string strGaiyou;
    LineNumbering numbering;
    int nLineJunban = 0;
    for (const auto& pLog : m_logs) {
      ++numbering.nLogJunban;
      const int nLines = pLog->m_nMoneyLineCount;
      if (nLines <= 0) continue;
      strEventTitle = pLog->GetEventTitle();
      strGaiyou = pLog->GetStrGaiyou();
      numbering.nLogAtoCount = nLogCount - numbering.nLogJunban;
      onEntry(*pLog, strEventTitle, strGaiyou);
      for (int i = 0; i < nLines; ++i) {
        numbering.nLineJunban = ++nLineJunban;
        numbering.nLineAtoCount = nLineCount - nLineJunban;
        onLine(*pLog, strEventTitle, strGaiyou, i, numbering);
      }
    }
  }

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
  m_pSyuukeiData2Money->SetLineRowSource(
      std::make_unique<EntryMoneyLines>(m_LogList, COleDateTime::GetCurrentTime()));
  m_pSyuukeiData2Money->CalMoneySyuukeiData();
}
