// The program as a user meets it: menus as the active window changes, the sample book in its list window,
// opening, saving and closing with the dialogs answered, the recent files, the toolbars after a restart.
#include <wx/aui/auibar.h>
#include <wx/dnd.h>
#include <wx/docmdi.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "ShellTestSupport.h"
#include "document/CTavimorDoc.h"
#include "gtk/WidgetProbes.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "shell/CommandIds.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

TavimorDocument* OnlyDocument(wxDocManager* docs) {
  if (docs->GetDocumentsVector().size() != 1) return nullptr;
  return dynamic_cast<TavimorDocument*>(docs->GetDocumentsVector()[0]);
}

// The book windows in the main frame as each message is shown, while this lives or until Stop(): all of
// them, and those staying (not queued for deletion). The messages are answered as before.
class WindowsAtMessages {
 public:
  explicit WindowsAtMessages(wxMDIParentFrame& frame) {
    m_previous = platform::SetMessageHandler([this, &frame](std::string_view text, int buttons, int icon) {
      int nAll = 0, nStaying = 0;
      for (wxWindow* child : frame.GetClientWindow()->GetChildren())
        if (dynamic_cast<wxMDIChildFrame*>(child)) {
          ++nAll;
          if (!wxPendingDelete.Member(child)) ++nStaying;
        }
      all.push_back(nAll);
      staying.push_back(nStaying);
      return m_previous(text, buttons, icon);
    });
  }
  ~WindowsAtMessages() { Stop(); }
  WindowsAtMessages(const WindowsAtMessages&) = delete;
  WindowsAtMessages& operator=(const WindowsAtMessages&) = delete;

  void Stop() {
    if (m_previous) platform::SetMessageHandler(std::exchange(m_previous, nullptr));
  }

  std::vector<int> all;
  std::vector<int> staying;

 private:
  platform::MessageHandler m_previous;
};

TEST_F(ShellTest, MenusFollowTheActiveWindow) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(MenuTitles(VisibleMenuBar()), "ﾌｧｲﾙ(&F)|表示(&V)|ﾍﾙﾌﾟ(&H)");
  EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Tavimor");

  const std::string path = CopySample(*home, "mycar.car");
  ASSERT_TRUE(CTavimorApp::Get().OpenRecordBook(path));
  Flush();
  EXPECT_EQ(MenuTitles(VisibleMenuBar()), "ﾌｧｲﾙ(&F)|編集(&E)|表示(&V)|ﾂｰﾙ(&T)|ﾍﾙﾌﾟ(&H)");
  EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Tavimor - mycar");
  EXPECT_EQ(
      VisibleMenuBar()->FindMenuItem(wxString::FromUTF8("ﾂｰﾙ(&T)"), wxString::FromUTF8("データの再計算(&R)")),
      WxId(172));

  // Handled commands are enabled; those whose windows come later are disabled.
  for (int id : {ID_LOG_RECALC,       ID_FILE_SAVE,         ID_FILE_SAVE_AS,      ID_FILE_CLOSE,
                 ID_VIEW_GRAPHWINDOW, ID_HELP_HOMEPAGE,     ID_LOG_NEW_KYUUYU,    ID_TOOL_OPTION_SYUUKEI,
                 ID_APP_ABOUT,        ID_FILE_OPEN,         ID_SCROLL_BOTTOM,     ID_FILE_NEW,
                 ID_TOOL_CARLIST,     ID_TOOL_OPTION_MONEY, ID_TOOL_BROWSE,       ID_TOOL_BROWSE_OPTION,
                 ID_TOOL_PARTSLIST,   ID_TOOL_MYWEB,        ID_TOOL_MYWEB_OPTION, ID_VIEW_MYWEBLOG})
    EXPECT_TRUE(IsEnabledNow(id)) << id;
  for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) EXPECT_FALSE(IsEnabledNow(id)) << id;

  Command(ID_VIEW_GRAPHWINDOW);
  EXPECT_EQ(MenuTitles(VisibleMenuBar()),
            "ﾌｧｲﾙ(&F)|編集(&E)|表示(&V)|ﾍﾟｰｼﾞ(&P)|表示選択(&H)|ｸﾞﾗﾌｵﾌﾟｼｮﾝ(&G)|ﾍﾙﾌﾟ(&H)");
  EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Tavimor - mycar:グラフィックウインドウ");
  EXPECT_EQ(VisibleMenuBar()->FindMenuItem(wxString::FromUTF8("編集(&E)"),
                                           wxString::FromUTF8("走行ログの新規追加(&S)")),
            WxId(32782));
  EXPECT_TRUE(IsEnabledNow(ID_GRAPH_ZOOM_IN)) << "the graph window handles its commands";
  EXPECT_TRUE(IsEnabledNow(ID_SHOW_LISTVIEW));

  Command(ID_SHOW_LISTVIEW);
  EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Tavimor - mycar:リストウインドウ");

  // A tab chosen names its window in the caption as the notebook turns to it, not once the program is
  // idle after the page's paint.
  TavimorDocument* document = OnlyDocument(CTavimorApp::Get().DocManager());
  ASSERT_NE(document, nullptr);
  wxWindow* graph = nullptr;
  for (wxView* view : document->GetViewsVector())
    if (dynamic_cast<CTavimorScrollView*>(view)) graph = view->GetFrame();
  ASSERT_NE(graph, nullptr);
  gtktest::ChooseNotebookPage(*Frame()->GetClientWindow(), *graph);
  EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Tavimor - mycar:グラフィックウインドウ");
}

TEST_F(ShellTest, TheSampleOpensInItsListWindowWithCaptionAndPanes) {
  const std::string path = CopySample(*home, "sample.car");
  ASSERT_TRUE(Start({path}));
  TavimorDocument* doc = OnlyDocument(Docs());
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(doc->IsModified());
  CTavimorView* view = doc->ListView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetFrame()->GetLabel().utf8_string(), "sample");
  wxStatusBar* panes = view->StatusBar();
  ASSERT_EQ(panes->GetFieldsCount(), 6);
  EXPECT_EQ(panes->GetStatusText(5).utf8_string(), std::to_string(doc->Doc().m_nLogCount) + "件");
  EXPECT_GT(doc->Doc().m_nLogCount, 50);
  EXPECT_FALSE(panes->GetStatusText(0).empty());
  EXPECT_EQ(view->SelectedTab(), doc->Doc().m_wTabCurFocus);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(ShellTest, OpenSaveAsAndCloseWithTheDialogsAnswered) {
  ASSERT_TRUE(Start());
  const std::string path = CopySample(*home, "first.car");
  fileAnswers = {path};
  Command(ID_FILE_OPEN);
  TavimorDocument* doc = OnlyDocument(Docs());
  ASSERT_NE(doc, nullptr);
  const std::string copy = home->Root() + "second";  // ".car" is added
  fileAnswers = {copy};
  Command(ID_FILE_SAVE_AS);
  EXPECT_TRUE(std::filesystem::exists(copy + ".car"));
  EXPECT_EQ(doc->Doc().GetPathName(), copy + ".car");
  EXPECT_EQ(doc->ListView()->GetFrame()->GetLabel().utf8_string(), "second");
  EXPECT_EQ(CTavimorApp::Get().FileHistory().GetHistoryFile(0).utf8_string(), copy + ".car");

  Command(ID_FILE_CLOSE);
  EXPECT_TRUE(Docs()->GetDocumentsVector().empty());
  EXPECT_EQ(MenuTitles(VisibleMenuBar()), "ﾌｧｲﾙ(&F)|表示(&V)|ﾍﾙﾌﾟ(&H)");
}

TEST_F(ShellTest, ADamagedOrMissingFileOpensNothing) {
  ASSERT_TRUE(Start());
  const std::string damaged("\x01\x00\x05\x00cut", 7);  // version 1, then the file ends early
  testenv::WriteFile(home->Root() + "bad.car", damaged);
  // The refusal is shown with no window (no empty tab) for the book behind it.
  WindowsAtMessages windows(*Frame());
  EXPECT_FALSE(CTavimorApp::Get().OpenRecordBook(home->Root() + "bad.car"));
  EXPECT_FALSE(CTavimorApp::Get().OpenRecordBook(home->Root() + "absent.car"));
  windows.Stop();
  EXPECT_EQ(windows.all, (std::vector<int>{0, 0}));
  EXPECT_TRUE(Docs()->GetDocumentsVector().empty());
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_NE(messages->texts[0].find("bad.car"), std::string::npos) << messages->texts[0];
  EXPECT_NE(messages->texts[1].find("absent.car"), std::string::npos) << messages->texts[1];
  EXPECT_EQ(testenv::ReadFile(home->Root() + "bad.car"), damaged);
}

// Where wx's document steps are not copied (a wx the version gate did not pass), wx's own order opens a
// book and refuses one: the window first, then the book read into it, and a refused book's window goes.
TEST_F(ShellTest, WxsOwnDocumentStepsOpenABookAndRefuseADamagedOne) {
  ASSERT_TRUE(Start());
  CTavimorApp::Get().OpenByWxStepsOnly(true);
  const std::string damaged("\x01\x00\x05\x00cut", 7);
  testenv::WriteFile(home->Root() + "bad.car", damaged);
  WindowsAtMessages windows(*Frame());
  const bool bBadOpened = CTavimorApp::Get().OpenRecordBook(home->Root() + "bad.car");
  windows.Stop();
  Flush();
  const bool bOpened = CTavimorApp::Get().OpenRecordBook(CopySample(*home, "mycar.car"));
  Flush();
  CTavimorApp::Get().OpenByWxStepsOnly(false);
  EXPECT_FALSE(bBadOpened);
  EXPECT_EQ(windows.staying, std::vector<int>{1}) << "wx's steps read the book into a window made first";
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("bad.car"), std::string::npos) << messages->texts[0];
  ASSERT_TRUE(bOpened);
  TavimorDocument* doc = OnlyDocument(Docs());
  ASSERT_NE(doc, nullptr) << "the refused book stayed open";
  EXPECT_EQ(doc->ListView()->GetFrame()->GetLabel().utf8_string(), "mycar");
  EXPECT_GT(doc->Doc().m_nLogCount, 0);
  // The window made before the read shows the book read into it.
  EXPECT_EQ(doc->ListView()->StatusBar()->GetStatusText(5).utf8_string(),
            std::to_string(doc->Doc().m_nLogCount) + "件");
  EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Tavimor - mycar");
}

TEST_F(ShellTest, TenRecentFilesAndClearingThem) {
  ASSERT_TRUE(Start());
  for (int i = 0; i < 11; ++i) {
    const std::string path = CopySample(*home, "car" + std::to_string(i) + ".car");
    ASSERT_TRUE(CTavimorApp::Get().OpenRecordBook(path));
  }
  Flush();
  EXPECT_EQ(CTavimorApp::Get().FileHistory().GetCount(), 10u);
  EXPECT_EQ(CTavimorApp::Get().FileHistory().GetHistoryFile(0).utf8_string(), home->Root() + "car10.car");
  wxMenu* file = VisibleMenuBar()->GetMenu(0);
  EXPECT_NE(file->FindItem(WxId(ID_FILE_MRU_FIRST) + 9), nullptr);
  EXPECT_EQ(file->FindItem(WxId(ID_FILE_MRU_FIRST))->GetItemLabel().utf8_string(),
            "&1 " + home->Root() + "car10.car");

  messages->answers = {platform::IDCANCEL};
  Command(ID_FILE_CLEAR_RECENT);
  EXPECT_EQ(CTavimorApp::Get().FileHistory().GetCount(), 10u) << "cancel changes nothing";
  messages->answers = {platform::IDOK};
  Command(ID_FILE_CLEAR_RECENT);
  EXPECT_EQ(CTavimorApp::Get().FileHistory().GetCount(), 0u);
  EXPECT_EQ(VisibleMenuBar()->GetMenu(0)->FindItem(WxId(ID_FILE_MRU_FIRST)), nullptr);
  EXPECT_TRUE(std::filesystem::exists(home->Root() + "car3.car")) << "files on disk stay";
}

TEST_F(ShellTest, AHiddenToolbarStaysHiddenAfterARestart) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Frame()->IsToolbarShown(ID_VIEW_DISPLAY_ITEMS_BAR));
  Command(ID_VIEW_DISPLAY_ITEMS_BAR);
  EXPECT_FALSE(Frame()->IsToolbarShown(ID_VIEW_DISPLAY_ITEMS_BAR));
  Frame()->Close(true);
  Flush();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Frame()->IsToolbarShown(ID_VIEW_DISPLAY_ITEMS_BAR));
  EXPECT_TRUE(Frame()->IsToolbarShown(ID_VIEW_MAIN_TOOLBAR));
  wxAuiToolBar* main = Frame()->Toolbar(ID_VIEW_MAIN_TOOLBAR);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->FindTool(WxId(ID_LOG_RECALC))->GetLabel().utf8_string(), "再計算");
}

// Bars wrapped for a narrow window are not the user's layout: after a restart in a wide window they are
// back in the rows they had there.
TEST_F(ShellTest, ToolbarsWrappedForANarrowWindowAreNotKeptAfterARestart) {
  const auto rows = [this] {
    std::set<int> tops;
    for (int id : {ID_VIEW_MAIN_TOOLBAR, ID_VIEW_DISPLAY_ITEMS_BAR, ID_VIEW_DISPLAY_OPTIONS_BAR})
      tops.insert(Frame()->Toolbar(id)->GetPosition().y);
    return tops.size();
  };
  const auto sizeTo = [this](int nWidth) {
    Frame()->SetSize(0, 0, nWidth, 600);
    Frame()->SendSizeEvent();
    Flush(6);
  };
  ASSERT_TRUE(Start());
  sizeTo(1250);
  const std::size_t wide = rows();
  sizeTo(450);
  ASSERT_GT(rows(), wide) << "the bars wrap in a narrow window";
  Frame()->Close(true);
  Flush();
  ASSERT_TRUE(Start());
  sizeTo(1250);
  EXPECT_EQ(rows(), wide);
}

TEST_F(ShellTest, AnUnusableDataFolderIsOneMessageForOneOpen) {
  ASSERT_TRUE(Start());
  // The data folder's place is taken by a file.
  testenv::WriteFile(home->Root() + "notafolder", "x");
  platform::Profile::Get().WriteString("init", "datapath", home->Root() + "notafolder/");
  const std::string path = CopySample(*home, "car.car");
  messages->texts.clear();
  ASSERT_TRUE(CTavimorApp::Get().OpenRecordBook(path));
  EXPECT_EQ(messages->texts.size(), 1u) << (messages->texts.empty() ? "" : messages->texts[0]);
  messages->texts.clear();
  Command(ID_LOG_RECALC);
  EXPECT_LE(messages->texts.size(), 1u) << "one action, one box";
}

TEST_F(ShellTest, AStartWithABookAndAnUnreachableDataFolderIsOneMessage) {
  // The data folder's parent folder is missing: the defaults and the book both need the folder.
  platform::Profile::Get().WriteString("init", "datapath", home->Root() + "gone/data/");
  const std::string path = CopySample(*home, "car.car");
  messages->texts.clear();
  ASSERT_TRUE(Start({path}));
  std::string told;
  for (const std::string& text : messages->texts) told += text + "\n";
  EXPECT_EQ(messages->texts.size(), 1u) << told;
}

TEST_F(ShellTest, FilesDroppedOnTheMainWindowOpen) {
  ASSERT_TRUE(Start());
  auto* target = dynamic_cast<wxFileDropTarget*>(Frame()->GetDropTarget());
  ASSERT_NE(target, nullptr);
  wxArrayString files;
  files.Add(wxString::FromUTF8(CopySample(*home, "dropped.car")));
  files.Add(wxString::FromUTF8(home->Root() + "missing.car"));
  EXPECT_TRUE(target->OnDropFiles(10, 10, files));
  Flush();
  TavimorDocument* doc = OnlyDocument(Docs());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Title(), "dropped");
  ASSERT_EQ(messages->texts.size(), 1u) << "the missing file is named";
  EXPECT_NE(messages->texts[0].find("missing.car"), std::string::npos);
}

}  // namespace
// The main window and its bars keep wx's theme colours and font (asked of GTK with every DC made on them)
// for the theme they came from: a desktop that changes its font gets the new one.
TEST_F(ShellTest, TheMainWindowsThemeLookFollowsTheDesktop) {
  ASSERT_TRUE(Start());
  // Each window's attributes as kept, and as wx asks GTK for them.
  std::vector<std::pair<wxWindow*, std::function<wxVisualAttributes()>>> windows = {
      {Frame(), [this] { return Frame()->wxDocMDIParentFrame::GetDefaultAttributes(); }}};
  wxStatusBar* status = Frame()->GetStatusBar();
  ASSERT_NE(status, nullptr);
  windows.emplace_back(status, [status] { return status->wxStatusBar::GetDefaultAttributes(); });
  for (wxWindow* child : Frame()->GetChildren())
    if (auto* bar = dynamic_cast<wxAuiToolBar*>(child))
      windows.emplace_back(bar, [bar] { return bar->wxAuiToolBar::GetDefaultAttributes(); });
  ASSERT_GE(windows.size(), 3u) << "no toolbar";
  std::vector<wxVisualAttributes> before;
  for (auto& [window, ask] : windows) {
    before.push_back(window->GetDefaultAttributes());
    EXPECT_EQ(before.back().font, ask().font);
    EXPECT_EQ(before.back().colFg, ask().colFg);
  }
  const std::string font = gtktest::SetDesktopFont("Sans 17");
  Flush();
  std::vector<wxVisualAttributes> asked, kept;
  for (auto& [window, ask] : windows) {
    asked.push_back(ask());
    kept.push_back(window->GetDefaultAttributes());
  }
  gtktest::SetDesktopFont(font);
  Flush();
  EXPECT_EQ(asked[0].font.GetPointSize(), 17) << "the desktop's font did not reach wx";
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(wxString(windows[i].first->GetClassInfo()->GetClassName()).utf8_string());
    EXPECT_EQ(kept[i].font, asked[i].font);
    EXPECT_EQ(windows[i].first->GetDefaultAttributes().font, before[i].font);
  }
}

}  // namespace guitest
