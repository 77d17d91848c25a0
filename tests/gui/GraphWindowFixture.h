#pragma once
// The graph window over the sample, shared by the graph window's tests: the program started with the
// sample, its graph window open and painted, and what the tests ask of it.
#include <gtest/gtest.h>
#include <wx/event.h>

#include "ShellTestSupport.h"
#include "document/CTavimorDoc.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/GraphCanvas.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {

/// The point in the middle of the page rectangle.
CPoint Centre(const CRect& r);
/// With TAVIMOR_SHOT_DIR set, the screen is saved there under the name (to look at by eye).
void Shot(const char* name);
/// Runs a real main loop for the time given, as the program does between a user's actions.
void RunMainLoop(int nMilliseconds);

class GraphWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(Start({CopySample(*home, "sample.car")}));
    ASSERT_EQ(Docs()->GetDocumentsVector().size(), 1u);
    document = dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
    Command(ID_VIEW_GRAPHWINDOW);
    view = document->GraphView();
    ASSERT_NE(view, nullptr);
    view->Canvas()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      ++nPaints;
      event.Skip();
    });
    // GTK paints on its frame clock, once the window is on the screen with its size (a while on a loaded
    // machine): a test's hover or click must find the page's entries drawn where they are.
    Paint();
  }
  void TearDown() override {
    CTavimorScrollView::PopupSeamForTest() = nullptr;
    ShellTest::TearDown();
  }
  CTavimorDoc& Doc() { return document->Doc(); }
  /// The page point as a client pixel of the canvas.
  wxPoint At(CPoint page) { return view->ToClient(page); }
  /// A command sent to the view alone: the tests' Command() also runs the idle work, and with it the
  /// drawing ahead of the pages next to the one shown.
  void Send(int id) {
    wxCommandEvent event(wxEVT_MENU, WxId(id));
    view->ProcessEvent(event);
  }
  /// Paints the page and waits for the paint.
  void Paint() {
    const int before = nPaints;
    view->Canvas()->Refresh();
    view->Canvas()->Update();
    EXPECT_TRUE(FlushUntil([&] { return nPaints > before; })) << "the page was not painted";
    Flush();
  }
  /// Paints the page from nothing kept (every kept page, font and text layout forgotten first): what a
  /// fresh paint shows, for a kept page to be compared with.
  void PaintAfresh() {
    auto* canvas = dynamic_cast<GraphCanvas*>(view->Canvas());
    ASSERT_NE(canvas, nullptr);
    canvas->ForgetPages();
    GraphTextStores::Get().Follow(ScreenTextKey{});
    Paint();
  }
  /// The page rectangle of the entry's first plot marker, or an empty one.
  static CRect FirstMarker(const CLog& entry) {
    CRect marker;
    for (int k = 1; k <= CLog::kGraphProtCount && marker.Width() == 0; ++k)
      marker = entry.GetRectGraphProt(k);
    return marker;
  }
  /// The first entry on the page.
  CLog* EntryOnPage() {
    for (auto& log : Doc().m_LogList)
      if (log->m_nGraphCurrentPageFlg == 1) return log.get();
    return nullptr;
  }

  int nPaints = 0;
  TavimorDocument* document = nullptr;
  CTavimorScrollView* view = nullptr;
};

}  // namespace guitest
