#pragma once
// Page 4 of the maintenance wizard (135): the entry's money lines and their total, added and edited
// through the money-line dialog or taken from the parts list.
#include "dialogs/gui/TeikiWizardPage.h"

class wxListCtrl;

class CEditTeikiMoneyPPage : public TeikiWizardPage {
 public:
  explicit CEditTeikiMoneyPPage(CEditTeikiPSheet* sheet);
  void ShowModel() override;

 private:
  CEditTeikiMoneyPPageModel& PageModel() const { return Model().m_pageMoney; }
  void EnableEditDeleteButton();

  wxListCtrl* m_list = nullptr;
};
