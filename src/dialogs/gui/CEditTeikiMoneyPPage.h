#pragma once
// Page 4 of the maintenance wizard (135): the entry's money lines and their total.
#include "dialogs/gui/TeikiWizardPage.h"

class ModelListCtrl;

class CEditTeikiMoneyPPage : public TeikiWizardPage {
 public:
  explicit CEditTeikiMoneyPPage(CEditTeikiPSheet* sheet);
  void ShowModel() override;

 private:
  CEditTeikiMoneyPPageModel& PageModel() const { return Model().m_pageMoney; }

  ModelListCtrl* m_list = nullptr;
};
