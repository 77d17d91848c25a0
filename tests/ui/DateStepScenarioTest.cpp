// A good date typed and confirmed at once (OK clicked, Return, the wizard's 次へ): where the date's step
// changes what the editor shows (the sample's 洗車 of 2024/6/15 brings its title and reading), OK stops
// with the new values shown and the focus on the date, and the next OK stores what is shown. The step
// used to run inside OK, where the user never saw it, and the entry was stored with values the user had
// not seen (a reading typed replaced by the event's). Where the step changes nothing shown, OK goes on.
#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/docview.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "document/CTavimorDoc.h"
#include "records/CLog.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/TavimorDocument.h"
#include "ui/DateFieldTools.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/ScreenTools.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::AnswerEachWithReturn;
using ui::ComboOf;
using ui::Driver;
using ui::EditorWindow;
using ui::Field;
using ui::MessagesShown;

// The book's entries: date, title, reading; and whether it was changed.
std::vector<std::string> Book(Driver& driver) {
  return driver.Query([] {
    std::vector<std::string> held;
    auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
    if (!doc) return held;
    held.push_back(doc->Doc().IsModified() ? "modified" : "unchanged");
    for (const auto& log : doc->Doc().m_LogList)
      held.push_back(log->m_dtEventDate.Format("%Y/%m/%d") + " " + std::string(log->m_strEventTitle) + " " +
                     std::to_string(log->GetOdometer()));
    return held;
  });
}

std::string TextOf(Driver& driver, const char* date, const char* name) {
  return driver.Query([&] {
    auto* entry = dynamic_cast<wxTextEntry*>(Field(date, name));
    return entry ? entry->GetValue().utf8_string() : std::string("(none)");
  });
}

void TypeInto(Driver& driver, const char* date, const char* name, const std::string& text) {
  ASSERT_TRUE(driver.Query([&] {
    wxWindow* field = Field(date, name);
    auto* entry = dynamic_cast<wxTextEntry*>(field);
    if (!entry) return false;
    field->SetFocus();
    entry->SelectAll();
    return true;
  }));
  driver.Settle();
  ui::Type(text);
  driver.Settle();
}

// Where the focus is: "date" for the date field's text, else the focused window's name.
std::string FocusIn(Driver& driver, const char* date) {
  return driver.Query([&] {
    wxComboCtrl* combo = ComboOf(Field(date, date));
    wxWindow* focus = wxWindow::FindFocus();
    if (combo && (focus == combo->GetTextCtrl() || focus == Field(date, date))) return std::string("date");
    return focus ? (focus->GetName() + wxS(" ") + focus->GetClassInfo()->GetClassName()).utf8_string()
                 : std::string("(none)");
  });
}

bool DateShown(Driver& driver, const char* date) {
  return driver.Query([&] {
    wxWindow* field = Field(date, date);
    return field && field->IsShownOnScreen();
  });
}

void Confirm(Driver& driver, const char* date, bool byReturn, int button) {
  if (byReturn) {
    ui::Keys("Return");
  } else {
    const ui::ScreenRect rect = driver.Query([&] {
      wxWindow* dialog = EditorWindow(date);
      wxWindow* found = dialog ? dialog->FindWindow(button) : nullptr;
      return found ? ui::ScreenRectOf(*found) : ui::ScreenRect();
    });
    ASSERT_FALSE(rect.Empty());
    ui::Click(rect.x + rect.width / 2, rect.y + rect.height / 2);
  }
  driver.Settle();
  std::this_thread::sleep_for(300ms);
  driver.Settle();
}

struct Row {
  const char* name;
  const char* date;
  std::function<void(Driver&)> open;
  std::vector<std::pair<const char*, const char*>> typed;  ///< fields typed before the date
  const char* typedDate;
  /// What the editor shows after the first OK; none: the step changes nothing shown, OK goes on.
  std::vector<std::pair<const char*, const char*>> shown;
  int button;
  /// The next OK stores the entry (the book's new entry), or "": the editor is left with Esc.
  const char* stored = "";
};

// Opens the entry of the list whose editor shows that date.
void OpenExisting(Driver& driver, const char* date, const std::string& day) {
  SCOPED_TRACE(day);
  const ui::ScreenRect list = ui::LogListRect(driver);
  ui::Click(list.x + ui::ToScreen(60), list.y + ui::ToScreen(40));
  ui::Keys("Home");
  driver.Settle();
  // Each entry in turn, opened with Return and left with Esc.
  for (long row = 0; row < 60; ++row) {
    if (row > 0) ui::Keys("Down");
    driver.Settle();
    ui::Keys("Return");
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "row " << row << " opened nothing";
    driver.Settle();
    const std::string held = driver.Query([&] {
      auto* picker = dynamic_cast<wxDatePickerCtrl*>(Field(date, date));
      return picker ? picker->GetValue().FormatISODate().utf8_string() : std::string();
    });
    if (held == day) return;
    ui::Keys("Escape");
    ASSERT_TRUE(driver.WaitForNoOtherWindow());
  }
  FAIL() << "no entry of " << day;
}

void RunRow(const Row& row, bool byReturn) {
  ui::RunOnSample(
      [&](Driver& driver) {
        SCOPED_TRACE(std::string(row.name) + (byReturn ? ", Return" : ", OK clicked"));
        const std::vector<std::string> book = Book(driver);
        row.open(driver);
        ASSERT_TRUE(ui::WaitFor(
            [&] { return driver.Query([&] { return EditorWindow(row.date) != nullptr; }); }, 10s));
        driver.Settle();
        for (const auto& [name, text] : row.typed) TypeInto(driver, row.date, name, text);
        ui::TypeDate(driver, row.date, row.typedDate);
        Confirm(driver, row.date, byReturn, row.button);
        EXPECT_EQ(driver.Query([] { return MessagesShown(); }), std::vector<std::string>());
        if (row.shown.empty()) {
          EXPECT_FALSE(DateShown(driver, row.date)) << "OK stopped where nothing changed";
        } else {
          ASSERT_TRUE(DateShown(driver, row.date)) << "OK went on with values the user had not seen";
          for (const auto& [name, text] : row.shown) EXPECT_EQ(TextOf(driver, row.date, name), text) << name;
          EXPECT_EQ(FocusIn(driver, row.date), "date");
          EXPECT_EQ(Book(driver), book) << "stored at the first OK";
          std::string shot = std::string("date-step-") + row.name + (byReturn ? "-return" : "-click");
          std::replace(shot.begin(), shot.end(), ' ', '-');
          ui::Screenshot(shot);
          if (*row.stored) {
            // The next OK takes what is shown.
            Confirm(driver, row.date, byReturn, row.button);
            EXPECT_EQ(driver.Query([] { return MessagesShown(); }), std::vector<std::string>());
            EXPECT_FALSE(DateShown(driver, row.date)) << "the second OK did not go on";
          }
        }
        ASSERT_TRUE(ui::EscapeToMainWindow(driver, 3));
        std::vector<std::string> expected = book;
        if (*row.stored) {
          expected[0] = "modified";
          expected.push_back(row.stored);
        }
        std::vector<std::string> held = Book(driver);
        std::sort(held.begin() + 1, held.end());
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(held, expected);
      },
      120s);
}

std::function<void(Driver&)> ByKeys(const char* keys) {
  return [keys](Driver&) { ui::Keys(keys); };
}
std::function<void(Driver&)> Existing(const char* date, const char* day) {
  return [date, day](Driver& driver) { OpenExisting(driver, date, day); };
}

// A new refuelling: 10 L and 11900 km typed, then the day of the sample's 洗車, whose reading the step
// puts over the one typed.
const Row kNewRefuelling{"給油 new",        "1328",
                         ByKeys("alt+e k"), {{"1338", "10"}, {"1329", "11900"}},
                         "2024/6/15",       {{"1329", "11850"}, {"1327", "洗車"}},
                         wxID_OK,           "2024/06/15 洗車 11850"};

TEST(DateSteps, NewRefuellingByClick) { RunRow(kNewRefuelling, false); }
TEST(DateSteps, NewRefuellingByReturn) { RunRow(kNewRefuelling, true); }

// The refuelling of 2024/06/14 at 11833 km moved a day earlier: the step puts the reading of the event
// before it.
const Row kExistingRefuelling{"給油 existing",     "1328", Existing("1328", "2024-06-14"), {}, "2024/6/13",
                              {{"1329", "11734"}}, wxID_OK};

TEST(DateSteps, ExistingRefuellingByClick) { RunRow(kExistingRefuelling, false); }
TEST(DateSteps, ExistingRefuellingByReturn) { RunRow(kExistingRefuelling, true); }

// A new drive on the 洗車's day: both readings take its reading, the section and speed follow.
const Row kNewDrive{"走行 new", "1293",      ByKeys("alt+e s"),
                    {},         "2024/6/15", {{"1296", "11850"}, {"1292", "11850"}, {"1288", "洗車"}},
                    wxID_OK};

TEST(DateSteps, NewDriveByClick) { RunRow(kNewDrive, false); }
TEST(DateSteps, NewDriveByReturn) { RunRow(kNewDrive, true); }

// The drive of 2024/06/17 moved a day earlier: the step puts the readings of that day's neighbours into
// both readings, and the section and speed follow; the press on OK used to run it unseen.
const Row kExistingDrive{"走行 existing",
                         "1293",
                         Existing("1293", "2024-06-17"),
                         {},
                         "2024/6/16",
                         {{"1296", "11850"}, {"1292", "11860"}},
                         wxID_OK};

TEST(DateSteps, ExistingDriveByClick) { RunRow(kExistingDrive, false); }
TEST(DateSteps, ExistingDriveByReturn) { RunRow(kExistingDrive, true); }

// The wizard's first page on the 洗車's day: its title and reading; 次へ stays on the page once.
const Row kWizard{"整備 次へ", "1000",      ByKeys("alt+e e"),
                  {},          "2024/6/15", {{"1013", "11850"}, {"1039", "洗車"}},
                  wxID_FORWARD};

TEST(DateSteps, WizardNextByClick) { RunRow(kWizard, false); }
TEST(DateSteps, WizardNextByReturn) { RunRow(kWizard, true); }

// A money line's date has no step: OK goes on at once.
const Row kMoneyLine{
    "金銭出納編集",
    "1086",
    [](Driver& driver) {
      ui::Keys("alt+e s");
      ASSERT_TRUE(
          ui::WaitFor([&] { return driver.Query([] { return EditorWindow("1293") != nullptr; }); }, 10s));
      driver.Settle();
      const ui::ScreenRect add = driver.Query([] {
        wxWindow* button = Field("1293", "1321");
        return button ? ui::ScreenRectOf(*button) : ui::ScreenRect();
      });
      ui::Click(add.x + add.width / 2, add.y + add.height / 2);
    },
    {{"1068", "100"}},
    "2024/6/15",
    {},
    wxID_OK};

TEST(DateSteps, MoneyLineByClick) { RunRow(kMoneyLine, false); }
TEST(DateSteps, MoneyLineByReturn) { RunRow(kMoneyLine, true); }

// An arrival date before the departure, confirmed at once: the arrival date's step says so once, and OK
// stops there; its own check of the same dates came second with Return.
TEST(DateSteps, ArrivalBeforeDepartureIsToldOnce) {
  for (const bool byReturn : {false, true}) {
    ui::RunOnSample(
        [&](Driver& driver) {
          SCOPED_TRACE(byReturn ? "Return" : "OK clicked");
          ui::Keys("alt+e s");
          ASSERT_TRUE(
              ui::WaitFor([&] { return driver.Query([] { return EditorWindow("1285") != nullptr; }); }, 10s));
          driver.Settle();
          ui::TypeDate(driver, "1285", "2024/1/1");
          Confirm(driver, "1285", byReturn, wxID_OK);
          EXPECT_EQ(AnswerEachWithReturn(driver),
                    std::vector<std::string>{"入庫日付が出庫日付より過去です。修正してください。"});
          EXPECT_TRUE(DateShown(driver, "1285")) << "the editor closed";
          EXPECT_EQ(FocusIn(driver, "1285"), "date");
          ui::Keys("Escape");
          ASSERT_TRUE(driver.WaitForNoOtherWindow());
        },
        60s);
  }
}

}  // namespace
