// A date field left with a text that is no date, in every editor and every way a user leaves it: the text
// stays as typed until the user changes it, one message tells what to type, and nothing is stored under a
// date the user does not see. Steps of the dialog that other fields run put the date held before back
// over such a text, and the entry was then stored under it; a step's own message stood over the date's.
#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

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
using ui::ComboOf;
using ui::Driver;
using ui::EditorWindow;
using ui::Field;
using ui::MessagesShown;
using ui::TypeDate;

const char kFormatMessage[] = "日付は「2026/12/01」のように年、月、日の順に入力してください。";

struct Editor {
  const char* name;
  const char* date;   ///< the date field
  const char* plain;  ///< a field whose leave runs nothing
  const char* step;   ///< a field whose leave or click runs a step of the dialog, which brings the data back
  int ok;             ///< the button that takes the page
  /// What the field Tab leads to says when it is left for OK, where it has a check of its own.
  const char* tabLeave = nullptr;
  /// A button that opens a dialog of its own, or nullptr.
  const char* opener = nullptr;
};

// Every message that comes, each answered with Return as it shows; more than one shown at once counts
// as stacked.
struct Told {
  std::vector<std::string> texts;
  bool stacked = false;
};
Told AnswerMessages(Driver& driver) {
  Told told;
  for (int box = 0; box < 4; ++box) {
    std::vector<std::string> shown;
    if (!ui::WaitFor([&] { return !(shown = driver.Query([] { return MessagesShown(); })).empty(); },
                     box == 0 ? 1500ms : 800ms))
      break;
    std::this_thread::sleep_for(300ms);  // a second box raised over the first
    shown = driver.Query([] { return MessagesShown(); });
    told.stacked = told.stacked || shown.size() > 1;
    told.texts.push_back(shown.front());
    ui::Keys("Return");
    ui::WaitFor([&] { return driver.Query([] { return MessagesShown(); }).size() < shown.size(); }, 5s);
    driver.Settle();
  }
  return told;
}

// The date field's text, whether it has the focus, and its selected text.
struct DateShown {
  std::string text;
  bool focused = false;
  std::string selected;
  std::string held;  ///< the date the field holds
};
DateShown ShownIn(Driver& driver, const Editor& editor) {
  return driver.Query([&] {
    DateShown shown;
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(Field(editor.date, editor.date));
    wxComboCtrl* combo = ComboOf(picker);
    if (!combo) return shown;
    wxTextCtrl* text = combo->GetTextCtrl();
    shown.text = text->GetValue().utf8_string();
    wxWindow* focus = wxWindow::FindFocus();
    shown.focused = focus == text || focus == picker;
    shown.selected = text->GetStringSelection().utf8_string();
    shown.held = picker->GetValue().IsValid() ? picker->GetValue().FormatISODate().utf8_string() : "(none)";
    return shown;
  });
}

// What the book holds: its entries' dates and titles, and whether it was changed.
std::vector<std::string> Book(Driver& driver) {
  return driver.Query([] {
    std::vector<std::string> held;
    auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
    if (!doc) return held;
    held.push_back(doc->Doc().IsModified() ? "modified" : "unchanged");
    for (const auto& log : doc->Doc().m_LogList)
      held.push_back(std::to_string(log->m_dtEventDate.GetValue()) + " " + std::string(log->m_strEventTitle));
    return held;
  });
}

ui::ScreenRect RectOf(Driver& driver, const Editor& editor, const char* name, int id = 0) {
  return driver.Query([&] {
    wxWindow* dialog = EditorWindow(editor.date);
    wxWindow* found = !dialog ? nullptr : id ? dialog->FindWindow(id) : Field(editor.date, name);
    return found ? ui::ScreenRectOf(*found) : ui::ScreenRect();
  });
}

void ClickAt(const ui::ScreenRect& rect) { ui::Click(rect.x + rect.width / 2, rect.y + rect.height / 2); }

enum class Way { tab, shiftTab, plain, step, ok, ret, calendar, opener };
const char* NameOf(Way way) {
  switch (way) {
    case Way::tab: return "Tab";
    case Way::shiftTab: return "Shift+Tab";
    case Way::plain: return "a click on a plain field";
    case Way::step: return "a click on a field that runs a step";
    case Way::ok: return "OK";
    case Way::ret: return "Return";
    case Way::calendar: return "the calendar opened and Escape";
    case Way::opener: return "a button that opens a dialog";
  }
  return "";
}

// The dialogs shown over the editor, message boxes apart.
int OtherDialogs(Driver& driver, const Editor& editor) {
  return driver.Query([&] {
    int count = 0;
    wxWindow* shown = EditorWindow(editor.date);
    for (wxWindow* top : wxTopLevelWindows)
      if (top->IsShown() && shown && top->GetParent() == shown && dynamic_cast<wxDialog*>(top) &&
          !dynamic_cast<wxGenericMessageDialog*>(top))
        ++count;
    return count;
  });
}

bool CalendarOpen(Driver& driver, const Editor& editor) {
  return driver.Query([&] {
    wxComboCtrl* combo = ComboOf(Field(editor.date, editor.date));
    return combo && combo->IsPopupShown();
  });
}

// Every row of the table in one editor, opened anew for each row: emptied, a short year and a day not in
// the calendar, each left by Tab, a click on a plain field, a click on a field that runs a step, and OK;
// the fields left are then followed by OK. open opens the editor over the main window, close leaves it
// (and what opened it); held() tells what the editor's caller holds apart from the book.
void RunTable(
    Driver& driver, const Editor& editor, const std::function<void()>& open,
    const std::function<std::string()>& held = [] { return std::string(); }) {
  const std::vector<std::string> book = Book(driver);
  for (const std::string typed : {"", "24/1/6", "2025/2/30"})
    for (const Way way :
         {Way::tab, Way::shiftTab, Way::plain, Way::step, Way::ok, Way::ret, Way::calendar, Way::opener}) {
      if (way == Way::opener && !editor.opener) continue;
      SCOPED_TRACE(std::string(editor.name) + ", \"" + typed + "\", " + NameOf(way));
      open();
      ASSERT_TRUE(ui::WaitFor(
          [&] { return driver.Query([&] { return EditorWindow(editor.date) != nullptr; }); }, 10s))
          << "no editor";
      driver.Settle();
      const std::string before = ShownIn(driver, editor).held;
      const std::string caller = held();
      TypeDate(driver, editor.date, typed);
      switch (way) {
        case Way::tab: ui::Keys("Tab"); break;
        case Way::shiftTab: ui::Keys("shift+Tab"); break;
        case Way::plain: ClickAt(RectOf(driver, editor, editor.plain)); break;
        case Way::step: ClickAt(RectOf(driver, editor, editor.step)); break;
        case Way::ok: ClickAt(RectOf(driver, editor, nullptr, editor.ok)); break;
        case Way::ret: ui::Keys("Return"); break;
        case Way::calendar:
          ui::Keys("alt+Down");
          ASSERT_TRUE(ui::WaitFor([&] { return CalendarOpen(driver, editor); }, 3s)) << "no calendar";
          std::this_thread::sleep_for(300ms);
          ui::Keys("Escape");
          ASSERT_TRUE(ui::WaitFor([&] { return !CalendarOpen(driver, editor); }, 3s));
          break;
        case Way::opener: ClickAt(RectOf(driver, editor, editor.opener)); break;
      }
      driver.Settle();
      Told told = AnswerMessages(driver);
      // An emptied field is told of at OK only (and at a button that opens a dialog); a text that is no
      // date as the field is left. The calendar is no leave.
      const bool taken = way == Way::ok || way == Way::ret || way == Way::opener;
      const bool toldAtOnce = taken || (!typed.empty() && way != Way::calendar);
      EXPECT_EQ(OtherDialogs(driver, editor), 0) << "another dialog opened";
      EXPECT_EQ(told.texts,
                toldAtOnce ? std::vector<std::string>{kFormatMessage} : std::vector<std::string>());
      EXPECT_FALSE(told.stacked);
      DateShown shown = ShownIn(driver, editor);
      EXPECT_EQ(shown.text, typed) << "the field does not show what was typed";
      EXPECT_EQ(shown.held, before);
      if (toldAtOnce || way == Way::calendar) {
        EXPECT_TRUE(shown.focused);
      }
      if (toldAtOnce) {
        EXPECT_EQ(shown.selected, typed);
      }
      if (!taken) {
        // OK after the field was left: it is told once more, and nothing is taken.
        ClickAt(RectOf(driver, editor, nullptr, editor.ok));
        driver.Settle();
        told = AnswerMessages(driver);
        std::vector<std::string> expected{kFormatMessage};
        // The field Tab led to was left for OK, a leave of the user's: its own check comes first.
        if (way == Way::tab && typed.empty() && editor.tabLeave)
          expected.insert(expected.begin(), editor.tabLeave);
        EXPECT_EQ(told.texts, expected);
        EXPECT_FALSE(told.stacked);
        shown = ShownIn(driver, editor);
        EXPECT_EQ(shown.text, typed);
        EXPECT_TRUE(shown.focused);
        EXPECT_EQ(shown.held, before);
      }
      ASSERT_TRUE(driver.Query([&] { return EditorWindow(editor.date) != nullptr; })) << "the editor closed";
      EXPECT_EQ(held(), caller);
      ui::Keys("Escape");
      ASSERT_TRUE(ui::WaitFor(
          [&] { return driver.Query([&] { return EditorWindow(editor.date) == nullptr; }); }, 5s));
      ASSERT_TRUE(ui::EscapeToMainWindow(driver, 2));
      EXPECT_EQ(Book(driver), book) << "the book changed";
    }
}

// The table of an editor that keys open from the main window.
void RunTableByKeys(const Editor& editor, const char* keys) {
  ui::RunOnSample([&](Driver& driver) { RunTable(driver, editor, [&] { ui::Keys(keys); }); }, 300s);
}

const Editor kRefuelling{"給油", "1328", "1319", "1337", wxID_OK, nullptr, "1322"};
// A new drive's departure and arrival times are the same hour until one is changed.
const Editor kNewDrive{
    "走行", "1293", "1309", "1296", wxID_OK, "入庫時間と出庫時間が同じ時間です。修正してください。", "1321"};
const Editor kDriving{"走行", "1293", "1309", "1296", wxID_OK, nullptr, "1321"};
const Editor kMoneyLine{"金銭出納編集", "1086", "1067", "1068", wxID_OK, nullptr, "1025"};
const Editor kWizard{"整備", "1000", "1039", "1003", wxID_FORWARD};

TEST(DateTable, Refuelling) { RunTableByKeys(kRefuelling, "alt+e k"); }

TEST(DateTable, NewDrive) { RunTableByKeys(kNewDrive, "alt+e s"); }

TEST(DateTable, ExistingDrive) {
  ui::RunOnSample(
      [](Driver& driver) {
        const ui::ScreenRect list = ui::LogListRect(driver);
        ui::Click(list.x + ui::ToScreen(60), list.y + ui::ToScreen(40));
        ui::Keys("Home");
        driver.Settle();
        // The first drive of the list, found by opening the entries in turn.
        long drive = -1;
        for (long row = 0; row < 20 && drive < 0; ++row) {
          const ui::ScreenRect rect = ui::LogList(driver, row).row;
          ASSERT_FALSE(rect.Empty());
          ui::DoubleClick(rect.x + ui::ToScreen(40), rect.y + rect.height / 2);
          ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "row " << row << " opened no editor";
          driver.Settle();
          if (driver.Query([] { return EditorWindow(kDriving.date) != nullptr; })) drive = row;
          ui::Keys("Escape");
          ASSERT_TRUE(driver.WaitForNoOtherWindow());
        }
        ASSERT_GE(drive, 0) << "no drive among the sample's first entries";
        RunTable(driver, kDriving, [&] {
          const ui::ScreenRect rect = ui::LogList(driver, drive).row;
          ui::DoubleClick(rect.x + ui::ToScreen(40), rect.y + rect.height / 2);
        });
      },
      300s);
}

// The money line of a new drive (追加 in the driving editor); its OK puts the line into the drive's list.
TEST(DateTable, MoneyLine) {
  ui::RunOnSample(
      [](Driver& driver) {
        const auto open = [&] {
          ui::Keys("alt+e s");
          ASSERT_TRUE(ui::WaitFor(
              [&] { return driver.Query([] { return EditorWindow(kDriving.date) != nullptr; }); }, 10s));
          driver.Settle();
          ClickAt(RectOf(driver, kDriving, "1321"));
        };
        const auto lines = [&] {
          return driver.Query([] {
            auto* list = dynamic_cast<wxListCtrl*>(Field(kDriving.date, "1320"));
            return list ? std::to_string(list->GetItemCount()) + " lines" : std::string("(no list)");
          });
        };
        RunTable(driver, kMoneyLine, open, lines);
      },
      300s);
}

TEST(DateTable, MaintenanceWizard) { RunTableByKeys(kWizard, "alt+e e"); }

// A good date typed, the mouse pressed on キャンセル and released off it (nothing is clicked), a click back
// into the date and Tab: the text is still the user's, and the leave takes it, its step runs and the
// field shows it in its own form. The field was judged against the text it had as the user came back
// to it, the typed one, and nothing was taken.
struct KeptRow {
  const Editor* editor;
  const char* keys;  ///< opens it from the main window
};
const KeptRow kKeptRows[] = {{&kRefuelling, "alt+e k"}, {&kNewDrive, "alt+e s"}, {&kWizard, "alt+e e"}};

TEST(DateTable, ADateKeptForAButtonReleasedOffItIsTakenAtTheNextLeave) {
  ui::RunOnSample(
      [](Driver& driver) {
        for (const KeptRow& row : kKeptRows) {
          const Editor& editor = *row.editor;
          SCOPED_TRACE(editor.name);
          ui::Keys(row.keys);
          ASSERT_TRUE(ui::WaitFor(
              [&] { return driver.Query([&] { return EditorWindow(editor.date) != nullptr; }); }, 10s));
          driver.Settle();
          TypeDate(driver, editor.date, "2000/01/01");
          const ui::ScreenRect cancel = RectOf(driver, editor, nullptr, wxID_CANCEL);
          ASSERT_FALSE(cancel.Empty());
          ui::Shell("xdotool mousemove --sync " + std::to_string(cancel.x + cancel.width / 2) + " " +
                    std::to_string(cancel.y + cancel.height / 2) +
                    " mousedown 1 sleep 0.3 mousemove --sync " + std::to_string(cancel.x + cancel.width / 2) +
                    " " + std::to_string(cancel.y - 3 * cancel.height) + " sleep 0.3 mouseup 1");
          driver.Settle();
          ASSERT_TRUE(driver.Query([&] { return EditorWindow(editor.date) != nullptr; }))
              << "the editor closed";
          EXPECT_EQ(ShownIn(driver, editor).text, "2000/01/01") << "taken before anything was clicked";
          const ui::ScreenRect date = RectOf(driver, editor, editor.date);
          ui::Click(date.x + ui::ToScreen(10), date.y + date.height / 2);
          driver.Settle();
          ui::Keys("Tab");
          driver.Settle();
          EXPECT_EQ(driver.Query([] { return MessagesShown(); }), std::vector<std::string>());
          const DateShown shown = ShownIn(driver, editor);
          EXPECT_EQ(shown.held, "2000-01-01");
          const std::string own = driver.Query([] {
            wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
            format.Replace(wxS("%y"), wxS("%Y"));
            return wxDateTime(1, wxDateTime::Jan, 2000).Format(format).utf8_string();
          });
          EXPECT_EQ(shown.text, own) << "the date's step did not run";
          ui::Keys("Escape");
          ASSERT_TRUE(ui::EscapeToMainWindow(driver, 2, true));
        }
      },
      120s);
}

}  // namespace
