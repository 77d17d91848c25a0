// A document window's status bar at its real font, at the widths of a window of 1280, 1200, 1024 and 800
// pixels: the largest totals and page numbers a book can have stay whole in their panes; where the texts
// fit the bar no pane cuts its text, and where they do not the car's description keeps its room (wx's bar
// cuts a longer text with "...").
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <array>
#include <string>

#include "shell/StatusPaneWidths.h"
#include "shell/gui/DocumentWindowParts.h"

namespace {

using PaneTexts = std::array<std::string, kStatusPaneCount>;

// The list window's texts and the graph window's, with a book's car description (as long as the sample's)
// and the largest money total and page numbers.
const PaneTexts kShown[] = {
    {"ハルカゼ自動車 ミルフィ 2021年ﾓﾃﾞﾙ", "燃費:平均14.14Km/L 悪12.45Km/L 好15.39Km/L",
     "平均走行距離 : 138Km", "合計金額 : 999999999 円", "2024年01月06日～2025年12月26日", "99999件"},
    {"ハルカゼ自動車 ミルフィ 2021年ﾓﾃﾞﾙ", "燃費:平均14.14Km/L 悪12.45Km/L 好15.39Km/L",
     "平均走行距離 : 99999Mile", "合計金額 : 127430128 円", "横倍率：10.0　縦倍率：10.0",
     "9999　/　9999　ﾍﾟｰｼﾞ"},
};

TEST(StatusPanes, MoneyAndPagesStayWholeAndNothingIsCutWhereTheTextsFit) {
  for (const int nWidth : {1280, 1200, 1024, 800}) {
    for (const PaneTexts& texts : kShown) {
      auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("panes"), wxPoint(0, 0), wxSize(nWidth, 200));
      auto* panel = new wxPanel(frame);
      wxStatusBar* bar = CreateDocumentStatusBar(panel);
      auto* sizer = new wxBoxSizer(wxVERTICAL);
      sizer->Add(bar, 0, wxEXPAND);
      panel->SetSizer(sizer);
      frame->Show();
      frame->Layout();
      bar->SetSize(nWidth, bar->GetSize().y);
      FillStatusPanes(bar, texts);
      const auto width = [bar](const std::string& text) {
        return bar->GetTextExtent(wxString::FromUTF8(text)).x;
      };
      // The bar draws a pane's text 2 px in from each side of the pane's inside, and cuts what is wider.
      int nNeeded = 0;
      for (const std::string& text : texts) nNeeded += width(text) + kStatusPaneMargin;
      const bool bAllFit = nNeeded <= bar->GetClientSize().x;
      for (int i = 0; i < kStatusPaneCount; ++i) {
        wxRect pane;
        ASSERT_TRUE(bar->GetFieldRect(i, pane));
        const std::string& text = texts[static_cast<std::size_t>(i)];
        const std::string where =
            std::to_string(nWidth) + " px, pane " + std::to_string(i) + " \"" + text + "\"";
        EXPECT_LE(pane.GetRight(), bar->GetClientSize().x) << where << " lies past the bar's end";
        if (bAllFit || i == 3 || i == 5) {
          EXPECT_LE(width(text) + 4, pane.width) << where << " is cut";
        } else if (i == 0) {
          const int nRoom = std::min(width(text), width(std::string(kStatusDescriptionRoomText)));
          EXPECT_LE(nRoom + 4, pane.width) << where << " is cut below its room";
        }
      }
      frame->Destroy();
    }
  }
}

}  // namespace
