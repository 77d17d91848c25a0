// What the program tells a user on the way: the prompt of a highlighted menu item in the main status
// bar, the file dialogs' start, a date typed as users write it, and a help command without a browser.
#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "shell/gui/CMainFrame.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

std::string MainStatusText(Driver& driver) {
  return driver.Query([&driver] {
    wxStatusBar* bar = driver.Main().GetStatusBar();
    return bar ? bar->GetStatusText(0).utf8_string() : std::string("(no status bar)");
  });
}

// Presses the key until the main status bar reads the text (at most presses times); the text last read.
std::string PressUntilStatus(Driver& driver, const std::string& key, const std::string& expected,
                             int presses) {
  std::string text;
  for (int i = 0; i <= presses; ++i) {
    if (ui::WaitFor([&] { return (text = MainStatusText(driver)) == expected; }, 700ms)) return text;
    if (i < presses) ui::Keys(key);
  }
  return text;
}

void ExpectTitle(Driver& driver, const std::string& expected) {
  std::string title;
  ui::WaitFor([&] { return (title = driver.MainTitle()) == expected; }, 10s);
  ASSERT_EQ(title, expected);
}

TEST(Prompts, AHighlightedMenuItemOfABookWindowShowsItsPromptInTheMainStatusBar) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor - sample");
    driver.Settle();
    EXPECT_EQ(MainStatusText(driver), "");

    // The list window's ﾂｰﾙ menu, down to ブラウズデータ出力.
    ui::Keys("alt+t");
    EXPECT_EQ(PressUntilStatus(driver, "Down", "ストックﾊﾟｰﾂ等の管理が出来ます。", 5),
              "ストックﾊﾟｰﾂ等の管理が出来ます。");
    ui::Keys("Down");
    EXPECT_EQ(PressUntilStatus(
                  driver, "Down",
                  "登録されたﾛｸﾞからﾌﾞﾗｳｽﾞﾃﾞｰﾀを生成します。登録されたﾛｸﾞをHTML、XML形式で出力しますので"
                  "他の環境等でも閲覧することができます。",
                  0),
              "登録されたﾛｸﾞからﾌﾞﾗｳｽﾞﾃﾞｰﾀを生成します。登録されたﾛｸﾞをHTML、XML形式で出力しますので他の環"
              "境等でも閲覧することができます。");
    ui::Screenshot("prompt-browse");
    // An item without a prompt clears the pane: 燃費集計リスト is the first item.
    ui::Keys("Home");
    EXPECT_EQ(PressUntilStatus(driver, "Home", "", 0), "");
    // The submenu オプション: ﾏﾈｰ種目設定 is its third item.
    ui::Keys("0");
    EXPECT_EQ(PressUntilStatus(driver, "Down", "ﾏﾈｰ関係の設定を行います。", 4), "ﾏﾈｰ関係の設定を行います。");
    ui::Screenshot("prompt-money-options");
    ui::Keys("Escape");
    ui::Keys("Escape");
    // The pane gets back what it held before the menu opened.
    EXPECT_EQ(PressUntilStatus(driver, "Escape", "", 0), "");

    // The graph window's ﾍﾟｰｼﾞ menu: ズームアップ, then ズームダウン.
    ui::Keys("alt+v g");
    ExpectTitle(driver, "Tavimor - sample:グラフィックウインドウ");
    driver.Settle();
    ui::Keys("alt+p");
    EXPECT_EQ(PressUntilStatus(driver, "Down", "ｸﾞﾗﾌの横軸、縦軸を拡大します。", 2),
              "ｸﾞﾗﾌの横軸、縦軸を拡大します。");
    ui::Screenshot("prompt-zoom-in");
    ui::Keys("Down");
    EXPECT_EQ(PressUntilStatus(driver, "Down", "ｸﾞﾗﾌの横軸、縦軸を縮小します。", 0),
              "ｸﾞﾗﾌの横軸、縦軸を縮小します。");
    ui::Keys("Escape");
    EXPECT_EQ(PressUntilStatus(driver, "Escape", "", 0), "");
  });
}

TEST(Prompts, SaveAsAndOpenStartInTheBooksFolderAndATypedCarIsNotDoubled) {
  namespace fs = std::filesystem;
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor - sample");
    // A bare name is saved in the folder the dialog starts in: the book's.
    ui::Keys("alt+f a");
    ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowName(driver.OtherWindow()) == "名前を付けて保存"; }, 10s));
    std::this_thread::sleep_for(500ms);  // the dialog takes the keys once it has the focus
    ui::Screenshot("save-as-start");
    ui::Keys("ctrl+a");
    ui::Type("renamed.car");
    std::this_thread::sleep_for(300ms);
    ui::Keys("Return");
    ExpectTitle(driver, "Tavimor - renamed");
    EXPECT_TRUE(fs::exists(home + "renamed.car"));
    EXPECT_FALSE(fs::exists(home + "renamed.car.car"));

    // 開く starts there too: the other book in that folder opens by its bare name.
    ui::Keys("ctrl+o");
    ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowName(driver.OtherWindow()) == "開く"; }, 10s));
    std::this_thread::sleep_for(500ms);
    ui::Keys("ctrl+l");
    ui::Keys("ctrl+a");  // the location may hold the name of the book it started with
    ui::Type("other.car");
    std::this_thread::sleep_for(300ms);
    ui::Keys("Return");
    ExpectTitle(driver, "Tavimor - other");
  });
}

TEST(Prompts, ADateTypedAsUsersWriteItIsTakenAndOtherTextIsToldWhy) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor - sample");
    ui::Keys("alt+e k");  // 編集 > 給油ﾛｸﾞの新規追加
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no refuelling editor";
    driver.Settle();
    // The date field's text: given the focus as a click on it would.
    const auto focusDate = [&driver] {
      return driver.Query([] {
        for (wxWindow* window : wxTopLevelWindows) {
          auto* dialog = dynamic_cast<wxDialog*>(window);
          if (!dialog || !dialog->IsShown()) continue;
          auto* picker = dynamic_cast<wxDatePickerCtrl*>(dialog->FindWindow(1328));
          if (!picker) continue;
          for (wxWindow* part : picker->GetChildren())
            if (auto* combo = dynamic_cast<wxComboCtrl*>(part)) {
              combo->GetTextCtrl()->SetFocus();
              return true;
            }
        }
        return false;
      });
    };
    const auto pickedDate = [&driver] {
      return driver.Query([] {
        for (wxWindow* window : wxTopLevelWindows) {
          auto* dialog = dynamic_cast<wxDialog*>(window);
          auto* picker = dialog ? dynamic_cast<wxDatePickerCtrl*>(dialog->FindWindow(1328)) : nullptr;
          if (picker)
            return picker->GetValue().IsValid() ? picker->GetValue().FormatISODate().utf8_string() : "";
        }
        return std::string("(no date field)");
      });
    };
    const auto dateText = [&driver] {
      return driver.Query([] {
        for (wxWindow* window : wxTopLevelWindows) {
          auto* dialog = dynamic_cast<wxDialog*>(window);
          auto* picker = dialog ? dynamic_cast<wxDatePickerCtrl*>(dialog->FindWindow(1328)) : nullptr;
          for (wxWindow* part : picker ? picker->GetChildren() : wxWindowList())
            if (auto* combo = dynamic_cast<wxComboCtrl*>(part)) return combo->GetValue().utf8_string();
        }
        return std::string("(no date field)");
      });
    };
    for (const char* typed : {"2026/12/01", "2027-01-05"}) {
      SCOPED_TRACE(typed);
      ASSERT_TRUE(focusDate());
      driver.Settle();
      ui::Keys("ctrl+a");
      ui::Type(typed);
      ui::Keys("Tab");
      driver.Settle();
      EXPECT_EQ(ui::MessageText(driver), "");
      EXPECT_EQ(pickedDate(), std::string(typed) == "2026/12/01" ? "2026-12-01" : "2027-01-05");
    }
    ui::Screenshot("typed-date");

    ASSERT_TRUE(focusDate());
    driver.Settle();
    ui::Keys("ctrl+a");
    ui::Type("12/32");
    ui::Keys("Tab");
    std::string message;
    ui::WaitFor([&] { return !(message = ui::MessageText(driver)).empty(); }, 5s);
    EXPECT_EQ(message, "日付は「2026/12/01」のように年、月、日の順に入力してください。");
    ui::Screenshot("typed-date-refused");
    ui::Keys("Return");
    driver.Settle();
    EXPECT_EQ(pickedDate(), "2027-01-05") << "the refused text changes nothing";
    EXPECT_EQ(dateText(), "12/32") << "the refused text stays as typed";
    ui::Keys("Escape");
    driver.WaitForNoOtherWindow();
  });
}

TEST(Prompts, HelpWithoutABrowserSaysSoAndWhereTheReadmeIs) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor - sample");
    // No desktop opener on the path, whatever this machine has.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ui::PathWithoutOpeners(home + "bin", path).c_str(), 1);
    ui::Keys("F1");
    std::string message;
    ui::WaitFor([&] { return !(message = ui::MessageText(driver)).empty(); }, 10s);
    EXPECT_NE(message.find("ブラウザを起動できませんでした。"), std::string::npos) << message;
    EXPECT_NE(message.find("README.md"), std::string::npos) << message;
    ui::Screenshot("help-without-browser");
    setenv("PATH", path.c_str(), 1);
    ui::Keys("Return");
    driver.WaitForNoOtherWindow();
  });
}

}  // namespace
