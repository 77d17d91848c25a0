// What changes in one window is drawn in that window: a list reaching its end does not lay out and
// redraw the tab around it, and a window that takes the focus does not become an X window of its own
// (GTK redraws such a window whole, whatever part of it changed).
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "gtk/WidgetProbes.h"
#include "support/FrameTrickSkip.h"
#include "widgets/gui/VirtualListCtrl.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

namespace guitest {
namespace {

// Waits a few of GTK's frames: it draws on its frame clock.
void Frames(int n = 10) {
  for (int i = 0; i < n; ++i) {
    Flush(1);
    wxMilliSleep(10);
  }
}

// A tab holding a long list and, beside it, a panel that nothing in the list touches.
TEST(LocalRedrawTest, AListReachingItsEndRedrawsNothingBesideIt) {
  SKIP_WITHOUT(FrameTrick::ResizesInside);
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("tab"), wxPoint(0, 0), wxSize(800, 500));
  auto* tabs = new wxNotebook(frame, wxID_ANY);
  auto* page = new wxPanel(tabs);
  auto* list = new VirtualListCtrl(
      page, wxID_ANY, [](long row, long col) { return std::to_string(row) + "/" + std::to_string(col); },
      [](long) { return -1; });
  auto* beside = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxSize(120, -1));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(list, 1, wxEXPAND);
  row->Add(beside, 0, wxEXPAND);
  page->SetSizer(row);
  tabs->AddPage(page, wxString::FromUTF8("一覧"));
  list->Fill({{"日付", 100}, {"距離", 100}, {"金額", 100}}, 5000);
  frame->Show();
  Frames();

  int nBeside = 0;
  int nRows = 0;
  beside->Bind(wxEVT_PAINT, [&nBeside](wxPaintEvent& event) {
    ++nBeside;
    event.Skip();
  });
  wxWindow* rows = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (!rows || child->GetSize().y > rows->GetSize().y) rows = child;
  ASSERT_NE(rows, nullptr);
  rows->Bind(wxEVT_PAINT, [&nRows](wxPaintEvent& event) {
    ++nRows;
    event.Skip();
  });
  for (const long nRow : {4999L, 0L, 4999L}) {
    SCOPED_TRACE(nRow);
    nBeside = nRows = 0;
    list->EnsureVisible(nRow);
    Frames();
    EXPECT_GT(nRows, 0);
    EXPECT_EQ(nBeside, 0);
  }
  frame->Destroy();
  Flush();
}

// Work put before GTK's next frame runs before that frame's paint, so that what it changes is drawn in
// the same frame; none runs for a window gone before.
TEST(LocalRedrawTest, WorkBeforeTheNextFrameRunsBeforeItsPaint) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("frame"), wxPoint(0, 0), wxSize(300, 200));
  auto* panel = new wxPanel(frame);
  auto* gone = new wxPanel(frame);
  frame->Show();
  Frames();
  int nPaints = 0;
  panel->Bind(wxEVT_PAINT, [&nPaints](wxPaintEvent& event) {
    ++nPaints;
    event.Skip();
  });
  int nPaintsBeforeWork = -1;
  bool bGoneWorked = false;
  panel->Refresh();
  gtk_parts::BeforeNextFrame(*panel, [&] { nPaintsBeforeWork = nPaints; });
  gtk_parts::BeforeNextFrame(*gone, [&] { bGoneWorked = true; });
  gone->Destroy();
  ASSERT_TRUE(FlushUntil([&] { return nPaints > 0; })) << "the panel was never painted";
  EXPECT_EQ(nPaintsBeforeWork, 0) << "the work ran after the frame's paint, or not at all";
  EXPECT_FALSE(bGoneWorked);
  frame->Destroy();
  Flush();
}

// Japanese input through XIM asks for the X window of the window it serves; the windows of the program
// hand it their top-level window instead, which is one already.
TEST(LocalRedrawTest, AWindowTakingTheFocusStaysWithoutAnXWindowOfItsOwn) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("focus"), wxPoint(0, 0), wxSize(400, 300));
  auto* panel = new wxPanel(frame);
  auto* inner = new wxWindow(panel, wxID_ANY, wxPoint(10, 10), wxSize(200, 100));
  frame->Show();
  Frames(3);
  for (wxWindow* window : {static_cast<wxWindow*>(panel), inner}) {
    ASSERT_NE(window->m_imContext, nullptr);
    ASSERT_NE(window->GTKGetDrawingWindow(), nullptr);
    gtktest::FocusThroughXim(*window);  // what wx does when the window takes the focus and loses it
    EXPECT_FALSE(gtktest::DrawingWindowIsNative(*window));
  }
  frame->Destroy();
  Flush();
}

}  // namespace
}  // namespace guitest
