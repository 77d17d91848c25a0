// A date field's calendar from the keyboard, as a desktop calendar answers: it opens (by its drop-down
// arrow or Alt+Down) with the keys on the day it highlights; the arrows and Page Up move that day, across
// months; Space and Return pick it and close the calendar, and the pick is taken as a click on the day
// (the date's step runs: the sample's 洗車 of 2024/6/15 brings its title); Esc closes it and leaves the
// text. GTK's own keys moved a focus it did not show from the grid's first cell, Space picked that cell
// (a day of the month before), and Return did nothing. Each row opens a new refuelling.
#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/DateFieldTools.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/ScreenTools.h"

namespace {

using namespace std::chrono_literals;
using ui::AnswerEachWithReturn;
using ui::ComboOf;
using ui::Driver;
using ui::EditorWindow;
using ui::Field;
using ui::MessagesShown;
using ui::TypeDate;

const char kDate[] = "1328";
const char kTitle[] = "1327";
const char kFormatMessage[] = "日付は「2026/12/01」のように年、月、日の順に入力してください。";

enum class Held { put, refused, emptied };
enum class Opening { arrow, altDown };

struct Row {
  const char* name;
  const char* start;  ///< the date taken before (typed, then Tab)
  Held held;          ///< what the field holds as the calendar opens
  Opening opening;
  const char* keys;
  const char* picked;  ///< the date the field then holds (ISO), or nullptr: Esc, the text as it was
};

const Row kRows[] = {
    {"Right, Return", "2024/6/14", Held::put, Opening::altDown, "Right Return", "2024-06-15"},
    {"Right, Space, by the arrow", "2024/6/14", Held::put, Opening::arrow, "Right space", "2024-06-15"},
    {"Down into the next month", "2024/5/25", Held::put, Opening::altDown, "Down Down Down Return",
     "2024-06-15"},
    {"Left into the month before", "2024/7/1", Held::put, Opening::arrow, "Left space", "2024-06-30"},
    {"Page Up, a month back", "2024/7/15", Held::put, Opening::altDown, "Prior Return", "2024-06-15"},
    {"Return on the day highlighted", "2024/6/15", Held::put, Opening::arrow, "Return", "2024-06-15"},
    {"a refused text, Right, Return", "2024/6/14", Held::refused, Opening::altDown, "Right Return",
     "2024-06-15"},
    {"a refused text, Return at once", "2024/6/14", Held::refused, Opening::arrow, "Return", "2024-06-14"},
    {"an emptied text, Right, Space", "2024/6/14", Held::emptied, Opening::arrow, "Right space",
     "2024-06-15"},
    {"Esc after moving", "2024/6/14", Held::put, Opening::altDown, "Right Right Escape", nullptr},
    {"a refused text, Esc", "2024/6/14", Held::refused, Opening::arrow, "Right Escape", nullptr},
    {"an emptied text, Esc", "2024/6/14", Held::emptied, Opening::altDown, "Down Escape", nullptr},
};

bool CalendarShown(Driver& driver) {
  return driver.Query([] {
    wxComboCtrl* combo = ComboOf(Field(kDate, kDate));
    return combo && combo->IsPopupShown();
  });
}

struct FieldState {
  std::string text;
  std::string date;  ///< the date the field holds, ISO
  std::string title;
  bool focused = false;
};
FieldState FieldNow(Driver& driver) {
  return driver.Query([] {
    FieldState shown;
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(ui::Field(kDate, kDate));
    wxComboCtrl* combo = ComboOf(picker);
    if (!combo) return shown;
    shown.text = combo->GetTextCtrl()->GetValue().utf8_string();
    shown.date = picker->GetValue().IsValid() ? picker->GetValue().FormatISODate().utf8_string() : "(none)";
    if (auto* title = dynamic_cast<wxTextEntry*>(ui::Field(kDate, kTitle)))
      shown.title = title->GetValue().utf8_string();
    wxWindow* focus = wxWindow::FindFocus();
    shown.focused = focus == combo->GetTextCtrl() || focus == picker;
    return shown;
  });
}

// The date as the field shows it: the locale's short date with the century.
std::string OwnForm(Driver& driver, const char* iso) {
  return driver.Query([iso] {
    wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
    format.Replace(wxS("%y"), wxS("%Y"));
    wxDateTime date;
    date.ParseISODate(wxString::FromUTF8(iso));
    return date.Format(format).utf8_string();
  });
}

void Open(Driver& driver, Opening opening) {
  if (opening == Opening::altDown) {
    ui::Keys("alt+Down");
  } else {
    // The drop-down arrow at the field's right end.
    const ui::ScreenRect arrow = driver.Query([] {
      wxComboCtrl* combo = ComboOf(Field(kDate, kDate));
      if (!combo) return ui::ScreenRect();
      const ui::ScreenRect whole = ui::ScreenRectOf(*combo);
      const int button = ui::ToScreen(combo->GetButtonSize().x);
      return ui::ScreenRect{whole.x + whole.width - button, whole.y, button, whole.height};
    });
    ASSERT_FALSE(arrow.Empty());
    ui::Click(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
  }
  ASSERT_TRUE(ui::WaitFor([&] { return CalendarShown(driver); }, 3s)) << "the calendar did not open";
  std::this_thread::sleep_for(300ms);
}

TEST(CalendarKeys, TheKeysPickTheDayHighlighted) {
  ui::RunOnSample(
      [](Driver& driver) {
        for (const Row& row : kRows) {
          SCOPED_TRACE(row.name);
          ui::Keys("alt+e k");
          ASSERT_TRUE(
              ui::WaitFor([&] { return driver.Query([] { return EditorWindow(kDate) != nullptr; }); }, 10s));
          driver.Settle();
          TypeDate(driver, kDate, row.start);
          ui::Keys("Tab");
          driver.Settle();
          ui::FocusDate(driver, kDate);
          std::string held;
          switch (row.held) {
            case Held::put: held = FieldNow(driver).text; break;
            case Held::refused:
              TypeDate(driver, kDate, "24/1/6");
              ui::Keys("Tab");
              driver.Settle();
              EXPECT_EQ(AnswerEachWithReturn(driver), std::vector<std::string>{kFormatMessage});
              held = "24/1/6";
              break;
            case Held::emptied:
              TypeDate(driver, kDate, "");
              held = "";
              break;
          }
          const FieldState before = FieldNow(driver);
          ASSERT_EQ(before.text, held);
          ASSERT_TRUE(before.focused);
          Open(driver, row.opening);
          ui::Screenshot(std::string("calendar-keys-") + std::to_string(&row - kRows));
          ui::Keys(row.keys);
          EXPECT_TRUE(ui::WaitFor([&] { return !CalendarShown(driver); }, 3s)) << "the calendar stayed open";
          driver.Settle();
          std::this_thread::sleep_for(200ms);
          driver.Settle();
          EXPECT_EQ(driver.Query([] { return MessagesShown(); }), std::vector<std::string>());
          const FieldState after = FieldNow(driver);
          EXPECT_TRUE(after.focused);
          if (row.picked) {
            EXPECT_EQ(after.date, row.picked);
            EXPECT_EQ(after.text, OwnForm(driver, row.picked));
            // Taken as a click on the day: its step brings the 洗車 of that day.
            if (std::string(row.picked) == "2024-06-15") {
              EXPECT_EQ(after.title, "洗車");
            } else {
              EXPECT_NE(after.title, "洗車");
            }
          } else {
            EXPECT_EQ(after.text, held) << "Esc changed the text";
            EXPECT_EQ(after.date, before.date);
            EXPECT_EQ(after.title, before.title);
          }
          ui::Keys("Escape");
          ASSERT_TRUE(ui::EscapeToMainWindow(driver, 3, true));
        }
      },
      300s);
}

}  // namespace
