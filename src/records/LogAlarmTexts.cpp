// How a periodic entry words its alarm: state, condition, due dates and readings, the distance unit,
// and the cells of the alarm list and the alarm tab. A code outside its range (a damaged file can hold
// one) is reported and answered with an error word; only a bad column number ends the program.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CTeiki.h"
#include "records/LogListTextsCommon.h"

namespace {

// The kinds an entry's m_iAlarmSyubetu can hold. IsKnown tests them as one unbroken range from the
// first to the last, so a kind added at either end must move that bound as well.
enum AlarmSyubetu { kKyoriNomi = 0, kHidukeNomi = 1, kKyoriToHiduke = 2, kSetteiNashi = 3 };

// Kind 2 counts here and in HasDistance, so an entry set to both shows its dates and its readings.
// Kind 3 counts in neither.
bool HasDate(int nAlarmSyubetu) { return nAlarmSyubetu == kHidukeNomi || nAlarmSyubetu == kKyoriToHiduke; }
bool HasDistance(int nAlarmSyubetu) { return nAlarmSyubetu == kKyoriNomi || nAlarmSyubetu == kKyoriToHiduke; }
// The getters below ask this after HasDate or HasDistance has said no. True then means a valid
// kind that simply lacks that setting, and false means a damaged code.
bool IsKnown(int nAlarmSyubetu) { return nAlarmSyubetu >= kKyoriNomi && nAlarmSyubetu <= kSetteiNashi; }

constexpr const char* kNoDate = "日付設定なし";
constexpr const char* kNoDistance = "距離設定なし";
constexpr const char* kConfirmed = "（確認済み）";

/// The word of what issued a level (1 distance, 2 date, 3 both) after its prefix; empty otherwise.
std::string IssuedBy(const char* prefix, int nHatureiJouken) {
  // A condition outside 1..3 drops the prefix too. GetStrAlarmJoutai then returns an empty text,
  // or the confirmed mark alone.
  switch (nHatureiJouken) {
    case 1: return std::string(prefix) + "距離";
    case 2: return std::string(prefix) + "日付";
    case 3: return std::string(prefix) + "距離と日付";
    default: return {};
  }
}

/// The alarm list's message: the alarm when issued, else the warning; empty for a row that the list
/// never asks for (no level issued, or a condition outside 1..3).
std::string AlarmMessage(const CTeiki& entry, std::string_view verb) {
  const std::string& n = entry.m_strAlarmItemName;
  // A string_view cannot be joined to a std::string with +, hence the copy.
  const std::string v(verb);
  // The alarm is tested first, so it wins when both flags are 1. An alarm with an unknown
  // condition returns empty at once and does not fall through to the warning's wording.
  if (entry.m_nAlarmKeihouFlg == 1) {
    switch (entry.m_nAlarmHatureiJouken) {
      case 1: return n + v + "予定の走行距離です。";
      case 2: return n + v + "予定の時期です。";
      case 3: return n + v + "予定の走行距離と時期に達しています。";
      default: return {};
    }
  }
  if (entry.m_nAlarmChuuihouFlg == 1) {
    switch (entry.m_nAlarmHatureiJouken) {
      // With the item "オイル" and the verb "交換", condition 1 reads "もうすぐオイル交換予定走行距離に近づいてきています。".
      case 1: return "もうすぐ" + n + v + "予定走行距離に近づいてきています。";
      case 2: return "もうすぐ" + n + v + "予定時期に近づいてきています。";
      case 3: return "もうすぐ" + n + v + "予定の走行距離と時期に近づいてきています。";
      default: return {};
    }
  }
  return {};
}

}  // namespace

// GetStrAlarmKeihouSetteiKyori spells out the same unit codes itself, with a leading space, so a
// new unit has to be added in both places.
std::string CKirokubo::GetStrKyoriTanni() {
  switch (m_wKyoriTanni) {
    case 0: return "Km";
    case 1: return "Mile";
    default:
      // Every row of every entry would repeat it: once per user action is enough.
      platform::TellFault("m_wKyoriTanni", "m_wKyoriTanniエラーCLog::GetStrKyoriTanni(void)");
      return "ｴﾗｰ";
  }
}

// Goes from the most to the least urgent state. Each level reads its own confirmed flag, so
// confirming the warning leaves a later alarm unconfirmed. Alarm flag 1, condition 3 and the
// alarm's confirmed flag 1 give "警報発令:距離と日付（確認済み）".
std::string CTeiki::GetStrAlarmJoutai() {
  if (m_nAlarmKeihouFlg == 1) {
    return IssuedBy("警報発令:", m_nAlarmHatureiJouken) + (m_nAlarmKeihouKakuninFlg == 1 ? kConfirmed : "");
  }
  if (m_nAlarmChuuihouFlg == 1) {
    return IssuedBy("注意報発令警報待ち:", m_nAlarmHatureiJouken) +
           (m_nAlarmChuuihouKakuninFlg == 1 ? kConfirmed : "");
  }
  // Reached whenever neither flag is 1. The kind is not looked at, so an entry without any alarm
  // setting gets this text as well.
  return "注意報待ち";
}

// Words what the alarm is set to watch. What actually set it off is m_nAlarmHatureiJouken, which
// GetStrAlarmJoutai words.
std::string CTeiki::GetStrAlarmJouken() {
  switch (m_iAlarmSyubetu) {
    case kKyoriNomi: return "走行のみ";
    case kHidukeNomi: return "日付のみ";
    case kKyoriToHiduke: return "走行と日付";
    case kSetteiNashi: return "設定なし";
    default:
      platform::MessageBox("CString CTeiki::GetStrAlarmJouken() ( m_iAlarmSyubetu値ｴﾗｰ ");
      return "ｴﾗｰ";
  }
}

std::string CTeiki::GetStrAlarmChuuihouSetteiHiduke() {
  // The date is read only for kinds that use one; for the others its content does not matter and
  // is never shown.
  if (HasDate(m_iAlarmSyubetu)) return logtexts::DateText(m_dtAlarmChuuihouSetteiHiduke);
  if (IsKnown(m_iAlarmSyubetu)) return kNoDate;
  platform::MessageBox("CString CTeiki::GetStrAlarmChuuihouSetteiHiduke()( m_iAlarmSyubetu値ｴﾗｰ ");
  return "m_iAlarmSyubetueｴﾗｰ";
}

// nStyle counts only when the kind has a date. For kinds 0 and 3 the answer is kNoDate whatever
// the style.
std::string CTeiki::GetStrAlarmKeihouSetteiHiduke(int nStyle) {
  if (HasDate(m_iAlarmSyubetu)) {
    switch (nStyle) {
      case 0: return logtexts::DateText(m_dtAlarmKeihouSetteiHiduke);
      // The short dotted form, such as 2024.03.05; style 0 is the form the list cells use.
      case 1: return m_dtAlarmKeihouSetteiHiduke.Format("%Y.%m.%d");
      default:
        platform::MessageBox("CString CTeiki::GetStrAlarmKeihouSetteiHiduke(int nStyle )( nStyle値ｴﾗｰ ");
        return "ｴﾗｰ";
    }
  }
  if (IsKnown(m_iAlarmSyubetu)) return kNoDate;
  platform::MessageBox("CString CTeiki::GetStrAlarmKeihouSetteiHiduke(int nStyle ) m_iAlarmSyubetu値ｴﾗｰ ");
  return "m_iAlarmSyubetuｴﾗｰ";
}

// The distance twin of GetStrAlarmChuuihouSetteiHiduke: kinds 0 and 2 show the reading, kinds 1
// and 3 the fixed word. The reading carries no unit.
std::string CTeiki::GetStrAlarmChuuihouSetteiKyori() {
  if (HasDistance(m_iAlarmSyubetu)) return GetStrFromLong(m_nAlarmChuuihouSetteiKyori);
  if (IsKnown(m_iAlarmSyubetu)) return kNoDistance;
  platform::MessageBox("CString CTeiki::GetStrAlarmChuuihouSetteiKyori() m_iAlarmSyubetu値ｴﾗｰ ");
  return "m_iAlarmSyubetueｴﾗｰ";
}

std::string CTeiki::GetStrAlarmKeihouSetteiKyori(int nStyle) {
  if (HasDistance(m_iAlarmSyubetu)) {
    const std::string reading = GetStrFromLong(m_nAlarmKeihouSetteiKyori);
    // Style 0 returns before the unit is looked at, so a damaged unit code cannot disturb the list
    // cells.
    if (nStyle == 0) return reading;
    // An unknown style is answered without a message box, unlike in GetStrAlarmKeihouSetteiHiduke.
    if (nStyle != 1) return "ｴﾗｰ";
    switch (m_wKyoriTanni) {
      case 0: return reading + " Km";
      case 1: return reading + " Mile";
      default:
        platform::MessageBox(
            "値異常m_wKyoriTanni  CString CTeiki::GetStrAlarmKeihouSetteiKyori(int nStyle ) ");
        // The reading itself is still good when only the unit code is damaged, so it is kept and
        // just the unit is marked.
        return reading + " Err";
    }
  }
  if (IsKnown(m_iAlarmSyubetu)) return kNoDistance;
  platform::MessageBox("CString CTeiki::GetStrAlarmKeihouSetteiKyori(int nStyle ) m_iAlarmSyubetu値ｴﾗｰ ");
  return "m_iAlarmSyubetueｴﾗｰ";
}

namespace logtexts {

// The entry is not const because the getters it calls are not. Columns 3 to 6 can therefore hold
// the fixed words for a missing date or distance.
std::string AlarmListCell(CTeiki& entry, int nSubItem, std::string_view verb, std::string_view badColumn) {
  switch (nSubItem) {
    case 0: return AlarmMessage(entry, verb);
    case 1: return DateText(entry.m_dtEventDate);
    // The stored odometer text is shown as it is, not made from m_nOdometer; logdata::TakeCommon
    // renews it whenever it sets the number.
    case 2: return entry.m_strOdometer;
    case 3: return entry.GetStrAlarmChuuihouSetteiHiduke();
    case 4: return entry.GetStrAlarmKeihouSetteiHiduke(0);
    case 5: return entry.GetStrAlarmChuuihouSetteiKyori();
    case 6: return entry.GetStrAlarmKeihouSetteiKyori(0);
    default: platform::FatalError(badColumn);
  }
}

// Columns 3 to 6 match those of AlarmListCell, but the event date and the odometer sit at 7 and 8
// here instead of 1 and 2.
std::string AlarmTabCell(CTeiki& entry, int nSubItem, std::string_view badColumn) {
  switch (nSubItem) {
    case 0: return entry.m_strAlarmItemName;
    case 1: return entry.GetStrAlarmJoutai();
    case 2: return entry.GetStrAlarmJouken();
    case 3: return entry.GetStrAlarmChuuihouSetteiHiduke();
    case 4: return entry.GetStrAlarmKeihouSetteiHiduke(0);
    case 5: return entry.GetStrAlarmChuuihouSetteiKyori();
    case 6: return entry.GetStrAlarmKeihouSetteiKyori(0);
    case 7: return DateText(entry.m_dtEventDate);
    case 8: return entry.m_strOdometer;
    case 9: return GetStrFromLong(entry.m_nCount);
    case 10: return GetStrFromLong(entry.m_nCountALL);
    default: platform::FatalError(badColumn);
  }
}

}  // namespace logtexts
