// The graph window over the sample: graph types by menu, toolbar and tab, the pointer's highlights and
// menus, pages and zoom, an entry deleted while hovered, both dialogs, the preview and the printout.
#include <gtest/gtest.h>

#include <cstdlib>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <sys/resource.h>
#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/gtk/print.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/CEditKyuuyuDlg.h"
#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "gtk/PdfExport.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/CGraphicWindowGraphOptionDlg.h"
#include "shell/gui/CMesureLineSetteiHDlg.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/GraphCanvas.h"
#include "shell/gui/GraphPrintout.h"
#include "shell/gui/TavimorDocument.h"
#include "shell/gui/WxPainter.h"
#include "support/Likeness.h"

namespace guitest {
namespace {

CPoint Centre(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// With TAVIMOR_SHOT_DIR set, the screen is saved there under the name (to look at by eye).
void Shot(const char* name) {
  const char* dir = std::getenv("TAVIMOR_SHOT_DIR");
  if (!dir) return;
  Flush(5);
  wxYield();
  const std::string command = std::string("import -window root ") + dir + "/" + name + ".png";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// Runs a real main loop for the time given, as the program does between a user's actions.
void RunMainLoop(int nMilliseconds) {
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
  timer.StartOnce(nMilliseconds);
  loop.Run();
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The dialog of that class among the open windows, or null.
template <class Dialog>
Dialog* OpenDialog() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<Dialog*>(w); d && d->IsModal()) return d;
  return nullptr;
}

class GraphWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(Start({CopySample(*home, "sample.car")}));
    ASSERT_EQ(Docs()->GetDocumentsVector().size(), 1u);
    document = dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
    Command(ID_VIEW_GRAPHWINDOW);
    view = document->GraphView();
    ASSERT_NE(view, nullptr);
    view->Canvas()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      ++nPaints;
      event.Skip();
    });
    // GTK paints on its frame clock, once the window is on the screen with its size (a while on a loaded
    // machine): a test's hover or click must find the page's entries drawn where they are.
    Paint();
  }
  void TearDown() override {
    CTavimorScrollView::PopupSeamForTest() = nullptr;
    ShellTest::TearDown();
  }
  CTavimorDoc& Doc() { return document->Doc(); }
  /// The page point as a client pixel of the canvas.
  wxPoint At(CPoint page) { return view->ToClient(page); }
  /// A command sent to the view alone: the tests' Command() also runs the idle work, and with it the
  /// drawing ahead of the pages next to the one shown.
  void Send(int id) {
    wxCommandEvent event(wxEVT_MENU, WxId(id));
    view->ProcessEvent(event);
  }
  /// Paints the page and waits for the paint.
  void Paint() {
    const int before = nPaints;
    view->Canvas()->Refresh();
    view->Canvas()->Update();
    EXPECT_TRUE(FlushUntil([&] { return nPaints > before; })) << "the page was not painted";
    Flush();
  }
  /// The page rectangle of the entry's first plot marker, or an empty one.
  static CRect FirstMarker(const CLog& entry) {
    CRect marker;
    for (int k = 1; k <= CLog::kGraphProtCount && marker.Width() == 0; ++k)
      marker = entry.GetRectGraphProt(k);
    return marker;
  }
  /// The first entry on the page.
  CLog* EntryOnPage() {
    for (auto& log : Doc().m_LogList)
      if (log->m_nGraphCurrentPageFlg == 1) return log.get();
    return nullptr;
  }

  int nPaints = 0;
  TavimorDocument* document = nullptr;
  CTavimorScrollView* view = nullptr;
};

TEST_F(GraphWindowTest, GraphTypesByMenuToolbarAndTab) {
  Paint();
  Shot("graph-type-0");
  EXPECT_EQ(view->StatusBar()->GetStatusText(5).utf8_string(),
            std::to_string(Doc().m_nGraphPageCurrent[Doc().m_nGraphTypeCurrent]) + "　/　" +
                std::to_string(Doc().m_nGraphPageCount[Doc().m_nGraphTypeCurrent]) + "　ﾍﾟｰｼﾞ");
  Command(ID_GRAPH_TYPE_KYUUYU);
  EXPECT_EQ(Doc().m_nGraphTypeCurrent, 2);
  EXPECT_TRUE(Doc().IsModified());
  wxMenuItem* item = VisibleMenuBar()->FindItem(WxId(ID_GRAPH_TYPE_KYUUYU));
  ASSERT_NE(item, nullptr);
  Frame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  view->GetFrame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(item->IsChecked());
  EXPECT_EQ(item->GetHelp().utf8_string(),
            "ｸﾞﾗﾌの種別を[給油]にします。グラフ画面上の種別ﾀﾌﾞをﾏｳｽ左クリックしても変更できます。");
  for (int type : {1, 3, 4, 5, 6}) {
    view->LeftDown(At(Centre(Doc().m_pGraph->m_rectTab[static_cast<std::size_t>(type)])));
    EXPECT_EQ(Doc().m_nGraphTypeCurrent, type);
    Paint();
    Shot(("graph-type-" + std::to_string(type)).c_str());
  }
  Command(ID_GRAPH_TYPE_ICHIRAN);
  EXPECT_EQ(Doc().m_nGraphTypeCurrent, 0);
  EXPECT_TRUE(messages->texts.empty());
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
    Paint();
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

TEST_F(GraphWindowTest, PagesZoomAndTheScrolledSize) {
  for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_GRAPH_OPTION, ID_GRAPH_ZOOM_RESET})
    EXPECT_TRUE(IsEnabledNow(id)) << id;
  Command(ID_GRAPH_ZOOM_RESET);
  const wxSize before = view->Canvas()->GetVirtualSize();
  Command(ID_GRAPH_ZOOM_IN_V);
  EXPECT_EQ(Doc().m_pGraphREFCurrent->m_nBairituTate, 11);
  EXPECT_GT(view->Canvas()->GetVirtualSize().y, before.y);
  Paint();
  EXPECT_EQ(view->StatusBar()->GetStatusText(4).utf8_string(), "横倍率：1.0　縦倍率：1.1");
  Doc().m_pGraphREFCurrent->m_nBairituTate = 20;
  EXPECT_FALSE(IsEnabledNow(ID_GRAPH_ZOOM_IN));
  EXPECT_TRUE(IsEnabledNow(ID_GRAPH_ZOOM_IN_H));
  Command(ID_GRAPH_ZOOM_RESET);

  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  const int pages = Doc().m_nGraphPageCount[0];
  EXPECT_FALSE(IsEnabledNow(ID_GRAPH_PAGE_PREV));
  EXPECT_EQ(IsEnabledNow(ID_GRAPH_PAGE_NEXT), pages > 1);
  Command(ID_GRAPH_PAGE_LAST);
  Paint();
  EXPECT_EQ(Doc().m_nGraphPageCurrent[0], pages);
  EXPECT_FALSE(IsEnabledNow(ID_GRAPH_PAGE_LAST));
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

// A page turn lays out the page left and the page shown, not the whole book: an entry on neither page
// keeps what the last whole layout gave it (here a mark), and the next page is the one shown. (The pages
// next to the one shown are laid out too once drawn ahead in idle time: the turn and its paint run
// without it.)
TEST_F(GraphWindowTest, APageTurnLeavesTheEntriesOfOtherPagesAlone) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  ASSERT_GE(Doc().m_nGraphPageCount[0], 3);
  CLog& last = *Doc().m_LogList.back();
  ASSERT_EQ(last.m_nGraphPage, 0);  // off the first page
  last.m_nGraphPageIndex = 77;
  Send(ID_GRAPH_PAGE_NEXT);
  view->Canvas()->Update();
  EXPECT_EQ(Doc().m_nGraphPageCurrent[0], 2);
  ASSERT_NE(EntryOnPage(), nullptr);
  EXPECT_EQ(EntryOnPage()->m_nGraphPage, 2);
  EXPECT_EQ(last.m_nGraphPageIndex, 77);
  // Anything else than a page lays the whole book out again.
  Command(ID_GRAPH_SHOW_PROT);
  Paint();
  EXPECT_EQ(last.m_nGraphPageIndex, 0);
  Command(ID_GRAPH_SHOW_PROT);
}

// The toolbar's page buttons change with the page turned to, before it is drawn: wx would ask for their
// state in its idle time, which comes after the next page is drawn ahead.
TEST_F(GraphWindowTest, APageTurnedSetsThePageButtonsBeforeItIsDrawn) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  ASSERT_GE(Doc().m_nGraphPageCount[0], 3);
  wxAuiToolBar* bar = nullptr;
  for (wxWindow* child : Frame()->GetChildren())
    if (auto* toolbar = dynamic_cast<wxAuiToolBar*>(child);
        toolbar && toolbar->FindTool(WxId(ID_GRAPH_PAGE_PREV)))
      bar = toolbar;
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->GetToolEnabled(WxId(ID_GRAPH_PAGE_PREV)));
  Send(ID_GRAPH_PAGE_NEXT);
  EXPECT_TRUE(bar->GetToolEnabled(WxId(ID_GRAPH_PAGE_PREV)));
  Send(ID_GRAPH_PAGE_LAST);
  EXPECT_FALSE(bar->GetToolEnabled(WxId(ID_GRAPH_PAGE_NEXT)));
}

// The page after the one shown is drawn in idle time: a turn to it shows those pixels, laid out for the
// pointer before any paint, and they are the page's own. A change between the drawing ahead and the turn
// is shown, not the page drawn before it.
TEST_F(GraphWindowTest, ATurnToAPageDrawnAheadShowsWhatItsOwnPaintShows) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);
  ASSERT_GE(Doc().m_nGraphPageCount[0], 3);
  const std::vector<unsigned char> first = DrawnPixels(view->Canvas());
  Send(ID_GRAPH_PAGE_NEXT);
  CLog* entry = EntryOnPage();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_nGraphPage, 2);
  ASSERT_NE(entry->GetRectGraphLogDate().Width(), 0) << "the page was not drawn ahead";
  const std::vector<unsigned char> shown = DrawnPixels(view->Canvas());
  EXPECT_NE(shown, first);
  view->Canvas()->Refresh();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == shown) << "the page drawn ahead is not the page's own";
  view->MouseMove(At(Centre(entry->GetRectGraphLogDate())));
  EXPECT_EQ(view->Hover().m_pLogHoverDate, entry);
  view->MouseMove(wxPoint(0, 0));

  RunMainLoop(600);  // page 3 drawn ahead once the pointer has rested
  Send(ID_GRAPH_SHOW_PROT);
  Send(ID_GRAPH_PAGE_NEXT);
  EXPECT_EQ(Doc().m_nGraphPageCurrent[0], 3);
  const std::vector<unsigned char> changed = DrawnPixels(view->Canvas());
  view->Canvas()->Refresh();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == changed) << "the turn showed the page drawn before the change";
  Send(ID_GRAPH_SHOW_PROT);
}

// The pages next to the one shown wait until it is on the screen and the pointer rests: while the pointer
// keeps moving over the page, or after a jump to another page, none is drawn; once the pointer rests, both
// are. A turn by one page is paging: the next page the same way is drawn as soon as the turn's paint is
// done, so that the user paging on finds it ready.
TEST_F(GraphWindowTest, PagesAreDrawnAheadOnceThePointerRestsOrTheUserPages) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  const int nPages = Doc().m_nGraphPageCount[0];
  ASSERT_GE(nPages, 3);
  auto* canvas = dynamic_cast<GraphCanvas*>(view->Canvas());
  ASSERT_NE(canvas, nullptr);
  // A second of the pointer moving over the page, a move every 40 ms.
  for (int i = 0; i < 25; ++i) {
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(wxPoint(20 + i, 20 + i));
    move.SetEventObject(canvas);
    canvas->ProcessWindowEvent(move);
    RunMainLoop(40);
  }
  EXPECT_FALSE(canvas->KeepsPage(2)) << "a page was drawn ahead while the pointer moved";
  Command(ID_GRAPH_PAGE_LAST);
  RunMainLoop(100);  // the jump's paint, and a moment after it
  EXPECT_FALSE(canvas->KeepsPage(nPages - 1)) << "a page was drawn ahead straight after a jump";
  Send(ID_GRAPH_PAGE_PREV);
  RunMainLoop(100);
  EXPECT_TRUE(canvas->KeepsPage(nPages - 2)) << "paging back, the page before was not drawn ahead";
  // From the last page with nothing kept: the page left is kept for a turn back, and with three pages
  // the page before the last, kept as the page left or drawn ahead, is page 2.
  Command(ID_GRAPH_PAGE_LAST);
  canvas->Refresh();
  Command(ID_GRAPH_PAGE_FIRST);
  RunMainLoop(100);
  EXPECT_FALSE(canvas->KeepsPage(2)) << "a page was drawn ahead straight after a jump";
  RunMainLoop(700);
  EXPECT_TRUE(canvas->KeepsPage(2)) << "the next page was not drawn ahead once the pointer rested";
  Send(ID_GRAPH_PAGE_NEXT);
  RunMainLoop(100);
  EXPECT_TRUE(canvas->KeepsPage(3)) << "paging on, the next page was not drawn ahead";
  Command(ID_GRAPH_PAGE_FIRST);
}

// At a desktop scale of 2 the page is drawn with the device's pixels, whether painted or copied from a
// page drawn ahead: most inked squares of 2 × 2 device pixels (one window pixel) hold an edge of a text.
// A page kept at the window's pixels and doubled makes every such square one colour.
TEST_F(GraphWindowTest, ThePageIsDrawnWithTheDevicePixelsOfTheDesktopScale) {
  const double scale = view->Canvas()->GetContentScaleFactor();
  if (scale < 2) GTEST_SKIP() << "the desktop's scale is 1 (the run with GDK_SCALE=2 tests this)";
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);
  // The share of one-colour squares among the inked squares of the page in the window.
  auto sameColourShare = [&] {
    const std::vector<unsigned char> pixels = DrawnPixels(view->Canvas());
    const int width = static_cast<int>(view->Canvas()->GetSize().x * scale);
    auto at = [&](int x, int y) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
      return pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16;
    };
    const wxSize client = view->Canvas()->GetClientSize();
    int inked = 0, same = 0;
    for (int y = 0; y < client.y; ++y)
      for (int x = 0; x < client.x; ++x) {
        const int dx = static_cast<int>(x * scale), dy = static_cast<int>(y * scale);
        const int c[4] = {at(dx, dy), at(dx + 1, dy), at(dx, dy + 1), at(dx + 1, dy + 1)};
        if (c[0] == 0xFFFFFF && c[1] == 0xFFFFFF && c[2] == 0xFFFFFF && c[3] == 0xFFFFFF) continue;
        ++inked;
        same += c[0] == c[1] && c[0] == c[2] && c[0] == c[3] ? 1 : 0;
      }
    EXPECT_GT(inked, 1000) << "nothing drawn";
    return static_cast<double>(same) / std::max(inked, 1);
  };
  const double painted = sameColourShare();
  Shot("graph-device-pixels");
  Send(ID_GRAPH_PAGE_NEXT);
  ASSERT_NE(EntryOnPage()->GetRectGraphLogDate().Width(), 0) << "the page was not drawn ahead";
  const double ahead = sameColourShare();
  std::printf("one-colour inked squares: painted %.3f, drawn ahead %.3f\n", painted, ahead);
  EXPECT_LT(painted, 0.9) << "the page painted";
  EXPECT_LT(ahead, 0.9) << "the page drawn ahead";
}

// At every desktop scale the page is the page of a scale of 1, drawn with the screen's pixels: the same size
// in window pixels, its date rows in the same places, and the window's pixels, halved to window pixels,
// those of the page drawn at a scale of 1; so is a page zoomed in to twice the size, which at a scale of 2 is
// too big to keep and is drawn straight onto the window. (Drawn at the device's resolution, the page came
// out twice as large.)
TEST_F(GraphWindowTest, ThePageIsDrawnAsTheScale1PageWithTheScreensPixels) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  wxScrolledCanvas* canvas = view->Canvas();
  const int scale = static_cast<int>(canvas->GetContentScaleFactor());
  // The display's resolution at a scale of 1: wx gives the device's, scale times as many.
  const wxDisplay display(canvas);
  const double perUnit = display.GetPPI().x / display.GetScaleFactor() / 254.0;
  // Window pixels as "x,y".
  const auto text = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  const auto pixels1 = [perUnit](int nUnits) { return static_cast<int>(nUnits * perUnit); };
  for (const char* zoom : {"normal size", "zoomed in twice"}) {
    SCOPED_TRACE(zoom);
    if (zoom[0] == 'z')
      while (IsEnabledNow(ID_GRAPH_ZOOM_IN)) Command(ID_GRAPH_ZOOM_IN);
    RunMainLoop(300);
    const CSize scroll = Doc().m_pGraph->m_sizeScroll;
    const wxSize size = canvas->GetVirtualSize();
    EXPECT_EQ(text(size.x, size.y), text(pixels1(scroll.cx) + 1, pixels1(scroll.cy) + 1))
        << "the page's size";
    int rows = 0;
    for (auto& log : Doc().m_LogList) {
      if (log->m_nGraphCurrentPageFlg != 1 || ++rows > 3) continue;
      const CRect r = log->GetRectGraphLogDate();
      const wxPoint at = At({r.left, r.top});
      EXPECT_EQ(text(at.x, at.y), text(pixels1(r.left), pixels1(-r.top))) << "date row " << rows;
    }
    ASSERT_GE(rows, 3);

    // The window's pixels, then the page of a scale of 1 as far as the window shows it.
    const std::vector<unsigned char> drawnPixels = DrawnPixels(canvas);
    const wxSize client = canvas->GetClientSize();
    wxBitmap reference(client, 24);
    {
      wxMemoryDC dc(reference);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      WxPainter painter(dc, perUnit);
      GraphHoverState hover = view->Hover();
      PaintGraphPage(Doc(), painter, hover, COleDateTime::GetCurrentTime());
    }
    const wxImage expected = reference.ConvertToImage();
    // Grey levels, each window pixel the mean of its scale x scale device pixels.
    const std::size_t stride = static_cast<std::size_t>(canvas->GetSize().x * scale) * 4;
    std::vector<double> shown, drawn;
    for (int y = 0; y < client.y; ++y)
      for (int x = 0; x < client.x; ++x) {
        double grey = 0;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const std::size_t i = static_cast<std::size_t>(y * scale + dy) * stride +
                                  static_cast<std::size_t>(x * scale + dx) * 4;
            grey += drawnPixels[i] + drawnPixels[i + 1] + drawnPixels[i + 2];
          }
        shown.push_back(grey / (3.0 * scale * scale));
        drawn.push_back((expected.GetRed(x, y) + expected.GetGreen(x, y) + expected.GetBlue(x, y)) / 3.0);
      }
    const double likeness = testsupport::Correlation(testsupport::Softened(shown, client.x),
                                                     testsupport::Softened(drawn, client.x));
    std::printf("the page %s at a scale of %d against the scale-1 page: correlation %.3f\n", zoom, scale,
                likeness);
    EXPECT_GT(likeness, 0.85);
    if (const char* dir = std::getenv("TAVIMOR_SHOT_DIR")) {
      if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
      wxImage halved(client);
      for (int y = 0; y < client.y; ++y)
        for (int x = 0; x < client.x; ++x) {
          const auto grey = static_cast<unsigned char>(shown[static_cast<std::size_t>(y * client.x + x)]);
          halved.SetRGB(x, y, grey, grey, grey);
        }
      const std::string name = std::string(dir) + "/graph-scale-page-" + (zoom[0] == 'z' ? "zoomed-" : "");
      halved.SaveFile(wxString::FromUTF8(name + "window.png"), wxBITMAP_TYPE_PNG);
      expected.SaveFile(wxString::FromUTF8(name + "scale1.png"), wxBITMAP_TYPE_PNG);
    }
  }
  Command(ID_GRAPH_ZOOM_RESET);
}

// A text is measured on the surface it is drawn on: the window's DC and a bitmap's lay a text out with
// their own font options, which at a scale of 2 make the window's wider. Widths measured on the kept pages'
// bitmaps and used on the window (a page too big to keep) pushed right-aligned dates out of their boxes.
TEST_F(GraphWindowTest, ThePageIsDrawnWithTheTextWidthsOfItsOwnSurface) {
  wxScrolledCanvas* canvas = view->Canvas();
  const double perUnit = view->Scale();
  wxBitmap bitmap;
  bitmap.CreateWithDIPSize(wxSize(100, 100), canvas->GetContentScaleFactor(), 24);
  wxMemoryDC memory(bitmap);
  wxClientDC window(canvas);
  WxPainter onBitmap(memory, perUnit), onWindow(window, perUnit);
  for (const int nHeight : {30, 36, 42}) {
    const PainterFont font{"ＭＳ ゴシック", nHeight, 0};
    ASSERT_TRUE(onBitmap.SetFont(font));
    ASSERT_TRUE(onWindow.SetFont(font));
    for (const char* text : {"2024.01.06", "25.60 ﾘｯﾀｰ", "エンジンオイル"}) {
      SCOPED_TRACE(testing::Message() << text << " at " << nHeight);
      onBitmap.TextExtent(text);  // measured on the bitmap first, as a page kept before
      for (auto [painter, dc] : {std::pair<WxPainter*, wxDC*>{&onWindow, &window}, {&onBitmap, &memory}}) {
        const wxSize own = dc->GetTextExtent(wxString::FromUTF8(text));
        EXPECT_EQ(painter->TextExtent(text).cx, std::lround(own.x / perUnit));
      }
    }
  }
}

// A kept page, shown or drawn ahead, is drawn again once the book has changed, also by a change that asked
// no window to repaint: a paint or a turn finds the page kept for another revision.
TEST_F(GraphWindowTest, AKeptPageIsDrawnAgainOnceTheBookHasChanged) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);  // page 2 drawn ahead
  const std::vector<unsigned char> before = DrawnPixels(view->Canvas());
  // An entry's date moved a day back, with no word to the window.
  const auto moveADayBack = [&](int nPage) {
    for (auto& log : Doc().m_LogList)
      if (log->m_nGraphPage == nPage) {
        const COleDateTime& d = log->m_dtEventDate;
        log->m_dtEventDate =
            COleDateTime(d.GetYear(), d.GetMonth(), d.GetDay() > 1 ? d.GetDay() - 1 : 28, 0, 0, 0);
        Doc().SetModifiedFlag();
        return;
      }
  };
  moveADayBack(1);
  const std::vector<unsigned char> exposed = DrawnPixels(view->Canvas());
  EXPECT_NE(exposed, before) << "a paint showed the page kept for the book before the change";
  Paint();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == exposed);

  RunMainLoop(500);  // page 2 drawn ahead again
  moveADayBack(2);
  Send(ID_GRAPH_PAGE_NEXT);
  const std::vector<unsigned char> turned = DrawnPixels(view->Canvas());
  Paint();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == turned) << "the turn showed the page drawn ahead of the change";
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

TEST_F(GraphWindowTest, TheOptionsDialogWithOkCancelAndReset) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  CGraphREF& ref = *Doc().m_pGraphREFCurrent;
  ref.m_nFontSizeType = 0;
  ref.m_pMesureLineNenpi->m_bHyouji = 0;
  ref.m_pMesureLineSoukou->m_bHyouji = 1;
  wxTheApp->CallAfter([] {
    auto* dialog = OpenDialog<CGraphicWindowGraphOptionDlg>();
    ASSERT_NE(dialog, nullptr);
    Shot("graph-options-dialog");
    // The checks follow whether their axes are shown on this graph type.
    EXPECT_FALSE(dialog->FindWindow(XRCID("1568"))->IsShown());
    EXPECT_FALSE(dialog->FindWindow(XRCID("1427"))->IsShown());
    EXPECT_TRUE(dialog->FindWindow(XRCID("1531"))->IsShown());
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("1553")))->SetValue(true);
    dialog->EndModal(wxID_CANCEL);
  });
  Command(ID_GRAPH_OPTION);
  EXPECT_EQ(ref.m_nFontSizeType, 0);

  wxTheApp->CallAfter([] {
    auto* dialog = OpenDialog<CGraphicWindowGraphOptionDlg>();
    ASSERT_NE(dialog, nullptr);
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("1553")))->SetValue(true);
    if (dialog->Validate() && dialog->TransferDataFromWindow()) dialog->EndModal(wxID_OK);
  });
  Command(ID_GRAPH_OPTION);
  EXPECT_EQ(ref.m_nFontSizeType, 2);
  EXPECT_EQ(ref.m_nFontHeightLogDate, 42);
  EXPECT_EQ(ref.m_pMesureLineNenpi->m_bHyouji, 0);

  Doc().m_pGraphREF[0]->m_nBairituYoko = 15;
  wxTheApp->CallAfter([] {
    auto* dialog = OpenDialog<CGraphicWindowGraphOptionDlg>();
    ASSERT_NE(dialog, nullptr);
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("1551")))->SetValue(true);
    wxCommandEvent click(wxEVT_BUTTON, XRCID("1362"));
    dialog->GetEventHandler()->ProcessEvent(click);
  });
  Command(ID_GRAPH_TAB_OPTION);
  EXPECT_EQ(Doc().m_pGraphREF[0]->m_nBairituYoko, 10);
  EXPECT_EQ(Doc().m_pGraphREFCurrent->m_nFontHeightLogDate, 36);
}

TEST_F(GraphWindowTest, TheAxisDialogRefusesBadInputAndKeepsIt) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  Paint();
  CMesureLine* odometer = Doc().m_pGraph->GetMesureLine(INT_MESURE_LINE_TYPE_V_ODOMETER);
  view->MouseMove(At(Centre(odometer->GetSelectRect())));
  ASSERT_EQ(view->Hover().m_pMesureLineSelect, odometer);
  struct Step {
    const char* min;
    const char* max;
    const char* message;
  };
  static const Step steps[] = {
      {"abc", "100", "数字を入力してください。"},
      {"0", "2000000", "0 から 1000000 までの数字を入力してください。"},
      {"50", "50", "目盛りの最小値を最大値が同じ値です。修正してください。"},
      {"0", "250000", nullptr},
  };
  std::vector<std::string> kept;
  wxTheApp->CallAfter([this, &kept] {
    auto* dialog = OpenDialog<CMesureLineSetteiHDlg>();
    ASSERT_NE(dialog, nullptr);
    Shot("graph-axis-dialog");
    auto* min = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("1084")));
    auto* max = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("1319")));
    for (const Step& s : steps) {
      min->SetValue(wxString::FromUTF8(s.min));
      max->SetValue(wxString::FromUTF8(s.max));
      messages->texts.clear();
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      dialog->GetEventHandler()->ProcessEvent(ok);
      if (s.message) {
        EXPECT_EQ(messages->texts.size(), 1u);
        if (!messages->texts.empty()) {
          EXPECT_EQ(messages->texts[0], s.message);
        }
        kept.push_back(min->GetValue().utf8_string());
      }
    }
  });
  Command(ID_GRAPH_AXIS_SETTING);
  EXPECT_EQ(kept, (std::vector<std::string>{"abc", "0", "50"}));
  EXPECT_EQ(odometer->m_pMesureLineREF->m_dMax, 250000.0);
  EXPECT_EQ(odometer->m_pMesureLineREF->m_nMemoriTextHyoujiFlg, 1);

  wxTheApp->CallAfter([] {
    if (auto* dialog = OpenDialog<CMesureLineSetteiHDlg>()) dialog->EndModal(wxID_CANCEL);
  });
  view->MouseMove(At(Centre(odometer->GetSelectRect())));
  Command(ID_GRAPH_AXIS_SETTING);
  EXPECT_EQ(odometer->m_pMesureLineREF->m_dMax, 250000.0);
  Command(ID_GRAPH_AXIS_RESET);
  EXPECT_NE(odometer->m_pMesureLineREF->m_dMax, 250000.0);
}

TEST_F(GraphWindowTest, ThePreviewOpensAndThePrintoutFillsAnA4PageAt150Dpi) {
  Command(ID_FILE_PRINT_PREVIEW);
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
  ASSERT_NE(preview, nullptr);
  preview->Maximize();
  Shot("graph-preview");
  preview->Close(true);
  Flush();

  Doc().m_pGraphREFCurrent->m_bHyoujiPageNo = 1;
  GraphPrintout printout(Doc());
  wxBitmap bitmap(1240, 1754, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPageSizeMM(210, 297);
    printout.SetPageSizePixels(1240, 1754);
    printout.SetPPIPrinter(150, 150);
    EXPECT_NEAR(printout.PixelsPerUnit(), 1240.0 / 2100.0, 1e-9);
    EXPECT_TRUE(printout.OnPrintPage(1));
    EXPECT_FALSE(printout.HasPage(2));
  }
  const wxImage image = bitmap.ConvertToImage();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const std::string path = home->Root() + "printed.png";
  ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
  if (const char* dir = std::getenv("TAVIMOR_SHOT_DIR"))
    image.SaveFile(wxString::FromUTF8(std::string(dir) + "/graph-printed.png"), wxBITMAP_TYPE_PNG);
  // At 1240 / 2100 pixels per 0.1 mm: the logo at the top, the foot line 14 mm above the lower edge
  // (pixel row about 1671), and nothing below the page's last band.
  auto inkBetween = [&image](int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (image.GetRed(x, y) < 160 && image.GetGreen(x, y) < 160) return true;
    return false;
  };
  EXPECT_TRUE(inkBetween(20, 60));
  EXPECT_TRUE(inkBetween(1660, 1690));
  EXPECT_FALSE(inkBetween(1740, 1754));
}

// Through GTK's own print operation exporting to PDF, on the printer DC a user's printout gets: the
// whole page reaches the file, not only what comes before the first clipped text.
TEST_F(GraphWindowTest, PrintingToAPdfFileWritesTheWholePage) {
  Doc().m_pGraphREFCurrent->m_bHyoujiPageNo = 1;
  const std::string pdf = home->Root() + "graph.pdf";
  wxPrintData printData;
  printData.SetPaperId(wxPAPER_A4);
  wxPrintDialogData dialogData(printData);
  wxGtkPrinter printer(&dialogData);
  GraphPrintout printout(Doc());
  EXPECT_TRUE(gtktest::ExportToPdf(printer, printout, pdf));
  ASSERT_TRUE(wxFileExists(wxString::FromUTF8(pdf)));
  const std::string text = home->Root() + "graph.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
  std::ifstream in(text);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Every part of the page, each in its place: the tabs and version line above the first row, the foot
  // texts (filled backgrounds) below the last.
  for (const char* part :
       {"Ver1.10", "一覧", "その他整備", "2024.01.06", "2024.09.14", "平均燃費", "Page 1 / 3"})
    EXPECT_NE(printed.find(part), std::string::npos) << part;
  EXPECT_LT(printed.find("Ver1.10"), printed.find("2024.01.06"));
  EXPECT_LT(printed.find("その他整備"), printed.find("2024.01.06"));
  EXPECT_GT(printed.find("平均燃費"), printed.find("2024.09.14"));
  EXPECT_GT(printed.find("Page 1 / 3"), printed.find("2024.09.14"));
  if (const char* dir = std::getenv("TAVIMOR_SHOT_DIR"))
    wxCopyFile(wxString::FromUTF8(pdf), wxString::FromUTF8(std::string(dir) + "/graph-printed.pdf"));
}

}  // namespace
}  // namespace guitest
