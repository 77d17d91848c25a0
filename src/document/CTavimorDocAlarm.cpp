// The alarm pass: which newest entry of a maintenance spot has its warning or caution raised today, by
// the largest odometer reading of the record book and by date, and the counters of the alarm list.
#include <algorithm>
#include <vector>

#include "document/CTavimorDoc.h"
#include "document/LogWalkAhead.h"
#include "platform/Seams.h"
#include "records/CLog.h"

namespace {

const char kNothingRaisedText[] =
    "void CTavimorDoc::SetAlarmKakuninzumi(POSITION aLogListPos ,bool bKakuninzumiFlg, bool bAlarmFlg)\n"
    "警報、注意報が出ていないﾛｸﾞのﾎﾟｼﾞｼｮﾝが与えられています。開発者へ連絡してください。";

enum Jouken { kNone = 0, kKyori = 1, kHiduke = 2, kBoth = 3, kNoAlarm = 10 };

// What is reached for one entry: the odometer M against the two readings, today against the two dates.
// A date that is null or invalid is never reached (the comparison is false unless both are valid).
struct Reached {
  bool keihouKyori, chuuihouKyori, keihouHiduke, chuuihouHiduke;
};

Reached Evaluate(CLog& log, int nOdometer, const COleDateTime& today) {
  return {nOdometer >= log.GetAlarmKeihouSetteiKyori(), nOdometer >= log.GetAlarmChuuihouSetteiKyori(),
          today >= log.GetAlarmKeihouSetteiHiduke(), today >= log.GetAlarmChuuihouSetteiHiduke()};
}

void Raise(CLog& log, bool bKeihou, int nJouken) {
  if (bKeihou)
    log.SetAlarmKeihouFlg(1);
  else
    log.SetAlarmChuuihouFlg(1);
  log.SetAlarmHatureiJouken(nJouken);
}

void RaiseAlarm(CLog& log, int nOdometer, const COleDateTime& today) {
  const int syubetu = log.GetAlarmSyubetu();
  if (syubetu == 3) {
    log.SetAlarmHatureiJouken(kNoAlarm);
    return;
  }
  if (syubetu < 0 || syubetu > 3) return;
  const Reached r = Evaluate(log, nOdometer, today);
  switch (syubetu) {
    case 0:
      if (r.keihouKyori)
        Raise(log, true, kKyori);
      else if (r.chuuihouKyori)
        Raise(log, false, kKyori);
      break;
    case 1:
      if (r.keihouHiduke)
        Raise(log, true, kHiduke);
      else if (r.chuuihouHiduke)
        Raise(log, false, kHiduke);
      break;
    case 2:
      // Distance first, then date; the date step may add the other level, and its condition wins.
      if (r.keihouKyori)
        Raise(log, true, r.keihouHiduke ? kBoth : kKyori);
      else if (r.chuuihouKyori)
        Raise(log, false, r.chuuihouHiduke ? kBoth : kKyori);
      if (r.keihouHiduke)
        Raise(log, true, r.keihouKyori ? kBoth : kHiduke);
      else if (r.chuuihouHiduke)
        Raise(log, false, r.chuuihouKyori ? kBoth : kHiduke);
      break;
  }
}

}  // namespace

void CTavimorDoc::CheckAlarm(const COleDateTime& timeStandard) {
  // The car's present reading is the largest of the book, not the newest entry's. Only the newest
  // entry of each kind and spot (numbered 0) can raise anything: they are gathered in the same walk, so
  // the raising and the counting need not walk the whole book again.
  int nOdometer = 0;
  std::vector<CLog*> newest;  // from the newest entry of the book to the oldest
  for (CLog& log : logwalk::Backward(m_LogList)) {
    log.SetAlarmKeihouFlg(0);
    log.SetAlarmChuuihouFlg(0);
    log.SetAlarmHatureiJouken(kNone);
    nOdometer = std::max(nOdometer, log.GetOdometer());
    if (log.m_nCount == 0) newest.push_back(&log);
  }
  for (CLog* log : newest) RaiseAlarm(*log, nOdometer, timeStandard);

  m_nKeihouKakuninzumiCount = 0;
  m_nKeihouCount = 0;
  m_nChuuihouKakuninzumiCount = 0;
  m_nChuuihouCount = 0;
  for (CLog* log : newest) {
    if (log->GetAlarmKeihouFlg() == 1) {
      ++(log->GetAlarmKeihouKakuninFlg() == 1 ? m_nKeihouKakuninzumiCount : m_nKeihouCount);
    } else if (log->GetAlarmChuuihouFlg() == 1) {
      ++(log->GetAlarmChuuihouKakuninFlg() == 1 ? m_nChuuihouKakuninzumiCount : m_nChuuihouCount);
    }
  }
  UpdateAllViews();
}

void CTavimorDoc::SetAlarmKakuninzumi(LogPos aLogListPos) {
  if (aLogListPos >= m_LogList.size())
    platform::FatalError("CTavimorDoc::SetAlarmKakuninzumi: the list position names no entry");
  CLog& log = *m_LogList[aLogListPos];
  if (log.GetAlarmKeihouFlg() == 1) {
    log.SetAlarmKeihouKakuninFlg(log.GetAlarmKeihouKakuninFlg() == 1 ? 0 : 1);
  } else if (log.GetAlarmChuuihouFlg() == 1) {
    log.SetAlarmChuuihouKakuninFlg(log.GetAlarmChuuihouKakuninFlg() == 1 ? 0 : 1);
  } else {
    platform::MessageBox(kNothingRaisedText);
  }
}
