// The numbering of the entries from the newest and from the oldest (per kind and overall) and the two
// lists of distinct event titles.
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/LogWalkAhead.h"
#include "document/SyuukeiBuckets.h"
#include "platform/Seams.h"
#include "records/CLog.h"
#include "records/CTeiki.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"

namespace {

const char kUnknownKindNewest[] =
    "CTeiki,CSoukou,CKyuuyu以外のLogがあります。開発者に連絡して下さい。CTavimorDoc::CheckLogMostNewItem2("
    "void)";
const char kUnknownKindOldest[] =
    "CTeiki,CSoukou,CKyuuyu以外のLogがあります。開発者に連絡して下さい。CTavimorDoc::CheckLogMostOldItem2("
    "void)";

// The use counters of the maintenance spots for one numbering pass. The spots of "AlarmData.dat" are
// found by name through a map, so a pass stays linear however many spots the store holds; a spot the
// store does not know yet is handed to it once (appended and saved) and found by the map afterwards.
class SpotCounter {
 public:
  SpotCounter() {
    m_store.ResetUseCount();
    for (const auto& spot : m_store.m_SetteiAlarmDataList)
      m_index.emplace(spot->m_strAlarmItemName, spot.get());
  }

  /// The number of the entry among the entries of its spot met so far (0 for the first).
  int Next(CTeiki& teiki) {
    auto found = m_index.find(std::string_view(teiki.m_strAlarmItemName));
    if (found != m_index.end()) return found->second->m_iShiyouKaisuu++;
    const int n = m_store.AddIfMissing(teiki.CreateSetteiAlarmData());
    CSetteiAlarmData* added = m_store.FindByName(teiki.m_strAlarmItemName);
    if (added) m_index.emplace(added->m_strAlarmItemName, added);
    return n;
  }

 private:
  CSetteiAlarmFile m_store;
  // The first spot of each name from the head, as the store's own search finds it.
  std::unordered_map<std::string_view, CSetteiAlarmData*, syuukei::QuickTextHash> m_index;
};

// Whether an entry is a periodic one, remembered per class for one pass: a dynamic_cast that fails
// compares the class names level by level, and a pass asks it of every entry. A class seen anew is
// asked the plain way; the entries of a known periodic class are periodic, so the cast is static.
class TeikiTest {
 public:
  CTeiki* Cast(CLog& log) {
    const std::type_info* type = &typeid(log);
    for (const auto& [known, isTeiki] : m_known)
      if (known == type) return isTeiki ? static_cast<CTeiki*>(&log) : nullptr;
    CTeiki* teiki = dynamic_cast<CTeiki*>(&log);
    m_known.emplace_back(type, teiki != nullptr);
    return teiki;
  }

 private:
  std::vector<std::pair<const std::type_info*, bool>> m_known;
};

// The per-kind counters of a numbering pass: periodic entries by spot, driving and refuelling entries
// by element type. False for an entry of no known kind.
class KindCounter {
 public:
  bool Next(CLog& log, int& count) {
    if (auto* teiki = m_teiki.Cast(log)) {
      count = m_spots.Next(*teiki);
      return true;
    }
    switch (log.GetLogElementType()) {
      case 0: count = m_nSoukou++; return true;
      case 1: count = m_nKyuuyu++; return true;
      default: return false;
    }
  }

 private:
  TeikiTest m_teiki;
  SpotCounter m_spots;
  int m_nSoukou = 0;
  int m_nKyuuyu = 0;
};

}  // namespace

void CTavimorDoc::CheckLogMostNewItem2() {
  KindCounter kinds;
  int n = 0;
  for (CLog& log : logwalk::Backward(m_LogList)) {
    log.m_nCountALL = n++;
    if (!kinds.Next(log, log.m_nCount))
      platform::MessageBox(kUnknownKindNewest, platform::MB_OK, platform::MB_ICONERROR);
  }
  m_nLogCount = n;
}

void CTavimorDoc::CheckLogMostOldItem2() {
  KindCounter kinds;
  int n = 0;
  int shown = 0;
  for (CLog& log : logwalk::Forward(m_LogList)) {
    log.m_nCountALLMostOld = n++;
    // The shown rows are counted only while there is an entry to re-select.
    if (m_pLogSelectAfterRecalc) {
      if (DispOrNot(&log)) ++shown;
      if (m_pLogSelectAfterRecalc == &log) {
        SetTopItemLogList(m_wTabCurFocus, shown);
        m_host.InvalidateListScrollState();
        m_pLogSelectAfterRecalc = nullptr;
      }
    }
    if (!kinds.Next(log, log.m_nCountMostOld))
      platform::MessageBox(kUnknownKindOldest, platform::MB_OK, platform::MB_ICONERROR);
  }
}

void CTavimorDoc::RebuildEventTitleList() {
  CSetteiEventFile2ForOnlyEventTitle titles;  // not loaded: rebuilt from the entries alone
  for (CLog& log : logwalk::Forward(m_LogList)) titles.AddTitle(log.GetEventTitle());
  titles.SaveSetteiFile();
}

void CTavimorDoc::MakeEventTitleList() {
  m_strListEventTitle.clear();
  std::unordered_set<std::string> seen;
  for (auto it = m_LogList.rbegin(); it != m_LogList.rend(); ++it) {
    std::string title = (*it)->GetEventTitle();
    if (seen.insert(title).second) m_strListEventTitle.push_back(std::move(title));
  }
}
