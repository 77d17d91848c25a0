/*
 * Turns the interval of a maintenance spot into a warning and an earlier caution, each by
 * distance, date or both, and keeps the chosen values as the spot's defaults in the alarm
 * settings. Page 1's model in the sheet supplies the event date, the reading, the kind of work and
 * the new-entry flag. Defaults come in through LoadAlarmSettei and go back through SaveAlarmSettei
 * when the page is left. The warning is always worked out before the caution, which is counted
 * back from it. Distance messages only warn and set a focus id; they never stop the wizard.
 */
#include "dialogs/CEditTeikiAlarmPPageModel.h"

#include "dialogs/CEditTeikiPSheetModel.h"
#include "dialogs/TeikiAlarmDates.h"
#include "platform/Seams.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiEventFile.h"

namespace {

const char kDateFormat[] = "%Y年 %m月 %d日 （%a）";
const char kMissingSpotText[] =
    "当該「整備箇所」のアラームに関するデータが見つかりません。\n\n新規に作成します。";

}  // namespace

// All three dates start from one reading of the clock, so OnInitDialog has dates to format even
// for a kind that computes none.
CEditTeikiAlarmPPageModel::CEditTeikiAlarmPPageModel(CEditTeikiPSheetModel& sheet) : m_sheet(sheet) {
  const COleDateTime now = COleDateTime::GetCurrentTime();
  m_timeAlarmKeihouSetteiHiduke = m_timeEventHiduke = m_timeAlarmChuuihouSetteiHiduke = now;
}

// An existing entry qualifies only while its m_bSaisinLog is 1. The result decides the display,
// the distance messages and whether SaveAlarmSettei writes.
bool CEditTeikiAlarmPPageModel::ShowsAlarm() const {
  return m_sheet.m_pageEvent.m_bShinki == 1 || m_bSaisinLog == 1;
}

void CEditTeikiAlarmPPageModel::OnInitDialog() {
  m_strAlarmKeihouSetteiHiduke = m_timeAlarmKeihouSetteiHiduke.Format(kDateFormat);
  m_strAlarmChuuihouSetteiHiduke = m_timeAlarmChuuihouSetteiHiduke.Format(kDateFormat);
  // Has to come before the two distance checks, which compare against this reading.
  GetLatestOdoMeter();
  CEditTeikiPPageModel& ev = m_sheet.m_pageEvent;
  // Page 1 resets m_bAlarmSetteiLoaded in its own OnInitDialog, so a new entry loads its defaults
  // once and a second call here keeps what was typed. An existing entry keeps its own alarm
  // values.
  if (ev.m_bAlarmSetteiLoaded == 0 && ev.m_bShinki == 1) {
    LoadAlarmSettei();
    ev.m_bAlarmPPageLinked = 1;
    ev.m_bAlarmSetteiLoaded = 1;
  }
  CalKeihouDate();
  CalChuuihouDate();
  CheckKeihouKyori();
  CheckChuuihouKyori();
  if (ev.m_KyoriTanni == 0) {
    m_strKyoriTanniAto = "Km 後";
    m_strKyoriTanniMae = "Km 前";
    m_strKyoriTanniChuui = m_strKyoriTanniKeiho = "Km";
  } else if (ev.m_KyoriTanni == 1) {
    m_strKyoriTanniAto = "Mile後";
    m_strKyoriTanniMae = "Mile前";
    m_strKyoriTanniChuui = m_strKyoriTanniKeiho = "Mile";
  } else {
    m_strKyoriTanniAto = "Err";
    platform::MessageBox("m_KyoriTanni値異常 CEditTeikiAlarmPPage::OnInitDialog() ");
  }
  ShowHideCtr();
}

void CEditTeikiAlarmPPageModel::OnSetActive() {
  CEditTeikiPPageModel& ev = m_sheet.m_pageEvent;
  // m_strLoadedSeibiKasyo is what LoadAlarmSettei last loaded, so coming back with the same spot
  // leaves the typed values alone.
  if (ev.m_bShinki != 1 || m_strLoadedSeibiKasyo == m_strSeibiKasyo) return;
  Recompute(true);
  ev.m_bAlarmPPageLinked = 1;
  ev.m_bAlarmSetteiLoaded = 1;
}

// The unit for a spot about to be created: none for flag 1, the oil page's for type 0, the other
// page 2's for types 1 to 6. Anything else shows a message and gives an empty unit.
std::string CEditTeikiAlarmPPageModel::NewSpotUnit() const {
  const CEditTeikiPPageModel& ev = m_sheet.m_pageEvent;
  if (ev.m_nTeikiSeibiFlg == 1) return "";
  if (ev.m_nTeikiType == 0) return m_sheet.m_pageOil.m_strSuuryouTanni;
  if (ev.m_nTeikiType >= 1 && ev.m_nTeikiType <= 6) return m_sheet.m_pageSeibi.m_strSuuryouTanni;
  platform::MessageBox("m_nTeikiType,m_nTeikiSeibiFlgが異常な値です。開発者に連絡してください。");
  return "";
}

void CEditTeikiAlarmPPageModel::LoadAlarmSettei() {
  CSetteiAlarmFile file;
  CSetteiAlarmData* spot = file.FindByName(m_strSeibiKasyo);
  if (!spot) {
    platform::MessageBox(kMissingSpotText);
    spot = file.AddNewSpot(m_strSeibiKasyo, NewSpotUnit(), m_sheet.m_pageEvent.m_nTeikiType);
  }
  m_nAlarmNen = spot->m_iKoukanNen;
  m_nAlarmTuki = spot->m_iKoukanTuki;
  m_iAlarmSyubetu = spot->m_iAlarmSyubetu;
  m_nAlarmKyori = spot->m_iKoukanKyori;
  m_nChuuihouKyori = spot->m_iChuuihouKyori;
  m_nChuuihouNissuu = spot->m_iChuuihouNissuu;
  m_timeSeibiKasyoStamp1 = spot->m_dtTourokuNichiji;
  m_timeSeibiKasyoStamp2 = spot->m_dtKoushinNichiji;
  // Remembered last so that OnSetActive can tell when page 2 has since named another spot.
  m_strLoadedSeibiKasyo = m_strSeibiKasyo;
}

// Returns true on every path, so saving never holds the wizard back; with the alarm controls
// hidden it leaves the file untouched.
bool CEditTeikiAlarmPPageModel::SaveAlarmSettei() {
  if (!ShowsAlarm()) return true;
  CSetteiAlarmFile file;
  CSetteiAlarmData* spot = file.FindByName(m_strSeibiKasyo);
  if (!spot) {
    platform::MessageBox(kMissingSpotText);
    spot = file.AddNewSpot(m_strSeibiKasyo, NewSpotUnit(), m_sheet.m_pageEvent.m_nTeikiType);
  }
  // A new spot takes every value of the page, the caution ones included.
  spot->m_iKoukanNen = m_nAlarmNen;
  spot->m_iKoukanTuki = m_nAlarmTuki;
  spot->m_iAlarmSyubetu = m_iAlarmSyubetu;
  spot->m_iKoukanKyori = m_nAlarmKyori;
  spot->m_iChuuihouKyori = m_nChuuihouKyori;
  spot->m_iChuuihouNissuu = m_nChuuihouNissuu;
  file.SaveSetteiFile();
  return true;
}

void CEditTeikiAlarmPPageModel::GetLatestOdoMeter() {
  CSetteiEventFile events;
  events.LoadSetteiFile();
  m_nLatestOdometer = events.GetLatestEvent()->m_iOdometer;
}

void CEditTeikiAlarmPPageModel::SetKeihouDate(const COleDateTime& warning) {
  m_timeAlarmKeihouSetteiHiduke = warning;
  m_strAlarmKeihouSetteiHiduke = warning.Format(kDateFormat);
}

void CEditTeikiAlarmPPageModel::SetChuuihouDate(const COleDateTime& caution) {
  m_timeAlarmChuuihouSetteiHiduke = caution;
  m_strAlarmChuuihouSetteiHiduke = caution.Format(kDateFormat);
}

// Restarts the work counters from the stored years and months, which drops any drift left by the
// spins. Kinds other than 1 and 2 keep the previous date and text.
void CEditTeikiAlarmPPageModel::CalKeihouDate() {
  if (!ComputesDate()) return;
  m_timeEventHiduke = m_sheet.m_pageEvent.m_timeHiduke;
  m_nAlarmNenWork = m_nAlarmNen;
  m_nAlarmTukiWork = m_nAlarmTuki;
  SetKeihouDate(teiki_alarm::WarningDate(m_timeEventHiduke, m_nAlarmNenWork, m_nAlarmTukiWork));
}

// Counts back from the warning date, so it must follow whatever last set that date.
void CEditTeikiAlarmPPageModel::CalChuuihouDate() {
  if (!ComputesDate()) return;
  SetChuuihouDate(teiki_alarm::CautionDate(m_timeAlarmKeihouSetteiHiduke, m_nChuuihouNissuu));
}

// The warning distance is the event's reading plus the interval: 12000 + 5000 gives 17000. It is
// stored even when the message appears, and a value equal to the newest reading passes.
void CEditTeikiAlarmPPageModel::CheckKeihouKyori() {
  if (!ComputesDistance()) return;
  m_nAlarmKeihouSetteiKyori = m_sheet.m_pageEvent.m_nOdometer + m_nAlarmKyori;
  if (m_nAlarmKeihouSetteiKyori < m_nLatestOdometer && ShowsAlarm()) {
    platform::MessageBox("警報設定距離が過去の距離になっています。");
    m_nFocusId = kIdAlarmKyori;
  }
}

void CEditTeikiAlarmPPageModel::CheckChuuihouKyori() {
  if (!ComputesDistance()) return;
  const int odometer = m_sheet.m_pageEvent.m_nOdometer;
  // With reading 12000, interval 5000 and offset 500 the caution is 16500. An offset of 6000 gives
  // 11000, before the event itself; if the newest reading is 10500, the second text is shown. When
  // both tests fail, the first text wins.
  const int caution = m_nAlarmKyori + odometer - m_nChuuihouKyori;
  if (ShowsAlarm() && (caution < m_nLatestOdometer || caution < odometer)) {
    platform::MessageBox(caution < m_nLatestOdometer
                             ? "注意報設定距離が過去の距離になっています。"
                             : "注意報設定距離が当該イベントの距離より以前の距離になっています。 ");
    m_nFocusId = kIdChuuihouKyori;
  }
  // Uses the warning distance stored by CheckKeihouKyori, so that check must run first.
  m_nAlarmChuuihouSetteiKyori = m_nAlarmKeihouSetteiKyori - m_nChuuihouKyori;
}

void CEditTeikiAlarmPPageModel::ShowHideCtr() {
  const bool alarm = ShowsAlarm();
  m_shown.notice = !alarm;
  m_shown.kinds = alarm;
  m_shown.distance = alarm && ComputesDistance();
  m_shown.date = alarm && ComputesDate();
  // The acknowledgement boxes depend only on their flags, not on whether the alarm controls are
  // shown.
  m_shown.keihouCheck = m_bAlarmKeihouKakuninFlg == 1;
  m_shown.chuuihouCheck = m_bAlarmChuuihouKakuninFlg == 1;
}

void CEditTeikiAlarmPPageModel::Recompute(bool bLoad) {
  if (bLoad) LoadAlarmSettei();
  CalKeihouDate();
  CalChuuihouDate();
  CheckKeihouKyori();
  CheckChuuihouKyori();
  ShowHideCtr();
}

// Once either alarm is acknowledged, the kind stays as it was and nothing is recomputed.
void CEditTeikiAlarmPPageModel::OnBnClickedRadioAlarmSyubetu(int iAlarmSyubetu) {
  if (m_bAlarmKeihouKakuninFlg == 1 || m_bAlarmChuuihouKakuninFlg == 1) {
    platform::MessageBox("注意報または警報が既に確認済みです。\nこの項目の変更はできません。");
    return;
  }
  m_iAlarmSyubetu = iAlarmSyubetu;
  // The dates and distances follow the new kind at once, so Finish never stores stale ones.
  Recompute(false);
}

void CEditTeikiAlarmPPageModel::OnBnClickedCheckKakunin(bool bKeihou) {
  const int answer = platform::MessageBox(
      "確認済みを解除するとこのダイアログでは元に戻せなくなります。\n\n解除後に再び確認済みとするにはメイン画"
      "面のメッセージ"
      "リストの該当アイコンをクリックしてください。",
      platform::MB_OKCANCEL, platform::MB_ICONERROR);
  // Only the flag picked by bKeihou is cleared; any answer but OK leaves both. The display is
  // refreshed either way, so a withdrawn box disappears.
  if (answer == platform::IDOK) (bKeihou ? m_bAlarmKeihouKakuninFlg : m_bAlarmChuuihouKakuninFlg) = 0;
  ShowHideCtr();
}

// Both values are stored before either check, because the caution depends on the interval as well
// as on its own offset.
void CEditTeikiAlarmPPageModel::OnEnChangeKyori(int nAlarmKyori, int nChuuihouKyori) {
  m_nAlarmKyori = nAlarmKyori;
  m_nChuuihouKyori = nChuuihouKyori;
  CheckKeihouKyori();
  CheckChuuihouKyori();
}

void CEditTeikiAlarmPPageModel::OnDeltaposSpinNen(int nPos, int nDelta) {
  // nPos is the position before the step, so the limits are tested there: at 50 a step up is
  // ignored, at 49 a step of one gives 50. The other two spins work alike with their own maximum.
  if ((nPos <= 0 && nDelta < 0) || (nPos >= kNenMax && nDelta > 0)) return;
  m_nAlarmNenWork += nDelta;
  m_nAlarmNen = nPos + nDelta;
  // Sets the date directly from the counters and the event date already held, since CalKeihouDate
  // would reset the counters. The caution date then follows.
  SetKeihouDate(teiki_alarm::WarningDate(m_timeEventHiduke, m_nAlarmNenWork, m_nAlarmTukiWork));
  CalChuuihouDate();
}

void CEditTeikiAlarmPPageModel::OnDeltaposSpinTuki(int nPos, int nDelta) {
  if ((nPos <= 0 && nDelta < 0) || (nPos >= kTukiMax && nDelta > 0)) return;
  m_nAlarmTukiWork += nDelta;
  m_nAlarmTuki = nPos + nDelta;
  SetKeihouDate(teiki_alarm::WarningDate(m_timeEventHiduke, m_nAlarmNenWork, m_nAlarmTukiWork));
  CalChuuihouDate();
}

// Only the caution moves; the warning date is its fixed starting point.
void CEditTeikiAlarmPPageModel::OnDeltaposSpinNissuu(int nPos, int nDelta) {
  if ((nPos <= 0 && nDelta < 0) || (nPos >= kNissuuMax && nDelta > 0)) return;
  m_nChuuihouNissuu = nPos + nDelta;
  SetChuuihouDate(teiki_alarm::CautionDate(m_timeAlarmKeihouSetteiHiduke, m_nChuuihouNissuu));
}
