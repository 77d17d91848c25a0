// Moves of the pointer with nothing held go straight to the window that takes them, placed as wx places
// them; moves with a button held still go through wx, as do moves over windows that take none.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

#include <vector>

#include "ShellTestSupport.h"
#include "gtk/WidgetProbes.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

namespace guitest {
namespace {

// A frame with two windows side by side: the one on the left takes bare moves; the moves each window's wx
// handler gets are counted.
class BareMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("moves"), wxPoint(0, 0), wxSize(300, 200));
    taking = new wxScrolledCanvas(frame, wxID_ANY, wxPoint(0, 0), wxSize(140, 150));
    other = new wxScrolledCanvas(frame, wxID_ANY, wxPoint(150, 0), wxSize(140, 150));
    gtk_parts::TakeBareMoves(*taking, [this](const wxPoint& at) { taken.push_back(at); });
    taking->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { wxMoves.push_back(e.GetPosition()); });
    other->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { otherMoves.push_back(e.GetPosition()); });
    frame->Show();
    ASSERT_TRUE(FlushUntil([this] { return taking->IsShownOnScreen() && other->IsShownOnScreen(); }));
  }
  void TearDown() override {
    frame->Destroy();
    Flush();
  }

  wxFrame* frame = nullptr;
  wxScrolledCanvas* taking = nullptr;
  wxScrolledCanvas* other = nullptr;
  std::vector<wxPoint> taken, wxMoves, otherMoves;
};

TEST_F(BareMovesTest, BareMovesGoToTheWindowAndHeldOnesToWx) {
  gtktest::MovePointerOver(*taking, wxPoint(12, 34), false);
  EXPECT_EQ(taken, std::vector<wxPoint>{wxPoint(12, 34)});
  EXPECT_TRUE(wxMoves.empty());

  gtktest::MovePointerOver(*taking, wxPoint(20, 40), true);
  EXPECT_EQ(taken.size(), 1u) << "a move with a button held was taken";
  EXPECT_EQ(wxMoves, std::vector<wxPoint>{wxPoint(20, 40)});

  gtktest::MovePointerOver(*other, wxPoint(5, 6), false);
  EXPECT_EQ(otherMoves, std::vector<wxPoint>{wxPoint(5, 6)});
  EXPECT_EQ(taken.size(), 1u);
}

// A bare move as GDK reads it from the X server goes through GTK's dispatch to the window and never to
// wx. While a grab holds the input elsewhere (a modal dialog, an open menu), GTK gives it to the grab's
// window.
TEST_F(BareMovesTest, ABareMoveFromTheXServerIsTheWindowsAndAGrabElsewhereKeepsIt) {
  gtktest::QueuePointerMove(*taking, wxPoint(12, 34), false);
  gtktest::DispatchReadyEvents();
  EXPECT_EQ(taken, std::vector<wxPoint>{wxPoint(12, 34)});
  EXPECT_TRUE(wxMoves.empty()) << "a bare move reached wx";

  gtktest::QueuePointerMove(*taking, wxPoint(20, 40), true);
  gtktest::DispatchReadyEvents();
  EXPECT_EQ(wxMoves, std::vector<wxPoint>{wxPoint(20, 40)});

  gtktest::HoldInput(*other, true);
  gtktest::QueuePointerMove(*taking, wxPoint(30, 50), false);
  gtktest::DispatchReadyEvents();
  gtktest::HoldInput(*other, false);
  EXPECT_EQ(taken.size(), 1u) << "a move was taken while a grab held the input elsewhere";
  EXPECT_EQ(wxMoves.size(), 1u);
}

}  // namespace
}  // namespace guitest
