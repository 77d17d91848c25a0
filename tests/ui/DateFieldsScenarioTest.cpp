// The date fields as a user meets them: a date typed in any form moves what follows from the date, a
// text that is no date (a year of fewer than four digits, or none where the field needs a date) stops
// OK with one message, and the calendar drop-down is the calendar's.
#include <gtest/gtest.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ui/DateFieldTools.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/ScreenTools.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::ComboOf;
using ui::Driver;
using ui::EditorWindow;
using ui::Field;
using ui::FocusDate;
using ui::MessagesShown;
using ui::TypeDate;

struct Editor {
  const char* name;
  const char* keys;                 ///< opens it as a new entry
  const char* date;                 ///< the date field
  std::vector<const char*> follow;  ///< the fields that follow from the date
  int ok;                           ///< the button that leaves the first page
  const char* title;                ///< the event title, where the focus goes when the date is left
  int opener = 0;                   ///< a button of the dialog the keys open that opens this one
};

const Editor kEditors[] = {
    {"refuelling", "alt+e k", "1328", {"1331", "1332", "1329"}, wxID_OK, "1327"},
    {"driving", "alt+e s", "1293", {"1285", "1289", "1290", "1296"}, wxID_OK, "1288"},
    {"maintenance", "alt+e e", "1000", {"1053", "1054", "1013"}, wxID_FORWARD, "1039"},
};
// The money line of a driving entry (追加 in the driving editor), paid on a date it needs.
const Editor kMoneyLine{"money line", "alt+e s", "1086", {}, wxID_OK, "1067", 1321};

// What a field shows: a date field its date, a text its text, a label its label.
std::string Shown(const char* date, const char* name) {
  wxWindow* field = Field(date, name);
  if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(field))
    return picker->GetValue().IsValid() ? picker->GetValue().FormatISODate().utf8_string() : "(none)";
  if (auto* text = dynamic_cast<wxTextCtrl*>(field)) return text->GetValue().utf8_string();
  if (auto* label = dynamic_cast<wxStaticText*>(field)) return label->GetLabel().utf8_string();
  return field ? "(other)" : "(no field)";
}

// The editor's date as shown, then the fields that follow from it.
std::vector<std::string> DateAndFollowers(Driver& driver, const Editor& editor) {
  return driver.Query([&] {
    std::vector<std::string> shown{Shown(editor.date, editor.date)};
    for (const char* name : editor.follow) shown.push_back(Shown(editor.date, name));
    return shown;
  });
}

// The driving editor's section distance against its two readings as shown: "" when it is the arrival
// reading less the departure reading, else the three.
std::string SectionMismatch(Driver& driver) {
  return driver.Query([] {
    const char* date = kEditors[1].date;
    const std::string syukko = Shown(date, "1296"), nyuuko = Shown(date, "1292"), kukan = Shown(date, "1302");
    long departure = 0, arrival = 0, section = 0;
    if (wxString::FromUTF8(syukko).ToLong(&departure) && wxString::FromUTF8(nyuuko).ToLong(&arrival) &&
        wxString::FromUTF8(kukan).ToLong(&section) && section == arrival - departure)
      return std::string();
    return "出庫 " + syukko + ", 入庫 " + nyuuko + ", 区間 " + kukan;
  });
}

// The screen rectangle of a button of the dialog that holds the field (empty when there is none).
ui::ScreenRect ButtonRect(Driver& driver, const char* field, int id) {
  return driver.Query([&] {
    wxWindow* dialog = EditorWindow(field);
    wxWindow* button = dialog ? dialog->FindWindow(id) : nullptr;
    return button ? ui::ScreenRectOf(*button) : ui::ScreenRect();
  });
}

// Clicks a button of the dialog that holds the field with the mouse, which takes the focus from the
// field first.
void ClickButton(Driver& driver, const char* field, int id) {
  const ui::ScreenRect rect = ButtonRect(driver, field, id);
  ASSERT_FALSE(rect.Empty()) << "no button " << id;
  ui::Click(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void Open(Driver& driver, const Editor& editor) {
  ui::Keys(editor.keys);
  if (editor.opener) {
    const char* driving = kEditors[1].date;
    ASSERT_TRUE(
        ui::WaitFor([&] { return driver.Query([&] { return EditorWindow(driving) != nullptr; }); }, 10s));
    driver.Settle();
    ClickButton(driver, driving, editor.opener);
  }
  ASSERT_TRUE(
      ui::WaitFor([&] { return driver.Query([&] { return EditorWindow(editor.date) != nullptr; }); }, 10s))
      << "no " << editor.name << " editor";
  driver.Settle();
}

// The date field left for the event title, as a click there would.
void Leave(Driver& driver, const Editor& editor) {
  driver.Query([&] {
    // Posted: a message the date's handlers show must not hold up the query.
    if (wxWindow* title = Field(editor.date, editor.title)) title->CallAfter([title] { title->SetFocus(); });
  });
  driver.Settle();
}

// Esc until only the main window is left (the money line stands over the driving editor).
void Close(Driver& driver) { ui::EscapeToMainWindow(driver, 3); }

bool CalendarShown(Driver& driver, const Editor& editor) {
  return driver.Query([&] {
    wxComboCtrl* combo = ComboOf(Field(editor.date, editor.date));
    return combo && combo->IsPopupShown();
  });
}

// Opens the date field's calendar from the keyboard, as a user would, and waits until it is drawn.
void OpenCalendar(Driver& driver, const Editor& editor) {
  FocusDate(driver, editor.date);
  ui::Keys("alt+Down");
  ASSERT_TRUE(ui::WaitFor([&] { return CalendarShown(driver, editor); }, 3s)) << "the calendar did not open";
  std::this_thread::sleep_for(300ms);
}

// The 1st picked with the keys in a calendar opened on the 20th: two weeks up, five days left, and
// space picks the day the keys are on, which closes the calendar.
void PickTheFirstFromTheTwentieth(Driver& driver, const Editor& editor) {
  OpenCalendar(driver, editor);
  ui::Keys("Up Up Left Left Left Left Left space");
  ASSERT_TRUE(ui::WaitFor([&] { return !CalendarShown(driver, editor); }, 3s)) << "the calendar stayed open";
}

TEST(DateFields, ADateTypedInAnyFormMovesWhatFollowsFromIt) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
        // The field's own form: the locale's short date with the century.
        const std::string own = driver.Query([] {
          wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
          format.Replace(wxS("%y"), wxS("%Y"));
          return wxDateTime(1, wxDateTime::Jun, 2025).Format(format).utf8_string();
        });
        for (const Editor& editor : kEditors) {
          SCOPED_TRACE(editor.name);
          Open(driver, editor);
          const auto follow = [&] {
            return driver.Query([&] {
              std::vector<std::string> shown;
              for (const char* name : editor.follow) shown.push_back(Shown(editor.date, name));
              return shown;
            });
          };
          const std::string today = driver.Query([&] { return Shown(editor.date, editor.date); });
          const std::vector<std::string> opened = follow();
          std::vector<std::string> first;
          // Each way of setting the date to 2025-06-01: typed in each form, and picked in the calendar.
          const std::vector<std::pair<std::string, std::function<void()>>> ways = {
              {"2025/06/01", [&] { TypeDate(driver, editor.date, "2025/06/01"); }},
              {"2025-06-01", [&] { TypeDate(driver, editor.date, "2025-06-01"); }},
              {"20250601", [&] { TypeDate(driver, editor.date, "20250601"); }},
              {own, [&] { TypeDate(driver, editor.date, own); }},
              {"a pick in the calendar",
               [&] {
                 TypeDate(driver, editor.date, "2025/06/20");
                 Leave(driver, editor);
                 PickTheFirstFromTheTwentieth(driver, editor);
               }},
          };
          for (const auto& [way, set] : ways) {
            SCOPED_TRACE(way);
            set();
            Leave(driver, editor);
            EXPECT_EQ(driver.Query([&] { return Shown(editor.date, editor.date); }), "2025-06-01");
            const std::vector<std::string> moved = follow();
            EXPECT_NE(moved, opened) << "nothing followed the date";
            if (first.empty()) first = moved;
            EXPECT_EQ(moved, first) << "the forms disagree";
            if (std::string(editor.name) == "driving") {
              EXPECT_EQ(moved[0], "2025-06-01") << "the arrival date";
              // The sample has a refuelling on 2025-06-01, whose reading both readings take.
              EXPECT_EQ(moved[3], "19282");
              EXPECT_EQ(SectionMismatch(driver), "");
            }
            EXPECT_EQ(driver.Query([] { return MessagesShown(); }), std::vector<std::string>());
            // Back to today in the "-" form, and the fields with it.
            TypeDate(driver, editor.date, today);
            Leave(driver, editor);
            EXPECT_EQ(follow(), opened);
            if (std::string(editor.name) == "driving") {
              EXPECT_EQ(SectionMismatch(driver), "");
            }
          }
          ui::Screenshot(std::string("typed-date-") + editor.name);
          Close(driver);
        }
      },
      240s);  // three editors, five forms each: the sanitizer build takes some three times as long
}

// The field's own form (the locale's short date) with a year of two digits: "24年01月06日" in Japanese.
std::string OwnFormShortYear(Driver& driver) {
  return driver.Query([] {
    wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
    format.Replace(wxS("%y"), wxS("%Y"));
    wxString text = wxDateTime(6, wxDateTime::Jan, 2024).Format(format);
    text.Replace(wxS("2024"), wxS("24"));
    return text.utf8_string();
  });
}

// The one message a text that is no date gets, answered; then no second one comes.
void ExpectOneMessage(Driver& driver, const std::string& shot) {
  std::vector<std::string> boxes;
  ASSERT_TRUE(
      ui::WaitFor([&] { return !(boxes = driver.Query([] { return MessagesShown(); })).empty(); }, 5s))
      << "no message";
  std::this_thread::sleep_for(500ms);
  boxes = driver.Query([] { return MessagesShown(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "日付は「2026/12/01」のように年、月、日の順に入力してください。");
  if (!shot.empty()) ui::Screenshot(shot);
  ui::Keys("Return");
  ASSERT_TRUE(ui::WaitFor([&] { return driver.Query([] { return MessagesShown(); }).empty(); }, 5s));
  std::this_thread::sleep_for(500ms);
  driver.Settle();
  EXPECT_TRUE(driver.Query([] { return MessagesShown(); }).empty()) << "a second message";
}

// The date field has the focus with all its text selected, as typed.
void ExpectFieldFocusedWith(Driver& driver, const Editor& editor, const std::string& typed) {
  const auto [focused, text, selected] = driver.Query([&] {
    wxWindow* picker = Field(editor.date, editor.date);
    wxComboCtrl* combo = ComboOf(picker);
    wxTextCtrl* entry = combo ? combo->GetTextCtrl() : nullptr;
    // wx names the date field itself as focused when its text has the focus.
    wxWindow* focus = wxWindow::FindFocus();
    return std::make_tuple(focus && (focus == picker || focus == entry),
                           entry ? entry->GetValue().utf8_string() : std::string(),
                           entry ? entry->GetStringSelection().utf8_string() : std::string());
  });
  EXPECT_TRUE(focused);
  EXPECT_EQ(text, typed);
  EXPECT_EQ(selected, typed);
}

// A text that is no date, or an emptied field that needs a date, with OK at once: the click takes the
// focus from the field first, and the field's own reading put the date shown before back over an
// emptied text, so that the entry was stored under it; it took "24年1月6日" as the year 24. The editor
// stays, with one message, the text as typed and the date and what follows from it as before.
TEST(DateFields, NoDateWithOkAtOnceKeepsTheEditorAndTellsOnce) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
        struct Case {
          std::string typed;
          bool byKey;  ///< OK by Return in the field rather than by the mouse
        };
        const std::vector<Case> cases = {
            {"2026/13/45", false},
            {"", false},
            {OwnFormShortYear(driver), false},
            {"24/1/6", false},
            {"", true},
            {"24-1-6", false},
            {"24.1.6", false},
            {"24年1月6日", false},
            {"240106", false},
        };
        const int entries = ui::LogList(driver, 0).nRows;
        // Every case in the editors where the date moves readings; the wizard and the money line, whose
        // fields work alike, on the main cases. One editor takes the cases in turn, as a user tries again.
        const std::vector<std::pair<Editor, std::size_t>> editors = {
            {kEditors[0], cases.size()}, {kEditors[1], cases.size()}, {kEditors[2], 4}, {kMoneyLine, 4}};
        for (const auto& [editor, count] : editors) {
          SCOPED_TRACE(editor.name);
          Open(driver, editor);
          const auto follow = [&] { return DateAndFollowers(driver, editor); };
          const std::vector<std::string> before = follow();
          for (std::size_t k = 0; k < count; ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE("\"" + c.typed + "\"" + (c.byKey ? " by key" : ""));
            TypeDate(driver, editor.date, c.typed);
            if (c.byKey)
              ui::Keys("Return");
            else
              ClickButton(driver, editor.date, editor.ok);
            ExpectOneMessage(driver, k == 0 ? std::string("wrong-date-") + editor.name : "");
            ASSERT_TRUE(driver.Query([&] { return EditorWindow(editor.date) != nullptr; }))
                << "the editor closed";
            EXPECT_EQ(follow(), before);
            ExpectFieldFocusedWith(driver, editor, c.typed);
          }
          Close(driver);
        }
        EXPECT_EQ(ui::LogList(driver, 0).nRows, entries) << "an entry was stored";
      },
      240s);  // 26 cases: the sanitizer build takes some three times as long
}

// A year of fewer than four digits in the field's own form is refused as the field is left: the
// field's own reading took it as the year 24 and emptied the field, and the driving editor ran the
// same-date rule for it. The calendar opened over it shows the date the field holds.
TEST(DateFields, AShortYearInTheFieldsOwnFormIsRefusedAsTheFieldIsLeft) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    const std::string typed = OwnFormShortYear(driver);
    for (const Editor& editor : kEditors) {
      SCOPED_TRACE(editor.name);
      Open(driver, editor);
      const auto follow = [&] { return DateAndFollowers(driver, editor); };
      const std::vector<std::string> before = follow();
      TypeDate(driver, editor.date, typed);
      Leave(driver, editor);
      ExpectOneMessage(driver, std::string("short-year-") + editor.name);
      EXPECT_EQ(follow(), before);
      ExpectFieldFocusedWith(driver, editor, typed);
      if (std::string(editor.name) == "driving") {
        EXPECT_EQ(SectionMismatch(driver), "");
      }
      // The calendar opened on the refused text opens on the field's date: the calendar's own reading
      // took the year 24 and made it the field's date without a word. Closed with nothing picked, it
      // leaves the text as the user has it, which is refused again as the field is left.
      ui::Keys("alt+Down");
      ASSERT_TRUE(ui::WaitFor([&] { return CalendarShown(driver, editor); }, 3s))
          << "the calendar did not open";
      const std::string calendar = driver.Query([&] {
        auto* picker = dynamic_cast<wxDatePickerCtrl*>(Field(editor.date, editor.date));
        return picker ? picker->GetCalendar()->GetDate().FormatISODate().utf8_string() : std::string();
      });
      EXPECT_EQ(calendar, before[0]);
      ui::Keys("Escape");
      ASSERT_TRUE(ui::WaitFor([&] { return !CalendarShown(driver, editor); }, 3s))
          << "the calendar stayed open";
      EXPECT_EQ(
          driver.Query([&] { return ComboOf(Field(editor.date, editor.date))->GetValue().utf8_string(); }),
          typed);
      Leave(driver, editor);
      ExpectOneMessage(driver, "");
      EXPECT_EQ(follow(), before);
      Close(driver);
    }
  });
}

// A dialog shown with this field.
void WaitForDialogWith(Driver& driver, const char* field) {
  ASSERT_TRUE(ui::WaitFor([&] { return driver.Query([&] { return EditorWindow(field) != nullptr; }); }, 10s))
      << "no dialog with " << field;
  driver.Settle();
}

// Clicks the first row of the parts list, as a user picks the part.
void PickFirstPart(Driver& driver) {
  const ui::ScreenRect row = driver.Query([] {
    auto* list = dynamic_cast<wxListCtrl*>(Field("1203", "1203"));
    wxRect rect;
    if (!list || list->GetItemCount() == 0 || !list->GetItemRect(0, rect)) return ui::ScreenRect();
    return ui::ToScreen(*list, wxRect(list->GetScreenPosition() + rect.GetPosition(), rect.GetSize()));
  });
  ASSERT_FALSE(row.Empty()) << "no part listed";
  ui::Click(row.x + row.width / 3, row.y + row.height / 2);
  driver.Settle();
}

// The field left with Tab for what follows it (a read-only field next to it takes no focus).
void LeaveByTab(Driver& driver) {
  ui::Keys("Tab");
  driver.Settle();
}

// A date field that may be empty: a year of fewer than four digits in any form is refused as the field
// is left, with the text kept and the date as before; a date in another form is taken.
void ExpectShortYearsRefusedAndADateTaken(Driver& driver, const Editor& field, const std::string& date) {
  const std::string before = driver.Query([&] { return Shown(field.date, field.date); });
  for (const std::string& typed : {OwnFormShortYear(driver), std::string("24/1/6"), std::string("240106")}) {
    SCOPED_TRACE(typed);
    TypeDate(driver, field.date, typed);
    LeaveByTab(driver);
    ExpectOneMessage(driver, "");
    EXPECT_EQ(driver.Query([&] { return Shown(field.date, field.date); }), before);
    ExpectFieldFocusedWith(driver, field, typed);
  }
  TypeDate(driver, field.date, date);
  LeaveByTab(driver);
  EXPECT_EQ(driver.Query([&] { return Shown(field.date, field.date); }), "2025-06-01");
  EXPECT_TRUE(driver.Query([] { return MessagesShown(); }).empty());
}

// The parts list's order and purchase dates, which may be empty, on a part registered, ordered and
// received as a user does it.
TEST(DateFields, ThePartsListsDatesRefuseShortYearsAndMayBeEmptied) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    const auto id = [&](const char* name) {
      return driver.Query([&] { return static_cast<int>(XRCID(name)); });
    };
    ui::Keys("alt+t p");
    WaitForDialogWith(driver, "1203");
    ClickButton(driver, "1203", id("1241"));  // a part registered with no more than its defaults
    WaitForDialogWith(driver, "1234");
    ClickButton(driver, "1234", wxID_OK);
    ASSERT_TRUE(
        ui::WaitFor([&] { return driver.Query([] { return EditorWindow("1234") == nullptr; }); }, 5s));
    PickFirstPart(driver);
    ClickButton(driver, "1203", id("1224"));  // ordered
    const Editor order{"order date", "", "1086", {}, wxID_OK, ""};
    WaitForDialogWith(driver, order.date);
    ExpectShortYearsRefusedAndADateTaken(driver, order, "2025-06-01");
    ui::Screenshot("parts-order-date");
    // Emptied and OK at once: the part is ordered with no order date.
    TypeDate(driver, order.date, "");
    ClickButton(driver, order.date, wxID_OK);
    ASSERT_TRUE(
        ui::WaitFor([&] { return driver.Query([&] { return EditorWindow(order.date) == nullptr; }); }, 5s))
        << "an emptied date that may be empty stopped OK";
    driver.Settle();
    EXPECT_TRUE(driver.Query([] { return MessagesShown(); }).empty());

    driver.Query([] {
      if (auto* tabs = dynamic_cast<wxNotebook*>(Field("1203", "1202"))) tabs->SetSelection(1);  // 発注
      return true;
    });
    driver.Settle();
    EXPECT_EQ(driver.Query([] {
      auto* list = dynamic_cast<wxListCtrl*>(Field("1203", "1203"));
      return list && list->GetItemCount() == 1 ? list->GetItemText(0, 5).utf8_string()
                                               : std::string("(no part)");
    }),
              "")
        << "the order date";
    PickFirstPart(driver);
    ClickButton(driver, "1203", id("1224"));  // received
    const Editor purchase{"purchase date", "", "1209", {}, wxID_OK, ""};
    WaitForDialogWith(driver, purchase.date);
    ExpectShortYearsRefusedAndADateTaken(driver, purchase, "20250601");
    // A short year with OK at once: one message, and the dialog stays.
    const std::string typed = OwnFormShortYear(driver);
    TypeDate(driver, purchase.date, typed);
    ClickButton(driver, purchase.date, wxID_OK);
    ExpectOneMessage(driver, "parts-purchase-date");
    ASSERT_TRUE(driver.Query([&] { return EditorWindow(purchase.date) != nullptr; })) << "the dialog closed";
    ExpectFieldFocusedWith(driver, purchase, typed);
    ui::Keys("Escape");
    ASSERT_TRUE(ui::WaitFor(
        [&] { return driver.Query([&] { return EditorWindow(purchase.date) == nullptr; }); }, 5s));
    ClickButton(driver, "1203", wxID_CANCEL);
    driver.WaitForNoOtherWindow();
  });
}

TEST(DateFields, EscOnAnOpenCalendarClosesOnlyTheCalendar) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    for (const Editor& editor : {kEditors[0], kEditors[1]}) {
      SCOPED_TRACE(editor.name);
      Open(driver, editor);
      OpenCalendar(driver, editor);
      ui::Screenshot(std::string("calendar-") + editor.name);
      ui::Keys("Escape");
      ASSERT_TRUE(ui::WaitFor([&] { return !CalendarShown(driver, editor); }, 3s))
          << "the calendar stayed open";
      std::this_thread::sleep_for(300ms);
      EXPECT_TRUE(driver.Query([&] { return EditorWindow(editor.date) != nullptr; })) << "the editor closed";

      Close(driver);
    }
  });
}

// The days of an open calendar stand in seven columns with room between them: under Japanese the day
// names are one narrow sign each, and GTK sized the columns to them, so two-digit days ran together
// ("13141516"). Seen in the pixels: the dark text of the day rows, projected onto the x axis, falls into
// seven groups, where days that touch make fewer.
TEST(DateFields, TheCalendarsDaysStandInSevenColumns) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    const Editor& editor = kEditors[0];
    Open(driver, editor);
    OpenCalendar(driver, editor);
    // In the screen's pixels, which at a desktop scale are more than the window's.
    const auto [shown, digitHeight] = driver.Query([&] {
      auto* picker = dynamic_cast<wxDatePickerCtrl*>(Field(editor.date, editor.date));
      wxCalendarCtrl* calendar = picker ? picker->GetCalendar() : nullptr;
      if (!calendar) return std::make_pair(ui::ScreenRect(), 0);
      return std::make_pair(ui::ScreenRectOf(*calendar), ui::ToScreen(calendar->GetTextExtent(wxS("28")).y));
    });
    ASSERT_FALSE(shown.Empty());
    ui::Screenshot("calendar-columns");
    // The lower half holds day rows only, below the month, the year and the day names.
    const ui::ScreenRect days{shown.x, shown.y + shown.height / 2, shown.width, shown.height / 2};
    const ui::Pixels pixels = ui::Grab(days);
    std::vector<bool> ink(static_cast<std::size_t>(days.width), false);
    for (int y = 0; y < days.height; ++y)
      for (int x = 0; x < days.width; ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * days.width + x) * 3;
        if (std::max({pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]}) < 100) ink[x] = true;
      }
    // The two digits of a day stand a pixel or two apart; columns that do not touch, far more.
    const int within = std::max(3, digitHeight / 4);
    int groups = 0;
    int blank = within;
    for (const bool dark : ink) {
      if (dark && blank >= within) ++groups;
      blank = dark ? 0 : blank + 1;
    }
    EXPECT_EQ(groups, 7) << "the day columns of a calendar " << shown.width << " wide run together";
    ui::Keys("Escape");
    ASSERT_TRUE(ui::WaitFor([&] { return !CalendarShown(driver, editor); }, 3s));
    Close(driver);
  });
}

// A day clicked in an open calendar, the day already shown as well, closes it and is the field's date.
TEST(DateFields, ADayPickedInTheCalendarClosesIt) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    for (const Editor& editor : {kEditors[0], kEditors[1]}) {
      SCOPED_TRACE(editor.name);
      Open(driver, editor);
      std::string picked;
      for (const char* pick : {"a new day", "the day shown"}) {
        SCOPED_TRACE(pick);
        OpenCalendar(driver, editor);
        // A day in the middle rows, which always belong to the month shown.
        const ui::ScreenRect shown = driver.Query([&] {
          auto* picker = dynamic_cast<wxDatePickerCtrl*>(Field(editor.date, editor.date));
          return picker ? ui::ScreenRectOf(*picker->GetCalendar()) : ui::ScreenRect();
        });
        ASSERT_FALSE(shown.Empty());
        ui::Click(shown.x + shown.width * 5 / 7, shown.y + shown.height * 13 / 20);
        ASSERT_TRUE(ui::WaitFor([&] { return !CalendarShown(driver, editor); }, 3s))
            << "the calendar stayed open";
        driver.Settle();
        EXPECT_TRUE(driver.Query([&] { return EditorWindow(editor.date) != nullptr; }))
            << "the editor closed";
        const std::string date = Shown(editor.date, editor.date);
        const std::string calendar = driver.Query([&] {
          auto* picker = dynamic_cast<wxDatePickerCtrl*>(Field(editor.date, editor.date));
          return picker ? picker->GetCalendar()->GetDate().FormatISODate().utf8_string() : std::string();
        });
        EXPECT_EQ(date, calendar) << "the field does not show the day picked";
        if (!picked.empty()) {
          EXPECT_EQ(date, picked);
        }
        picked = date;
      }
      Close(driver);
    }
  });
}

// The maintenance wizard's alarm page takes its warning and caution dates from the entry date of the
// first page: a date typed there in any form, after the alarm page has been shown once, moves them.
TEST(DateFields, TheWizardsAlarmDatesFollowADateTypedOnItsFirstPage) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    const Editor& wizard = kEditors[2];
    const auto shownPage = [&] {
      return driver.Query([&] {
        for (const char* page : {wizard.date, "1101"})
          if (wxWindow* field = Field(wizard.date, page); field && field->IsShownOnScreen())
            return std::string(page);
        return std::string();
      });
    };
    // The messages shown, each answered with Return as it comes.
    const auto answerMessages = [&] {
      std::vector<std::string> told;
      for (int box = 0; box < 5; ++box) {
        const std::vector<std::string> shown = driver.Query([] { return MessagesShown(); });
        if (shown.empty()) break;
        told.push_back(shown.front());
        ui::Keys("Return");
        ui::WaitFor([&] { return driver.Query([] { return MessagesShown(); }).size() < shown.size(); }, 5s);
        driver.Settle();
      }
      return told;
    };
    const auto press = [&](int button) {
      const ui::ScreenRect rect = driver.Query([&] {
        wxWindow* window = EditorWindow(wizard.date);
        wxWindow* found = window ? window->FindWindow(button) : nullptr;
        return found ? ui::ScreenRectOf(*found) : ui::ScreenRect();
      });
      ASSERT_FALSE(rect.Empty()) << "no button " << button;
      ui::Click(rect.x + rect.width / 2, rect.y + rect.height / 2);
      driver.Settle();
      answerMessages();  // the alarm page's own checks as it is turned to
    };
    // The oil page, the second, needs a kind of oil: the first is chosen with the keys.
    const auto chooseOil = [&] {
      const bool chosen = driver.Query([&] {
        auto* kind = dynamic_cast<wxChoice*>(Field(wizard.date, "1015"));
        if (kind && kind->IsShownOnScreen() && kind->GetSelection() == wxNOT_FOUND) kind->SetFocus();
        return !kind || !kind->IsShownOnScreen() || kind->GetSelection() != wxNOT_FOUND;
      });
      if (chosen) return;
      driver.Settle();
      ui::Keys("Down");
      driver.Settle();
    };
    // To the alarm page and back, which links it to the first page.
    const auto toAlarmPage = [&] {
      for (int page = 0; page < 3 && shownPage() != "1101"; ++page) {
        chooseOil();
        press(wxID_FORWARD);
      }
      ASSERT_TRUE(ui::WaitFor([&] { return shownPage() == "1101"; }, 5s)) << "the alarm page is not shown";
    };
    const auto toFirstPage = [&] {
      for (int page = 0; page < 3 && shownPage() != wizard.date; ++page) press(wxID_BACKWARD);
      ASSERT_TRUE(ui::WaitFor([&] { return shownPage() == wizard.date; }, 5s))
          << "the first page is not shown";
    };
    const auto alarmPage = [&] {
      return driver.Query([&] {
        return std::vector<std::string>{Shown(wizard.date, "1101"), Shown(wizard.date, "1105"),
                                        Shown(wizard.date, "1123")};
      });
    };
    // On 2025-06-01 the reading becomes the one of the latest event before it, 19282, so the warning
    // distance (3000 on) and the caution distance lie behind the book's latest reading, which the alarm
    // page tells at once. The sample's oil spot warns 6 months on and cautions 15 days before. The alarm
    // page follows the first page at once from its first showing to the first page's next Next: a new
    // wizard for each form.
    for (const std::string& typed :
         {std::string("2025/06/01"), std::string("2025-06-01"), std::string("20250601")}) {
      SCOPED_TRACE(typed);
      Open(driver, wizard);
      toAlarmPage();
      toFirstPage();
      TypeDate(driver, wizard.date, typed);
      Leave(driver, wizard);
      EXPECT_EQ(answerMessages(), (std::vector<std::string>{"警報設定距離が過去の距離になっています。",
                                                            "注意報設定距離が過去の距離になっています。"}))
          << "the alarm page did not follow the date at once";
      EXPECT_EQ(driver.Query([&] { return Shown(wizard.date, wizard.date); }), "2025-06-01");
      toAlarmPage();
      const std::vector<std::string> moved = alarmPage();
      EXPECT_EQ(moved[0].rfind("2025年 12月 01日", 0), 0u) << moved[0];
      EXPECT_EQ(moved[1].rfind("2025年 11月 16日", 0), 0u) << moved[1];
      EXPECT_EQ(moved[2], "22282");
      ui::Screenshot("wizard-alarm-dates");
      Close(driver);
    }
  });
}

}  // namespace
