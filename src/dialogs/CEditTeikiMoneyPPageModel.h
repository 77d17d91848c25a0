#pragma once
// Page 4 of the maintenance wizard without its window: the entry's money lines (the expense list), a
// new line dated on page 1's date, and a part taken from the stock of the parts list.
#include <functional>

#include "dialogs/MoneyLineList.h"
#include "document/EditTeikiPages.h"

class CEditTeikiPSheetModel;
class CSetteiPartsData;

class CEditTeikiMoneyPPageModel : public EditTeikiMoneyPage {
 public:
  /// Runs the parts list in use mode for parts used on a date; true and the used part on OK.
  using PartsPicker = std::function<bool(const COleDateTime& timeShiyoubi, CSetteiPartsData& used)>;

  explicit CEditTeikiMoneyPPageModel(CEditTeikiPSheetModel& sheet) : m_sheet(sheet) {}

  /// The list over the page's lines, count and total.
  MoneyLineList Lines() {
    return MoneyLineList(MoneyLineList::kTeikiMoneyPPage, m_aMoneyLineData, m_nMoneyLineCount,
                         m_nMoneyGoukei);
  }
  /// The total of the lines again.
  void OnInitDialog() { Lines().Refill(); }
  /// A new line for "追加": quantity 1, the default tax rate, paid on page 1's date as it is now.
  CMoneyLineData NewMoneyLine() const;
  /// "ﾊﾟｰﾂﾘｽﾄから選択": refused with the add button's message while 50 lines exist (before the parts
  /// list could mark a part used); the part used in the parts list becomes the next line.
  void OnBnClickedButtonPartsList(const PartsPicker& pick);

 private:
  CEditTeikiPSheetModel& m_sheet;
};

/// The money line of a part taken from the parts list.
CMoneyLineData MoneyLineOfPart(const CSetteiPartsData& part);
