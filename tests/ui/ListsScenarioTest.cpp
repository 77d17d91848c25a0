// The lists as a user meets them: headers that stay over their columns when the list is scrolled
// sideways, dates that are shown whole, nothing drawn between a tab row and the header below it, and a
// print preview that takes the keyboard as soon as it opens.
#include <gtest/gtest.h>
#include <wx/docmdi.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorView.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

ui::ScreenRect OnScreen(const wxWindow* window) {
  return ui::ToScreen(*window, wxRect(window->GetScreenPosition(), window->GetSize()));
}

// The report list's two parts: its header and the window of its rows (the taller child).
wxWindow* HeaderOf(const wxListCtrl* list) {
  wxWindow* header = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (header == nullptr || child->GetSize().y < header->GetSize().y) header = child;
  return header;
}
wxWindow* RowsOf(const wxListCtrl* list) {
  wxWindow* rows = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (rows == nullptr || child->GetSize().y > rows->GetSize().y) rows = child;
  return rows;
}

VirtualListCtrl* ListOfActiveBook(Driver& driver, int id) {
  wxMDIChildFrame* child = driver.Main().GetActiveChild();
  return child ? dynamic_cast<VirtualListCtrl*>(wxWindow::FindWindowById(id, child)) : nullptr;
}

// Shows a tab of the active list window as a click on it does.
void ShowTab(Driver& driver, int nTab) {
  driver.Query([&driver, nTab] {
    if (VirtualListCtrl* list = ListOfActiveBook(driver, CTavimorView::kLogListId))
      if (auto* tabs = dynamic_cast<wxNotebook*>(list->GetParent()->GetParent()))
        tabs->SetSelection(static_cast<size_t>(nTab));
  });
  driver.Settle();
}

// Starts a command of the main window's menus without waiting for what it opens.
void Command(Driver& driver, int nCommand) {
  driver.Query([&driver, nCommand] {
    driver.Main().GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, WxId(nCommand)));
  });
}

// A shown top-level window of the program with this title.
wxTopLevelWindow* TopLevelTitled(const wxString& title) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        top && top->IsShown() && top->GetTitle() == title)
      return top;
  return nullptr;
}

// The first report list among a window's descendants, or null.
wxListCtrl* ListWithin(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* list = dynamic_cast<wxListCtrl*>(child)) return list;
    if (wxListCtrl* list = ListWithin(child)) return list;
  }
  return nullptr;
}

// Every cell of the column in the rows shown holds its whole text: the list cuts a text with "..."
// unless it fits the column less 8 pixels, less the icon and 5 pixels more where the row has one.
int ColumnTitled(const wxListCtrl& list, const wxString& title) {
  for (int c = 0; c < list.GetColumnCount(); ++c) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list.GetColumn(c, item);
    if (item.GetText() == title) return c;
  }
  return -1;
}

void ExpectWholeCells(const wxListCtrl& list, const wxString& title, const char* where) {
  const int col = ColumnTitled(list, title);
  ASSERT_GE(col, 0) << where << ": no column " << title.utf8_string();
  ASSERT_GT(list.GetItemCount(), 0) << where << ": no rows to look at";
  int room = list.GetColumnWidth(col) - 8;
  const wxImageList* icons = list.GetImageList(wxIMAGE_LIST_SMALL);
  if (col == 0 && icons != nullptr && icons->GetImageCount() > 0) room -= icons->GetSize().x + 5;
  for (long row = 0; row < std::min(list.GetItemCount(), 30); ++row) {
    const wxString text = list.GetItemText(row, col);
    EXPECT_LE(list.GetTextExtent(text).x, room)
        << where << ": \"" << text.utf8_string() << "\" is cut in " << title.utf8_string();
  }
}

// Scrolls a list sideways with the tilt wheel (X buttons 7 and 6, as a touchpad sends them) and checks
// after each burst that its header is the one the list draws afresh at its present position.
void ExpectHeaderFollowsSidewaysWheel(Driver& driver, const std::function<wxListCtrl*()>& find,
                                      const char* what) {
  ASSERT_TRUE(driver.Query([&find] { return find() != nullptr; })) << what << ": no list";
  // A window just opened may still be placed by the window manager: wait until the rows stay put.
  ui::ScreenRect rows;
  ASSERT_TRUE(ui::WaitFor(
      [&] {
        driver.Settle();
        const ui::ScreenRect now = driver.Query([&find] { return OnScreen(RowsOf(find())); });
        const bool bSame = !now.Empty() && now.x == rows.x && now.y == rows.y && now.width == rows.width &&
                           now.height == rows.height;
        rows = now;
        return bSame;
      },
      5s))
      << what << ": the list did not come to rest";
  for (const char* steps : {"7 7 7 7 7", "7 7 7 6", "6 7 7 7 7 7 7"}) {
    ui::MovePointer(rows.x + rows.width / 2, rows.y + rows.height / 2);
    ui::Shell(std::string("for b in ") + steps + "; do xdotool click $b; sleep 0.05; done");
    driver.Settle();
    const int nScrollX = driver.Query([&find] {
      int x = 0, y = 0;
      if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(find())) scrolled->GetViewStart(&x, &y);
      return x;
    });
    EXPECT_GT(nScrollX, 0) << what << ": the list did not scroll sideways after " << steps;
    const ui::ScreenRect header = driver.Query([&find] { return OnScreen(HeaderOf(find())); });
    const ui::Pixels shown = ui::Grab(header);
    ui::Screenshot(std::string("lists-sideways-") + what);
    driver.Query([&find] {
      wxWindow* fresh = HeaderOf(find());
      fresh->Refresh();
      fresh->Update();
    });
    driver.Settle();
    EXPECT_LE(ui::CountDifferent(shown, ui::Grab(header)), 10)
        << what << ": after " << steps << " the header is not over its columns";
  }
}

TEST(Lists, HeadersStayOverTheirColumnsAfterSidewaysScrolling) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ShowTab(driver, 2);  // the refuelling tab: 38 columns, far wider than the screen
    ExpectHeaderFollowsSidewaysWheel(
        driver, [&driver] { return ListOfActiveBook(driver, CTavimorView::kLogListId); }, "log-list");
    // The fuel-economy list (ﾂｰﾙ > 燃費集計リスト), a window of its own.
    ui::Keys("alt+t");
    std::this_thread::sleep_for(500ms);
    ui::Keys("n");
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no fuel-economy list";
    ExpectHeaderFollowsSidewaysWheel(
        driver,
        [] {
          // Its own list (a search by name without a parent took a list of the main window).
          wxTopLevelWindow* top = TopLevelTitled(wxString::FromUTF8("燃費集計リスト"));
          return top ? ListWithin(top) : nullptr;
        },
        "fuel-economy");
  });
}

TEST(Lists, DatesAreShownWholeWithTheirWeekday) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    const auto expectWhole = [&driver](int id, const char* title, const char* where) {
      driver.Query([&driver, id, title, where] {
        ExpectWholeCells(*ListOfActiveBook(driver, id), wxString::FromUTF8(title), where);
      });
    };
    ShowTab(driver, 0);
    expectWhole(CTavimorView::kLogListId, "日付", "the log list");
    expectWhole(CTavimorView::kAlarmListId, "警報設定日付", "the alarm list");
    ShowTab(driver, 1);
    expectWhole(CTavimorView::kLogListId, "出庫日時", "the driving tab");
    ui::Screenshot("lists-driving-dates");
    // The money totals, a dialog of their own.
    Command(driver, ID_TOOL_SYUUKEI_MONEY);
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no money totals";
    ui::Screenshot("lists-money-totals");
    const int nChecked = driver.Query([] {
      int n = 0;
      std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
          if (auto* list = dynamic_cast<wxListCtrl*>(child);
              list && ColumnTitled(*list, wxString::FromUTF8("支払日")) >= 0) {
            ExpectWholeCells(*list, wxString::FromUTF8("支払日"), "the money totals");
            ++n;
          }
          walk(child);
        }
      };
      for (wxWindow* top : wxTopLevelWindows)
        if (top->IsShown() && top != wxTheApp->GetTopWindow()) walk(top);
      return n;
    });
    EXPECT_EQ(nChecked, 1) << "the money totals' list";
    ui::Keys("Escape");
    EXPECT_TRUE(driver.WaitForNoOtherWindow());
  });
}

// The shown dialog's list, the tab control right above it and that control's page (the thin strip
// between its tab row and the list), on the screen.
struct TabsOverList {
  ui::ScreenRect tabs, page, list;
};
void FindTabsAndList(wxWindow* window, std::vector<wxNotebook*>& tabs, ui::ScreenRect& list) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* notebook = dynamic_cast<wxNotebook*>(child)) tabs.push_back(notebook);
    if (dynamic_cast<wxListCtrl*>(child) && list.Empty()) list = OnScreen(child);
    FindTabsAndList(child, tabs, list);
  }
}
TabsOverList TabsAndListOfDialog() {
  TabsOverList found;
  std::vector<wxNotebook*> tabs;
  for (wxWindow* top : wxTopLevelWindows)
    if (top->IsShown() && top != wxTheApp->GetTopWindow()) FindTabsAndList(top, tabs, found.list);
  for (wxNotebook* notebook : tabs) {
    const ui::ScreenRect t = OnScreen(notebook);
    if (t.y + t.height <= found.list.y + ui::ToScreen(2) &&
        t.y + t.height > found.tabs.y + found.tabs.height) {
      found.tabs = t;
      found.page = notebook->GetCurrentPage() ? OnScreen(notebook->GetCurrentPage()) : ui::ScreenRect{};
    }
  }
  return found;
}

// Between a dialog's tab row and its list's header nothing but the background and the frame lines: each
// row of pixels there is one colour across, no tops of cut glyphs.
void ExpectNothingBetweenTabsAndHeader(Driver& driver, int nCommand, const char* what) {
  Command(driver, nCommand);
  ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << what << ": no window";
  ui::ParkPointer();
  driver.Settle();
  ui::Screenshot(std::string("lists-tabs-") + what);
  const TabsOverList at = driver.Query([] { return TabsAndListOfDialog(); });
  ASSERT_FALSE(at.tabs.Empty()) << what;
  ASSERT_FALSE(at.list.Empty()) << what;
  ASSERT_FALSE(at.page.Empty()) << what;
  // From the tab control's page down to the list's frame, across the list's width less its frame.
  const int top = at.page.y;
  const int frame = ui::ToScreen(3);
  const ui::ScreenRect strip{at.list.x + frame, top, at.list.width - 2 * frame, at.list.y - top};
  const ui::Pixels pixels = ui::Grab(strip);
  for (int y = 0; y < strip.height; ++y) {
    const ui::Pixels row = pixels.Crop({strip.x, strip.y + y, strip.width, 1});
    ui::Pixels first = row.Crop({strip.x, strip.y + y, 1, 1});
    ui::Pixels same = row;
    for (std::size_t i = 0; i < same.rgb.size(); ++i) same.rgb[i] = first.rgb[i % 3];
    EXPECT_LE(ui::CountDifferent(row, same), 2)
        << what << ": pixel row " << strip.y + y << " (tabs end at " << at.tabs.y + at.tabs.height
        << ", list starts at " << at.list.y << ") holds more than a line";
  }
  ui::Keys("Escape");
  EXPECT_TRUE(driver.WaitForNoOtherWindow()) << what;
}

TEST(Lists, NothingIsDrawnBetweenATabRowAndTheListHeader) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ExpectNothingBetweenTabsAndHeader(driver, ID_TOOL_CARLIST, "car-list");
    ExpectNothingBetweenTabsAndHeader(driver, ID_TOOL_SYUUKEI_SOUKOU, "driving-totals");
    ExpectNothingBetweenTabsAndHeader(driver, ID_TOOL_SYUUKEI_MONEY, "money-totals");
  });
}

TEST(Lists, AnAlarmListRowCountBelowOneInTheBookShowsOneRow) {
  const std::string home = ui::MakeRunHome();
  // The sample with its alarm-list row count set to -3: the int after the version and the list tab (two
  // words), the four alarm counts and the switch of acknowledged alarms, at bytes 24 to 27.
  std::string book;
  {
    std::ifstream in(home + "sample.car", std::ios::binary);
    book.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(book.size(), 28u);
  book.replace(24, 4, std::string("\xfd\xff\xff\xff", 4));
  std::ofstream(home + "odd.car", std::ios::binary) << book;
  // The run fails on any complaint of GTK's (a list given a negative size among them).
  ui::RunProgram(home, {home + "odd.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - odd"; }, 10s));
    ShowTab(driver, 0);
    const auto shown = driver.Query([&driver] {
      const VirtualListCtrl* alarms = ListOfActiveBook(driver, CTavimorView::kAlarmListId);
      return std::make_pair(alarms ? alarms->GetItemCount() : -1, alarms ? alarms->GetCountPerPage() : -1);
    });
    ASSERT_GT(shown.first, 1) << "the sample's alarms are not listed";
    EXPECT_EQ(shown.second, 1) << "the alarm list shows one row, the fewest the options allow";
    ui::Screenshot("lists-alarm-rows-below-one");
  });
}

TEST(Lists, TheFuelEconomyListOpensCentredOverTheMainWindow) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::Keys("alt+t");
    std::this_thread::sleep_for(500ms);
    ui::Keys("n");
    const std::string window = driver.WaitForOtherWindow();
    ASSERT_FALSE(window.empty()) << "no fuel-economy list";
    driver.Settle();
    ui::Screenshot("lists-fuel-economy");
    const ui::ScreenRect shown = ui::WindowRect(window);
    const ui::ScreenRect main = ui::DocumentArea(driver);
    // Its centre over the main window's document area, give or take the frame and title bar.
    EXPECT_NEAR(shown.x + shown.width / 2, main.x + main.width / 2, 60)
        << ui::WindowName(window) << " " << shown.x << "," << shown.y << " " << shown.width << "x"
        << shown.height << " main " << main.x << "," << main.y << " " << main.width << "x" << main.height;
    EXPECT_NEAR(shown.y + shown.height / 2, main.y + main.height / 2, 120) << ui::WindowName(window);
    ui::Keys("Escape");
    EXPECT_TRUE(driver.WaitForNoOtherWindow());
  });
}

TEST(Lists, ThePrintPreviewTakesTheKeysAsItOpens) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    // The graph window by its toolbar button, the preview from the keyboard (ﾌｧｲﾙ > 印刷ﾌﾟﾚﾋﾞｭｰ).
    const ui::ToolState graph = ui::MainTool(driver, ID_VIEW_GRAPHWINDOW);
    ui::Click(graph.rect.x + graph.rect.width / 2, graph.rect.y + graph.rect.height / 2);
    ASSERT_TRUE(ui::WaitFor(
        [&] { return ui::ActiveChildTitle(driver).find("グラフィックウインドウ") != std::string::npos; },
        10s))
        << "no graph window: " << ui::ActiveChildTitle(driver);
    driver.Settle();
    ui::Keys("alt+f");
    std::this_thread::sleep_for(500ms);
    ui::Keys("v");
    ASSERT_TRUE(ui::WaitFor(
        [&] {
          return driver.Query([] { return TopLevelTitled(wxString::FromUTF8("印刷ﾌﾟﾚﾋﾞｭｰ")) != nullptr; });
        },
        10s))
        << "no print preview";
    driver.Settle();
    std::this_thread::sleep_for(500ms);
    ui::Screenshot("lists-print-preview");
    ui::Keys("Escape");
    EXPECT_TRUE(ui::WaitFor(
        [&] {
          return driver.Query([] { return TopLevelTitled(wxString::FromUTF8("印刷ﾌﾟﾚﾋﾞｭｰ")) == nullptr; });
        },
        5s))
        << "Esc did not close the print preview";
    // The graph options (ｸﾞﾗﾌｵﾌﾟｼｮﾝ > グラフ設定) of the same window open wide enough for their title.
    driver.Settle();
    ui::Keys("alt+g");
    std::this_thread::sleep_for(500ms);
    ui::Keys("g");
    const std::string options = driver.WaitForOtherWindow();
    ASSERT_FALSE(options.empty()) << "no graph options";
    ui::Screenshot("lists-graph-options");
    const int nTitle = driver.Query([] {
      wxTopLevelWindow* dialog = TopLevelTitled(wxString::FromUTF8("グラフ設定　(グラフィックウインドウ)"));
      if (dialog == nullptr) return -1;
      const wxFont bold = dialog->GetFont().Bold();
      int w = 0, h = 0;
      dialog->GetTextExtent(dialog->GetTitle(), &w, &h, nullptr, nullptr, &bold);
      return w;
    });
    ASSERT_GT(nTitle, 0) << ui::WindowName(options);
    EXPECT_GT(ui::ToWindow(ui::WindowRect(options).width), nTitle + 100)
        << "no room for the title beside the buttons";
    ui::Keys("Escape");
    EXPECT_TRUE(driver.WaitForNoOtherWindow());
  });
}

}  // namespace
