#pragma once
// Page 2 of the maintenance wizard for every kind but oil and for a car wash (131): the spot, the kind
// of work, the favourite item, the quantity, the shop and the memo.
#include "dialogs/gui/TeikiWizardPage.h"

class CEditSeibiPPage : public TeikiWizardPage {
 public:
  explicit CEditSeibiPPage(CEditTeikiPSheet* sheet);
  void ShowModel() override;
  bool TransferDataFromWindow() override;

 private:
  CEditSeibiPPageModel& PageModel() const { return Model().m_pageSeibi; }

  double m_dSuuryou = 0.0;
};
