// The page-section window's buttons as the list window carries them out: the operation, the section
// it works on, the selection kept afterwards, and the messages for requests it cannot carry out.
#include "shell/MyWebSectionRequests.h"

#include <gtest/gtest.h>

#include "support/TestEnv.h"

namespace {

const std::string kWhere = "TavimorView::OnMyWebPageSectionTuika( WPARAM wParam , LPARAM lParam ) ";

TEST(MyWebSectionRequests, EachButtonWithAndWithoutASelectedRow) {
  using A = MyWebSectionAction;
  struct Case {
    int request, selected, rows;
    A::Kind kind;
    std::size_t row;
    int sel;
    std::string message;  // empty: none
  } const cases[] = {
      {1, -1, 0, A::kAdd, 0, 0, ""},
      {2, 1, 3, A::kEdit, 1, 1, ""},
      {2, -1, 3, A::kNone, 0, 0, kWhere + "aPosがNULLです。開発者へ連絡してください。"},
      {3, 0, 3, A::kDelete, 0, -1, ""},
      {3, -1, 3, A::kNone, 0, 0, kWhere + "aPageSectionPos(削除)がNULLです。開発者へ連絡してください。"},
      {4, 2, 3, A::kUp, 2, 1, ""},
      {4, -1, 3, A::kNone, 0, 0, kWhere + "aPageSectionPos(上へ)がNULLです。開発者へ連絡してください。"},
      {4, 0, 3, A::kNone, 0, 0, kWhere + "選択されていません"},
      {5, 1, 3, A::kDown, 1, 2, ""},
      {5, 2, 3, A::kNone, 0, 0, kWhere + "選択されていません"},
      {5, -1, 3, A::kNone, 0, 0, kWhere + "aPageSectionPos(下へ)がNULLです。開発者へ連絡してください。"},
      {2, 3, 3, A::kNone, 0, 0, kWhere + "aPosがNULLです。開発者へ連絡してください。"},  // past the last row
      {9, 0, 3, A::kNone, 0, 0,
       "CTavimorView::OnMyWebPageSectionTuika( WPARAM wParam , LPARAM lParam )のwParam値が異常です。"
       "開発者へ連絡してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "request " << c.request << " row " << c.selected);
    testenv::MessageRecorder messages;
    const A action = MyWebSectionRequest(c.request, c.selected, c.rows);
    EXPECT_EQ(action.kind, c.kind);
    if (c.kind != A::kNone && c.kind != A::kAdd) {
      EXPECT_EQ(action.row, c.row);
      EXPECT_EQ(action.nSel, c.sel);
    }
    EXPECT_EQ(messages.texts,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

}  // namespace
