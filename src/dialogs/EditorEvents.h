#pragma once
// What the entry editors take from the dated events of "MyEvent.dat": the event-title list, the
// recent-event box, the same-date preset and the conflict lookup. The file is loaded once per user
// action (opening, a date change, OK) and never written by an editor.
#include <span>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "settings/CSetteiEventFile.h"

/// "MyEvent.dat", loaded when constructed (a missing file is made empty by the store).
class EditorEvents {
 public:
  EditorEvents();
  CSetteiEventFile& File() { return m_file; }

 private:
  CSetteiEventFile m_file;
};

/// The three texts a title list shows when an item cannot be put into its combo.
struct EventTitleFailureTexts {
  const char* own;     ///< the edited entry's own title or a same-day title
  const char* latest;  ///< the latest event's title
  const char* preset;  ///< a preset title
};

/// One item of an event-title combo with the text to show when inserting it fails.
struct EventTitleItem {
  std::string title;
  const char* failureText;
};

/// The event-title list of an editor: the edited entry's own title first (existing entry), then the
/// same-day events' titles in file order, the latest event's title and the preset titles, each only
/// once (whole titles compared). For a new entry the last same-day event not yet listed presets the
/// title and the reading.
std::vector<EventTitleItem> BuildEventTitleList(CSetteiEventFile& events, bool bShinki,
                                                const COleDateTime& day, std::string& title, int& odometer,
                                                std::span<const char* const> presets,
                                                const EventTitleFailureTexts& texts);

/// The recent-event box of an editor.
struct SaikinEventBox {
  bool shown = false;
  std::string m_strSaikinEventHiduke;
  std::string m_strSaikinEventTitle;
  int m_nSaikinEventOdometer = 0;
  COleDateTime m_timeSaikinEventHiduke;

  /// Fills the box from the latest event strictly before dt; false (box hidden, the rest unchanged)
  /// when there is none.
  bool SetFrom(CSetteiEventFile& events, const COleDateTime& dt);
  /// What the box shows, as one text to compare: nothing when hidden.
  std::string ShownText() const;
};

/// A date as the editors show an event's day: "%Y/%m/%d"; empty for a date that is not valid.
std::string EventDayText(const COleDateTime& dt);
