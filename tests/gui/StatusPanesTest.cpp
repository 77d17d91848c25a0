// A document window's status bar at its real font: the largest totals and page numbers a book can have
// fit their panes whole (wx's bar cuts a longer text with "...").
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "shell/gui/DocumentWindowParts.h"

namespace {

TEST(StatusPanes, TheLargestTotalsAndPageNumbersFitTheirPanes) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("panes"), wxPoint(0, 0), wxSize(1280, 200));
  auto* panel = new wxPanel(frame);
  wxStatusBar* bar = CreateDocumentStatusBar(panel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(bar, 0, wxEXPAND);
  panel->SetSizer(sizer);
  frame->Show();
  frame->Layout();
  bar->SetSize(1280, bar->GetSize().y);
  const struct {
    int nPane;
    const char* text;
  } shown[] = {
      {3, "合計金額 : 127430128 円"},  // a book of 20,000 entries
      {3, "合計金額 : 999999999 円"},
      {5, "1429　/　1429　ﾍﾟｰｼﾞ"},  // the last page of a graph of 50,000 entries
      {5, "9999　/　9999　ﾍﾟｰｼﾞ"},
      {5, "99999件"},
      {2, "平均走行距離 : 99999Mile"},
  };
  for (const auto& s : shown) {
    wxRect pane;
    ASSERT_TRUE(bar->GetFieldRect(s.nPane, pane));
    const int textWidth = bar->GetTextExtent(wxString::FromUTF8(s.text)).x;
    // The bar draws a pane's text 2 px in from each side of the pane's inside, and cuts what is wider.
    EXPECT_LE(textWidth + 4, pane.width) << "pane " << s.nPane << " cuts \"" << s.text << "\"";
  }
  frame->Destroy();
}

}  // namespace
