/*
 * Two tests of the started shell. The first runs the application's own initialisation, finds the
 * main frame by its title, reads its Japanese file menu and sends the exit command straight to the
 * frame's event handler. The second installs the desktop seams and asks them to open paths that do
 * not exist.
 */
#include "shell/MainFrame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

#include <filesystem>
#include <string>

#include "platform/Seams.h"
#include "shell/DesktopSeams.h"

namespace {

wxTopLevelWindow* FindTopLevel(const wxString& title) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    // A closed frame stays in wxTopLevelWindows until idle time deletes it, so a window waiting in
    // wxPendingDelete counts as gone.
    if (top && !wxPendingDelete.Member(top) && top->GetTitle() == title) return top;
  }
  return nullptr;
}

TEST(MainFrame, StartsWithTheJapaneseFileMenuAndCloses) {
  ASSERT_TRUE(wxTheApp->CallOnInit());
  auto* frame = dynamic_cast<MainFrame*>(FindTopLevel(wxS("Tavimor")));
  ASSERT_NE(frame, nullptr) << "no main frame titled Tavimor";
  EXPECT_TRUE(frame->IsShown());

  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  int fileMenu = bar->FindMenu(wxString::FromUTF8("ファイル(&F)"));
  ASSERT_NE(fileMenu, wxNOT_FOUND);
  EXPECT_EQ(bar->GetMenuLabel(fileMenu).utf8_string(), "ファイル(&F)");
  int exitId =
      bar->FindMenuItem(wxString::FromUTF8("ファイル(&F)"), wxString::FromUTF8("アプリケーションの終了(&X)"));
  EXPECT_EQ(exitId, ID_APP_EXIT);

  wxCommandEvent exit(wxEVT_MENU, ID_APP_EXIT);
  frame->GetEventHandler()->ProcessEvent(exit);
  // Runs the deferred deletion by hand, as no event loop is running here.
  wxTheApp->ProcessIdle();
  EXPECT_EQ(FindTopLevel(wxS("Tavimor")), nullptr) << "the exit command closes the main frame";
}

TEST(DesktopSeams, ShellOpenReportsMissingTargetsWithShellCodes) {
  InstallDesktopSeams();
  std::string folder = std::filesystem::temp_directory_path().string() + "/";
  struct Case {
    std::string target;
    int expected;
  };
  // A missing file in an existing folder gives 2, a missing folder gives 3.
  const Case cases[] = {
      {folder + "tavimor-absent-page.html", 2},
      {folder + "tavimor-absent-folder/TavimorIndex.html", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ShellOpen(c.target), c.expected) << c.target;
}

}  // namespace
