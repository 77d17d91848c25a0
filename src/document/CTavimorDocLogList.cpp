// The entry list in date order: making entries, where they go, their random tags, deleting them and
// dispatching an edit to the path of the entry's kind.
#include <vector>

#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/LogWalkAhead.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CLogData.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "records/UnchangedEntry.h"
#include "settings/CSetteiEventFile.h"

namespace {

const char kDeleteQuestion[] = "選択されたデータを削除してよろしいですか？";
const char kNotEditableText[] = "このデータは古い形式で記録されているため編集できません。";

// The clock to the whole second, as the stamps of an entry are kept.
COleDateTime NowWholeSeconds() {
  const COleDateTime now = platform::Now();
  if (now.GetStatus() != COleDateTime::valid) return now;
  return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(),
                      now.GetSecond());
}

}  // namespace

CLog* CTavimorDoc::CreateLog(CLogData* pLogData) {
  pLogData->m_dtSakusei = NowWholeSeconds();
  pLogData->m_dtKoushin = NowWholeSeconds();
  switch (pLogData->m_wLogElementType) {
    case 0: return new CSoukou(pLogData);
    case 1: return new CKyuuyu(pLogData);
    case 2: return new CTeikiOil(pLogData);
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 50: return new CTeikiSolid(pLogData);
    default:
      platform::MessageBox("Bad Element code:m_wLogElementType:CreateLog(CLogData* pLogData)");
      return nullptr;
  }
}

CTavimorDoc::LogPos CTavimorDoc::FindLogInsertPos() const {
  const COleDateTime& dt = m_pLogData->m_dtEventDate;
  // operator> is false unless both dates are valid, so an invalid date goes to the end.
  for (LogPos pos = 0; pos < m_LogList.size(); ++pos)
    if (m_LogList[pos]->m_dtEventDate > dt) return pos;
  return npos;
}

void CTavimorDoc::InsertLogBefore(LogPos aLogListPos, std::unique_ptr<CLog> pLog) {
  if (aLogListPos == npos || aLogListPos >= m_LogList.size())
    m_LogList.push_back(std::move(pLog));
  else
    m_LogList.insert(m_LogList.begin() + static_cast<std::ptrdiff_t>(aLogListPos), std::move(pLog));
  SetModifiedFlag(TRUE);
  m_bSyuukeiDataDirty = 1;
}

std::unique_ptr<CLog> CTavimorDoc::TakeLog(LogPos aLogListPos) {
  if (aLogListPos >= m_LogList.size()) platform::FatalError("CTavimorDoc: the list position names no entry");
  std::unique_ptr<CLog> pLog = std::move(m_LogList[aLogListPos]);
  m_LogList.erase(m_LogList.begin() + static_cast<std::ptrdiff_t>(aLogListPos));
  return pLog;
}

WORD CTavimorDoc::MakeFirstRandomNumber() {
  platform::SeedRandom(static_cast<unsigned int>(platform::NowEpochSeconds()));
  return static_cast<WORD>(platform::Random() & 0xFFFF);
}

int CTavimorDoc::MakeRandomNumber() {
  // The minute of the local time, -1 when it cannot be formed (seeded as the C runtime would take it).
  platform::SeedRandom(static_cast<unsigned int>(platform::Now().GetMinute()));
  return platform::Random() & 0xFFFF;
}

void CTavimorDoc::DeleteLog(LogPos aLogListPos) {
  if (platform::MessageBox(kDeleteQuestion, platform::MB_OKCANCEL) != platform::IDOK) {
    UpdateAllViews();
    return;
  }
  std::unique_ptr<CLog> pRemoved = TakeLog(aLogListPos);
  if (m_pLogSelectAfterRecalc == pRemoved.get()) m_pLogSelectAfterRecalc = nullptr;
  ChangeSequence(m_pLogSelectAfterRecalc);
  // The entry lives until the views have refilled without it.
  UpdateAllViews();
}

void CTavimorDoc::EditLog() { EditTeiki(TRUE, npos); }

void CTavimorDoc::EditLog2(BOOL bShinki, LogPos aLogListPos) {
  if (aLogListPos >= m_LogList.size())
    platform::FatalError("CTavimorDoc::EditLog2: the list position names no entry");
  m_wLogElementTypeCurrent = m_LogList[aLogListPos]->GetLogElementType();
  switch (m_wLogElementTypeCurrent) {
    case 0: EditSoukou(bShinki, aLogListPos); break;
    case 1: EditKyuuyu(bShinki, aLogListPos); break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 50: EditTeiki(bShinki, aLogListPos); break;
    default:
      platform::MessageBox(
          "Bad m_wLogElementTypeCurrent CTavimorDoc::EditLog2(bool bShinki, POSITION aLogListPos) ");
      break;
  }
  UpdateAllViews();
}

void CTavimorDoc::AddEventTitle() {
  CSetteiEventFile eventFile;  // not loaded: the file is rebuilt from the entries alone
  eventFile.Reserve(m_LogList.size());
  for (CLog& log : logwalk::Forward(m_LogList)) {
    eventFile.AddIfMissing(log.GetEventTitle(), log.m_dtEventDate, log.GetOdometer());
  }
  eventFile.SaveSetteiFile();
}

void CTavimorDoc::OnLogNewTeiki() {
  UpdateAllViews();
  m_wLogElementTypeCurrent = 2;
  EditLog();
}

void CTavimorDoc::DrawRandomTags() {
  m_pLogData->m_wRansu1 = MakeFirstRandomNumber();
  m_pLogData->m_wRansu2 = static_cast<WORD>(MakeRandomNumber());
}

bool CTavimorDoc::PrepareLogData(BOOL bShinki, LogPos aLogListPos) {
  if (bShinki) {
    m_pLogData->Init();
    return true;
  }
  if (aLogListPos >= m_LogList.size()) platform::FatalError("CTavimorDoc: the list position names no entry");
  std::unique_ptr<CLogData> pRecord = m_LogList[aLogListPos]->CreateLogData();
  if (!pRecord) {
    // The older periodic classes have no transfer record: they are kept and shown, not edited.
    platform::MessageBox(kNotEditableText);
    return false;
  }
  m_pLogData = std::move(pRecord);
  return true;
}

bool CTavimorDoc::TakeEditedEntry(BOOL bShinki, LogPos aLogListPos, std::initializer_list<EditedDay> days,
                                  const std::function<void()>& take) {
  if (bShinki) {
    take();
    return true;
  }
  // The editors drop the time of day as they open: a day the user left alone is no change.
  std::vector<COleDateTime> given;
  given.reserve(days.size());
  for (const EditedDay& day : days) {
    given.push_back(*day.given);
    if (GetDateOnly(*day.given) == GetDateOnly(day.stored)) *day.given = day.stored;
  }
  take();
  auto each = given.begin();
  for (const EditedDay& day : days) *day.given = *each++;
  if (RecordLeavesEntry(*m_LogList.at(aLogListPos), *m_pLogData)) return false;
  take();
  return true;
}

void CTavimorDoc::StoreLogData(BOOL bShinki, LogPos aLogListPos) {
  std::unique_ptr<CLog> pLog;
  if (bShinki) {
    pLog.reset(CreateLog(m_pLogData.get()));
    if (!pLog) return;  // an unknown type: nothing placed, nothing recalculated
  } else {
    // The entry is taken out first, so that a moved entry goes after the others of its new date.
    pLog = TakeLog(aLogListPos);
    pLog->SetLogData(m_pLogData.get());
  }
  const LogPos pos = FindLogInsertPos();
  CLog* pPlaced = pLog.get();
  InsertLogBefore(pos, std::move(pLog));
  ChangeSequence(pPlaced);
}
