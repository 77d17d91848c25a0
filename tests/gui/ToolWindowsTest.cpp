// The list window's tool windows over the sample book: the fuel-economy totals window with its detailed
// rebuild under the please-wait bar, the money log window following the selection, the money and
// driving totals windows of the document commands, and a damaged totals file.
#include <wx/evtloop.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>
#include <fstream>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "document/CTavimorDoc.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"
#include "document/gui/CToolSyuukeiMoneyDlg.h"
#include "document/gui/CToolSyuukeiNenpiDlg.h"
#include "document/gui/CToolSyuukeiSoukouDlg.h"
#include "myweb/CMyWebPageSectionData.h"
#include "myweb/gui/CMyWebLogViewDlg.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/gui/CMoneyLogViewDlg.h"
#include "shell/gui/CShibarakuOmachikudasaiDlg.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/ListToolWindowSet.h"
#include "shell/gui/MyWebLogWindow.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace guitest {
namespace {

bool IsCheckedNow(int id) {
  CMainFrame* frame = CTavimorApp::Get().MainFrame();
  wxUpdateUIEvent event(WxId(id));
  event.SetEventObject(frame);
  frame->ProcessWindowEvent(event);
  return event.GetSetChecked() && event.GetChecked();
}

// A screenshot taken while the event loop cannot run (inside the synchronous rebuild).
void ShootNow(wxWindow& window, const std::string& name) {
  const char* dir = std::getenv("TAVIMOR_SHOT_DIR");
  if (!dir) return;
  wxEventLoop now;
  for (int i = 0; i < 10; ++i) {
    now.YieldFor(wxEVT_CATEGORY_UI);
    wxMilliSleep(50);
  }
  const std::string command = "import -window root " + std::string(dir) + "/" + name + ".png";
  [[maybe_unused]] const int rc = std::system(command.c_str());
}

class ToolWindowsTest : public ShellTest {
 protected:
  void OpenSample() {
    ASSERT_TRUE(Start({CopySample(*home, "sample.car")}));
    doc = dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
    ASSERT_NE(doc, nullptr);
    view = doc->ListView();
    ASSERT_NE(view, nullptr);
    view->GetFrame()->SetSize(1000, 700);
    Flush(10);
    doc->Doc().SetModifiedFlag(FALSE);
  }
  CTavimorDoc& Book() { return doc->Doc(); }
  ListToolWindowSet& Tools() { return view->ToolWindows(); }
  MoneyLogWindow& Money() { return dynamic_cast<MoneyLogWindow&>(*Tools().EntryWindowOf(ID_VIEW_MONEYLOG)); }
  /// Selects the log list's row of the first entry with at least n money lines; its row.
  long SelectEntryWithLines(int n) {
    for (int r = 0; r < view->LogRows().RowCount(); ++r) {
      if (view->LogRows().Row(r).pLog->m_nMoneyLineCount < n) continue;
      view->PrepareLogPopup(r);
      Flush();
      return r;
    }
    ADD_FAILURE() << "no entry with " << n << " money lines";
    return -1;
  }
  static std::string Text(wxWindow& w, const char* name) {
    return XRCCTRL(w, name, wxTextCtrl)->GetValue().utf8_string();
  }
  static void PressEscape(wxWindow& w) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&w);
    w.GetEventHandler()->ProcessEvent(key);
  }
  static void SelectTab(wxWindow& w, const char* name, int nTab) {
    XRCCTRL(w, name, wxNotebook)->SetSelection(static_cast<size_t>(nTab));
  }

  TavimorDocument* doc = nullptr;
  CTavimorView* view = nullptr;
};

TEST_F(ToolWindowsTest, TabTitlesShowAnAmpersandAsTyped) {
  // Category and group names are the user's texts: "&" is no mnemonic mark in them.
  ASSERT_TRUE(Start());
  wxDialog dlg(Frame(), wxID_ANY, wxS("tabs"));
  auto* tabs = new wxNotebook(&dlg, wxID_ANY);
  SetTabTexts(tabs, {"一覧", "走行&給油", "&&"}, 1);
  ASSERT_EQ(tabs->GetPageCount(), 3u);
  EXPECT_EQ(tabs->GetPageText(1).utf8_string(), "走行&給油");
  EXPECT_EQ(tabs->GetPageText(2).utf8_string(), "&&");
  EXPECT_EQ(tabs->GetSelection(), 1);
}

TEST_F(ToolWindowsTest, FuelWindowRebuildsDetailedTotalsOnceUnderTheBar) {
  OpenSample();
  Book().m_bNenpiSyuukeiSyousai = 1;
  Book().m_bSyuukeiDataDirty = 1;
  int nSteps = 0;
  CShibarakuOmachikudasaiDlg::StepObserver() = [&](CShibarakuOmachikudasaiDlg& wait) {
    ++nSteps;
    EXPECT_TRUE(wait.IsShown());
    EXPECT_EQ(wait.Position(), std::min(10 * wait.Steps(), CShibarakuOmachikudasaiDlg::kRange));
    if (nSteps == 8) {
      ShootNow(wait, "please-wait");
    }
  };
  Command(ID_TOOL_SYUUKEI_NENPI);
  Flush();
  // The whole period, each year, 4 quarters, 12 months and the 5 user slots: one step each.
  const int nYears = Book().m_dtNewestLog.GetYear() - Book().m_dtOldestLog.GetYear() + 1;
  EXPECT_EQ(nSteps, 1 + nYears + 4 + 12 + 5);
  EXPECT_EQ(Book().m_bSyuukeiDataDirty, 0);
  CToolSyuukeiNenpiDlg* window = Tools().NenpiWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->GetTitle().utf8_string(), "燃費集計リスト");
  EXPECT_EQ(window->Model().m_strSyuukeiHouhou, "詳細集計");
  EXPECT_GT(window->List()->GetItemCount(), 0);
  EXPECT_EQ(window->List()->GetItemCount(), static_cast<int>(window->Model().RowCount()));
  EXPECT_EQ(window->List()->GetColumnCount(), 41);
  EXPECT_EQ(window->List()->GetItemText(0, 0).utf8_string(), "全期間集計");
  Shoot(*window, "fuel-totals");

  const int nPeriods = 1 + nYears + 4 + 12 + 5;
  Command(ID_TOOL_SYUUKEI_NENPI);  // nothing changed since: no second rebuild
  Flush();
  EXPECT_EQ(nSteps, nPeriods);
  EXPECT_EQ(Tools().NenpiWindow(), window);

  // A change of the entries leaves the detailed totals out of date: the refresh of the list window
  // rebuilds them for the open window.
  Book().m_bSyuukeiDataDirty = 1;
  doc->UpdateAllViews();
  Flush();
  EXPECT_EQ(nSteps, 2 * nPeriods);
  EXPECT_EQ(Book().m_bSyuukeiDataDirty, 0);
  CShibarakuOmachikudasaiDlg::StepObserver() = nullptr;
}

TEST_F(ToolWindowsTest, FuelWindowKeepsItsTabThroughCloseAndReopen) {
  OpenSample();
  Command(ID_TOOL_SYUUKEI_NENPI);
  Flush();
  CToolSyuukeiNenpiDlg* window = Tools().NenpiWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Model().m_strSyuukeiHouhou, "標準集計");
  const int nAll = window->List()->GetItemCount();
  SelectTab(*window, "1430", 2);
  Flush();
  EXPECT_LT(window->List()->GetItemCount(), nAll);
  EXPECT_GT(window->List()->GetItemCount(), 0);
  window->List()->SetFocus();
  Press(*window, wxID_OK);
  Flush();
  EXPECT_EQ(Tools().NenpiWindow(), nullptr);
  EXPECT_EQ(Book().m_nSyuukeiNenpiDlgTab, 2);
  EXPECT_FALSE(Book().IsModified()) << "the fuel window's tab does not mark the book";

  Command(ID_TOOL_SYUUKEI_NENPI);
  Flush();
  window = Tools().NenpiWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(XRCCTRL(*window, "1430", wxNotebook)->GetSelection(), 2);
  window->Close();  // the close box: the same as Esc
  Flush();
  EXPECT_EQ(Tools().NenpiWindow(), nullptr);
}

TEST_F(ToolWindowsTest, MoneyWindowFollowsTheSelectionAndKeepsTabAndRectangle) {
  OpenSample();
  EXPECT_TRUE(IsEnabledNow(ID_VIEW_MONEYLOG));
  EXPECT_FALSE(IsCheckedNow(ID_VIEW_MONEYLOG));
  view->PrepareLogPopup(-1);
  Command(ID_VIEW_MONEYLOG);  // no entry selected: switched on, nothing shown
  Flush();
  EXPECT_EQ(Book().m_bMoneyLogViewOn, 1);
  EXPECT_TRUE(IsCheckedNow(ID_VIEW_MONEYLOG));
  Flush();  // the toolbar takes the state when idle
  EXPECT_TRUE(Frame()->Toolbar(ID_VIEW_MAIN_TOOLBAR)->GetToolToggled(WxId(ID_VIEW_MONEYLOG)));
  EXPECT_EQ(Money().Window(), nullptr);

  const long row = SelectEntryWithLines(2);
  ASSERT_GE(row, 0);
  CMoneyLogViewDlg* window = Money().Dialog();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  CLog& log = *view->LogRows().Row(static_cast<int>(row)).pLog;
  EXPECT_EQ(Text(*window, "1319"), log.GetEventTitle());
  EXPECT_EQ(window->List()->GetItemCount(), log.m_nMoneyLineCount);
  EXPECT_EQ(window->List()->GetItemText(0, 0).utf8_string(), log.GetMoneyLine(0).m_strHinmei);
  int nTotal = 0;
  for (int i = 0; i < log.m_nMoneyLineCount; ++i) nTotal += log.GetMoneyLine(i).m_nGoukeiKingakuKeihiKomi;
  EXPECT_EQ(Text(*window, "1474"), std::to_string(nTotal));
  Shoot(*window, "money-log");

  SelectTab(*window, "1467", 1);
  // No smaller than the window's least size, which grows with the desktop's text size.
  wxSize keptSize(640, 300);
  keptSize.IncTo(window->GetMinSize());
  const wxRect kept(wxPoint(120, 90), keptSize);
  window->SetSize(kept);
  Flush(10);
  EXPECT_EQ(Book().m_rectMoneyLogView, (CRect{kept.x, kept.y, kept.GetRight() + 1, kept.GetBottom() + 1}));
  EXPECT_TRUE(Book().IsModified());

  // Another entry: the same window, refilled.
  for (int r = 0; r < view->LogRows().RowCount(); ++r) {
    if (r == row) continue;
    view->PrepareLogPopup(r);
    Flush();
    ASSERT_EQ(Money().Dialog(), window);
    EXPECT_EQ(Text(*window, "1319"), view->LogRows().Row(r).pLog->GetEventTitle());
    break;
  }

  // Esc: the list window closes it and switches it off, keeping its tab.
  Book().SetModifiedFlag(FALSE);
  PressEscape(*window);
  EXPECT_NE(Money().Window(), nullptr) << "the window does not close itself";
  Flush();
  EXPECT_EQ(Money().Window(), nullptr);
  EXPECT_EQ(Book().m_bMoneyLogViewOn, 0);
  EXPECT_EQ(Book().m_nMoneyLogViewTab, 1);
  EXPECT_TRUE(Book().IsModified());
  EXPECT_FALSE(IsCheckedNow(ID_VIEW_MONEYLOG));

  Command(ID_VIEW_MONEYLOG);  // with the entry still selected it comes back where it was, on its tab
  Flush(10);
  window = Money().Dialog();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Model().m_nTabCurSel, 1);
  EXPECT_EQ(XRCCTRL(*window, "1467", wxNotebook)->GetSelection(), 1);
  const wxRect rect = window->GetRect();
  EXPECT_EQ(rect, kept);

  // The selection goes away: closed with the switch kept on.
  view->PrepareLogPopup(-1);
  Flush();
  EXPECT_EQ(Money().Window(), nullptr);
  EXPECT_EQ(Book().m_bMoneyLogViewOn, 1);
  SelectEntryWithLines(1);
  ASSERT_NE(Money().Window(), nullptr);

  // The close box switches it off too; so does the command.
  Money().Window()->Close();
  Flush();
  EXPECT_EQ(Money().Window(), nullptr);
  EXPECT_EQ(Book().m_bMoneyLogViewOn, 0);
}

TEST_F(ToolWindowsTest, ARefreshKeepsTheEntrySelectedAndItsWindowOpenOnIt) {
  OpenSample();
  Command(ID_VIEW_MONEYLOG);
  const long row = SelectEntryWithLines(1);
  ASSERT_GE(row, 0);
  CMoneyLogViewDlg* window = Money().Dialog();
  ASSERT_NE(window, nullptr);
  const CLog* log = view->LogRows().Row(static_cast<int>(row)).pLog;

  // What a dialog's OK or the home-page settings end with.
  Book().UpdateAllViews();
  Flush();

  EXPECT_EQ(view->LogList()->SelectedRow(), row);
  EXPECT_EQ(view->LogForToolWindow(), log);
  EXPECT_EQ(Money().Dialog(), window) << "the window was closed or made again";
  EXPECT_TRUE(IsCheckedNow(ID_VIEW_MONEYLOG));
}

TEST_F(ToolWindowsTest, AKeptRectangleOffTheDisplaysIsReplaced) {
  OpenSample();
  Book().m_rectMoneyLogView = CRect{3000, 100, 3600, 400};  // a display that is gone
  Command(ID_VIEW_MONEYLOG);
  SelectEntryWithLines(1);
  Flush(5);
  wxTopLevelWindow* window = Money().Window();
  ASSERT_NE(window, nullptr);
  const wxRect rect = window->GetRect();
  EXPECT_LT(rect.x, 1280);
  EXPECT_EQ(Book().m_rectMoneyLogView, (CRect{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}));
  Command(ID_VIEW_MONEYLOG);
  Flush();
  EXPECT_EQ(Money().Window(), nullptr);
  EXPECT_EQ(Book().m_bMoneyLogViewOn, 0);
}

TEST_F(ToolWindowsTest, TotalsCommandsRunTheirWindowsAndKeepTheTabs) {
  OpenSample();
  EXPECT_TRUE(IsEnabledNow(ID_TOOL_SYUUKEI_MONEY));
  EXPECT_TRUE(IsEnabledNow(ID_TOOL_SYUUKEI_SOUKOU));
  bool bShown = false;
  WhenShown<CToolSyuukeiMoneyDlg>([&](CToolSyuukeiMoneyDlg& dlg) {
    bShown = true;
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "マネー集計リスト");
    EXPECT_GT(dlg.MoneyLogList()->GetItemCount(), 0);
    EXPECT_GT(dlg.SyuukeiList()->GetItemCount(), 0);
    EXPECT_EQ(dlg.MoneyLogList()->GetColumnCount(), 20);
    const std::string sum = Text(dlg, "1477");
    SelectTab(dlg, "1467", 1);
    EXPECT_NE(Text(dlg, "1477"), sum) << "the sum follows the category tab";
    SelectTab(dlg, "1475", 4);
    Shoot(dlg, "money-totals");
    dlg.EndModal(wxID_OK);
  });
  Command(ID_TOOL_SYUUKEI_MONEY);
  EXPECT_TRUE(bShown);
  EXPECT_EQ(Book().m_nSyuukeiMoneyDlgTab1, 1);
  EXPECT_EQ(Book().m_nSyuukeiMoneyDlgTab2, 4);
  EXPECT_TRUE(Book().IsModified());

  Book().SetModifiedFlag(FALSE);
  bShown = false;
  WhenShown<CToolSyuukeiSoukouDlg>([&](CToolSyuukeiSoukouDlg& dlg) {
    bShown = true;
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "走行集計リスト");
    EXPECT_EQ(dlg.List()->GetColumnCount(), 34);
    EXPECT_GT(dlg.List()->GetItemCount(), 0);
    SelectTab(dlg, "1467", 2);
    Shoot(dlg, "driving-totals");
    dlg.EndModal(wxID_CANCEL);  // Esc keeps the tab too
  });
  Command(ID_TOOL_SYUUKEI_SOUKOU);
  EXPECT_TRUE(bShown);
  EXPECT_EQ(Book().m_nSyuukeiSoukouDlgTab, 2);
  EXPECT_TRUE(Book().IsModified());
}

TEST_F(ToolWindowsTest, ADamagedTotalsFileIsToldAndListsNothing) {
  OpenSample();
  Book().WriteSyuukeiFiles();  // damaged after the book's own totals were written
  const std::string path = home->DataFolder() + Book().GetSyuukeiFileTitle() + "SyuukeiData2.dat";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "\x02\x00\xff\xff";
  messages->texts.clear();
  bool bShown = false;
  WhenShown<CToolSyuukeiMoneyDlg>([&](CToolSyuukeiMoneyDlg& dlg) {
    bShown = true;
    EXPECT_EQ(dlg.MoneyLogList()->GetItemCount(), 0);
    EXPECT_EQ(dlg.SyuukeiList()->GetItemCount(), 0);
    EXPECT_EQ(Text(dlg, "1477"), "0");
    dlg.EndModal(wxID_OK);
  });
  Command(ID_TOOL_SYUUKEI_MONEY);
  EXPECT_TRUE(bShown);
  ASSERT_FALSE(messages->texts.empty());
  EXPECT_NE(messages->texts[0].find("SyuukeiData2.dat"), std::string::npos) << messages->texts[0];
}

// The page-section window (32807) follows the selection like the money window; its buttons move the
// entry's sections and the list window refills it; Esc switches it off and keeps its state value.
TEST_F(ToolWindowsTest, PageSectionWindowShowsAndMovesTheEntrysSections) {
  OpenSample();
  CLog& log = *view->LogRows().Row(0).pLog;
  for (const char* title : {"一つ目", "二つ目", "三つ目"}) {
    auto section = std::make_unique<CMyWebPageSectionData>();
    section->m_strSectionTitle = title;
    log.m_MyWebPageSectionList.push_back(std::move(section));
  }
  log.SetMyWebSectionSel(0);
  Book().m_nMyWebLogViewState = 7;
  EXPECT_TRUE(IsEnabledNow(ID_VIEW_MYWEBLOG));
  view->PrepareLogPopup(0);
  Command(ID_VIEW_MYWEBLOG);
  Flush();
  EXPECT_EQ(Book().m_bMyWebLogViewOn, 1);
  auto& pages = dynamic_cast<MyWebLogWindow&>(*Tools().EntryWindowOf(ID_VIEW_MYWEBLOG));
  CMyWebLogViewDlg* window = pages.Dialog();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->IsShown());
  ASSERT_EQ(window->List().GetItemCount(), 3);
  EXPECT_EQ(window->SelectedRow(), 0);
  EXPECT_EQ(Text(*window, "1514"), log.GetEventTitle());
  Shoot(*window, "page-sections");

  // "下へ" twice: the first section goes to the end and stays selected.
  for (int i = 0; i < 2; ++i) {
    Press(*window, XRCID("1462"));
    Flush();
  }
  ASSERT_EQ(pages.Dialog(), window);
  EXPECT_EQ(log.m_MyWebPageSectionList[2]->m_strSectionTitle, "一つ目");
  EXPECT_EQ(log.m_MyWebPageSectionList[0]->m_strSectionTitle, "二つ目");
  EXPECT_EQ(log.GetMyWebSectionSel(), 2);
  EXPECT_EQ(window->SelectedRow(), 2);
  EXPECT_FALSE(window->FindWindow(XRCID("1462"))->IsEnabled()) << "the last row cannot go down";
  EXPECT_TRUE(Book().IsModified());

  PressEscape(*window);
  Flush();
  EXPECT_EQ(pages.Window(), nullptr);
  EXPECT_EQ(Book().m_bMyWebLogViewOn, 0);
  EXPECT_EQ(Book().m_nMyWebLogViewState, 7);
  EXPECT_TRUE(messages->texts.empty());
}

}  // namespace
}  // namespace guitest
