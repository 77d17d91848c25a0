// The list window over the sample book: every tab's rows and header, positions kept per tab over switches
// and updates, the arrow keys, editing and deleting through the document, acknowledging alarms, the
// option for acknowledged alarms, scrolling to the bottom and sorting a column.
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/CEditKyuuyuDlg.h"
#include "document/CTavimorDoc.h"
#include "records/CLog.h"
#include "records/CLogData.h"
#include "shell/CommandIds.h"
#include "shell/ListCells.h"
#include "shell/ListColumns.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace guitest {
namespace {

// Fixture for the tests below. Each test calls OpenSample first; until then doc and view are null,
// and Book and SelectTab read through them.
class ListWindowTest : public ShellTest {
 protected:
  // Starts the program on a copy of the sample, so edits and deletions never reach the sample
  // itself, then takes the single open document and its list view. It returns void because gtest's
  // ASSERT macros leave the function with a plain return.
  void OpenSample() {
    ASSERT_TRUE(Start({CopySample(*home, "sample.car")}));
    ASSERT_EQ(Docs()->GetDocumentsVector().size(), 1u);
    doc = dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
    ASSERT_NE(doc, nullptr);
    view = doc->ListView();
    ASSERT_NE(view, nullptr);
    view->GetFrame()->SetSize(1000, 700);
    Flush(10);  // the frame's new size reaches the lists
  }
  // Finds the notebook by climbing from the list through its parents. The cast result is assigned
  // inside the condition, so tabs is null if the climb ends without meeting a notebook.
  void SelectTab(int nTab) {
    wxNotebook* tabs = nullptr;
    for (wxWindow* w = view->LogList(); w; w = w->GetParent())
      if ((tabs = dynamic_cast<wxNotebook*>(w))) break;
    ASSERT_NE(tabs, nullptr);
    // SetSelection sends the page-change events, as a user's click does; ChangeSelection would
    // switch the page without them.
    tabs->SetSelection(static_cast<size_t>(nTab));
    Flush();
  }
  CTavimorDoc& Book() { return doc->Doc(); }
  std::string Cell(VirtualListCtrl* list, long row, int col) {
    return list->GetItemText(row, col).utf8_string();
  }
  // The header text of a column. GetColumn fills in just the fields named in the item's mask, so
  // the text bit has to be set beforehand.
  std::string Column(VirtualListCtrl* list, int col) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(col, item);
    return item.GetText().utf8_string();
  }

  // Both are set by OpenSample and only borrowed; the fixture does not delete them.
  TavimorDocument* doc = nullptr;
  CTavimorView* view = nullptr;
};

// Compares each tab with a count made straight from the book, so that a mistake in the view's own
// row list cannot hide itself.
TEST_F(ListWindowTest, EachTabShowsItsEntriesAndHeader) {
  OpenSample();
  const char* firstTitle[] = {"日付", "出庫日時", "日付", "日付", "日付", "日付", "ｱﾗｰﾑ種別"};
  for (int tab = 0; tab < 7; ++tab) {
    SelectTab(tab);
    VirtualListCtrl* list = view->LogList();
    int expected = 0;
    // DispOrNot is given an entry but no tab, so the tab is set in the book before the entries are
    // counted.
    Book().m_wTabCurFocus = static_cast<WORD>(tab);
    for (const auto& e : Book().m_LogList) expected += Book().DispOrNot(e.get()) ? 1 : 0;
    EXPECT_EQ(list->GetItemCount(), expected) << "tab " << tab;
    // A tab without entries has no columns either. Skipping the rest also keeps the cell checks
    // from asking for row 0 and row -1 of an empty list.
    if (expected == 0) {
      EXPECT_EQ(list->GetColumnCount(), 0) << "tab " << tab;
      continue;
    }
    EXPECT_EQ(list->GetColumnCount(), static_cast<int>(LogListColumns(tab).size())) << "tab " << tab;
    EXPECT_EQ(Column(list, 0), firstTitle[tab]) << "tab " << tab;
    EXPECT_NE(Cell(list, 0, 0), "ｴﾗｰ");
    EXPECT_FALSE(Cell(list, list->GetItemCount() - 1, 0).empty()) << "tab " << tab;
  }
  // The last tab of the loop is still selected here, so the control and the view's rows are
  // compared for that tab.
  EXPECT_EQ(view->LogList()->GetItemCount(), view->LogRows().RowCount());
  EXPECT_EQ(view->AlarmList()->GetColumnCount(), 7);
  EXPECT_EQ(Column(view->AlarmList(), 0), "メッセージ");
}

// Scroll positions are kept per tab, although the same list control is used on tabs 0 and 2: the
// pointer taken on tab 0 goes on serving after each switch.
TEST_F(ListWindowTest, TabsKeepTheirPositionsOverSwitchesAndUpdates) {
  OpenSample();
  ASSERT_FALSE(doc->IsModified());
  // Picks a tab other than the current one: from 0 it goes to 1, from any other to 0. Selecting
  // the current tab again would be no switch and would prove nothing about the modified mark.
  SelectTab(Book().m_wTabCurFocus == 0 ? 1 : 0);
  EXPECT_TRUE(doc->IsModified()) << "a tab switch marks the book modified";
  SelectTab(0);
  VirtualListCtrl* list = view->LogList();
  // Row 30 can stand at the top only if enough rows follow it to fill the page.
  ASSERT_GT(list->GetItemCount(), 60);
  list->ScrollTo(30, 0);
  ASSERT_EQ(list->TopRow(), 30);
  // Five updates make a small drift visible: one row per update would leave the top at 25 or 35
  // instead of 30.
  for (int i = 0; i < 5; ++i) {
    doc->UpdateAllViews();
    Flush();
  }
  EXPECT_EQ(list->TopRow(), 30) << "repeated updates must not creep";
  EXPECT_EQ(Book().m_nTopItemLogList[0], 30);
  SelectTab(2);
  list->ScrollTo(5, 0);
  SelectTab(0);
  EXPECT_EQ(list->TopRow(), 30);
  SelectTab(2);
  EXPECT_EQ(list->TopRow(), 5);
  EXPECT_EQ(Book().m_wTabCurFocus, 2);
}

// The key events are made by hand and handed to the list, with no real key press behind them. With
// row 3 selected, Down must give the tool windows the entry of row 4.
TEST_F(ListWindowTest, ArrowKeysMoveTheEntryForTheToolWindows) {
  OpenSample();
  SelectTab(0);
  VirtualListCtrl* list = view->LogList();
  list->SelectOnly(3);
  Flush();
  EXPECT_EQ(view->LogForToolWindow(), view->LogRows().Row(3).pLog);
  wxListEvent down(wxEVT_LIST_KEY_DOWN, list->GetId());
  down.m_code = WXK_DOWN;
  down.SetEventObject(list);
  list->ProcessWindowEvent(down);
  EXPECT_EQ(view->LogForToolWindow(), view->LogRows().Row(4).pLog);
  // At either end there is no next row: Down on the last row and Up on row 0 must keep the entry
  // they have.
  const long last = list->GetItemCount() - 1;
  list->SelectOnly(last);
  list->ProcessWindowEvent(down);
  EXPECT_EQ(view->LogForToolWindow(), view->LogRows().Row(static_cast<int>(last)).pLog);
  list->SelectOnly(0);
  wxListEvent up(wxEVT_LIST_KEY_DOWN, list->GetId());
  up.m_code = WXK_UP;
  up.SetEventObject(list);
  list->ProcessWindowEvent(up);
  EXPECT_EQ(view->LogForToolWindow(), view->LogRows().Row(0).pLog);
}

TEST_F(ListWindowTest, ActivationAndTheEditCommandReachTheEditorOfTheRow) {
  OpenSample();
  SelectTab(2);
  VirtualListCtrl* list = view->LogList();
  ASSERT_GT(list->GetItemCount(), 3);
  CLog* entry = view->LogRows().Row(2).pLog;
  // A marker value. If the editor were opened without loading the row's entry, -5 would remain and
  // the comparison with the entry's odometer would fail.
  Book().m_pLogData->m_nOdometer = -5;
  int editors = 0;
  // Counts the editor and closes it at once. It has to be registered before each opening, because
  // a modal dialog holds up the calling code until it is ended.
  const std::function<void(CEditKyuuyuDlg&)> cancel = [&](CEditKyuuyuDlg& dlg) {
    ++editors;
    dlg.EndModal(wxID_CANCEL);
  };
  WhenShown<CEditKyuuyuDlg>(cancel);
  wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
  activated.m_itemIndex = 2;
  activated.SetEventObject(list);
  list->ProcessWindowEvent(activated);
  EXPECT_EQ(Book().m_pLogData->m_nOdometer, entry->GetOdometer()) << "the editor got the row's entry";

  // Row -1 stands for a pop-up opened on no row, which leaves edit and delete without a target and
  // so disabled.
  view->PrepareLogPopup(-1);
  EXPECT_FALSE(IsEnabledNow(ID_LOG_EDIT));
  EXPECT_FALSE(IsEnabledNow(ID_LOG_DELETE));
  view->PrepareLogPopup(1);
  EXPECT_TRUE(IsEnabledNow(ID_LOG_EDIT));
  // Row 1 differs from the row activated above, so the command has to use the pop-up's target and
  // not the earlier row.
  CLog* second = view->LogRows().Row(1).pLog;
  WhenShown<CEditKyuuyuDlg>(cancel);
  Command(ID_LOG_EDIT);
  EXPECT_EQ(Book().m_pLogData->m_nOdometer, second->GetOdometer());
  EXPECT_EQ(editors, 2) << "both ways open the refuelling editor";
}

// Runs the deletion twice on the same row, first answering the question with cancel and then with
// OK. Tab 0 lists every entry of the book, so its row count must equal the size of the book's
// list.
TEST_F(ListWindowTest, DeleteAsksAndRemovesTheEntry) {
  OpenSample();
  SelectTab(0);
  const std::size_t before = Book().m_LogList.size();
  view->PrepareLogPopup(4);
  messages->answers = {platform::IDCANCEL};
  Command(ID_LOG_DELETE);
  EXPECT_EQ(Book().m_LogList.size(), before);
  ASSERT_EQ(messages->texts.size(), 1u);
  view->PrepareLogPopup(4);
  // Comparing the rows in order shows that the right entry went and the others kept their places:
  // the old row 5 must now be row 4, and so on.
  std::vector<std::string> left;  // the cells of every row but the fifth
  for (int r = 0; r < view->LogRows().RowCount(); ++r)
    if (r != 4) left.push_back(view->LogRows().CellText(r, 0) + "/" + view->LogRows().CellText(r, 1));
  messages->answers = {platform::IDOK};
  Command(ID_LOG_DELETE);
  ASSERT_EQ(Book().m_LogList.size(), before - 1);
  ASSERT_EQ(view->LogList()->GetItemCount(), static_cast<int>(before - 1));
  for (int r = 0; r < view->LogRows().RowCount(); ++r)
    EXPECT_EQ(view->LogRows().CellText(r, 0) + "/" + view->LogRows().CellText(r, 1),
              left[static_cast<std::size_t>(r)]);
  EXPECT_FALSE(IsEnabledNow(ID_LOG_DELETE)) << "the refresh forgets the target";
}

TEST_F(ListWindowTest, AnIconClickAcknowledgesAnAlarmAndATextClickDoesNot) {
  OpenSample();
  // With acknowledged alarms listed, row 0 keeps its entry while the clicks switch its flag;
  // otherwise the row would leave the list after the first hit.
  Book().m_bAlarmListKakuninzumiHyouji = 1;
  doc->UpdateAllViews();
  Flush();
  VirtualListCtrl* alarms = view->AlarmList();
  ASSERT_GT(alarms->GetItemCount(), 0) << "the sample has raised alarms";
  ASSERT_TRUE(alarms->IsShown());
  CLog& entry = *view->AlarmRows().Row(0).pLog;
  // Each of the two alarm kinds has its own acknowledged flag. The kind is read once, and the
  // lambda below then reads the matching flag afresh at each call.
  const bool warning = entry.GetAlarmKeihouFlg() == 1;
  auto acknowledged = [&] {
    return warning ? entry.GetAlarmKeihouKakuninFlg() : entry.GetAlarmChuuihouKakuninFlg();
  };
  const int before = acknowledged();
  // Cleared so that the later IsModified check shows the effect of the icon click and not of
  // something done before.
  Book().SetModifiedFlag(FALSE);

  // A report row draws its 16-pixel icon at the left end of its first cell, in the middle of its height,
  // with the list's own row paint and with wx's.
  wxRect row, text;
  ASSERT_TRUE(alarms->GetItemRect(0, row));
  ASSERT_TRUE(alarms->GetSubItemRect(0, 1, text));
  ASSERT_GE(row.height, 18);
  // For a row at y 0 with height 24 the icon covers y 4 to 19: the click below it lands at 22, the
  // click on its lower part at 18.
  const wxRect icon(row.x + 2, row.y + row.height / 2 - 8, 16, 16);
  wxUIActionSimulator sim;
  // The simulator moves the real pointer and takes screen coordinates, hence the conversion. The
  // flush lets the click's events arrive before the flag is read.
  const auto click = [&](wxPoint at) {
    sim.MouseMove(alarms->ClientToScreen(at));
    sim.MouseClick();
    Flush(10);
  };
  const bool bOwnPaint = alarms->PaintsOwnRows();
  // The flag value expected next. Each round toggles it once: starting at 0 it is 1 after the
  // first round and 0 again after the second.
  int shown = before;
  for (const bool bOwn : {true, false}) {
    SCOPED_TRACE(bOwn ? "the list's own row paint" : "wx's row paint");
    alarms->SetPaintsOwnRows(bOwn);
    alarms->Refresh();
    Flush(10);
    // (Each click away from the one before: two near each other would make a double-click.)
    click(wxPoint(icon.x + icon.width / 2, row.GetBottom() - 1));
    EXPECT_EQ(acknowledged(), shown) << "a click below the icon";
    click(text.GetPosition() + wxPoint(10, text.height / 2));
    EXPECT_EQ(acknowledged(), shown) << "a click on the text";
    // Its lower part: the text's in wx's own hit test, which puts the icon at the top of the row.
    click(wxPoint(icon.x + icon.width / 2, icon.GetBottom() - 1));
    EXPECT_EQ(acknowledged(), 1 - shown) << "a click on the icon";
    EXPECT_TRUE(doc->IsModified());
    shown = acknowledged();
    click(text.GetPosition() + wxPoint(40, text.height / 2));  // away from the icon before the next round
  }
  alarms->SetPaintsOwnRows(bOwnPaint);

  view->PrepareAlarmPopup(view->AlarmRows().RowCount() > 0 ? 0 : -1);
  ASSERT_TRUE(IsEnabledNow(ID_MESSAGE_KAKUNIN));
  Command(ID_MESSAGE_KAKUNIN);
  EXPECT_EQ(acknowledged(), 1 - shown) << "the pop-up command toggles it";
  view->PrepareAlarmPopup(-1);
  EXPECT_FALSE(IsEnabledNow(ID_MESSAGE_KAKUNIN));
}

// Acknowledging must shorten the rows and the control at once, with no UpdateAllViews in between.
// The entry itself stays in the book, which is why it can be found again once the option is on.
TEST_F(ListWindowTest, WithoutTheOptionAnAcknowledgedAlarmLeavesTheList) {
  OpenSample();
  Book().m_bAlarmListKakuninzumiHyouji = 0;
  doc->UpdateAllViews();
  Flush();
  const int rows = view->AlarmRows().RowCount();
  ASSERT_GT(rows, 0);
  CLog* entry = view->AlarmRows().Row(0).pLog;
  view->AcknowledgeAlarm(0);
  EXPECT_EQ(view->AlarmRows().RowCount(), rows - 1);
  EXPECT_EQ(view->AlarmList()->GetItemCount(), rows - 1);
  for (int r = 0; r < view->AlarmRows().RowCount(); ++r) EXPECT_NE(view->AlarmRows().Row(r).pLog, entry);
  Book().m_bAlarmListKakuninzumiHyouji = 1;
  doc->UpdateAllViews();
  Flush();
  bool listed = false;
  for (int r = 0; r < view->AlarmRows().RowCount(); ++r) listed |= view->AlarmRows().Row(r).pLog == entry;
  EXPECT_TRUE(listed) << "with the option the acknowledged alarm is listed again";
}

TEST_F(ListWindowTest, ScrollToTheBottomShowsTheLastRowAndStoresIt) {
  OpenSample();
  SelectTab(0);
  VirtualListCtrl* list = view->LogList();
  // The frame's size reaches the rows in steps; one still due after the scroll would move them again.
  ASSERT_TRUE(FlushUntilLaidOut(*list));
  ASSERT_TRUE(IsEnabledNow(ID_SCROLL_BOTTOM));
  Command(ID_SCROLL_BOTTOM);
  const int perPage = list->GetCountPerPage();
  // A coarse check that allows one row of slack: with 100 rows and 20 per page, a top row of 79 or
  // more passes. The rectangle check further down settles whether the last row is really visible.
  EXPECT_GE(list->TopRow() + perPage, list->GetItemCount() - 1) << list->TopRow() << " " << perPage;
  EXPECT_GT(list->TopRow(), 0);
  EXPECT_EQ(Book().m_nTopItemLogList[0], list->TopRow());
  wxRect last;
  ASSERT_TRUE(list->GetItemRect(list->GetItemCount() - 1, last));
  EXPECT_LE(last.GetBottom(), list->GetClientSize().y) << "the last row is on the screen";
}

TEST_F(ListWindowTest, DateColumnsShowTheWholeDateAtTheDefaultFont) {
  OpenSample();
  // The cell with its margins (the list pads each side) fits the column; in the first column the row's
  // icon and its gap of 5 pixels stand before the text.
  const auto fits = [](VirtualListCtrl* list, long row, int col) {
    // A text 80 pixels wide in the first column, with a 16-pixel icon, needs 80 + 8 + 21 = 109
    // pixels; in another column 88 are enough.
    const int text = list->GetTextExtent(list->GetItemText(row, col)).x;
    const wxImageList* icons = list->GetImageList(wxIMAGE_LIST_SMALL);
    const int icon = col == 0 && icons != nullptr ? icons->GetSize().x + 5 : 0;
    return text + 8 + icon <= list->GetColumnWidth(col);
  };
  for (int tab : {0, 2, 4}) {
    SelectTab(tab);
    VirtualListCtrl* list = view->LogList();
    ASSERT_GT(list->GetItemCount(), 0);
    ASSERT_EQ(Column(list, 0), "日付");
    // Makes sure a date is being measured; some shorter text in its place could fit without
    // proving anything.
    EXPECT_NE(Cell(list, 0, 0).find("日"), std::string::npos) << "a date: " << Cell(list, 0, 0);
    for (long row = 0; row < list->GetItemCount(); ++row)
      EXPECT_TRUE(fits(list, row, 0)) << "tab " << tab << " row " << row << ": " << Cell(list, row, 0);
  }
  VirtualListCtrl* alarms = view->AlarmList();
  ASSERT_GT(alarms->GetItemCount(), 0);
  for (int col : {1, 3, 4})  // 前回作業日付, 注意報設定日付, 警報設定日付
    for (long row = 0; row < alarms->GetItemCount(); ++row)
      EXPECT_TRUE(fits(alarms, row, col)) << "alarm column " << col << ": " << Cell(alarms, row, col);
}

// The first click on the header sorts from high to low, the second from low to high. Equal
// neighbours are allowed in both directions.
TEST_F(ListWindowTest, AColumnSortedTwice) {
  OpenSample();
  SelectTab(2);
  VirtualListCtrl* list = view->LogList();
  const int col = 5;  // 燃料金額
  ASSERT_EQ(Column(list, col), "燃料金額");
  wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
  click.m_col = col;
  click.SetEventObject(list);
  list->ProcessWindowEvent(click);
  const int n = list->GetItemCount();
  ASSERT_GT(n, 3);
  // The cells are compared as numbers, since as text "900" would rank above "1200". stoi throws on
  // a cell that does not begin with a number, so an empty cell fails the test too.
  for (int r = 1; r < n; ++r)
    ASSERT_GE(std::stoi(Cell(list, r - 1, col)), std::stoi(Cell(list, r, col))) << "row " << r;
  list->ProcessWindowEvent(click);
  for (int r = 1; r < n; ++r)
    ASSERT_LE(std::stoi(Cell(list, r - 1, col)), std::stoi(Cell(list, r, col))) << "row " << r;
}

}  // namespace
}  // namespace guitest
