// A document window's status bar, which cuts its texts and lays them out once for what measures them, is
// the bar wx draws, pixel for pixel, and marks the same panes cut: texts that fit, texts cut at their
// end, an empty pane, a tab in a text, panes made narrower.
#include "shell/gui/DocumentStatusBar.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <array>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "shell/gui/DocumentWindowParts.h"

namespace {

using guitest::DrawnPixels;
using guitest::Flush;

constexpr int kPanes = 4;
using Texts = std::array<const char*, kPanes>;

TEST(DocumentStatusBarTest, ItsPanesAreThePanesWxDraws) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bars"), wxPoint(0, 0), wxSize(700, 160));
  const long style = wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE;
  wxStatusBar* const ours = new DocumentStatusBar(frame, wxID_ANY, style);
  wxStatusBar* const wx = new wxStatusBar(frame, wxID_ANY, style);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  for (wxStatusBar* bar : {ours, wx}) {
    bar->SetFieldsCount(kPanes);
    EraseStatusBarBeforeDrawing(bar);
    sizer->Add(bar, 0, wxEXPAND);
  }
  frame->SetSizer(sizer);
  frame->Show();
  ASSERT_TRUE(guitest::FlushUntilLaidOut(*frame));
  struct Step {
    const char* what;
    Texts texts;
    std::array<int, kPanes> widths;
  };
  const Step steps[] = {
      {"fitting texts",
       {"ハルカゼ自動車 2021年ﾓﾃﾞﾙ", "平均走行距離 : 138Km", "99999件", "1 / 286 ﾍﾟｰｼﾞ"},
       {200, 180, 100, -1}},
      {"the same again",
       {"ハルカゼ自動車 2021年ﾓﾃﾞﾙ", "平均走行距離 : 138Km", "99999件", "1 / 286 ﾍﾟｰｼﾞ"},
       {200, 180, 100, -1}},
      {"texts cut at their end",
       {"燃費:平均14.14Km/L 悪12.45Km/L 好15.39Km/L", "合計金額 : 999999999 円", "",
        "2024年01月06日～2025年12月26日"},
       {120, 90, 60, -1}},
      {"a tab in a text", {"燃費\t平均14.14Km/L", "x", "", "y"}, {120, 90, 60, -1}},
      {"narrower panes",
       {"燃費:平均14.14Km/L 悪12.45Km/L 好15.39Km/L", "合計金額 : 999999999 円", "",
        "2024年01月06日～2025年12月26日"},
       {70, 40, 20, -1}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (wxStatusBar* bar : {ours, wx}) {
      bar->SetStatusWidths(kPanes, step.widths.data());
      for (int i = 0; i < kPanes; ++i) bar->SetStatusText(wxString::FromUTF8(step.texts[i]), i);
      bar->Refresh();
    }
    Flush(3);
    ASSERT_EQ(ours->GetSize(), wx->GetSize());
    const std::vector<unsigned char> ourPixels = DrawnPixels(ours);
    ASSERT_FALSE(ourPixels.empty());
    EXPECT_TRUE(ourPixels == DrawnPixels(wx));
    for (int i = 0; i < kPanes; ++i)
      EXPECT_EQ(ours->GetField(i).IsEllipsized(), wx->GetField(i).IsEllipsized()) << "pane " << i;
  }
  // The cut texts were cut: a step that cuts none would not tell the two ways apart.
  EXPECT_TRUE(wx->GetField(0).IsEllipsized());
  frame->Destroy();
  Flush();
}

}  // namespace
