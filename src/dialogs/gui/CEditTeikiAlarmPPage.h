#pragma once
// Page 3 of the maintenance wizard (147): the alarm kind, the warning and caution by distance and by
// date, the acknowledgements, or the notice of an older entry.
#include "dialogs/gui/TeikiWizardPage.h"

class CEditTeikiAlarmPPage : public TeikiWizardPage {
 public:
  explicit CEditTeikiAlarmPPage(CEditTeikiPSheet* sheet);
  void ShowModel() override;

 private:
  CEditTeikiAlarmPPageModel& PageModel() const { return Model().m_pageAlarm; }
  /// A spin's step d from the position its field holds now.
  void BindSpin(const char* spinName, int high, int* position,
                void (CEditTeikiAlarmPPageModel::*step)(int, int));
  void ShowHideCtr();
};
