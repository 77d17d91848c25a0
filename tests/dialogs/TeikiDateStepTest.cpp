// The wizard's first page: what its date's step changes of what the page shows (title, reading, the
// recent-event box), where 次へ stops so that the user sees it.
#include "TeikiWizardFixture.h"

namespace {

class TeikiDateStepTest : public TeikiWizardTest {};

TEST_F(TeikiDateStepTest, TheDatesStepTellsWhatItChangedOnThePage) {
  CSetteiEventFile file;
  file.AddIfMissing("前回", COleDateTime(2005, 2, 20, 0, 0, 0), 5000);
  file.AddIfMissing("洗車", COleDateTime(2005, 3, 5, 0, 0, 0), 5100);
  ASSERT_TRUE(file.SaveSetteiFile());
  Open(Entry(0, 0, true, COleDateTime(2005, 3, 1, 0, 0, 0), 5000));
  Event().OnDatetimechangeHiduke(COleDateTime(2005, 3, 1, 0, 0, 0));
  struct Case {
    COleDateTime day;
    bool shown;
  } const cases[] = {
      {COleDateTime(2005, 3, 2, 0, 0, 0), false},  // the same event before it, the reading as it was
      {COleDateTime(2005, 3, 5, 0, 0, 0), true},   // the 洗車's day: its title and reading
      {COleDateTime(2005, 3, 6, 0, 0, 0), true},   // the 洗車 is now the event before: the box changes
      {COleDateTime(2005, 3, 7, 0, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day.Format("%Y-%m-%d"));
    const auto shown = [&] {
      return std::vector<std::string>{Event().m_strEventTitle, std::to_string(Event().m_nOdometer),
                                      Event().m_aSaikinEvent.ShownText()};
    };
    const std::vector<std::string> before = shown();
    Event().OnDatetimechangeHiduke(c.day);
    EXPECT_EQ(shown() != before, c.shown);
  }
}

}  // namespace
