// The toolbar's kept button pictures: a bar drawn with them is the bar wx's own art draws, pixel for
// pixel, through the states a button goes through, a label changed and a tool's picture changed.
#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <functional>
#include <vector>

#include "ShellTestSupport.h"
#include "widgets/gui/KeptButtonsToolBarArt.h"

namespace {

using guitest::DrawnPixels;
using guitest::Flush;

// Both bars use the same ids, so one change can be applied to either bar by looking up its tool.
enum { kOpen = 100, kSave, kSwitch, kTurn };

// Each call makes a new bitmap, so a step that changes a picture gives the tool another bitmap
// object as well as another colour. The size matches the bitmap size MakeBar sets on the bar.
wxBitmap Picture(const wxColour& colour) {
  wxBitmap bitmap(16, 15, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetBrush(wxBrush(colour));
  dc.DrawEllipse(1, 1, 14, 13);
  return bitmap;
}

wxAuiToolBar* MakeBar(wxWindow* parent, bool bKept) {
  auto* bar =
      new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_TEXT | wxAUI_TB_GRIPPER);
  // The bar takes ownership of the art provider. It is set before the tools are added and
  // realized, so the bar is measured with the same art that draws it.
  if (bKept) bar->SetArtProvider(new KeptButtonsToolBarArt);
  bar->SetToolBitmapSize(wxSize(16, 15));
  bar->AddTool(kOpen, wxString::FromUTF8("開く"), Picture(*wxBLUE));
  bar->AddTool(kSave, wxString::FromUTF8("保存"), Picture(*wxRED));
  bar->AddSeparator();
  bar->AddTool(kSwitch, wxString::FromUTF8("金額"), Picture(*wxGREEN), wxString(), wxITEM_CHECK);
  bar->AddTool(kTurn, wxString::FromUTF8("次頁"), Picture(*wxCYAN));
  bar->Realize();
  return bar;
}

// Holds two bars built alike in one frame, differing only in their art: one with the kept buttons,
// one with wx's own as the reference.
class ToolBarArtTest : public testing::Test {
 protected:
  void SetUp() override {
    frame =
        new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("toolbars"), wxDefaultPosition, wxSize(400, 200));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    kept = MakeBar(frame, true);
    wx = MakeBar(frame, false);
    sizer->Add(kept);
    sizer->Add(wx);
    frame->SetSizer(sizer);
    frame->Show();
    Flush(5);
  }
  void TearDown() override {
    // Destroy puts off deleting a top-level window, so events are run here to have it gone before
    // the next test.
    frame->Destroy();
    Flush();
  }
  // Applies the change to each bar in turn, then repaints and lays out again, since a change may
  // alter a bar's size. The ASSERT leaves only this function.
  void OnBoth(const std::function<void(wxAuiToolBar&)>& change) {
    change(*kept);
    change(*wx);
    kept->Refresh();
    wx->Refresh();
    frame->Layout();
    ASSERT_TRUE(guitest::FlushUntilLaidOut(*frame));
  }

  wxFrame* frame = nullptr;
  wxAuiToolBar* kept = nullptr;
  wxAuiToolBar* wx = nullptr;
};

TEST_F(ToolBarArtTest, ABarWithKeptButtonsIsTheBarWxDraws) {
  // SetState replaces the whole state, so a combined state has to name all its flags, as the
  // checked switch under the pointer does.
  const auto state = [](int id, int nState) {
    return [id, nState](wxAuiToolBar& bar) { bar.FindTool(id)->SetState(nState); };
  };
  struct Step {
    const char* what;
    std::function<void(wxAuiToolBar&)> change;
  };
  // The steps build on one another: the switch stays on while the later label and pictures change.
  const Step steps[] = {
      {"as made", [](wxAuiToolBar&) {}},
      {"under the pointer", state(kOpen, wxAUI_BUTTON_STATE_HOVER)},
      {"pressed", state(kOpen, wxAUI_BUTTON_STATE_PRESSED)},
      {"let go", state(kOpen, wxAUI_BUTTON_STATE_NORMAL)},
      {"a switch on", [](wxAuiToolBar& bar) { bar.ToggleTool(kSwitch, true); }},
      {"a switch on under the pointer",
       state(kSwitch, wxAUI_BUTTON_STATE_CHECKED | wxAUI_BUTTON_STATE_HOVER)},
      {"disabled", [](wxAuiToolBar& bar) { bar.EnableTool(kTurn, false); }},
      {"enabled again", [](wxAuiToolBar& bar) { bar.EnableTool(kTurn, true); }},
      {"a label changed",
       [](wxAuiToolBar& bar) {
         // The longer label needs a wider button, so the bar is realized again to make room.
         bar.SetToolLabel(kSave, wxString::FromUTF8("上書き保存"));
         bar.Realize();
       }},
      {"a picture changed", [](wxAuiToolBar& bar) { bar.SetToolBitmap(kOpen, Picture(*wxBLACK)); }},
      {"a disabled picture changed",
       [](wxAuiToolBar& bar) {
         // A disabled picture is drawn only while the tool is disabled, so the tool is disabled
         // again to bring it into view.
         bar.FindTool(kTurn)->SetDisabledBitmap(Picture(*wxLIGHT_GREY));
         bar.EnableTool(kTurn, false);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    OnBoth(step.change);
    ASSERT_EQ(kept->GetSize(), wx->GetSize());
    const std::vector<unsigned char> keptPixels = DrawnPixels(kept);
    // Two empty captures would compare equal, so an empty one is ruled out first.
    ASSERT_FALSE(keptPixels.empty());
    // Compared as a plain bool, so a mismatch does not print the pixel vectors.
    EXPECT_TRUE(keptPixels == DrawnPixels(wx));
  }
}

// wx makes a disabled tool's grey picture anew at each paint (and every picture at a desktop scale above
// 1): the button drawn once is laid over the bar again, not drawn anew with every paint.
TEST_F(ToolBarArtTest, APaintAgainDrawsNoButtonAnew) {
  OnBoth([](wxAuiToolBar& bar) { bar.EnableTool(kTurn, false); });
  auto* art = dynamic_cast<KeptButtonsToolBarArt*>(kept->GetArtProvider());
  ASSERT_NE(art, nullptr);
  const std::size_t nKept = art->KeptPictures();
  ASSERT_GT(nKept, 0u);
  for (int i = 0; i < 3; ++i) {
    // Refresh only marks the bar for painting and Update paints it at once, so each round is a
    // paint of its own instead of three merged into one.
    kept->Refresh();
    kept->Update();
  }
  EXPECT_EQ(art->KeptPictures(), nKept);
}

}  // namespace
