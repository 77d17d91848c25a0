// The list window after an editor's OK, as a user meets it: the edited entry stays where it was on
// screen and selected, at the top of the list and at its bottom.
#include <gtest/gtest.h>

#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Double-clicks row nRow of the log list and answers its editor with OK, nothing changed.
void EditWithNoChange(Driver& driver, long nRow, const char* what) {
  const ui::ScreenRect row = ui::LogList(driver, nRow).row;
  ASSERT_FALSE(row.Empty()) << what << ": row " << nRow << " is not on screen";
  ui::DoubleClick(row.x + ui::ToScreen(40), row.y + row.height / 2);
  ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << what << ": no editor opened";
  ui::Screenshot(std::string("editor-") + what);
  ui::Keys("Return");
  ASSERT_TRUE(driver.WaitForNoOtherWindow()) << what << ": the editor stayed";
  driver.Settle();
}

TEST(ListEdit, AnEditorsOkLeavesTheListWhereItWasWithTheEntrySelected) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const ui::ScreenRect list = ui::LogListRect(driver);
    ui::Click(list.x + ui::ToScreen(60), list.y + ui::ToScreen(40));
    ui::Keys("Home");
    driver.Settle();
    ui::ListState before = ui::LogList(driver, 0);
    ASSERT_EQ(before.nTop, 0);
    ASSERT_GT(before.nRows, before.nPerPage) << "the sample should scroll";
    EditWithNoChange(driver, 0, "first");
    ui::ListState after = ui::LogList(driver, 0);
    EXPECT_EQ(after.nTop, 0) << "the list scrolled";
    EXPECT_EQ(after.nSelected, 0) << "the edited entry is not selected";
    ui::Screenshot("list-after-edit-first");

    // The last entry at the bottom of the list.
    ui::Keys("End");
    driver.Settle();
    before = ui::LogList(driver, 0);
    const long nLast = before.nRows - 1;
    ASSERT_GT(before.nTop, 0);
    EditWithNoChange(driver, nLast, "last");
    after = ui::LogList(driver, 0);
    EXPECT_EQ(after.nTop, before.nTop) << "the list scrolled";
    EXPECT_EQ(after.nSelected, nLast) << "the edited entry is not selected";
    ui::Screenshot("list-after-edit-last");
  });
}

}  // namespace
