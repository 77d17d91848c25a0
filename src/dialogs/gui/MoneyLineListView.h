#pragma once
// The window side of an expense list: its 13 columns and its rows (item data: the slot), and the
// add, edit and delete buttons through the money-line dialog. The driving dialog and the maintenance
// wizard's money page share it.
#include "dialogs/MoneyLineList.h"

class wxListCtrl;
class wxWindow;

namespace money_list_view {

/// The report list's columns, titled and sized for the editor the lines belong to.
void SetListColumn(wxListCtrl* list, const MoneyLineList& lines);
/// Every row again from the lines in use (the total is brought up to date too).
void Refill(wxListCtrl* list, MoneyLineList lines);
/// The slot of the selected row, or -1.
int SelectedSlot(const wxListCtrl* list);

/// Add: a new line through the money-line dialog, unless the list is full; true when one was added.
bool Add(wxWindow* parent, MoneyLineList lines, const CMoneyLineData& newLine);
/// Edit: the selected slot's line through the money-line dialog; true when it changed.
bool Edit(wxWindow* parent, MoneyLineList lines, int slot);

}  // namespace money_list_view
