#pragma once
// Page 1 of the maintenance wizard (107): the kind of work, the event and the time it took.
#include "dialogs/gui/TeikiWizardPage.h"

class CEditTeikiPPage : public TeikiWizardPage {
 public:
  explicit CEditTeikiPPage(CEditTeikiPSheet* sheet);
  void ShowModel() override;

 private:
  CEditTeikiPPageModel& PageModel() const { return Model().m_pageEvent; }
  void BindSpin(const char* spinName, int* value, int high);
};
