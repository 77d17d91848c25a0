#pragma once
// Page 1 of the maintenance wizard without its window: the event (date, reading, title), the kind of
// work, the time it took, which pages follow for the kind, and the link flags of the alarm page.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/CDataFuseigouDlgModel.h"
#include "dialogs/EditorEvents.h"
#include "document/EditTeikiPages.h"

class CEditTeikiPSheetModel;

class CEditTeikiPPageModel : public EditTeikiEventPage {
 public:
  /// Byte limit of the event title.
  static constexpr int kEventTitleLimit = 200;
  explicit CEditTeikiPPageModel(CEditTeikiPSheetModel& sheet) : m_sheet(sheet) {}

  /// Loads the page: the pages of the kind join the sheet, the title list and the recent event, the
  /// unit texts and the work time split into days, hours and minutes.
  void OnInitDialog();
  /// Leaving forward: the work time joined, the date at midnight, the conflict check; then the pages of
  /// the (maybe changed) kind replace the previous ones. False when the page stays.
  bool OnWizardNext();

  /// The log kind words from the kind and flag; bad values are fatal.
  void ModifyType();
  /// Page 2 for the kind, the alarm page and the money page join the sheet; the kind becomes "Prev".
  void AddPageNext();
  /// The pages of the "Prev" kind leave the sheet.
  void RemovePagePrev();
  /// m_spanSyoyouJikan into days, hours and minutes (to the nearest half second).
  void SplitSyoyouJikan();
  /// Days, hours and minutes into m_spanSyoyouJikan.
  void JoinSyoyouJikan();
  /// m_timeHiduke at midnight of its day.
  void ClearTime();
  /// The alarm page's event date, recomputed at once while it is linked.
  void SetAlarmPPageData();
  /// The event-title list: the entry's own title, the day's titles (a new entry takes the last one's
  /// title and reading), the latest title and the presets.
  void ModifyComboBoxItemEventTitle(CSetteiEventFile& events);
  /// The recent-event box from the latest event before the date; a new entry takes its reading.
  void SetSaikinEvent(CSetteiEventFile& events);
  /// Title, reading and date of an event dated exactly m_timeHiduke.
  void SetDataFromSameDateEvent(CSetteiEventFile& events);
  /// The conflict of the date and reading with "MyEvent.dat", or none.
  std::optional<CDataFuseigouDlgModel> CheckEventFuseigou(CSetteiEventFile& events) const;

  /// The kind-of-work radios: 0 periodic maintenance, 1 car wash.
  void OnBnClickedRadioTeikiSeibiFlg(int nFlg);
  /// A new date from the picker: the date's step.
  void OnDatetimechangeHiduke(const COleDateTime& dt);
  /// The reading typed.
  void OnEnChangeOdometer(int nOdometer);

  int m_nLogTeikiTypePrev = -1;
  int m_nTeikiSeibiFlgPrev = -1;
  std::string m_strKyoriTanni;
  std::string m_strKyoriTanni2;
  int m_nSyoyouJikan = 0;
  int m_nSyoyouFun = 0;
  int m_nSyoyouNissuu = 0;
  int m_bAlarmPPageLinked = 0;
  int m_bAlarmSetteiLoaded = 0;
  SaikinEventBox m_aSaikinEvent;  ///< m_strSaikinEventTitle, m_nSaikinEventOdometer, ... and shown
  std::vector<EventTitleItem> m_aEventTitleItems;
  /// After a refused Next: the conflict to show.
  std::optional<CDataFuseigouDlgModel> m_aConflict;

 private:
  CEditTeikiPSheetModel& m_sheet;
};
