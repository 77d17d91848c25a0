// Keys to a list made so small that it shows no whole row: wx's list asserts on every key then (it has
// no page to move by), and the assertion's dialog stopped the program until answered. Such a key does
// nothing; a list that shows rows still moves on.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "widgets/gui/VirtualListCtrl.h"
#include "widgets/gui/gtk/WxPrivateParts.h"

namespace guitest {
namespace {

TEST(VirtualListKeysTest, AListShowingNoWholeRowTakesKeysWithoutComplaint) {
  const struct {
    const char* name;
    int nListHeight;
    bool bShowsRows;
  } lists[] = {{"a list too small for a row", 8, false}, {"a list showing rows", 300, true}};
  for (const auto& kind : lists) {
    SCOPED_TRACE(kind.name);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("keys"), wxPoint(0, 0), wxSize(400, 400));
    auto* panel = new wxPanel(frame);
    auto* list = new VirtualListCtrl(
        panel, wxID_ANY, [](long row, long) { return std::to_string(row); }, [](long) { return -1; });
    list->Fill({{"日付", 100}}, 100);
    list->SetSize(0, 0, 300, kind.nListHeight);
    frame->Show();
    Flush(5);
    ASSERT_EQ(list->GetCountPerPage() > 0, kind.bShowsRows);
    list->SetItemState(0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                       wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    wxWindow* rows = wx_private::ListRowsWindow(*list);
    ASSERT_NE(rows, nullptr);
    for (const int key :
         {static_cast<int>('x'), static_cast<int>(WXK_DOWN), static_cast<int>(WXK_PAGEDOWN)}) {
      wxKeyEvent event(wxEVT_CHAR);
      event.m_keyCode = key;
      event.SetEventObject(rows);
      rows->GetEventHandler()->ProcessEvent(event);  // an assertion fails the test (tests/gui/main.cpp)
    }
    // Down and PageDown moved the current row on where rows are shown; nothing moved where none are.
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED) > 1, kind.bShowsRows);
    frame->Destroy();
    Flush();
  }
}

}  // namespace
}  // namespace guitest
