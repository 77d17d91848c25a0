// The graph window as a user meets it with the pointer resting on the page: a scroll down and back up
// (a wheel step, PageDown and PageUp) leaves the page as it was drawn, the first page shown is the page
// drawn afresh, an axis under the pointer is highlighted until the pointer leaves it, a double click after
// a turn or a scroll opens the entry whose date is under the pointer on the page then shown, or none, and
// at a desktop scale of 2 the page is the page of a scale of 1 with twice the pixels.
#include <gtest/gtest.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CMesureLine.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/GraphHover.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/TavimorDocument.h"
#include "support/Likeness.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

CTavimorScrollView* GraphView() {
  auto* document = dynamic_cast<TavimorDocument*>(wxDocManager::GetDocumentManager()->GetCurrentDocument());
  return document ? document->GraphView() : nullptr;
}

// The graph window's page as it is on the screen now, in the screen's pixels (which the X server, xdotool
// and the captures count: two a window pixel at a desktop scale of 2).
struct PageShown {
  int nScale = 1;         ///< screen pixels a window pixel
  ui::ScreenRect canvas;  ///< the canvas's client area
  int nPage = 0;
  int nScrolledY = 0;  ///< screen pixels scrolled down
  /// The screen point at the middle of each date of the page shown, with the date.
  std::vector<std::pair<wxPoint, std::string>> dates;
  std::vector<ui::ScreenRect> labels;  ///< each date's label on the screen
};

PageShown Shown(Driver& driver) {
  return driver.Query([] {
    PageShown shown;
    CTavimorScrollView* view = GraphView();
    if (!view) return shown;
    wxScrolledCanvas* canvas = view->Canvas();
    shown.nScale = ui::DesktopScale();
    shown.canvas =
        ui::ToScreen(*canvas, wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
    shown.nScrolledY = ui::ToScreen(canvas->CalcUnscrolledPosition(wxPoint(0, 0)).y);
    CTavimorDoc& doc = view->Document()->Doc();
    shown.nPage = doc.m_nGraphPageCurrent[doc.m_nGraphTypeCurrent];
    for (const auto& log : doc.m_LogList) {
      if (log->m_nGraphCurrentPageFlg != 1 || log->m_nGraphPage != shown.nPage) continue;
      const CRect r = log->GetRectGraphLogDate();
      const wxPoint client = view->ToClient({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
      shown.dates.emplace_back(ui::ToScreen(*canvas, canvas->ClientToScreen(client)),
                               log->m_dtEventDate.Format("%Y.%m.%d"));
      const wxPoint a = ui::ToScreen(*canvas, canvas->ClientToScreen(view->ToClient({r.left, r.top})));
      const wxPoint b = ui::ToScreen(*canvas, canvas->ClientToScreen(view->ToClient({r.right, r.bottom})));
      shown.labels.push_back(
          {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return shown;
  });
}

// The date of the entry of the page shown whose date label is at that point (screen pixels), "" for none:
// the label's rectangle as the page was laid out, not the pointer's hit test.
std::string DateUnder(Driver& driver, wxPoint screen) {
  return driver.Query([screen] {
    CTavimorScrollView* view = GraphView();
    if (!view) return std::string("(no graph window)");
    CTavimorDoc& doc = view->Document()->Doc();
    const int page = doc.m_nGraphPageCurrent[doc.m_nGraphTypeCurrent];
    const CPoint at = view->ToPage(view->Canvas()->ScreenToClient(ui::ToWindow(*view->Canvas(), screen)));
    std::string date;
    for (const auto& log : doc.m_LogList)
      if (log->m_nGraphCurrentPageFlg == 1 && log->m_nGraphPage == page &&
          PageRectHolds(log->GetRectGraphLogDate(), at))
        date = log->m_dtEventDate.Format("%Y.%m.%d");
    return date;
  });
}

// The first date field of a window and its children, or an invalid date.
wxDateTime FirstDateIn(wxWindow* window) {
  if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(window)) return picker->GetValue();
  for (wxWindow* child : window->GetChildren())
    if (const wxDateTime date = FirstDateIn(child); date.IsValid()) return date;
  return wxDateTime();
}

// After a double click: the date the editor that opened shows (it is then closed), or "" when none opened.
std::string DateOfEditorOpened(Driver& driver) {
  const std::string editor = driver.WaitForOtherWindow(2s);
  if (editor.empty()) return "";
  const std::string date = driver.Query([] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
        if (const wxDateTime day = FirstDateIn(dialog); day.IsValid())
          return day.Format(wxS("%Y.%m.%d")).utf8_string();
    return std::string("(an editor without a date)");
  });
  ui::Screenshot("graph-editor-" + date);
  ui::Keys("Escape");
  EXPECT_TRUE(driver.WaitForNoOtherWindow()) << "the editor stayed open";
  return date;
}

void OpenGraphWindow(Driver& driver) {
  ui::ParkPointer();
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
  ui::Keys("alt+v g");
  ASSERT_TRUE(
      ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample:グラフィックウインドウ"; }, 10s));
  driver.Settle();
}

void WheelDown() { ui::Shell("xdotool click 5"); }
void WheelUp() { ui::Shell("xdotool click 4"); }

// Grabs the page once what the last step asked for has been drawn.
ui::Pixels PagePixels(Driver& driver, const ui::ScreenRect& canvas) {
  driver.Settle();
  std::this_thread::sleep_for(200ms);
  return ui::Grab(canvas);
}

TEST(Graph, AScrollDownAndUpLeavesThePageAsItWasDrawn) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenGraphWindow(driver);
    const PageShown page = Shown(driver);
    ASSERT_GE(page.dates.size(), 3u) << "no dates on the first page";
    // Beside the plot, right of the value labels; then on the third date, which the pointer highlights.
    const std::vector<std::pair<const char*, wxPoint>> places = {
        {"beside", wxPoint(page.canvas.x + page.canvas.width - 80, page.canvas.y + page.canvas.height / 2)},
        {"on-date", page.dates[2].first}};
    struct Scroll {
      const char* name;
      std::function<void()> down, up;
    };
    const std::vector<Scroll> scrolls = {{"wheel", WheelDown, WheelUp},
                                         {"keys", [] { ui::Keys("Next"); }, [] { ui::Keys("Prior"); }}};
    for (const Scroll& scroll : scrolls) {
      for (const auto& [place, at] : places) {
        const std::string name = std::string(scroll.name) + "-" + place;
        SCOPED_TRACE(name);
        ui::MovePointer(at.x, at.y);
        const ui::Pixels before = PagePixels(driver, page.canvas);
        ui::Screenshot("graph-scroll-" + name + "-before");
        scroll.down();
        driver.Settle();
        ASSERT_GT(Shown(driver).nScrolledY, 0) << "the page did not scroll";
        scroll.up();
        driver.Settle();
        ASSERT_EQ(Shown(driver).nScrolledY, 0);
        const ui::Pixels after = PagePixels(driver, page.canvas);
        ui::Screenshot("graph-scroll-" + name + "-after");
        EXPECT_EQ(ui::CountDifferent(before, after), 0) << "the page changed after a scroll down and up";
        // The same page drawn afresh, with the same highlights; what it does not show is drawn at the
        // next scroll.
        driver.Query([] { GraphView()->Canvas()->Refresh(); });
        const ui::Pixels fresh = PagePixels(driver, page.canvas);
        EXPECT_EQ(ui::CountDifferent(after, fresh), 0) << "the page differs from the page drawn afresh";
      }
    }
  });
}

// The first page a graph window shows is the page drawn afresh, pixel for pixel: later paints copy parts of
// the kept page over it (a hover's), so a first page drawn any other way shows there (drawn straight onto
// the window, where the X server lays out the texts and lines, it was some 8,000 pixels apart).
TEST(Graph, TheFirstPageShownIsThePageDrawnAfresh) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenGraphWindow(driver);
    const PageShown page = Shown(driver);
    const ui::Pixels opened = PagePixels(driver, page.canvas);
    ui::Screenshot("graph-first-page");
    driver.Query([] { GraphView()->Canvas()->Refresh(); });
    const ui::Pixels fresh = PagePixels(driver, page.canvas);
    EXPECT_EQ(ui::CountDifferent(opened, fresh), 0) << "the first page differs from the page drawn afresh";
  });
}

// The screen rectangle of the first axis of the page shown that the pointer can highlight (empty if none).
ui::ScreenRect FirstAxisOnScreen(Driver& driver) {
  return driver.Query([] {
    ui::ScreenRect rect;
    CTavimorScrollView* view = GraphView();
    if (!view) return rect;
    wxScrolledCanvas* canvas = view->Canvas();
    for (CMesureLine* line : view->Document()->Doc().m_pGraph->GetMesureLines()) {
      if (!line) continue;
      const CRect r = line->GetSelectRect();
      const wxPoint a = ui::ToScreen(*canvas, canvas->ClientToScreen(view->ToClient({r.left, r.top})));
      const wxPoint b = ui::ToScreen(*canvas, canvas->ClientToScreen(view->ToClient({r.right, r.bottom})));
      rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
      if (rect.width > 4 && rect.height > 4) return rect;
    }
    return ui::ScreenRect{};
  });
}

// The pointer resting on an axis highlights it without a click, and leaving it takes the highlight away:
// the screen shows what the page drawn afresh shows each time.
TEST(Graph, AnAxisUnderThePointerIsHighlightedUntilThePointerLeavesIt) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenGraphWindow(driver);
    const PageShown page = Shown(driver);
    const ui::ScreenRect axis = FirstAxisOnScreen(driver);
    ASSERT_GT(axis.width, 4) << "no axis on the first page";
    // Beside the plot, right of the value labels: on the page, over nothing.
    const wxPoint beside(page.canvas.x + page.canvas.width - 80, page.canvas.y + page.canvas.height / 2);
    ui::MovePointer(beside.x, beside.y);
    const ui::Pixels before = PagePixels(driver, page.canvas);
    ui::MovePointer(axis.x + axis.width / 2, axis.y + axis.height / 2);
    const ui::Pixels on = PagePixels(driver, page.canvas);
    ui::Screenshot("graph-axis-hovered");
    EXPECT_GT(ui::CountDifferent(before, on), 0) << "the axis under the pointer is not highlighted";
    driver.Query([] { GraphView()->Canvas()->Refresh(); });
    EXPECT_EQ(ui::CountDifferent(on, PagePixels(driver, page.canvas)), 0)
        << "the page with the axis highlighted differs from the page drawn afresh";
    ui::MovePointer(beside.x, beside.y);
    const ui::Pixels off = PagePixels(driver, page.canvas);
    EXPECT_EQ(ui::CountDifferent(before, off), 0) << "the highlight stayed after the pointer left the axis";
  });
}

// A double click with the pointer resting where it was before the page moved under it opens the entry whose
// date is there on the page now shown, or none: never the entry that was there before.
TEST(Graph, ADoubleClickAfterATurnOrAScrollOpensTheEntryUnderThePointer) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenGraphWindow(driver);
    // The wheel's step, as the first wheel turn scrolled it.
    int nWheelStep = 0;
    int nGapSteps = 0;
    struct Move {
      const char* name;
      bool bToGap;  ///< the page moves a gap between dates under the pointer
      /// Where the pointer rests on the first page (of which the lowest label is shown whole).
      std::function<wxPoint(const PageShown&)> place;
      std::function<void(wxPoint at)> run;
    };
    const auto third = [](const PageShown& page) { return page.dates[2].first; };
    const std::vector<Move> moves = {
        {"menu", false, third, [](wxPoint) { ui::Keys("alt+p n"); }},
        {"page-down", false, third, [](wxPoint) { ui::Keys("Next"); }},
        {"wheel", false, third,
         [&driver, &nWheelStep](wxPoint) {
           WheelDown();
           driver.Settle();
           nWheelStep = Shown(driver).nScrolledY;
         }},
        // On a date that a few wheel steps take away, leaving the gap between two dates there: nothing
        // opens.
        {"wheel-to-gap", true,
         [&nWheelStep, &nGapSteps](const PageShown& page) {
           for (nGapSteps = 1; nGapSteps <= 6 && nWheelStep > 0; ++nGapSteps) {
             const int nShift = nGapSteps * nWheelStep;
             for (const ui::ScreenRect& label : page.labels) {
               if (label.y + label.height + nShift >= page.canvas.y + page.canvas.height) break;
               // A few pixels' margin: the labels' edges are rounded to window pixels.
               const int m = ui::ToScreen(3);
               for (int y = label.y + m; y < label.y + label.height - m; ++y) {
                 const auto holds = [&](const ui::ScreenRect& r) {
                   return y + nShift >= r.y - m && y + nShift < r.y + r.height + m;
                 };
                 if (std::none_of(page.labels.begin(), page.labels.end(), holds))
                   return wxPoint(label.x + label.width / 2, y);
               }
             }
           }
           return page.dates[2].first;
         },
         [&nGapSteps](wxPoint) {
           for (int n = 0; n < nGapSteps; ++n) WheelDown();
         }},
        // The pointer goes to the button and comes back to the same place (which hovers again).
        {"toolbar", false, third,
         [&driver](wxPoint at) {
           ui::ScreenRect next;
           for (const auto& [nCommand, rect] : ui::MainBar(driver, ID_VIEW_DISPLAY_OPTIONS_BAR).tools)
             if (nCommand == ID_GRAPH_PAGE_NEXT) next = rect;
           ASSERT_FALSE(next.Empty()) << "no next-page button";
           ui::Click(next.x + next.width / 2, next.y + next.height / 2);
           driver.Settle();
           ui::MovePointer(at.x, at.y);
         }},
    };
    for (const Move& move : moves) {
      SCOPED_TRACE(move.name);
      if (Shown(driver).nPage != 1) ui::Keys("alt+p t");  // the first page (the item is grey on it)
      driver.Query([] { GraphView()->Canvas()->Scroll(0, 0); });
      driver.Settle();
      const PageShown before = Shown(driver);
      ASSERT_EQ(before.nPage, 1);
      ASSERT_GE(before.dates.size(), 3u);
      const wxPoint at = move.place(before);
      const std::string rested = DateUnder(driver, at);
      ASSERT_FALSE(rested.empty()) << "the pointer is on no date";
      // From off the page: a move to where the pointer already is moves nothing and hovers nothing.
      ui::ParkPointer();
      ui::MovePointer(at.x, at.y);
      driver.Settle();
      ASSERT_EQ(driver.Query([] {
        const CLog* hovered = GraphView()->Hover().m_pLogHoverDate;
        return hovered ? hovered->m_dtEventDate.Format("%Y.%m.%d") : std::string();
      }),
                rested)
          << "the pointer does not hover the date it rests on";
      move.run(at);
      driver.Settle();
      const PageShown after = Shown(driver);
      EXPECT_TRUE(after.nPage != before.nPage || after.nScrolledY != before.nScrolledY)
          << "the page did not move";
      const std::string under = DateUnder(driver, at);
      if (move.bToGap) {
        EXPECT_EQ(under, "") << "no gap under the pointer after " << nGapSteps << " wheel steps";
      }
      ui::Screenshot(std::string("graph-moved-") + move.name);
      ui::Shell("xdotool click --repeat 2 --delay 80 1");
      EXPECT_EQ(DateOfEditorOpened(driver), under)
          << "page " << after.nPage << ", scrolled " << after.nScrolledY;
      EXPECT_NE(under, rested);
    }
  });
}

// What a run at one desktop scale saw of the graph window's first page, in window pixels.
struct ScaledPage {
  wxSize virtualSize;
  std::vector<wxPoint> rows;  ///< the first date rows' top-left corners in the canvas
  wxSize client;              ///< the canvas's client area
  std::vector<double> grey;   ///< its grey levels, each window pixel the mean of its device pixels
};

void Save(const ScaledPage& page, const std::string& path) {
  std::ofstream out(path);
  out << page.virtualSize.x << ' ' << page.virtualSize.y << ' ' << page.client.x << ' ' << page.client.y
      << ' ' << page.rows.size() << '\n';
  for (const wxPoint& row : page.rows) out << row.x << ' ' << row.y << '\n';
  for (double grey : page.grey) out << grey << '\n';
}

ScaledPage Load(const std::string& path) {
  ScaledPage page;
  std::ifstream in(path);
  std::size_t rows = 0;
  in >> page.virtualSize.x >> page.virtualSize.y >> page.client.x >> page.client.y >> rows;
  page.rows.resize(rows);
  for (wxPoint& row : page.rows) in >> row.x >> row.y;
  for (double grey; in >> grey;) page.grey.push_back(grey);
  return page;
}

// The main window's size in window pixels at both scales: big enough for every bar and pane to be laid out
// without GTK's complaints, small enough for a screen of 2560 x 2048 at a scale of 2.
const wxSize kScaledMainWindow(1260, 1000);

// The sample's graph window in a main window of the same size in window pixels, run at a desktop scale of
// nScale (on the same screen), as written to `path` by the run.
ScaledPage PageAtScale(int nScale, const std::string& path) {
  const char* before = std::getenv("GDK_SCALE");
  const std::string kept = before ? before : "";
  setenv("GDK_SCALE", std::to_string(nScale).c_str(), 1);
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenGraphWindow(driver);
    driver.Query([&driver] {
      driver.Main().Maximize(false);
      driver.Main().SetSize(wxRect(wxPoint(0, 0), kScaledMainWindow));
    });
    ASSERT_TRUE(ui::WaitFor(
        [&] { return driver.Query([&driver] { return driver.Main().GetSize() == kScaledMainWindow; }); },
        5s));
    driver.Settle();
    const PageShown shown = Shown(driver);
    ScaledPage page = driver.Query([] {
      ScaledPage facts;
      CTavimorScrollView* view = GraphView();
      facts.virtualSize = view->Canvas()->GetVirtualSize();
      facts.client = view->Canvas()->GetClientSize();
      CTavimorDoc& doc = view->Document()->Doc();
      for (const auto& log : doc.m_LogList)
        if (log->m_nGraphCurrentPageFlg == 1 && facts.rows.size() < 3) {
          const CRect r = log->GetRectGraphLogDate();
          facts.rows.push_back(view->ToClient({r.left, r.top}));
        }
      return facts;
    });
    const ui::Pixels pixels = PagePixels(driver, shown.canvas);
    ui::Screenshot("graph-scale-" + std::to_string(nScale));
    const int n = shown.nScale;
    ASSERT_EQ(n, nScale);
    for (int y = 0; y < page.client.y; ++y)
      for (int x = 0; x < page.client.x; ++x) {
        double grey = 0;
        for (int dy = 0; dy < n; ++dy)
          for (int dx = 0; dx < n; ++dx) {
            const std::size_t i =
                (static_cast<std::size_t>(y * n + dy) * static_cast<std::size_t>(pixels.rect.width) +
                 static_cast<std::size_t>(x * n + dx)) *
                3;
            grey += pixels.rgb[i] + pixels.rgb[i + 1] + pixels.rgb[i + 2];
          }
        page.grey.push_back(grey / (3.0 * n * n));
      }
    Save(page, path);
  });
  if (before) {
    setenv("GDK_SCALE", kept.c_str(), 1);
  } else {
    unsetenv("GDK_SCALE");
  }
  return Load(path);
}

// At a desktop scale of 2 the page has the size and places of a scale of 1 in window pixels, and the screen,
// halved, shows the same page: texts, marks and rows as large as at a scale of 1, drawn with twice the
// pixels.
TEST(Graph, AtADesktopScaleOf2ThePageIsTheScale1PageWithTwiceThePixels) {
  int nScreenX = 0, nScreenY = 0;
  std::istringstream(ui::Shell("xdotool getdisplaygeometry")) >> nScreenX >> nScreenY;
  if (nScreenX < 2 * kScaledMainWindow.x + 40 || nScreenY < 2 * kScaledMainWindow.y + 48)
    GTEST_SKIP() << "a screen of " << nScreenX << " x " << nScreenY
                 << " has no room for the main window at a "
                 << "scale of 2 (the run on a screen of 2560 x 2048 has)";
  char folder[] = "/tmp/tavimor-ui-scales-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const ScaledPage one = PageAtScale(1, std::string(folder) + "/scale-1.txt");
  const ScaledPage two = PageAtScale(2, std::string(folder) + "/scale-2.txt");
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(one.grey.empty());
  ASSERT_FALSE(two.grey.empty());
  // Window pixels as "x,y".
  const auto text = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  EXPECT_EQ(text(two.virtualSize.x, two.virtualSize.y), text(one.virtualSize.x, one.virtualSize.y))
      << "the page's size";
  ASSERT_EQ(one.rows.size(), 3u);
  ASSERT_EQ(two.rows.size(), 3u);
  for (std::size_t i = 0; i < one.rows.size(); ++i)
    EXPECT_EQ(text(two.rows[i].x, two.rows[i].y), text(one.rows[i].x, one.rows[i].y)) << "date row " << i + 1;
  // The two windows may be laid out a pixel apart: the part of the page both show.
  const int width = std::min(one.client.x, two.client.x), height = std::min(one.client.y, two.client.y);
  EXPECT_GT(width, 400);
  EXPECT_GT(height, 200);
  std::vector<double> a, b;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      a.push_back(one.grey[static_cast<std::size_t>(y * one.client.x + x)]);
      b.push_back(two.grey[static_cast<std::size_t>(y * two.client.x + x)]);
    }
  const double likeness =
      testsupport::Correlation(testsupport::Softened(a, width), testsupport::Softened(b, width));
  std::printf("the page at a scale of 2, halved, against scale 1: correlation %.3f\n", likeness);
  EXPECT_GT(likeness, 0.85);
}

}  // namespace
