// The pointer over the graph window: the highlights of an entry and an axis, the menus of tabs and axes,
// a double click, the page drawn under a hover, the window idle while the pointer rests, and an entry
// deleted while hovered.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriving.h"
#include "GraphWindowFixture.h"
#include "dialogs/gui/CEditKyuuyuDlg.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "shell/GraphHover.h"

namespace guitest {
namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(GraphWindowTest, HoverClickAndTheMenusOfTabsAndAxes) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  Doc().m_pGraphREFCurrent->m_bLogTextHyouji = 0;  // hovering then shows the entry's texts
  Paint();
  CLog* entry = EntryOnPage();
  ASSERT_NE(entry, nullptr);
  view->MouseMove(At(Centre(entry->GetRectGraphLogDate())));
  EXPECT_EQ(view->Hover().m_pLogHoverDate, entry);
  Paint();
  Shot("graph-hover-label");

  CMesureLine* odometer = Doc().m_pGraph->GetMesureLine(INT_MESURE_LINE_TYPE_V_ODOMETER);
  const wxPoint onAxis = At(Centre(odometer->GetSelectRect()));
  view->MouseMove(onAxis);
  view->LeftDown(onAxis);
  EXPECT_EQ(Doc().m_pGraphREFCurrent->m_bSelectMesureLine, 1);
  EXPECT_EQ(view->Hover().m_pMesureLineSelect, odometer);
  Paint();
  Shot("graph-selected-axis");
  view->LeftDown(onAxis);
  EXPECT_EQ(Doc().m_pGraphREFCurrent->m_bSelectMesureLine, 0);

  std::vector<std::string> menus;
  CTavimorScrollView::PopupSeamForTest() = [&](int sub, wxMenu& menu) {
    std::string items;
    for (wxMenuItem* i : menu.GetMenuItems()) items += i->GetItemLabelText().utf8_string() + "|";
    menus.push_back(std::to_string(sub) + ":" + items);
  };
  view->RightDown(onAxis);
  view->RightDown(At(Centre(Doc().m_pGraph->m_rectTab[5])));
  EXPECT_EQ(Doc().m_nGraphTypeCurrent, 5);
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0], "0:ｸﾞﾗﾌ軸の設定|ｸﾞﾗﾌ軸ﾃﾞｰﾀの初期化|");
  EXPECT_EQ(menus[1], "1:ｸﾞﾗﾌ設定|");

  // A double click on a date label asks the entry's editor.
  Command(ID_GRAPH_TYPE_KYUUYU);
  Paint();
  entry = EntryOnPage();
  view->MouseMove(At(Centre(entry->GetRectGraphLogDate())));
  bool editorShown = false;
  WhenShown<CEditKyuuyuDlg>([&](CEditKyuuyuDlg& dlg) {
    editorShown = true;
    dlg.EndModal(wxID_CANCEL);
  });
  view->LeftDoubleClick(At(Centre(entry->GetRectGraphLogDate())));
  EXPECT_TRUE(editorShown);
  EXPECT_EQ(view->Hover().m_pLogHoverDate, nullptr);
}

// The page is kept without the entries under the pointer, which each paint draws over its copy: hovered, the
// window shows what a fresh paint of the whole page shows; left, the page as it was.
TEST_F(GraphWindowTest, TheEntryUnderThePointerIsDrawnOverTheKeptPageAndGoesWithIt) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  Doc().m_pGraphREFCurrent->m_bLogTextHyouji = 0;  // hovering then shows the entry's texts for its plots
  view->GetFrame()->Raise();
  Paint();
  RunMainLoop(300);
  CLog* entry = EntryOnPage();
  ASSERT_NE(entry, nullptr);
  const CRect marker = FirstMarker(*entry);
  ASSERT_NE(marker.Width(), 0);
  const wxPoint offThePage(view->Canvas()->GetClientSize().x - 5, 5);
  view->MouseMove(offThePage);
  RunMainLoop(100);
  const std::vector<unsigned char> plain = DrawnPixels(view->Canvas());
  const struct {
    const char* what;
    CRect rect;
  } hovers[] = {{"a date label", entry->GetRectGraphLogDate()}, {"a plot point", marker}};
  for (const auto& hover : hovers) {
    view->MouseMove(At(Centre(hover.rect)));
    RunMainLoop(100);
    ASSERT_TRUE(view->Hover().m_pLogHoverDate == entry || view->Hover().m_pLogHoverProt == entry)
        << hover.what;
    const std::vector<unsigned char> hovered = DrawnPixels(view->Canvas());
    EXPECT_TRUE(hovered != plain) << hover.what << ": nothing shown for the entry under the pointer";
    PaintAfresh();
    EXPECT_TRUE(hovered == DrawnPixels(view->Canvas())) << hover.what << ": not what a fresh paint shows";
    view->MouseMove(offThePage);
    RunMainLoop(100);
    EXPECT_TRUE(DrawnPixels(view->Canvas()) == plain)
        << hover.what << ": the page did not come back as it was";
  }
}

TEST_F(GraphWindowTest, WithThePointerRestingOnAPlotPointTheWindowStaysIdle) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  view->GetFrame()->Raise();
  RunMainLoop(500);
  CLog* entry = EntryOnPage();
  ASSERT_NE(entry, nullptr);
  const CRect marker = FirstMarker(*entry);
  ASSERT_NE(marker.Width(), 0);
  wxUIActionSimulator pointer;
  pointer.MouseMove(view->Canvas()->ClientToScreen(At(Centre(marker))));
  RunMainLoop(1000);
  ASSERT_EQ(view->Hover().m_pLogHoverProt, entry) << "the pointer did not reach the plot";

  int paints = 0;
  view->Canvas()->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
    ++paints;
    e.Skip();
  });
  const double cpuBefore = ProcessCpuSeconds();
  RunMainLoop(3000);
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  EXPECT_EQ(paints, 0);
  // Waiting in the loop costs next to nothing; a window that keeps repainting costs a good share of it.
  EXPECT_LT(cpu, 0.15) << "seconds of CPU in 3 s of rest";
}

// The date a shown dialog's first date field holds, or an invalid date.
wxDateTime FirstDateIn(wxWindow* window) {
  if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(window)) return picker->GetValue();
  for (wxWindow* child : window->GetChildren())
    if (const wxDateTime date = FirstDateIn(child); date.IsValid()) return date;
  return wxDateTime();
}

// A double click opens the entry whose date is under it on the page shown at the click, or none: a turn
// since the pointer last moved (no move follows it) put another entry there.
TEST_F(GraphWindowTest, ADoubleClickAfterATurnOpensTheEntryUnderItOnThePageShown) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  ASSERT_GE(Doc().m_nGraphPageCount[0], 2);
  int opens = 0;
  for (int row = 1; row <= 6; ++row) {
    SCOPED_TRACE(row);
    Command(ID_GRAPH_PAGE_FIRST);
    Paint();
    CLog* hovered = nullptr;
    int n = 0;
    for (auto& log : Doc().m_LogList)
      if (log->m_nGraphCurrentPageFlg == 1 && ++n == row) hovered = log.get();
    ASSERT_NE(hovered, nullptr);
    const wxPoint at = At(Centre(hovered->GetRectGraphLogDate()));
    view->MouseMove(at);
    ASSERT_EQ(view->Hover().m_pLogHoverDate, hovered);
    Send(ID_GRAPH_PAGE_NEXT);
    std::optional<COleDateTime> opened;
    // The editor, when one opens, is read and closed; the watch ends with the double click.
    auto done = std::make_shared<bool>(false);
    PollFromLoop([&opened, done] {
      if (*done) return true;
      wxDialog* dlg = ShownDialog<wxDialog>();
      if (!dlg) return false;
      const wxDateTime date = FirstDateIn(dlg);
      opened = date.IsValid() ? COleDateTime(date.GetYear(), date.GetMonth() + 1, date.GetDay(), 0, 0, 0)
                              : COleDateTime();
      dlg->EndModal(wxID_CANCEL);
      return true;
    });
    view->LeftDoubleClick(at);
    *done = true;
    Flush();
    // The entry of the page now shown whose date label is at that point, if any.
    CLog* under = nullptr;
    for (auto& log : Doc().m_LogList)
      if (log->m_nGraphCurrentPageFlg == 1 && log->m_nGraphPage == 2 &&
          PageRectHolds(log->GetRectGraphLogDate(), view->ToPage(at)))
        under = log.get();
    EXPECT_EQ(Doc().m_nGraphPageCurrent[0], 2);
    ASSERT_EQ(opened.has_value(), under != nullptr);
    if (!under) continue;
    ++opens;
    const COleDateTime& day = under->m_dtEventDate;
    EXPECT_EQ(*opened, COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0));
    EXPECT_NE(hovered->m_dtEventDate, under->m_dtEventDate);
  }
  EXPECT_GT(opens, 0) << "no date of the next page lay under a date of the first";
}

TEST_F(GraphWindowTest, AnEntryDeletedWhileHoveredLeavesNoPointerBehind) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Paint();
  CLog* entry = EntryOnPage();
  ASSERT_NE(entry, nullptr);
  view->MouseMove(At(Centre(entry->GetRectGraphLogDate())));
  ASSERT_EQ(view->Hover().m_pLogHoverDate, entry);
  CTavimorDoc::LogPos pos = 0;
  while (Doc().m_LogList[pos].get() != entry) ++pos;
  messages->answers = {platform::IDOK};
  Doc().DeleteLog(pos);
  // The pointer may hover again where it is (the screen's pointer, not the one moved here): an entry of
  // the book, never the one deleted.
  const auto inBook = [&](const CLog* log) {
    if (!log) return true;
    for (auto& each : Doc().m_LogList)
      if (each.get() == log) return true;
    return false;
  };
  EXPECT_TRUE(inBook(view->Hover().m_pLogHoverDate));
  EXPECT_TRUE(inBook(view->Hover().m_pLogHoverProt));
  Paint();  // under the sanitizers: no read of the deleted entry
  EXPECT_TRUE(inBook(view->Hover().m_pLogHoverDate));
  EXPECT_TRUE(inBook(view->Hover().m_pLogHoverProt));
}

}  // namespace
}  // namespace guitest
