#pragma once
// The driving dialog without its window: the document's values with the dialog's working members
// (time and unit texts, recent-event box, title items), the times, the section distance and its
// split over three driving patterns, the average speed, the expense lines and the OK sequence.
#include <string>
#include <vector>

#include "dialogs/EditorEvents.h"
#include "dialogs/EditorOk.h"
#include "dialogs/MoneyLineList.h"
#include "document/DocEditorValues.h"

class CEditSoukouDlgModel : public EditSoukouValues {
 public:
  // Controls named by the refusals and focus moves.
  static constexpr int kIdNyuukoHiduke = 1285;
  static constexpr int kIdOdometerNyuuko = 1292;
  static constexpr int kIdSyukkoJi = 1297, kIdSyukkoFun = 1298, kIdNyuukoJi = 1299, kIdNyuukoFun = 1300;
  static constexpr int kIdJissoukouJi = 1324, kIdJissoukouFun = 1325;
  // Text limits (code page 932 bytes).
  static constexpr int kEventTitleLimit = 200;
  static constexpr int kMokutekitiLimit = 40;
  static constexpr int kKeiroLimit = 40;
  static constexpr int kJikanLimit = 2;

  /// The time combos' lists: hours "1" to "23", minutes "00" to "55" in steps of 5.
  static std::vector<std::string> HourItems();
  static std::vector<std::string> MinuteItems();

  /// Times, speed, title list, the presets of a new entry from the events, unit texts, pattern preset.
  void OnInitDialog(EditorEvents& events);
  /// The departure date changed: the arrival date follows, then the event presets and the title list;
  /// the section distance, its split over the ticked patterns (where it can hold them) and the speed
  /// follow the readings they set.
  /// The departure date's step.
  void OnSyukkoHidukeChanged(EditorEvents& events);
  /// The arrival date changed; false (after its message) when it lies before the departure date.
  bool OnNyuukoHidukeChanged();

  /// Leaving one of the six time combos (by control id): parse and range check with its message, then
  /// the date-time or the actual time is rebuilt and checked. False when the combo takes the focus back.
  bool OnKillfocusJikan(int nId);
  /// Leaving the departure reading: the arrival reading follows when it is not above it.
  void OnKillfocusOdometerSyukko();
  /// Leaving the arrival reading.
  void OnKillfocusOdometerNyuuko();

  void ClearTimeNyuuko();
  void ClearTimeSyukko();
  void SetSyukkoJikan();
  void SetNyuukoJikan();
  /// The six time combos' texts from the two date-times and the actual time.
  void SetJikanComboText();
  /// The arrival against the departure date-time: earlier or equal is refused with its message.
  bool CheckJikan();
  /// The section distance; 0 or less is refused with its message.
  bool CheckOdoMeterKyori();
  /// The average speed and its text from the section and the actual time.
  void CalHeikinSokudo();
  /// The pattern distances preset over the ticked patterns (messages when too short or none ticked).
  void SetSoukouPatternDefault();
  /// The pattern distances after the user typed one (the last ticked takes the rest).
  void SetSoukouPatternKyori();

  /// The expense lines of the editor.
  MoneyLineList Expenses() {
    return MoneyLineList(MoneyLineList::kSoukouDlg, m_aMoneyLineData, m_nMoneyLineCount, m_nMoneyGoukei);
  }
  /// The line the add button starts from: the program default tax rate, paid on the arrival date.
  CMoneyLineData NewMoneyLine() const;

  /// The OK sequence after the controls went into the members.
  EditorOk OnOK(EditorEvents& events);

  // Which controls are shown and editable now.
  bool IsPatternShown(int nPattern) const;     ///< 0 average, 1 economical, 2 uneconomical
  bool IsPatternEditable(int nPattern) const;  ///< the last ticked one takes the rest
  bool IsJissoukouGroupShown() const { return m_bJissoukouJikan == 1; }

  std::string m_strKyoriTanni;  ///< beside every reading and distance
  std::string m_strSokudoTanni;
  SaikinEventBox m_aSaikinEvent;
  std::string m_strSyukkoJi, m_strSyukkoFun, m_strNyuukoJi, m_strNyuukoFun;
  std::string m_strJissoukouJi, m_strJissoukouFun;
  std::string m_strHeikinSokudo;
  std::vector<EventTitleItem> m_aEventTitles;

 private:
  void ModifyComboBoxItemEventTitle(EditorEvents& events);
  void SetSaikinEvent(EditorEvents& events);
  void SetDataFromSameDateEvent(EditorEvents& events);
  int TickedCount() const { return m_bHeikinSoukou + m_bKouNenpiSoukou + m_bAkuNenpiSoukou; }
  void SetPatterns(int heikin, int kou, int aku);
};
