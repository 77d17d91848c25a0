/*
 * Holds the event and kind of work, and rebuilds the rest of the wizard to match them.
 * OnInitDialog adds the pages for the current kind; OnWizardNext checks the event against the
 * stored ones, then swaps the pages of the previous kind for those of the new one. The "Prev"
 * fields remember which pages are in the sheet, so removal must come before adding. Changes of
 * date or reading are passed on to the alarm page through SetAlarmPPageData, which recomputes it
 * only while it is linked.
 */
#include "dialogs/CEditTeikiPPageModel.h"

#include <cmath>

#include "dialogs/CEditTeikiPSheetModel.h"
#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

constexpr int kTeikiTypeOil = 0;
constexpr int kTeikiTypeLast = 6;

const EventTitleFailureTexts kTitleFailureTexts{
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditTeikiPPage::ModifyComboBoxItemEventTitle()-3",
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditTeikiPPage::ModifyComboBoxItemEventTitle()",
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditTeikiPPage::ModifyComboBoxItemEventTitle()-2"};

}  // namespace

void CEditTeikiPPageModel::OnInitDialog() {
  // Lets the alarm page load the spot's defaults again for a new entry.
  m_bAlarmSetteiLoaded = 0;
  m_nLogTeikiTypePrev = m_nTeikiType;
  m_nTeikiSeibiFlgPrev = m_nTeikiSeibiFlg;
  AddPageNext();
  EditorEvents events;
  ModifyComboBoxItemEventTitle(events.File());
  if (m_bShinki == 1) {
    // Order matters for the reading: the recent event sets it first, then an event on the same
    // date overrides it.
    SetSaikinEvent(events.File());
    SetDataFromSameDateEvent(events.File());
  } else {
    SetAlarmPPageData();
    m_aSaikinEvent.shown = false;
  }
  if (m_KyoriTanni == 0) {
    m_strKyoriTanni = m_strKyoriTanni2 = "Km";
  } else if (m_KyoriTanni == 1) {
    m_strKyoriTanni = m_strKyoriTanni2 = "Mile";
  } else {
    m_strKyoriTanni = "Err";
    platform::MessageBox("m_KyoriTanni値異常 CEditTeikiPPage::InitDialog() ");
  }
  SplitSyoyouJikan();
}

bool CEditTeikiPPageModel::OnWizardNext() {
  JoinSyoyouJikan();
  // Done before the conflict check, so that it sees the date without a time of day.
  ClearTime();
  EditorEvents events;
  m_aConflict = CheckEventFuseigou(events.File());
  // A conflict returns before any page is swapped, so the sheet still matches the "Prev" fields.
  if (m_aConflict) return false;
  // Until the alarm page links itself again, SetAlarmPPageData only hands over the date.
  m_bAlarmPPageLinked = 0;
  RemovePagePrev();
  AddPageNext();
  ModifyType();
  return true;
}

// For flag 0 the element type is the kind plus 2: kind 3 gives log kind 200, element 5 and
// m_wTeikiSyubetu 3. Flag 1 ignores the kind and uses fixed values.
void CEditTeikiPPageModel::ModifyType() {
  m_wLogVersion = 100;
  if (m_nTeikiSeibiFlg == 0) {
    if (m_nTeikiType < kTeikiTypeOil || m_nTeikiType > kTeikiTypeLast)
      platform::FatalError("Bad m_nTeikiType CEditTeikiPPage::ModifyType()");
    m_wLogSyubetu = 200;
    m_wLogElementType = static_cast<WORD>(m_nTeikiType + 2);
    m_wTeikiSyubetu = static_cast<WORD>(m_nTeikiType);
  } else if (m_nTeikiSeibiFlg == 1) {
    m_wLogSyubetu = 203;
    m_wLogElementType = 50;
    m_wTeikiSyubetu = 203;
  } else {
    platform::FatalError("Bad m_nTeikiType CEditTeikiPPage::ModifyType()  m_nTeikiSeibiFlg");
  }
}

void CEditTeikiPPageModel::AddPageNext() {
  if (m_nTeikiSeibiFlg == 0) {
    if (m_nTeikiType == kTeikiTypeOil)
      m_sheet.AddPageOil();
    else if (m_nTeikiType > kTeikiTypeOil && m_nTeikiType <= kTeikiTypeLast)
      m_sheet.AddPageSeibi();
    else
      platform::FatalError("Bad m_nTeikiType CEditTeikiPPage::AddPageNext() ");
  } else if (m_nTeikiSeibiFlg == 1) {
    m_sheet.AddPageSeibi();
  } else {
    platform::FatalError("Bad m_nTeikiSeibiFlg CEditTeikiPPage::AddPageNext()");
  }
  // From here on these name the pages in the sheet, which RemovePagePrev relies on.
  m_nLogTeikiTypePrev = m_nTeikiType;
  m_nTeikiSeibiFlgPrev = m_nTeikiSeibiFlg;
  m_sheet.AddPageAlarm();
  m_sheet.AddPageMoney();
}

// Goes by the "Prev" values because the radios may have changed the current ones since the pages
// were added. Going from kind 0 to kind 3, it takes out the oil page before AddPageNext adds the
// other one.
void CEditTeikiPPageModel::RemovePagePrev() {
  if (m_nTeikiSeibiFlgPrev == 0) {
    if (m_nLogTeikiTypePrev == kTeikiTypeOil)
      m_sheet.RemovePageOil();
    else if (m_nLogTeikiTypePrev > kTeikiTypeOil && m_nLogTeikiTypePrev <= kTeikiTypeLast)
      m_sheet.RemovePageSeibi();
    else
      platform::FatalError("Bad m_nLogTeikiTypePrev CEditTeikiPPage::RemovePagePrev()");
  } else if (m_nTeikiSeibiFlgPrev == 1) {
    m_sheet.RemovePageSeibi();
  } else {
    platform::FatalError("Bad m_nTeikiSeibiFlgPrev CEditTeikiPPage::RemovePagePrev()");
  }
  m_sheet.RemovePageAlarm();
  m_sheet.RemovePageMoney();
}

void CEditTeikiPPageModel::SplitSyoyouJikan() {
  const double span = m_spanSyoyouJikan.GetTotalDays();
  const double half = 1.0 / 172800.0;  // half a second, so that stored fractions round to the minute
  // A stored hour of 0.041666 days times 24 is 0.99998 and would be cut to 0; with the half second
  // it gives 1 hour and 0 minutes. A negative span is moved the other way, since the casts cut
  // towards zero.
  const double rounded = span >= 0 ? span + half : span - half;
  m_nSyoyouNissuu = static_cast<int>(span);
  m_nSyoyouJikan = static_cast<int>(rounded * 24) % 24;
  m_nSyoyouFun = static_cast<int>(rounded * 1440) % 60;
}

// Seconds are set to zero, so the joined span holds whole minutes.
void CEditTeikiPPageModel::JoinSyoyouJikan() {
  m_spanSyoyouJikan = COleDateTimeSpan(m_nSyoyouNissuu, m_nSyoyouJikan, m_nSyoyouFun, 0);
}

void CEditTeikiPPageModel::ClearTime() {
  const COleDateTime::DateParts d = m_timeHiduke.GetDateParts();
  // A date whose parts come back with a negative year is left unchanged rather than rebuilt.
  if (d.year >= 0) m_timeHiduke = COleDateTime(d.year, d.month, d.day, 0, 0, 0);
}

void CEditTeikiPPageModel::SetAlarmPPageData() {
  m_sheet.m_pageAlarm.m_timeEventHiduke = m_timeHiduke;
  // Passing true reloads the spot's defaults as well, replacing values on the alarm page that were
  // not saved.
  if (m_bAlarmPPageLinked == 1) m_sheet.m_pageAlarm.Recompute(true);
}

// Only the values change here; the pages are swapped when OnWizardNext runs.
void CEditTeikiPPageModel::OnBnClickedRadioTeikiSeibiFlg(int nFlg) {
  m_nTeikiSeibiFlg = nFlg;
  m_wLogSyubetu = nFlg == 1 ? 203 : 200;
}

// The time is cleared before the lookups, which all use the new date. The alarm page comes last,
// so it works with the reading those lookups settled on.
void CEditTeikiPPageModel::OnDatetimechangeHiduke(const COleDateTime& dt) {
  m_timeHiduke = dt;
  ClearTime();
  EditorEvents events;
  SetSaikinEvent(events.File());
  SetDataFromSameDateEvent(events.File());
  ModifyComboBoxItemEventTitle(events.File());
  SetAlarmPPageData();
}

void CEditTeikiPPageModel::ModifyComboBoxItemEventTitle(CSetteiEventFile& events) {
  m_aEventTitleItems = BuildEventTitleList(events, m_bShinki == 1, m_timeHiduke, m_strEventTitle, m_nOdometer,
                                           g_strDefEventTitleTeiki, kTitleFailureTexts);
}

void CEditTeikiPPageModel::SetSaikinEvent(CSetteiEventFile& events) {
  // With no recent event found, the current reading stays.
  if (m_aSaikinEvent.SetFrom(events, m_timeHiduke)) m_nOdometer = m_aSaikinEvent.m_nSaikinEventOdometer;
}

void CEditTeikiPPageModel::SetDataFromSameDateEvent(CSetteiEventFile& events) {
  if (const CSetteiEventData* ev = events.FindByDate(m_timeHiduke)) {
    m_strEventTitle = ev->m_strEventTitle;
    m_nOdometer = ev->m_iOdometer;
    m_timeHiduke = ev->m_dtEventDate;
  }
}

std::optional<CDataFuseigouDlgModel> CEditTeikiPPageModel::CheckEventFuseigou(
    CSetteiEventFile& events) const {
  // The unit text is set in OnInitDialog, so that must have run before.
  return CDataFuseigouDlgModel::Check(events, m_timeHiduke, m_nOdometer, m_strKyoriTanni);
}

// The warning distance starts from this reading, so a linked alarm page may show its past-distance
// message while the reading is typed.
void CEditTeikiPPageModel::OnEnChangeOdometer(int nOdometer) {
  m_nOdometer = nOdometer;
  SetAlarmPPageData();
}
