// Fields as a user types into them, in the running program under a window manager: a refused field is
// typed over, the refuelling editor opens on its date and Tab goes on from there, and Tab passes by the
// amount the money-line dialog computes.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/gui/CMoneyEditDlg.h"
#include "records/CMoneyLineData.h"
#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

bool IsControlName(const wxString& name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](wxUniChar c) { return c >= '0' && c <= '9'; });
}

wxWindow* ShownDialogControl(const char* name) {
  for (wxWindow* top : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsShown())
      if (wxWindow* control = dialog->FindWindow(wxString::FromUTF8(name))) return control;
  return nullptr;
}

// Clicks into the control of a shown dialog, as a user does.
void ClickControl(Driver& driver, const char* name) {
  const ui::ScreenRect r = driver.Query([name] {
    wxWindow* control = ShownDialogControl(name);
    return control ? ui::ScreenRectOf(*control) : ui::ScreenRect();
  });
  ASSERT_FALSE(r.Empty()) << "no control " << name;
  ui::Click(r.x + r.width / 2, r.y + r.height / 2);
  driver.Settle();
}

std::string FieldText(Driver& driver, const char* name) {
  return driver.Query([name] {
    auto* field = dynamic_cast<wxTextEntry*>(ShownDialogControl(name));
    return field ? field->GetValue().utf8_string() : std::string("(no field)");
  });
}

// The control that has the focus, by its resource number (a date picker's inner field counts as it).
std::string Focused(Driver& driver) {
  return driver.Query([] {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (IsControlName(w->GetName())) return w->GetName().utf8_string();
    return std::string("(none)");
  });
}

// Posts a menu command to the main window, as its menu does, without waiting for what it opens.
void StartCommand(Driver& driver, int nCommand) {
  driver.Query(
      [&driver, nCommand] { wxQueueEvent(&driver.Main(), new wxCommandEvent(wxEVT_MENU, nCommand)); });
}

// The resource numbers Tab stops at, from the focused control once round (at most limit stops).
std::vector<std::string> TabRound(Driver& driver, int limit) {
  std::vector<std::string> stops = {Focused(driver)};
  for (int i = 0; i < limit; ++i) {
    ui::Keys("Tab");
    driver.Settle();
    const std::string now = Focused(driver);
    if (now == stops.front()) break;
    if (now != stops.back()) stops.push_back(now);
  }
  return stops;
}

void OpenSampleAndWait(Driver& driver) {
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
  driver.Settle();
}

TEST(Fields, ARefusedTelephoneNumberIsTypedOver) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenSampleAndWait(driver);
    StartCommand(driver, ID_TOOL_CARDATA3);  // ツール > カーデータ > ｵｰﾅｰﾃﾞｰﾀ
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no owner data dialog";
    driver.Settle();
    ClickControl(driver, "1182");  // 電話番号
    ui::Keys("ctrl+a");
    ui::Type("abc");
    ClickControl(driver, "1184");  // 携帯番号: leaving 電話番号 refuses it
    ASSERT_TRUE(ui::WaitFor([] { return ui::VisibleWindows(getpid()).size() >= 3; }, 10s)) << "no refusal";
    ui::Screenshot("fields-refusal");
    ui::Keys("Return");
    ASSERT_TRUE(ui::WaitFor([] { return ui::VisibleWindows(getpid()).size() == 2; }, 10s));
    driver.Settle();
    EXPECT_EQ(Focused(driver), "1182") << "the refused field has the focus back";
    ui::Type("03");
    driver.Settle();
    EXPECT_EQ(FieldText(driver, "1182"), "03") << "the typing replaced the refused text";
    ui::Screenshot("fields-refusal-typed-over");
    ui::Keys("Escape");
    EXPECT_TRUE(driver.WaitForNoOtherWindow());
  });
}

TEST(Fields, TheRefuellingEditorOpensOnItsDateAndTabGoesOnInReadingOrder) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenSampleAndWait(driver);
    const ui::ToolState tool = ui::MainTool(driver, ID_LOG_NEW_KYUUYU_BUTTON);  // 給油 on the toolbar
    ui::Click(tool.rect.x + tool.rect.width / 2, tool.rect.y + tool.rect.height / 2);
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no refuelling editor";
    driver.Settle();
    EXPECT_EQ(Focused(driver), "1328") << "給油日 first";
    ui::Screenshot("fields-kyuuyu-first-focus");
    const std::vector<std::string> stops = TabRound(driver, 3);
    ASSERT_GE(stops.size(), 2u);
    EXPECT_EQ(stops[1], "1329") << "オドメーター after the date: " << ::testing::PrintToString(stops);
    ui::Keys("Escape");
    EXPECT_TRUE(driver.WaitForNoOtherWindow());
  });
}

TEST(Fields, InTheMoneyLineDialogIn外税２TabPassesTheUnitPriceBy) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    OpenSampleAndWait(driver);
    // A parking fee: its category sets 外税２, where the total is typed and the unit price computed.
    driver.Query([&driver] {
      wxTheApp->CallAfter([&driver] {
        CMoneyLineData line;
        line.m_strSyumoku = "駐車場";
        line.m_nZeiMode = 1;
        CMoneyEditDlgModel model;
        model.FromLine(line);
        CMoneyEditDlg dlg(&driver.Main(), model);
        dlg.ShowModal();
      });
    });
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no money-line dialog";
    driver.Settle();
    ClickControl(driver, "1067");  // 名称
    const std::vector<std::string> stops = TabRound(driver, 30);
    ui::Screenshot("fields-money-sotozei2");
    EXPECT_EQ(std::count(stops.begin(), stops.end(), "1068"), 0) << ::testing::PrintToString(stops);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), "1073"), 1) << ::testing::PrintToString(stops);
    ClickControl(driver, "1068");
    EXPECT_NE(Focused(driver), "1068") << "a click gives the unit price no caret";
    ui::Keys("Escape");
    EXPECT_TRUE(driver.WaitForNoOtherWindow());
  });
}

}  // namespace
