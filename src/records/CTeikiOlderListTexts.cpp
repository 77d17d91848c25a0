// The list cells of the older periodic classes: one text in every column they know.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CTeikiOlder.h"
#include "records/LogListTextsCommon.h"

namespace {

constexpr int kLastOlderColumn = 10;
constexpr const char* kUnfinished = "関数未完成";

/// Columns 0..10 show the one text. The maintenance tabs that can hold such an entry ask for up to
/// 17 columns, so a higher column is empty rather than the end of the program.
std::string OlderCell(int nSubItem, const std::string& text, const char* badColumn) {
  if (nSubItem < 0) platform::FatalError(badColumn);
  return nSubItem <= kLastOlderColumn ? text : std::string();
}

/// The alarm list asks only for columns 0..6, so anything past 10 is a caller's fault.
std::string OlderAlarmCell(int nSubItem, const std::string& text, const char* badColumn) {
  if (nSubItem < 0 || nSubItem > kLastOlderColumn) platform::FatalError(badColumn);
  return text;
}

std::string OlderIchiran2Cell(const CTeiki& entry, int nSubItem, const char* badColumn) {
  switch (nSubItem) {
    case 1: return entry.m_strOdometer;
    case 3: return kUnfinished;
    default: return logtexts::Ichiran2Cell(entry, nSubItem, badColumn);
  }
}

}  // namespace

std::string CTeikiWater::GetListData(int nSubItem) {
  return OlderCell(nSubItem, m_strBikou1,
                   "Bad nSubItem code:nSubItem CTeikiWater::GetListData(int nSubItem)");
}

std::string CTeikiAir::GetListData(int nSubItem) {
  return OlderCell(nSubItem, m_strBikou1, "Bad nSubItem code:nSubItem CTeikiAir::GetListData(int nSubItem)");
}

std::string CTeikiRubber::GetListData(int nSubItem) {
  return OlderCell(nSubItem, m_strBikou1,
                   "Bad nSubItem code:nSubItem CTeikiRubber::GetListData(int nSubItem)");
}

std::string CTeikiLight::GetListData(int nSubItem) {
  return OlderCell(nSubItem, m_strBikou1, "Bad nSubItem code:nSubItem CTeikiBulb::GetListData(int nSubItem)");
}

std::string CTeikiWater::GetListDataKirokuboIchiran2(int nSubItem) {
  return OlderIchiran2Cell(*this, nSubItem,
                           "Bad nSubItem code:CTeikiWater::GetListDataKirokuboIchiran2(int nSubItem)  ");
}

std::string CTeikiAir::GetListDataKirokuboIchiran2(int nSubItem) {
  return OlderIchiran2Cell(*this, nSubItem, logtexts::kBadTeikiIchiran2Column);
}

std::string CTeikiRubber::GetListDataKirokuboIchiran2(int nSubItem) {
  return OlderIchiran2Cell(*this, nSubItem, logtexts::kBadTeikiIchiran2Column);
}

std::string CTeikiLight::GetListDataKirokuboIchiran2(int nSubItem) {
  return OlderIchiran2Cell(*this, nSubItem, logtexts::kBadTeikiIchiran2Column);
}

std::string CTeikiWater::GetListDataAlarm(int nSubItem) {
  return OlderAlarmCell(nSubItem, m_strBikou1,
                        "Bad nSubItem code:CTeikiWater::GetListDataAlarm(int nSubItem)");
}

std::string CTeikiAir::GetListDataAlarm(int nSubItem) {
  return OlderAlarmCell(nSubItem, m_strBikou1, "Bad nSubItem code:CTeikiAir::GetListDataAlarm(int nSubItem)");
}

std::string CTeikiRubber::GetListDataAlarm(int nSubItem) {
  return OlderAlarmCell(nSubItem, m_strBikou1,
                        "Bad nSubItem code:CTeikiRubber::GetListDataAlarm(int nSubItem)");
}

std::string CTeikiLight::GetListDataAlarm(int nSubItem) {
  return OlderAlarmCell(nSubItem, m_strBikou1,
                        "Bad nSubItem code:CTeikiBulb::GetListDataAlarm(int nSubItem)");
}
