/*
 * Turns stored events into what an editor displays: a list of distinct titles, a box with the
 * latest event before a date, and day texts. The title list may also preset the caller's title and
 * odometer, which are passed by reference.
 */
#include "dialogs/EditorEvents.h"

#include <unordered_set>

EditorEvents::EditorEvents() { m_file.LoadSetteiFile(); }

std::vector<EventTitleItem> BuildEventTitleList(CSetteiEventFile& events, bool bShinki,
                                                const COleDateTime& day, std::string& title, int& odometer,
                                                std::span<const char* const> presets,
                                                const EventTitleFailureTexts& texts) {
  std::vector<EventTitleItem> items;
  std::unordered_set<std::string> listed;
  auto add = [&](const std::string& text, const char* failure) {
    // The first insertion wins, so a same-day title that is also the latest or a preset keeps the
    // failure text it got first.
    if (!listed.insert(text).second) return false;
    items.push_back({text, failure});
    return true;
  };
  if (!bShinki) add(title, texts.own);
  const COleDateTime::DateParts wanted = day.GetDateParts();
  for (const auto& ev : events.m_SetteiEventDataList) {
    const COleDateTime::DateParts d = ev->m_dtEventDate.GetDateParts();
    // The negative year test keeps an event without a usable date from matching a wanted day that
    // has none either.
    if (d.year != wanted.year || d.month != wanted.month || d.day != wanted.day || d.year < 0) continue;
    // Skipping repeats before the preset matters: for a new entry, same-day events A at 100, B at
    // 200 and A at 300 leave B and 200, not A and 300.
    if (listed.contains(ev->m_strEventTitle)) continue;
    if (bShinki) {
      title = ev->m_strEventTitle;
      odometer = ev->m_iOdometer;
    }
    add(ev->m_strEventTitle, texts.own);
  }
  add(events.GetLatestEvent()->m_strEventTitle, texts.latest);
  for (const char* preset : presets) add(preset, texts.preset);
  return items;
}

std::string SaikinEventBox::ShownText() const {
  if (!shown) return {};
  return m_strSaikinEventHiduke + '\n' + m_strSaikinEventTitle + '\n' +
         std::to_string(m_nSaikinEventOdometer);
}

bool SaikinEventBox::SetFrom(CSetteiEventFile& events, const COleDateTime& dt) {
  const CSetteiEventData* ev = events.GetLatestBefore(dt);
  // With no earlier event only this flag changes; the old values stay, and ShownText hides them by
  // testing it first.
  shown = ev != nullptr;
  if (!ev) return false;
  m_strSaikinEventTitle = ev->m_strEventTitle;
  m_nSaikinEventOdometer = ev->m_iOdometer;
  m_timeSaikinEventHiduke = ev->m_dtEventDate;
  m_strSaikinEventHiduke = EventDayText(ev->m_dtEventDate);
  return true;
}

std::string EventDayText(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return "";
  const std::string text = dt.Format("%Y/%m/%d");
  // Format can return this text instead of a date, and it must not reach the display.
  return text == "Invalid DateTime" ? "" : text;
}
