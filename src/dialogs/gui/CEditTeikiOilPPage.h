#pragma once
// Page 2 of the maintenance wizard for oil (136): the oil type, the favourite oil, amount, replaced or
// topped up, the additive, the shop and the memo.
#include "dialogs/gui/TeikiWizardPage.h"

class CEditTeikiOilPPage : public TeikiWizardPage {
 public:
  explicit CEditTeikiOilPPage(CEditTeikiPSheet* sheet);
  void ShowModel() override;
  bool TransferDataFromWindow() override;

 private:
  CEditTeikiOilPPageModel& PageModel() const { return Model().m_pageOil; }
  void EnableTenkazaiCtrl();

  double m_dOilRyou = 0.0;
  double m_dTenkazaiRyou = 0.0;
};
