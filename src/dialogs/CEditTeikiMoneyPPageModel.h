#pragma once
// Page 4 of the maintenance wizard without its window: the entry's money lines.
#include "document/EditTeikiPages.h"

class CEditTeikiPSheetModel;

class CEditTeikiMoneyPPageModel : public EditTeikiMoneyPage {
 public:
  explicit CEditTeikiMoneyPPageModel(CEditTeikiPSheetModel& sheet) : m_sheet(sheet) {}
  void OnInitDialog() {}

 private:
  [[maybe_unused]] CEditTeikiPSheetModel& m_sheet;
};
