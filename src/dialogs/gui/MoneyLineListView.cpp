/*
 * Fills a report list from expense lines and runs the money-line dialog to add or edit one. Add
 * and Edit change the lines but not the control, so a caller shows the result with Refill. Each
 * row carries its slot as item data, which SelectedSlot reads back.
 */
#include "dialogs/gui/MoneyLineListView.h"

#include <wx/listctrl.h>

#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/gui/CMoneyEditDlg.h"
#include "widgets/gui/ListColumnWidth.h"

namespace money_list_view {
namespace {

// The dialog works on its own model, so anything but OK leaves the line as it was.
bool EditLine(wxWindow* parent, CMoneyLineData& line) {
  CMoneyEditDlgModel model;
  model.FromLine(line);
  CMoneyEditDlg dlg(parent, model);
  if (dlg.ShowModal() != wxID_OK) return false;
  model.ToLine(line);
  return true;
}

}  // namespace

void SetListColumn(wxListCtrl* list, const MoneyLineList& lines) {
  list->DeleteAllColumns();
  for (const MoneyLineList::Column& c : lines.GetColumns())
    list->AppendColumn(wxString::FromUTF8(c.title), wxLIST_FORMAT_LEFT,
                       ListColumnPixels(*list, list->GetColumnCount(), c.title, c.width));
}

void Refill(wxListCtrl* list, MoneyLineList lines) {
  lines.Refill();
  list->DeleteAllItems();
  for (int slot = 0; slot < lines.Count(); ++slot) {
    const long row = list->InsertItem(slot, wxString::FromUTF8(lines.CellText(slot, 0)));
    list->SetItemData(row, slot);
    // Column 0 was filled by InsertItem, so the remaining cells start at 1.
    for (int col = 1; col < MoneyLineList::kColumnCount; ++col)
      list->SetItem(row, col, wxString::FromUTF8(lines.CellText(slot, col)));
  }
}

int SelectedSlot(const wxListCtrl* list) {
  const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  return row < 0 ? -1 : static_cast<int>(list->GetItemData(row));
}

bool Add(wxWindow* parent, MoneyLineList lines, const CMoneyLineData& newLine) {
  if (!lines.CanAdd()) return false;
  // The dialog writes its result into the line, so it gets a copy and the caller's template stays
  // unchanged.
  CMoneyLineData line = newLine;
  if (!EditLine(parent, line)) return false;
  lines.Add(line);
  return true;
}

bool Edit(wxWindow* parent, MoneyLineList lines, int slot) {
  // This also catches the -1 that SelectedSlot returns when no row is selected, before a dialog
  // opens.
  if (slot < 0 || slot >= lines.Count()) return false;
  CMoneyLineData line = lines.Line(slot);
  if (!EditLine(parent, line)) return false;
  lines.Replace(slot, line);
  return true;
}

}  // namespace money_list_view
