// Dialogs as a user goes through their fields: every label, check box and the place where a message box
// stood show the same pixels after a walk with Tab round all fields (lists dropped and closed, a message
// shown and answered) as when the dialog opened. A window that does not clear its background before its
// children draw fails here: its labels turn bold and closed lists and message boxes stay on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "shell/CommandIds.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

struct DialogCase {
  const char* name;
  int nTool;         ///< a main-toolbar button that opens it, or 0
  const char* keys;  ///< else the menu keys, one press after another
};

const DialogCase kDialogs[] = {
    {"refuelling", ID_LOG_NEW_KYUUYU_BUTTON, nullptr},
    {"driving", ID_LOG_NEW_SOUKOU_BUTTON, nullptr},
    {"maintenance", ID_LOG_NEW_TEIKI, nullptr},
    {"car-basic", 0, "alt+t c b"},
    {"car-inspection", 0, "alt+t c s"},
    {"car-owner", 0, "alt+t c o"},
    {"option-basic", 0, "alt+t 0 i"},
    {"option-period", 0, "alt+t 0 s"},
};

void Open(Driver& driver, const DialogCase& dialog) {
  if (dialog.nTool) {
    const ui::ToolState tool = ui::MainTool(driver, dialog.nTool);
    ui::Click(tool.rect.x + tool.rect.width / 2, tool.rect.y + tool.rect.height / 2);
    return;
  }
  std::istringstream presses(dialog.keys);
  for (std::string press; presses >> press;) {
    ui::Keys(press);
    std::this_thread::sleep_for(300ms);
  }
}

// The window of the program that is neither the main window nor the dialog, or "".
std::string WindowOver(const std::string& main, const std::string& dialog) {
  for (const std::string& window : ui::VisibleWindows(getpid()))
    if (window != main && window != dialog) return window;
  return "";
}

// Answers a message box over the dialog, if one is shown; returns its place.
ui::ScreenRect AnswerMessage(Driver& driver, const std::string& main, const std::string& dialog,
                             std::chrono::milliseconds wait) {
  std::string box;
  if (!ui::WaitFor([&] { return !(box = WindowOver(main, dialog)).empty(); }, wait)) return {};
  std::this_thread::sleep_for(500ms);  // mapped, then drawn
  const ui::ScreenRect rect = ui::WindowRect(box);
  ui::Keys("Return");
  ui::WaitFor([&] { return WindowOver(main, dialog).empty(); }, 5s);
  driver.Settle();
  return rect;
}

void WalkDialog(Driver& driver, const DialogCase& dialogCase) {
  SCOPED_TRACE(dialogCase.name);
  const std::vector<std::string> before = ui::VisibleWindows(getpid());
  ASSERT_EQ(before.size(), 1u) << "a window was left open before this dialog";
  const std::string main = before.front();
  Open(driver, dialogCase);
  const std::string dialog = driver.WaitForOtherWindow();
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  ui::ParkPointer();
  driver.Settle();
  ui::WatchDropdowns(driver);
  // The window manager places the dialog after it is shown: its pixels count once it stays put.
  ui::DialogState first = ui::FrontDialog(driver);
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(300ms);
    const ui::DialogState again = ui::FrontDialog(driver);
    const bool still = again.client.x == first.client.x && again.client.y == first.client.y;
    first = again;
    if (still) break;
  }
  ASSERT_TRUE(first.found && first.focus) << "no dialog with a focused control";
  driver.Settle();
  const ui::Pixels opened = ui::Grab(first.client);
  ui::Screenshot(std::string("walk-") + dialogCase.name + "-opened");

  // A message box over the dialog, answered as a refused field's is.
  ui::ShowMessageLater("入力内容を確認してください。");
  const ui::ScreenRect message = AnswerMessage(driver, main, dialog, 10s);
  ASSERT_FALSE(message.Empty()) << "the message box did not show";

  // Tab round the fields, following the focus until it is back on the first one.
  int nLists = 0;
  int nRefusals = 0;
  bool back = false;
  for (int step = 0; step < 60 && !back && nRefusals < 3; ++step) {
    ui::Keys("Tab");
    driver.Query([] {});
    std::this_thread::sleep_for(150ms);
    driver.Query([] {});
    if (!AnswerMessage(driver, main, dialog, 0ms).Empty()) ++nRefusals;
    const ui::DialogState now = ui::FrontDialog(driver);
    ASSERT_TRUE(now.found) << "the dialog closed during the walk";
    back = now.focus == first.focus;
    if (back || !now.focusOpensList) continue;
    ui::Keys("alt+Down");
    if (ui::WaitFor([] { return ui::ListsOpen() > 0; }, 2s)) {
      ++nLists;
      std::this_thread::sleep_for(300ms);
      ui::Keys("Escape");
      ui::WaitFor([] { return ui::ListsOpen() == 0; }, 2s);
      driver.Settle();
    }
  }
  // The order of the fields is not what is checked here: a walk that does not come round puts the
  // focus back by hand.
  if (!back) ui::FocusControl(driver, first.focus);
  ui::ParkPointer();
  driver.Settle();
  std::this_thread::sleep_for(300ms);
  const ui::DialogState last = ui::FrontDialog(driver);
  // The same place of the dialog, wherever the window manager put it meanwhile.
  const int dx = last.client.x - first.client.x, dy = last.client.y - first.client.y;
  const auto there = [&](ui::ScreenRect r) { return ui::ScreenRect{r.x + dx, r.y + dy, r.width, r.height}; };
  const auto here = [&](ui::ScreenRect r) { return ui::ScreenRect{r.x - dx, r.y - dy, r.width, r.height}; };
  const ui::Pixels walked = ui::Grab(last.client);
  ui::Screenshot(std::string("walk-") + dialogCase.name + "-walked");

  // The focused control shows its focus ring once keys were used: it is left out.
  // (GTK draws the ring a few window pixels outside the control.)
  const auto ring = [m = ui::ToScreen(5)](ui::ScreenRect r) {
    return ui::ScreenRect{r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m};
  };
  const std::vector<ui::ScreenRect> focused = {ring(first.focusRect), ring(here(last.focusRect))};
  for (std::size_t i = 0; i < first.labels.size(); ++i) {
    const ui::ScreenRect label = first.labels[i].Intersect(first.client);
    ui::Pixels walkedLabel = walked.Crop(there(label));
    walkedLabel.rect = label;
    EXPECT_LE(ui::CountDifferentOutside(opened.Crop(label), walkedLabel, focused), 4)
        << "\"" << first.labelTexts[i] << "\" is drawn differently after the walk (" << nLists
        << " lists opened, " << nRefusals << " refusals, " << (back ? "came round" : "focus put back") << ")";
  }
  // Where the message box stood, all but the text fields (their selection and caret) is as it was.
  const ui::ScreenRect area = message.Intersect(first.client);
  ui::Pixels walkedArea = walked.Crop(there(area));
  walkedArea.rect = area;  // compared place by place with the area as it was
  std::vector<ui::ScreenRect> fields = first.entries;
  fields.insert(fields.end(), focused.begin(), focused.end());
  EXPECT_LE(ui::CountDifferentOutside(opened.Crop(area), walkedArea, fields), 10)
      << "the closed message box left pixels behind";

  ui::Keys("Escape");
  for (int i = 0; i < 3 && !driver.WaitForNoOtherWindow(3s); ++i) ui::Keys(i == 0 ? "Escape" : "Return");
  ASSERT_TRUE(ui::VisibleWindows(getpid()).size() == 1) << "the dialog stayed open";
  driver.Settle();
}

// One run of the program for each dialog, so that one dialog's walk never outlasts the run.
void PrintTo(const DialogCase& dialog, std::ostream* out) { *out << dialog.name; }

class DialogWalk : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogWalk, LabelsAndTheMessageAreaKeepTheirPixelsAfterAWalkOfTheFields) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    WalkDialog(driver, GetParam());
  });
}

INSTANTIATE_TEST_SUITE_P(EveryEditorAndToolDialog, DialogWalk, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
