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

TEST(BareMovesTest, BareMovesGoToTheWindowAndHeldOnesToWx) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("moves"), wxPoint(0, 0), wxSize(300, 200));
  auto* taking = new wxScrolledCanvas(frame, wxID_ANY, wxPoint(0, 0), wxSize(140, 150));
  auto* other = new wxScrolledCanvas(frame, wxID_ANY, wxPoint(150, 0), wxSize(140, 150));
  std::vector<wxPoint> taken;
  gtk_parts::TakeBareMoves(*taking, [&taken](const wxPoint& at) { taken.push_back(at); });
  std::vector<wxPoint> wxMoves, otherMoves;
  taking->Bind(wxEVT_MOTION, [&wxMoves](wxMouseEvent& e) { wxMoves.push_back(e.GetPosition()); });
  other->Bind(wxEVT_MOTION, [&otherMoves](wxMouseEvent& e) { otherMoves.push_back(e.GetPosition()); });
  frame->Show();
  ASSERT_TRUE(FlushUntil([&] { return taking->IsShownOnScreen() && other->IsShownOnScreen(); }));

  gtktest::MovePointerOver(*taking, wxPoint(12, 34), false);
  EXPECT_EQ(taken, std::vector<wxPoint>{wxPoint(12, 34)});
  EXPECT_TRUE(wxMoves.empty());

  gtktest::MovePointerOver(*taking, wxPoint(20, 40), true);
  EXPECT_EQ(taken.size(), 1u) << "a move with a button held was taken";
  EXPECT_EQ(wxMoves, std::vector<wxPoint>{wxPoint(20, 40)});

  gtktest::MovePointerOver(*other, wxPoint(5, 6), false);
  EXPECT_EQ(otherMoves, std::vector<wxPoint>{wxPoint(5, 6)});
  EXPECT_EQ(taken.size(), 1u);
  frame->Destroy();
  Flush();
}

// A bare move as it comes from the X server is the window's before GTK handles it: it wakes wx for no
// idle pass over every window, as a move wx handles does. While a grab holds the input elsewhere (a modal
// dialog, an open menu), the move stays GTK's, which gives it to the grab's window.
TEST(BareMovesTest, ABareMoveFromTheXServerWakesNoIdlePassAndAGrabElsewhereKeepsIt) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("moves"), wxPoint(0, 0), wxSize(300, 200));
  auto* taking = new wxScrolledCanvas(frame, wxID_ANY, wxPoint(0, 0), wxSize(140, 150));
  auto* other = new wxScrolledCanvas(frame, wxID_ANY, wxPoint(150, 0), wxSize(140, 150));
  std::vector<wxPoint> taken;
  gtk_parts::TakeBareMoves(*taking, [&taken](const wxPoint& at) { taken.push_back(at); });
  std::vector<wxPoint> wxMoves;
  taking->Bind(wxEVT_MOTION, [&wxMoves](wxMouseEvent& e) { wxMoves.push_back(e.GetPosition()); });
  int nIdlePasses = 0;
  frame->Bind(wxEVT_IDLE, [&nIdlePasses](wxIdleEvent& e) {
    ++nIdlePasses;
    e.Skip();
  });
  frame->Show();
  ASSERT_TRUE(FlushUntil([&] { return taking->IsShownOnScreen() && other->IsShownOnScreen(); }));
  // wx's yields (the flushes above) leave GDK's events to GTK first; a bare move through GTK ends that.
  gtktest::QueuePointerMove(*taking, wxPoint(1, 2), false);
  gtktest::DispatchReadyEvents();
  ASSERT_EQ(taken, std::vector<wxPoint>{wxPoint(1, 2)});

  nIdlePasses = 0;
  gtktest::QueuePointerMove(*taking, wxPoint(12, 34), false);
  gtktest::DispatchReadyEvents();
  EXPECT_EQ(taken.back(), wxPoint(12, 34));
  EXPECT_EQ(nIdlePasses, 0) << "a bare move woke wx for an idle pass";

  gtktest::QueuePointerMove(*taking, wxPoint(20, 40), true);
  gtktest::DispatchReadyEvents();
  EXPECT_EQ(wxMoves, std::vector<wxPoint>{wxPoint(20, 40)});
  EXPECT_GT(nIdlePasses, 0) << "a move wx handled woke no idle pass";

  gtktest::HoldInput(*other, true);
  gtktest::QueuePointerMove(*taking, wxPoint(30, 50), false);
  gtktest::DispatchReadyEvents();
  gtktest::HoldInput(*other, false);
  EXPECT_EQ(taken.size(), 2u) << "a move was taken while a grab held the input elsewhere";
  EXPECT_EQ(wxMoves.size(), 1u);
  frame->Destroy();
  Flush();
}

}  // namespace
}  // namespace guitest
