#pragma once
// Page 3 of the maintenance wizard without its window: when the next work on the spot falls due (by
// distance, by date, by whichever comes first, or never), the spot's stored defaults, the checks
// against the newest reading and the acknowledgements.
#include <string>

#include "document/EditTeikiPages.h"

class CEditTeikiPSheetModel;

/// Which controls of the alarm page are shown.
struct AlarmPageShown {
  bool notice = false;    ///< "※　既に新しいﾛｸﾞがあるので…"
  bool kinds = false;     ///< the four kind radios and their group
  bool distance = false;  ///< the distance group
  bool date = false;      ///< the date group
  bool keihouCheck = false;
  bool chuuihouCheck = false;
  bool operator==(const AlarmPageShown&) const = default;
};

class CEditTeikiAlarmPPageModel : public EditTeikiAlarmPage {
 public:
  static constexpr int kIdAlarmKyori = 1095;
  static constexpr int kIdChuuihouKyori = 1106;
  static constexpr int kNenMax = 50;
  static constexpr int kTukiMax = 11;
  static constexpr int kNissuuMax = 100;

  explicit CEditTeikiAlarmPPageModel(CEditTeikiPSheetModel& sheet);

  /// The date texts, the newest reading, for a new entry the spot's defaults once, the dates, the
  /// checks, the unit texts and the shown controls.
  void OnInitDialog();
  /// Shown again: a new entry whose spot changed on page 2 since its defaults were loaded takes the
  /// new spot's defaults.
  void OnSetActive();
  /// Leaving forward or back: the page's values become the spot's defaults while they are shown.
  bool OnWizardNext() { return SaveAlarmSettei(); }
  bool OnWizardBack() { return SaveAlarmSettei(); }

  /// The spot's defaults into the page; a spot missing from "AlarmData.dat" is made with the defaults.
  void LoadAlarmSettei();
  /// The page's values as the spot's defaults (a missing spot is made with them); only while the alarm
  /// controls are shown, so that an older entry never overwrites them.
  bool SaveAlarmSettei();
  /// m_nLatestOdometer from the latest event of "MyEvent.dat" (0 without one).
  void GetLatestOdoMeter();
  void CalKeihouDate();
  void CalChuuihouDate();
  void CheckKeihouKyori();
  void CheckChuuihouKyori();
  /// Which controls the entry and the kind show.
  void ShowHideCtr();
  /// LoadAlarmSettei (when asked), the two dates, the two checks and ShowHideCtr, in that order.
  void Recompute(bool bLoad);

  /// A kind radio: refused while an acknowledgement stands, else the dates, checks and display follow.
  void OnBnClickedRadioAlarmSyubetu(int iAlarmSyubetu);
  /// An acknowledgement check clicked to untick: asks; OK withdraws it. bKeihou picks the warning's.
  void OnBnClickedCheckKakunin(bool bKeihou);
  /// The distance or the caution offset typed.
  void OnEnChangeKyori(int nAlarmKyori, int nChuuihouKyori);
  /// The spins, with their position and step.
  void OnDeltaposSpinNen(int nPos, int nDelta);
  void OnDeltaposSpinTuki(int nPos, int nDelta);
  void OnDeltaposSpinNissuu(int nPos, int nDelta);

  std::string m_strSeibiKasyo;
  std::string m_strAlarmKeihouSetteiHiduke;
  std::string m_strAlarmChuuihouSetteiHiduke;
  COleDateTime m_timeEventHiduke;
  int m_nAlarmNenWork = 0;
  int m_nAlarmTukiWork = 0;
  std::string m_strKyoriTanniAto;    ///< 1126, after the distance
  std::string m_strKyoriTanniMae;    ///< 1120, after the caution offset
  std::string m_strKyoriTanniChuui;  ///< 1113
  std::string m_strKyoriTanniKeiho;  ///< 1122
  int m_nLatestOdometer = 0;
  AlarmPageShown m_shown;
  /// The edit a distance message asked to focus (0 none).
  int m_nFocusId = 0;
  /// The spot whose defaults the page shows (empty until loaded).
  std::string m_strLoadedSeibiKasyo;

 private:
  bool ShowsAlarm() const;
  bool ComputesDate() const { return m_iAlarmSyubetu == 1 || m_iAlarmSyubetu == 2; }
  bool ComputesDistance() const { return m_iAlarmSyubetu == 0 || m_iAlarmSyubetu == 2; }
  void SetKeihouDate(const COleDateTime& warning);
  void SetChuuihouDate(const COleDateTime& caution);
  std::string NewSpotUnit() const;

  CEditTeikiPSheetModel& m_sheet;
};
