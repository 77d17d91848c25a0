/*
 * Turns a button's request number into an action for the caller to carry out; nothing is edited
 * here. Each request but add needs a selected row inside the list, and a move also needs a
 * neighbour on that side; otherwise Refuse shows a message and hands back an empty action.
 */
#include "shell/MyWebSectionRequests.h"

#include <string>

#include "platform/Seams.h"

namespace {

const std::string kWhere = "TavimorView::OnMyWebPageSectionTuika( WPARAM wParam , LPARAM lParam ) ";

MyWebSectionAction Refuse(const std::string& text) {
  platform::MessageBox(text);
  return {};
}

}  // namespace

MyWebSectionAction MyWebSectionRequest(int nRequest, int nSelectedRow, int nRowCount) {
  const bool selected = nSelectedRow >= 0 && nSelectedRow < nRowCount;
  // A row of -1 wraps to a huge value here, so row is used only after the selected check.
  const auto row = static_cast<std::size_t>(nSelectedRow);
  switch (nRequest) {
    case 1: return {MyWebSectionAction::kAdd, 0, 0};
    case 2:
      if (!selected) return Refuse(kWhere + "aPosがNULLです。開発者へ連絡してください。");
      return {MyWebSectionAction::kEdit, row, nSelectedRow};
    case 3:
      if (!selected) return Refuse(kWhere + "aPageSectionPos(削除)がNULLです。開発者へ連絡してください。");
      // Selects the row above the deleted one: deleting row 2 gives 1, deleting row 0 gives -1, no
      // selection.
      return {MyWebSectionAction::kDelete, row, nSelectedRow - 1};
    case 4:
      if (!selected) return Refuse(kWhere + "aPageSectionPos(上へ)がNULLです。開発者へ連絡してください。");
      // The window's own buttons never ask to move the first row up; such a request changes nothing.
      if (nSelectedRow == 0) return Refuse(kWhere + "選択されていません");
      return {MyWebSectionAction::kUp, row, nSelectedRow - 1};
    case 5:
      if (!selected) return Refuse(kWhere + "aPageSectionPos(下へ)がNULLです。開発者へ連絡してください。");
      if (nSelectedRow + 1 >= nRowCount) return Refuse(kWhere + "選択されていません");
      return {MyWebSectionAction::kDown, row, nSelectedRow + 1};
    default:
      return Refuse(
          "CTavimorView::OnMyWebPageSectionTuika( WPARAM wParam , LPARAM lParam )のwParam値が異常です。"
          "開発者へ連絡してください。");
  }
}
