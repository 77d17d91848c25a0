// What a date's step changed is judged from what the dialog shows before and after it, control by
// control, not from a list of the values a step was known to write: a step that writes one more value
// stops OK as well, and the date field's own text (put in its own form) is no change.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

#include "dialogs/gui/TypedDates.h"

namespace {

struct Case {
  const char* name;
  std::function<bool()> step;
  DateStep told;
};

TEST(DateStepJudged, JudgedFromTheControlsShown) {
  wxDialog dialog(nullptr, wxID_ANY, wxS("date step"));
  auto* date = new wxDatePickerCtrl(&dialog, wxID_ANY, wxDateTime(14, wxDateTime::Jun, 2024),
                                    wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
  auto* reading = new wxTextCtrl(&dialog, wxID_ANY, wxS("11833"));
  auto* label = new wxStaticText(&dialog, wxID_ANY, wxS("前回: 洗車"));
  auto* tick = new wxCheckBox(&dialog, wxID_ANY, wxS("満タン"));
  const Case cases[] = {
      {"nothing changed", [] { return true; }, DateStep::quiet},
      {"the date field itself",
       [&] {
         date->SetValue(wxDateTime(15, wxDateTime::Jun, 2024));
         return true;
       },
       DateStep::quiet},
      {"a reading",
       [&] {
         reading->ChangeValue(wxS("11850"));
         return true;
       },
       DateStep::shown},
      {"a label",
       [&] {
         label->SetLabel(wxS("前回: 給油"));
         return true;
       },
       DateStep::shown},
      {"a tick",
       [&] {
         tick->SetValue(!tick->GetValue());
         return true;
       },
       DateStep::shown},
      {"a control hidden",
       [&] {
         label->Show(!label->IsShown());
         return true;
       },
       DateStep::shown},
      {"a control greyed",
       [&] {
         reading->Enable(!reading->IsEnabled());
         return true;
       },
       DateStep::shown},
      {"written back as it was",
       [&] {
         reading->ChangeValue(reading->GetValue());
         return true;
       },
       DateStep::quiet},
      {"refused", [] { return false; }, DateStep::refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wxDateEvent event(date, date->GetValue(), wxEVT_DATE_CHANGED);
    TellDateStep(event, &dialog, c.step);
    EXPECT_EQ(static_cast<DateStep>(event.GetInt()), c.told);
  }
}

}  // namespace
