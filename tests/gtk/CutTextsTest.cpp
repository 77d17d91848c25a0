// The cut-text probe of the dialog tests: of controls given less room than their texts it names each cut
// one, and none that shows its text whole or ends it in "…".
#include "gtk/CutTexts.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <set>
#include <string>

#include "gui/ShellTestSupport.h"

namespace guitest {
namespace {

// Wide enough to be cut at the 20 to 60 pixels that the controls below get.
const wxString kLong = wxString::FromUTF8("燃料＋添加剤　合計金額");

TEST(CutTextsTest, NamesEachControlThatCutsItsTextAndNoOther) {
  auto* dialog = new wxDialog(nullptr, wxID_ANY, wxS("cut texts"));
  auto* rows = new wxBoxSizer(wxVERTICAL);
  // A width of 0 leaves the control its best size. A positive one becomes its minimum width, and
  // as the sizer is not told to expand its items, the control stays that narrow in a wider dialog.
  const auto add = [&](wxWindow* control, const char* name, int nWidth) {
    control->SetName(wxString::FromUTF8(name));
    if (nWidth > 0) control->SetMinSize(wxSize(nWidth, -1));
    rows->Add(control, 0, wxALL, 3);
  };
  add(new wxStaticText(dialog, wxID_ANY, kLong), "label-cut", 30);
  add(new wxStaticText(dialog, wxID_ANY, kLong), "label-whole", 0);
  add(new wxStaticText(dialog, wxID_ANY, kLong, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END),
      "label-ellipsized", 30);
  add(new wxCheckBox(dialog, wxID_ANY, kLong), "check-cut", 30);
  add(new wxTextCtrl(dialog, wxID_ANY, wxS("2025/12/26 23:58")), "field-cut", 50);
  // As narrow as the field before it: the length of the value decides, not the width alone.
  add(new wxTextCtrl(dialog, wxID_ANY, wxS("7")), "field-whole", 50);
  const wxString items[] = {kLong};
  auto* choice = new wxChoice(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, items);
  choice->SetSelection(0);
  add(choice, "choice-cut", 60);
  auto* list = new wxListCtrl(dialog, wxID_ANY, wxDefaultPosition, wxSize(300, 80), wxLC_REPORT);
  list->AppendColumn(kLong, wxLIST_FORMAT_LEFT, 20);
  list->AppendColumn(wxS("No."), wxLIST_FORMAT_LEFT, 80);
  add(list, "list", 0);
  // A label wider than the panel that holds it.
  auto* panel = new wxPanel(dialog, wxID_ANY, wxDefaultPosition, wxSize(40, 30));
  panel->SetMinSize(wxSize(40, 30));
  // No sizer manages the panel's content, so the label keeps its full size; only its reach past
  // the 40 pixel panel is reported.
  new wxStaticText(panel, wxID_ANY, kLong, wxPoint(0, 0));
  add(panel, "panel", 0);
  dialog->SetSizerAndFit(rows);
  dialog->Show();
  // CutTexts compares allocated sizes, which mean nothing until GTK has laid the dialog out.
  ASSERT_TRUE(FlushUntilLaidOut(*dialog));

  std::set<std::string> cut;
  for (const gtktest::CutText& c : gtktest::CutTexts(*dialog)) {
    EXPECT_GT(c.nNeeded, c.nGiven) << c.control;
    // Drops the class name: "wxStaticText label-cut" becomes "label-cut".
    cut.insert(c.control.substr(c.control.find(' ') + 1));
  }
  EXPECT_EQ(cut, (std::set<std::string>{"label-cut", "check-cut", "field-cut", "choice-cut", "list header",
                                        "staticText past its window"}));
  // Destroy only queues a top-level window for deletion.
  dialog->Destroy();
  Flush();
}

}  // namespace
}  // namespace guitest
