// A complaint of GTK's in a scenario is told with what the program was doing: the user's action running
// (or the one that ended last) and, for a critical, where it was called from.
#include <gtest/gtest.h>
#include <wx/docmdi.h>
#include <wx/menu.h>

#include <string>
#include <vector>

#include "gtk/GLibMessages.h"
#include "shell/gui/CMainFrame.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

TEST(GtkComplaints, AreToldWithTheActionRunningAndABacktrace) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return ui::LogList(driver, 0).nRows > 0; }, 20s)) << "no list shown";
    // A menu command of the book's window that makes GTK complain, and a complaint after it has ended.
    driver.Query([&driver] {
      wxMDIChildFrame* child = driver.Main().GetActiveChild();
      const int id = wxWindow::NewControlId();
      child->GetMenuBar()->GetMenu(0)->Append(id, wxS("Complain"));
      child->Bind(
          wxEVT_MENU, [](wxCommandEvent&) { ui::ComplainAsGtk(); }, id);
      child->ProcessCommand(id);
    });
    driver.Query([] { ui::ComplainAsGtk(); });
    const std::vector<std::string> problems = ui::TakeGLibProblems();
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    const struct {
      const char* piece;
      bool inFirst, inSecond;
    } pieces[] = {
        {"gtk_tree_view_get_selection: assertion", true, true},
        {"while running: menu 'Complain'", true, false},
        {"while after: menu 'Complain' (ended ", false, true},
        {"windows shown: 'Tavimor - sample' (", true, true},
        {"backtrace:\n    #0 ", true, true},
        {"(gtk_tree_view_get_selection+", true, true},       // the callers, by name where their library
        {"(wxMenuBase::SendEvent(int, int)+", true, false},  // tells it
    };
    for (const auto& piece : pieces) {
      EXPECT_EQ(problems[0].find(piece.piece) != std::string::npos, piece.inFirst) << piece.piece << "\n"
                                                                                   << problems[0];
      EXPECT_EQ(problems[1].find(piece.piece) != std::string::npos, piece.inSecond) << piece.piece << "\n"
                                                                                    << problems[1];
    }
  });
}

}  // namespace
