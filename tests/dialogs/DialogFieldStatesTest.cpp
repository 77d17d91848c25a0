// How a dialog's date field moves from what the user typed to the model, as a table of states and
// events: the leave, OK, the refusal's own message and the calendar, and the leave checks of a dialog's
// fields, queued, run by OK in their stead, and held while another field is refused.
#include "dialogs/DialogFieldStates.h"

#include <gtest/gtest.h>

namespace {

using Leave = DialogFieldStates::Leave;
using Take = DialogFieldStates::Take;
using Text = DialogFieldStates::DateText;
using Reading = DialogFieldStates::Reading;

const int kDate = 0;   // the field's identity
const int kOther = 0;  // another field's
const void* const date = &kDate;
const void* const other = &kOther;

// A field the program showed 2024/06/14 in, which the user entered.
DialogFieldStates Entered() {
  DialogFieldStates states;
  states.Put(date, "2024/06/14");
  states.Entered(date, "2024/06/14");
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
    DialogFieldStates states = Entered();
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
    DialogFieldStates states = Entered();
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
  DialogFieldStates states = Entered();
  ASSERT_EQ(states.AtOk(date, "24/1/6", Reading::none, false), Take::refuse);
  states.Telling(date);
  EXPECT_EQ(states.Left(date, "24/1/6", Reading::none, false, false), Leave::stay);
  EXPECT_EQ(states.Pending(), nullptr);
  states.Told(date);
  // Given the focus back, the field still compares with the text it had: left again, it is checked.
  states.Entered(date, "24/1/6");
  EXPECT_EQ(states.Left(date, "24/1/6", Reading::none, false, false), Leave::check);
  // Put back as the program showed it, it is as entered.
  states.Entered(date, "2024/06/14");
  EXPECT_EQ(states.Left(date, "2024/06/14", Reading::date, false, false), Leave::stay);
}

// The calendar takes the focus from the text and gives it back: neither is the user's leave or entry,
// so the text typed before it opened is still judged as the field is left.
TEST(DialogFieldStates, TheCalendarsFocusIsNoLeave) {
  DialogFieldStates states = Entered();
  states.CalendarShown(date, true);
  EXPECT_EQ(states.Left(date, "2024/6/15", Reading::date, false, false), Leave::stay);
  states.Entered(date, "2024/6/15");
  states.CalendarShown(date, false);
  EXPECT_EQ(states.Left(date, "2024/6/15", Reading::date, false, false), Leave::take);
}

TEST(DialogFieldStates, OkRunsTheQueuedCheckInItsStead) {
  DialogFieldStates states = Entered();
  ASSERT_EQ(states.Left(date, "24/1/6", Reading::none, false, false), Leave::check);
  const int ticket = states.Queue(date);
  EXPECT_EQ(states.Pending(), date);
  EXPECT_TRUE(states.Due(date, ticket));
  EXPECT_EQ(states.AtOk(date, "24/1/6", Reading::none, false), Take::refuse);
  EXPECT_FALSE(states.Due(date, ticket)) << "the check queued on leaving would tell a second time";
  EXPECT_EQ(states.Pending(), nullptr);
  // A later leave's check replaces an earlier one.
  const int first = states.Queue(other);
  const int second = states.Queue(other);
  EXPECT_FALSE(states.Due(other, first));
  EXPECT_TRUE(states.Due(other, second));
  states.Drop(other);
  EXPECT_FALSE(states.Due(other, second));
}

TEST(DialogFieldStates, ARefusedFieldHoldsTheOthersUntilJudgedAgain) {
  DialogFieldStates states = Entered();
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

// Each dialog keeps its own: a field refused in one holds nothing in another.
TEST(DialogFieldStates, EachDialogKeepsItsOwn) {
  DialogFieldStates editor = Entered();
  DialogFieldStates line;
  editor.Hold(date);
  EXPECT_TRUE(editor.HeldFor(other));
  EXPECT_FALSE(line.HeldFor(other));
}

}  // namespace
