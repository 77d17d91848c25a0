/*
 * Gives log entries their memory, their archive format and a few text helpers. Entries are taken
 * from and returned to one shared slab heap, or the general heap in an address-checking build.
 * Serialize holds writer and reader side by side; the stream carries no field names, so both
 * branches must keep the same order and types. Reading rejects an element type or money line count
 * out of range by throwing, while a bad index or weather code passed in by a caller is a fatal
 * error.
 */
#include "records/CLog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Seams.h"
#include "platform/StringHelpers.h"

TAV_IMPLEMENT_SERIAL(CLog, 1)

platform::SlabHeap& CLog::EntryHeap() {
  // Never destroyed: an entry may still be freed while the process ends.
  static auto* heap = new platform::SlabHeap;
  return *heap;
}

// Derived entries inherit this, so size is that of the class being created, not of CLog.
void* CLog::operator new(std::size_t size) {
  if constexpr (platform::kAddressChecked) return ::operator new(size);
  return EntryHeap().Take(size);
}

// The virtual destructor makes size that of the real class even when deleting through a CLog
// pointer, so it matches what Take was given.
void CLog::operator delete(void* p, std::size_t size) noexcept {
  // The general heap's unsized form: not every compiler here has the sized one.
  if constexpr (platform::kAddressChecked) return ::operator delete(p);
  EntryHeap().Give(p, size);
}

CLog::CLog() = default;

CLog::~CLog() = default;

void CLog::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObjectList(m_MyWebPageSectionList);
    ar << m_strEventTitle << m_dtEventDate << m_wLogElementType << m_wLogElementMark << m_dtSakusei
       << m_dtKoushin << m_wRansu1 << m_wRansu2 << m_nGoukeiKingaku;
    // The number of texts is not written; the reader loops to its own size(), so changing it
    // changes the file layout.
    for (std::size_t i = 0; i < m_strYobi.size(); ++i) ar << std::as_const(m_strYobi)[i];
    // A count outside 0..50 would make a file that no reader accepts; write the lines that exist.
    const int count = std::clamp(m_nMoneyLineCount, 0, kMoneyLineMax);
    // Writes the clamped count, not the member: 73 goes out as 50 and -2 as 0, matching the lines
    // that follow.
    ar << m_nCount << m_nCountALL << m_nCountMostOld << m_nCountALLMostOld << count << m_nYobi1;
    for (int n : m_nYobi2) ar << n;
    // Read-only access: writing out an unused line must not make the entry keep it.
    for (int i = 0; i < count; ++i) std::as_const(m_aMoneyLineData)[i].Write(ar);
  } else {
    auto sections = ar.ReadObjectList<CMyWebPageSectionData>();
    for (auto& section : sections) m_MyWebPageSectionList.push_back(std::move(section));
    ar >> m_strEventTitle >> m_dtEventDate >> m_wLogElementType >> m_wLogElementMark >> m_dtSakusei >>
        m_dtKoushin >> m_wRansu1 >> m_wRansu2 >> m_nGoukeiKingaku;
    // The kind-name table has 51 entries; a larger type cannot be named anywhere.
    if (m_wLogElementType > 50) throw ArchiveException("log element type out of range");
    std::string yobi;
    for (std::size_t i = 0; i < m_strYobi.size(); ++i) {
      ar >> yobi;
      m_strYobi.Set(i, std::move(yobi));
    }
    int count = 0;
    ar >> m_nCount >> m_nCountALL >> m_nCountMostOld >> m_nCountALLMostOld >> count;
    // Checked before the cast below, where a negative count would turn into a huge size. The
    // fields read earlier are already set when this throws.
    if (count < 0 || count > kMoneyLineMax) throw ArchiveException("money line count out of range");
    m_nMoneyLineCount = count;
    ar >> m_nYobi1;
    for (int& n : m_nYobi2) ar >> n;
    m_aMoneyLineData.KeepFirst(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) m_aMoneyLineData[i].Serialize(ar);
  }
}

// The limit is the fixed 50, not m_nMoneyLineCount; a line past the count can be reached but is
// not stored.
CMoneyLineData& CLog::GetMoneyLine(int index) {
  if (index < 0 || index >= kMoneyLineMax) platform::FatalError("Bad index:CLog::GetMoneyLine(int index)");
  return m_aMoneyLineData[index];
}

const CMoneyLineData& CLog::GetMoneyLine(int index) const {
  if (index < 0 || index >= kMoneyLineMax) platform::FatalError("Bad index:CLog::GetMoneyLine(int index)");
  return m_aMoneyLineData[index];
}

// The leading :: picks the free function; without it this member would call itself endlessly.
std::string CLog::FormatDouble2(double value) { return ::FormatDouble2(value); }

std::string CLog::FormatDouble2Always(double value) { return ::FormatDouble2Always(value); }

std::string CLog::IntToStr(int value) { return ::IntToStr(value); }

std::string CLog::LongToStr(long value) { return ::LongToStr(value); }

std::string CLog::GetStrTenkou(int nTenkou) {
  static const std::array<const char*, 7> kTenkou = {"不明",    "晴れ", "晴れ:曇り",   "曇り",
                                                     "曇り:雨", "雨",   "晴れ:曇り:雨"};
  if (nTenkou < 0 || nTenkou >= static_cast<int>(kTenkou.size())) {
    platform::FatalError("Bad nSubItem code:m_iTenkou CSoukou::GetListData(int nSubItem)");
  }
  return kTenkou[nTenkou];
}

std::string CLog::WrapMemo(const std::string& joined) const {
  return m_strGraphCaption[0] + joined + m_strGraphCaption[1];
}
