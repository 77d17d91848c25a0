/*
 * Runs the driving entry: two dates, the times of day on them, two odometer readings and the
 * actual driving time. Dates are cut to midnight first, then the times are rebuilt on them,
 * because the order checks compare full date-times. The readings give the section distance, which
 * feeds the pattern split and, with the actual time, the average speed. Events from the file
 * preset the readings of a new entry, and OnOK repeats the derivations before it checks anything.
 */
#include "dialogs/CEditSoukouDlgModel.h"

#include <cstdio>

#include "document/CTavimorDoc.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "settings/CSetteiDefFile.h"
#include "tables/ConstStrings.h"

namespace {

const EventTitleFailureTexts kTitleFailures{
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditTeikiPPage::ModifyComboBoxItemEventTitle()-3",
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditTeikiPPage::ModifyComboBoxItemEventTitle()",
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditSoukouDlg::ModifyComboBoxItemEventTitle()-2"};

// Shared by the arrival-date handler and OnOK, so both refuse with the same words.
const char kNyuukoBeforeSyukko[] = "入庫日付が出庫日付より過去です。修正してください。";

std::string TwoDigits(long long value) {
  // Room for the longest long long, 20 characters with its sign, and the terminator.
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", value);
  return text;
}

// The date-time of day with the hour and minute of time, seconds 0.
COleDateTime WithTimeOf(const COleDateTime& day, int hour, int minute) {
  // Only the calendar date is taken from day. With seconds fixed at 0, two times in the same
  // minute compare equal, which CheckJikan relies on.
  const COleDateTime::DateParts d = day.GetDateParts();
  return COleDateTime(d.year, d.month, d.day, hour, minute, 0);
}

}  // namespace

std::vector<std::string> CEditSoukouDlgModel::HourItems() {
  std::vector<std::string> items;
  for (int h = 1; h <= 23; ++h) items.push_back(std::to_string(h));
  return items;
}

std::vector<std::string> CEditSoukouDlgModel::MinuteItems() {
  std::vector<std::string> items;
  // Twelve suggestions only; OnKillfocusJikan accepts every minute from 0 to 59.
  for (int m = 0; m < 60; m += 5) items.push_back(TwoDigits(m));
  return items;
}

void CEditSoukouDlgModel::OnInitDialog(EditorEvents& events) {
  ClearTimeNyuuko();
  ClearTimeSyukko();
  SetSyukkoJikan();
  SetNyuukoJikan();
  SetJikanComboText();
  CalHeikinSokudo();
  ModifyComboBoxItemEventTitle(events);
  if (m_bShinki) {
    SetSaikinEvent(events);
    // Runs after the recent-event preset so that the readings of an event on the very date win.
    SetDataFromSameDateEvent(events);
  } else {
    m_aSaikinEvent.shown = false;
  }
  switch (m_KyoriTanni) {
    case 0:
      m_strKyoriTanni = "Km";
      m_strSokudoTanni = "Km/h";
      break;
    case 1:
      m_strKyoriTanni = "Mile";
      m_strSokudoTanni = "Mile/h";
      break;
    default:
      m_strKyoriTanni = "Err";
      platform::MessageBox("m_KyoriTanni値異常 CEditSoukouDlg::OnInitDialog() ");
      break;
  }
  Expenses().Refill();
  // Comes after the presets because the split is computed from the readings. An existing entry
  // keeps its stored split.
  if (m_bShinki) SetSoukouPatternDefault();
}

void CEditSoukouDlgModel::OnSyukkoHidukeChanged(EditorEvents& events) {
  ClearTimeNyuuko();
  ClearTimeSyukko();
  // Has to precede SetNyuukoJikan, which puts the arrival time on this date; otherwise the time
  // would stay on the old day.
  m_timeNyuukoHiduke = m_timeSyukkoHiduke;
  SetSyukkoJikan();
  SetNyuukoJikan();
  SetSaikinEvent(events);
  SetDataFromSameDateEvent(events);
  // Built last, since the list depends on the title, arrival date and arrival reading that the
  // same-date event may just have replaced.
  ModifyComboBoxItemEventTitle(events);
  // The presets moved the readings: the section, a split that no longer adds up to it and the speed
  // follow them at once, without the messages of the reading fields. One ticked pattern is the whole
  // section; a section too short for several waits for the readings to be put right (OK refuses a
  // section that is not above 0).
  const int d = m_nKukanSoukouKyori = m_nOdometerNyuuko - m_nOdometerSyukko;
  // A split that still adds up is kept. For example 1 + 1 + 98 stays for a section of 100, but for
  // 50 the preset makes it 1, 1 and 48.
  if (m_nHeikinSoukouKyori + m_nKouNenpiSoukouKyori + m_nAkuNenpiSoukouKyori != d) {
    // Each tick is 0 or 1, so the products give the ticked pattern all of d and the others 0. This
    // works for d of 0 or less too, where SetSoukouPatternDefault would show its message and reset
    // the ticks.
    if (TickedCount() == 1)
      SetPatterns(m_bHeikinSoukou * d, m_bKouNenpiSoukou * d, m_bAkuNenpiSoukou * d);
    else if (TickedCount() > 1 && d >= TickedCount())
      SetSoukouPatternDefault();
  }
  CalHeikinSokudo();
}

bool CEditSoukouDlgModel::OnNyuukoHidukeChanged() {
  ClearTimeNyuuko();
  ClearTimeSyukko();
  SetSyukkoJikan();
  SetNyuukoJikan();
  // Both dates are at midnight here, so arriving on the departure day passes whatever the times
  // are. A refused date stays in the member.
  if (m_timeNyuukoHiduke < m_timeSyukkoHiduke) {
    platform::MessageBox(kNyuukoBeforeSyukko);
    return false;
  }
  return true;
}

// Finds the field by control id, parses its text and replaces just that part of the time: 8:30
// with hour 9 becomes 9:30. A value out of range leaves the times as they were, and an unknown id
// is accepted without any change.
bool CEditSoukouDlgModel::OnKillfocusJikan(int nId) {
  struct Field {
    int id;
    std::string* text;
    int max;
    const char* message;
  };
  const Field fields[] = {
      {kIdSyukkoJi, &m_strSyukkoJi, 23, "出庫時間（時）が不正な値です。修正してください。"},
      {kIdSyukkoFun, &m_strSyukkoFun, 59, "出庫時間（分）が不正な値です。修正してください。"},
      {kIdNyuukoJi, &m_strNyuukoJi, 23, "入庫時間（時）が不正な値です。修正してください。"},
      {kIdNyuukoFun, &m_strNyuukoFun, 59, "入庫時間（分）が不正な値です。修正してください。"},
      {kIdJissoukouJi, &m_strJissoukouJi, 23, "実走行時間（時）が不正な値です。修正してください。"},
      {kIdJissoukouFun, &m_strJissoukouFun, 59, "実走行時間（分）が不正な値です。修正してください。"},
  };
  for (const Field& f : fields) {
    if (f.id != nId) continue;
    const int value = StrToIntZenkaku(*f.text);
    if (value < 0 || value > f.max) {
      platform::MessageBox(f.message);
      return false;
    }
    CTimeSpan& span = m_tsJissoukouJikan;
    switch (nId) {
      case kIdSyukkoJi:
        m_timeSyukkoJikan = WithTimeOf(m_timeSyukkoHiduke, value, m_timeSyukkoJikan.GetMinute());
        break;
      case kIdSyukkoFun:
        m_timeSyukkoJikan = WithTimeOf(m_timeSyukkoHiduke, m_timeSyukkoJikan.GetHour(), value);
        break;
      case kIdNyuukoJi:
        m_timeNyuukoJikan = WithTimeOf(m_timeNyuukoHiduke, value, m_timeNyuukoJikan.GetMinute());
        break;
      case kIdNyuukoFun:
        m_timeNyuukoJikan = WithTimeOf(m_timeNyuukoHiduke, m_timeNyuukoJikan.GetHour(), value);
        break;
      case kIdJissoukouJi:
        // Whole days are carried over, as the combos hold only hours and minutes. One day 2:30
        // with hour 5 becomes one day 5:30, and the speed then counts 1770 minutes.
        span = CTimeSpan(static_cast<long>(span.GetDays()), value, span.GetMinutes(), 0);
        CalHeikinSokudo();
        return true;
      default:
        span = CTimeSpan(static_cast<long>(span.GetDays()), span.GetHours(), value, 0);
        CalHeikinSokudo();
        return true;
    }
    // The times may still be out of order; the user corrects them in either combo.
    CheckJikan();
    return true;
  }
  return true;
}

void CEditSoukouDlgModel::OnKillfocusOdometerSyukko() {
  // An equal reading is moved too, because a section must be above 0. With a default distance of
  // 50, departure 12000 and arrival 11900 give arrival 12050.
  if (m_nOdometerSyukko >= m_nOdometerNyuuko) m_nOdometerNyuuko = m_nOdometerSyukko + m_nSoukouKyoriDefault;
  OnKillfocusOdometerNyuuko();
}

void CEditSoukouDlgModel::OnKillfocusOdometerNyuuko() {
  // The result is not used: after the message the user may correct either reading, and the split
  // and speed are still brought up to date. The preset replaces any pattern distances typed
  // before.
  CheckOdoMeterKyori();
  SetSoukouPatternDefault();
  CalHeikinSokudo();
}

void CEditSoukouDlgModel::ClearTimeNyuuko() {
  m_timeNyuukoHiduke = CTavimorDoc::GetDateOnly(m_timeNyuukoHiduke);
}
void CEditSoukouDlgModel::ClearTimeSyukko() {
  m_timeSyukkoHiduke = CTavimorDoc::GetDateOnly(m_timeSyukkoHiduke);
}

// Keeps the hour and minute and moves them to the current departure date. Needed after every
// change of that date, or CheckJikan would compare against the old day.
void CEditSoukouDlgModel::SetSyukkoJikan() {
  m_timeSyukkoJikan =
      WithTimeOf(m_timeSyukkoHiduke, m_timeSyukkoJikan.GetHour(), m_timeSyukkoJikan.GetMinute());
}

void CEditSoukouDlgModel::SetNyuukoJikan() {
  m_timeNyuukoJikan =
      WithTimeOf(m_timeNyuukoHiduke, m_timeNyuukoJikan.GetHour(), m_timeNyuukoJikan.GetMinute());
}

void CEditSoukouDlgModel::SetJikanComboText() {
  m_strSyukkoJi = m_timeSyukkoJikan.Format("%H");
  m_strSyukkoFun = m_timeSyukkoJikan.Format("%M");
  m_strNyuukoJi = m_timeNyuukoJikan.Format("%H");
  m_strNyuukoFun = m_timeNyuukoJikan.Format("%M");
  // GetHours leaves out whole days, so a span of one day and two hours shows "02".
  m_strJissoukouJi = TwoDigits(m_tsJissoukouJikan.GetHours());
  m_strJissoukouFun = TwoDigits(m_tsJissoukouJikan.GetMinutes());
}

// Compares date and time together, so leaving at 23:00 and arriving at 01:00 the next day is in
// order. Both date-times must have been rebuilt on their dates beforehand.
bool CEditSoukouDlgModel::CheckJikan() {
  if (m_timeNyuukoJikan < m_timeSyukkoJikan) {
    platform::MessageBox("入庫時間が出庫時間より過去です。修正してください。");
    return false;
  }
  if (m_timeNyuukoJikan == m_timeSyukkoJikan) {
    platform::MessageBox("入庫時間と出庫時間が同じ時間です。修正してください。");
    return false;
  }
  return true;
}

bool CEditSoukouDlgModel::CheckOdoMeterKyori() {
  // Stored even when the check fails, so the member always reflects the latest readings.
  m_nKukanSoukouKyori = m_nOdometerNyuuko - m_nOdometerSyukko;
  if (m_nKukanSoukouKyori > 0) return true;
  platform::MessageBox(m_nKukanSoukouKyori == 0
                           ? "ｵﾄﾞﾒｰﾀｰ距離で入庫時が出庫時と同距離です。修正してください。"
                           : "ｵﾄﾞﾒｰﾀｰ距離で入庫時が出庫時より少ない距離です。修正してください。");
  return false;
}

// Works from the readings rather than the stored section, so it does not depend on
// CheckOdoMeterKyori having run. 45 over 90 minutes gives 45 * 60 / 90 = 30.
void CEditSoukouDlgModel::CalHeikinSokudo() {
  const long long minutes = m_tsJissoukouJikan.GetTotalMinutes();
  // No time means no speed: the text is left empty, and the division by zero is avoided.
  if (minutes == 0) {
    m_dHeikinSokudo = 0.0;
    m_strHeikinSokudo.clear();
    return;
  }
  m_dHeikinSokudo =
      static_cast<double>(m_nOdometerNyuuko - m_nOdometerSyukko) * 60.0 / static_cast<double>(minutes);
  m_strHeikinSokudo = FormatDouble2Zero(m_dHeikinSokudo);
}

CMoneyLineData CEditSoukouDlgModel::NewMoneyLine() const {
  CSetteiDefFile defaults;
  return MoneyLineList::NewLine(defaults.m_pSetteiDefData->m_dSyouhizeiritu, m_timeNyuukoHiduke);
}

EditorOk CEditSoukouDlgModel::OnOK(EditorEvents& events) {
  // The same-date preset copies an event's date as it is stored, so the dates are cut and the
  // times rebuilt again before the comparisons.
  ClearTimeNyuuko();
  ClearTimeSyukko();
  SetSyukkoJikan();
  SetNyuukoJikan();
  CalHeikinSokudo();
  // Checked before the times, since an earlier arrival day would also fail CheckJikan, but with a
  // message and focus pointing at the time.
  if (m_timeNyuukoHiduke < m_timeSyukkoHiduke) {
    platform::MessageBox(kNyuukoBeforeSyukko);
    return EditorOk::Refused(kIdNyuukoHiduke);
  }
  if (!CheckJikan()) return EditorOk::Refused(kIdNyuukoJi);
  if (!CheckOdoMeterKyori()) return EditorOk::Refused(kIdOdometerNyuuko);
  // Both ends of the drive are compared with the stored events, the arrival first; the first
  // conflict found ends the sequence and is moved into the result.
  if (auto conflict =
          CDataFuseigouDlgModel::Check(events.File(), m_timeNyuukoHiduke, m_nOdometerNyuuko, m_strKyoriTanni))
    return EditorOk::Conflict(std::move(*conflict));
  if (auto conflict =
          CDataFuseigouDlgModel::Check(events.File(), m_timeSyukkoHiduke, m_nOdometerSyukko, m_strKyoriTanni))
    return EditorOk::Conflict(std::move(*conflict));
  if (m_bJissoukouJikan == 1) {
    const CTimeSpan& span = m_tsJissoukouJikan;
    // Seconds are not looked at, so a span below one minute counts as no time, just as in
    // CalHeikinSokudo.
    if (span.GetDays() == 0 && span.GetHours() == 0 && span.GetMinutes() == 0) {
      platform::MessageBox("実走行時間が ' 00 ' 時間　 ' 00 ' 分です。 修正してください。");
      return EditorOk::Refused(kIdJissoukouJi);
    }
  } else {
    // Without an actual time there is no speed either.
    m_tsJissoukouJikan = CTimeSpan();
    // CalHeikinSokudo already ran above with the old span, so its result has to be cleared by
    // hand.
    m_dHeikinSokudo = 0.0;
    m_strHeikinSokudo.clear();
  }
  return EditorOk::Close();
}

void CEditSoukouDlgModel::ModifyComboBoxItemEventTitle(EditorEvents& events) {
  m_aEventTitles = BuildEventTitleList(events.File(), m_bShinki != 0, m_timeNyuukoHiduke, m_strEventTitle,
                                       m_nOdometerNyuuko, g_strDefEventTitleSoukou, kTitleFailures);
}

void CEditSoukouDlgModel::SetSaikinEvent(EditorEvents& events) {
  // On success both readings come from the event: at 12000 with a default distance of 50,
  // departure becomes 12000 and arrival 12050.
  if (m_aSaikinEvent.SetFrom(events.File(), m_timeSyukkoHiduke)) {
    m_nOdometerSyukko = m_aSaikinEvent.m_nSaikinEventOdometer;
    m_nOdometerNyuuko = m_aSaikinEvent.m_nSaikinEventOdometer + m_nSoukouKyoriDefault;
  } else {
    m_nOdometerNyuuko = m_nSoukouKyoriDefault;
  }
}

void CEditSoukouDlgModel::SetDataFromSameDateEvent(EditorEvents& events) {
  // Without an event on the departure date the pointer is null and all members keep their values.
  if (const CSetteiEventData* ev = events.File().FindByDate(m_timeSyukkoHiduke)) {
    m_strEventTitle = ev->m_strEventTitle;
    m_timeNyuukoHiduke = ev->m_dtEventDate;
    m_nOdometerSyukko = ev->m_iOdometer;
    m_nOdometerNyuuko = ev->m_iOdometer + m_nSoukouKyoriDefault;
  }
}
