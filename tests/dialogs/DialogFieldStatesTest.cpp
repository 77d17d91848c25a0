// How a dialog's date field moves from what the user typed to the model, as a table of states and
// events: the leave, OK, the refusal's own message and the calendar, and the leave checks of a dialog's
// fields, queued, run by OK in their stead, and held while another field is refused.
#include "dialogs/DialogFieldStates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Leave = DialogFieldStates::Leave;
using Take = DialogFieldStates::Take;
using Text = DialogFieldStates::DateText;
using Reading = DialogFieldStates::Reading;

const int kDate = 0;   // the field's identity
const int kOther = 0;  // another field's
const void* const date = &kDate;
const void* const other = &kOther;

// A field the program showed 2024/06/14 in.
DialogFieldStates Shown() {
  DialogFieldStates states;
  states.Put(date, "2024/06/14");
  return states;
}

TEST(DialogFieldStates, ALeaveTakesKeepsClearsOrChecks) {
  struct Case {
    const char* text;
    Reading reading;
    bool mayBeEmpty;
    bool towardButton;
    Leave leave;
    Text state;
  };
  const Case cases[] = {
      {"2024/06/14", Reading::date, false, false, Leave::stay, Text::put},  // as entered
      {"2024/6/15", Reading::date, false, false, Leave::take, Text::typed},
      // Left for a button pressed with the mouse: the button's action takes it, where its step shows.
      {"2024/6/15", Reading::date, false, true, Leave::keep, Text::typed},
      {"", Reading::blank, false, false, Leave::keep, Text::emptied},  // OK asks for a date
      {"", Reading::blank, true, false, Leave::clear, Text::emptied},
      {"24/1/6", Reading::none, false, false, Leave::check, Text::refused},
      {"2025/2/30", Reading::none, true, true, Leave::check, Text::refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"" + (c.towardButton ? " toward a button" : ""));
    DialogFieldStates states = Shown();
    EXPECT_EQ(states.Left(date, c.text, c.reading, c.mayBeEmpty, c.towardButton), c.leave);
    EXPECT_EQ(states.StateOf(date, c.text, c.reading), c.state);
  }
}

TEST(DialogFieldStates, OkTakesWhatIsShownAndRefusesWhatIsNoDate) {
  struct Case {
    const char* text;
    Reading reading;
    bool mayBeEmpty;
    Take take;
  };
  const Case cases[] = {
      {"2024/06/14", Reading::date, false, Take::asPut}, {"2024/6/15", Reading::date, false, Take::take},
      {"", Reading::blank, true, Take::clear},           {"", Reading::blank, false, Take::refuse},
      {"2025/6/31", Reading::none, false, Take::refuse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    DialogFieldStates states = Shown();
    EXPECT_EQ(states.AtOk(date, c.text, c.reading, c.mayBeEmpty), c.take);
  }
  // A date the program put that no user could type (a year before 1000 from a book made elsewhere) is
  // taken as it was given.
  DialogFieldStates old;
  old.Put(date, "0024/01/06");
  EXPECT_EQ(old.AtOk(date, "0024/01/06", Reading::none, false), Take::asPut);
}

// Return in a field holding a refused text: OK refuses it, and the message takes the focus from the
// field; that is no leave of the user's, and no second check is queued for the same text.
TEST(DialogFieldStates, TheRefusalsOwnMessageIsNoLeave) {
  DialogFieldStates states = Shown();
  ASSERT_EQ(states.AtOk(date, "24/1/6", Reading::none, false), Take::refuse);
  states.Telling(date);
  EXPECT_EQ(states.Left(date, "24/1/6", Reading::none, false, false), Leave::stay);
  EXPECT_FALSE(states.Queued(date));
  states.Told(date);
  // Given the focus back and left again, the text is still refused: it is checked.
  EXPECT_EQ(states.Left(date, "24/1/6", Reading::none, false, false), Leave::check);
  // Put back as the program showed it, it is the program's.
  EXPECT_EQ(states.Left(date, "2024/06/14", Reading::date, false, false), Leave::stay);
}

// The calendar takes the focus from the text and gives it back: neither is the user's leave or entry,
// so the text typed before it opened is still judged as the field is left.
TEST(DialogFieldStates, TheCalendarsFocusIsNoLeave) {
  DialogFieldStates states = Shown();
  states.CalendarShown(date, true);
  EXPECT_EQ(states.Left(date, "2024/6/15", Reading::date, false, false), Leave::stay);
  states.CalendarShown(date, false);
  EXPECT_EQ(states.Left(date, "2024/6/15", Reading::date, false, false), Leave::take);
}

TEST(DialogFieldStates, OkRunsTheQueuedCheckInItsStead) {
  DialogFieldStates states = Shown();
  ASSERT_EQ(states.Left(date, "24/1/6", Reading::none, false, false), Leave::check);
  const int ticket = states.Queue(date);
  EXPECT_TRUE(states.Queued(date));
  EXPECT_TRUE(states.Due(date, ticket));
  // Each field keeps its own: another field's check queued meanwhile leaves this one queued.
  const int first = states.Queue(other);
  EXPECT_TRUE(states.Queued(date));
  EXPECT_EQ(states.AtOk(date, "24/1/6", Reading::none, false), Take::refuse);
  EXPECT_FALSE(states.Due(date, ticket)) << "the check queued on leaving would tell a second time";
  EXPECT_FALSE(states.Queued(date));
  EXPECT_TRUE(states.Due(other, first));
  // A later leave's check replaces an earlier one.
  const int second = states.Queue(other);
  EXPECT_FALSE(states.Due(other, first));
  EXPECT_TRUE(states.Due(other, second));
  states.Drop(other);
  EXPECT_FALSE(states.Due(other, second));
  EXPECT_FALSE(states.Queued(other));
}

TEST(DialogFieldStates, ARefusedFieldHoldsTheOthersUntilJudgedAgain) {
  DialogFieldStates states = Shown();
  EXPECT_FALSE(states.HeldFor(other));
  states.AtOk(date, "2025/2/30", Reading::none, false);
  states.Telling(date);
  states.Told(date);
  EXPECT_TRUE(states.HeldFor(other));
  EXPECT_FALSE(states.HeldFor(date));
  states.Release(other);  // another field's release lets nothing go
  EXPECT_TRUE(states.HeldFor(other));
  EXPECT_EQ(states.AtOk(date, "2025/3/1", Reading::date, false), Take::take);
  EXPECT_FALSE(states.HeldFor(other));
}

// A date typed and left for a button pressed with the mouse, the button released off it: the text is
// still the user's, and the next leave takes it. It used to be compared with the text the field had as
// the user came back to it, the typed one, and nothing was taken.
TEST(DialogFieldStates, ADateKeptForAButtonIsTakenAtTheNextLeave) {
  DialogFieldStates states = Shown();
  ASSERT_EQ(states.Left(date, "2000/01/01", Reading::date, false, true), Leave::keep);
  EXPECT_EQ(states.StateOf(date, "2000/01/01", Reading::date), Text::typed);
  EXPECT_EQ(states.Left(date, "2000/01/01", Reading::date, false, false), Leave::take);
}

// The table of docs/dialogs.md ("How a typed date moves from the field to the model") says what the
// code's table does, cell by cell, in the words below.
std::string Words(Leave leave) {
  switch (leave) {
    case Leave::stay: return "nothing";
    case Leave::clear: return "no date";
    case Leave::keep: return "kept";
    case Leave::take: return "taken: its step runs";
    case Leave::check: return "one check queued";
  }
  return "?";
}
std::string Words(Take take) {
  switch (take) {
    case Take::asPut: return "taken as it was given";
    case Take::clear: return "no date";
    case Take::take: return "taken; a step that changed what shows stops it, the focus on the date";
    case Take::refuse: return "refused: the queued check dropped, one message, the focus back";
  }
  return "?";
}
// A cell: one answer, or the answers for a field that may be empty and one that needs a date.
template <class Answer>
std::string Cell(Answer mayBeEmpty, Answer needed) {
  return mayBeEmpty == needed ? Words(needed)
                              : Words(mayBeEmpty) + " where it may be empty, else " + Words(needed);
}

std::vector<std::string> CellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t at = line.find('|');
  while (at != std::string::npos) {
    const std::size_t next = line.find('|', at + 1);
    if (next == std::string::npos) break;
    std::string cell = line.substr(at + 1, next - at - 1);
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    at = next;
  }
  return cells;
}

TEST(DialogFieldStates, TheDocumentedTableIsTheCodes) {
  std::ifstream doc(std::string(TAVIMOR_SOURCE_DIR) + "/docs/dialogs.md");
  ASSERT_TRUE(doc) << "docs/dialogs.md";
  std::map<std::string, std::vector<std::string>> rows;
  for (std::string line; std::getline(doc, line);) {
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    const std::vector<std::string> cells = CellsOf(line.substr(bar));
    if (cells.size() == 4) rows[cells[0]] = cells;
  }
  const std::pair<const char*, Text> states[] = {
      {"put (as shown by the program)", Text::put},
      {"typed, a date", Text::typed},
      {"emptied", Text::emptied},
      {"refused (no date)", Text::refused},
  };
  for (const auto& [name, state] : states) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(rows.contains(name)) << "no row in the table";
    const std::vector<std::string>& row = rows[name];
    using S = DialogFieldStates;
    EXPECT_EQ(row[1], Cell(S::LeaveOf(state, true, false), S::LeaveOf(state, false, false))) << "left";
    EXPECT_EQ(row[2], Cell(S::LeaveOf(state, true, true), S::LeaveOf(state, false, true))) << "for a button";
    EXPECT_EQ(row[3], Cell(S::TakeOf(state, true), S::TakeOf(state, false))) << "OK";
  }
}

// Each dialog keeps its own: a field refused in one holds nothing in another.
TEST(DialogFieldStates, EachDialogKeepsItsOwn) {
  DialogFieldStates editor = Shown();
  DialogFieldStates line;
  editor.Hold(date);
  EXPECT_TRUE(editor.HeldFor(other));
  EXPECT_FALSE(line.HeldFor(other));
}

}  // namespace
