// The wxDC painter into bitmaps at 150 dpi: lengths, upright text below its top-left anchor, Japanese
// glyphs through a substituted face, and a whole graph page of a generated book saved as PNG.
#include <gtest/gtest.h>

#include <functional>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
#include "shell/gui/WxPainter.h"
#include "support/GraphPage.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"

namespace {

constexpr double kScale150 = 150.0 / 254.0;

/// Draws on a white bitmap of the size through a painter at 150 dpi and returns the image.
wxImage Draw(int width, int height, const std::function<void(WxPainter&)>& draw) {
  wxBitmap bitmap(width, height, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    WxPainter painter(dc, kScale150);
    draw(painter);
  }
  return bitmap.ConvertToImage();
}

bool Ink(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) < 128 || image.GetGreen(x, y) < 128 || image.GetBlue(x, y) < 128;
}

int InkInRow(const wxImage& image, int y) {
  int n = 0;
  for (int x = 0; x < image.GetWidth(); ++x) n += Ink(image, x, y);
  return n;
}

TEST(WxPainterTest, AHundredMillimetreLineIs591PixelsAt150Dpi) {
  const wxImage image = Draw(700, 100, [](WxPainter& p) {
    p.SetPen(PainterPen{RGB(0, 0, 0), 1, false, true});
    p.Line({50, -50}, {1050, -50});
  });
  EXPECT_EQ(InkInRow(image, 30), 591);
}

TEST(WxPainterTest, TextFromATopLeftAnchorIsUprightAndBelowIt) {
  const wxImage image = Draw(200, 200, [](WxPainter& p) {
    ASSERT_TRUE(p.SetFont(PainterFont{"ＭＳ ゴシック", 100, 0}));
    p.SetTextColour(RGB(0, 0, 0));
    p.TextAt({100, -100}, TextAlignH::Left, TextAlignV::Top, "T");
  });
  const int anchorY = 59;  // 100 x 150 / 254
  int top = -1, bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y) {
    if (InkInRow(image, y) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  ASSERT_GE(top, 0);
  EXPECT_GE(top, anchorY);
  // The bar of an upright T is at the top of its ink.
  EXPECT_GT(InkInRow(image, top), 2 * InkInRow(image, bottom));
}

TEST(WxPainterTest, JapaneseGlyphsLeaveInkThroughAnInstalledFace) {
  EXPECT_FALSE(WxPainter::InstalledFace("ＭＳ ゴシック").empty());
  int ink = 0;
  const wxImage image = Draw(300, 120, [](WxPainter& p) {
    ASSERT_TRUE(p.SetFont(PainterFont{"ＭＳ ゴシック", 60, 0}));
    p.SetTextColour(RGB(0, 0, 0));
    p.TextInBox(CRect{20, -20, 480, -150}, kTextLeft, "燃費走行");
  });
  for (int y = 0; y < image.GetHeight(); ++y) ink += InkInRow(image, y);
  EXPECT_GT(ink, 200);
}

TEST(WxPainterTest, AGraphPageOfAGeneratedBookSavedAsPng) {
  wxInitAllImageHandlers();
  testenv::TempHome home;
  QuietDocHost host;
  CTavimorDoc doc(host);
  recordbook::FillRecalculated(doc, 200);
  const CSize page = doc.m_pGraph->m_sizeScroll;
  const int width = static_cast<int>(page.cx * kScale150) + 1;
  const int height = static_cast<int>(page.cy * kScale150) + 1;
  CLog* hover = doc.m_LogList[5].get();
  const wxImage image = Draw(width, height, [&](WxPainter& p) { graphpage::DrawPage(doc, p, 1, hover); });
  // Saved into the test's own folder and read back: the page survives the trip through PNG.
  const wxString path = wxString::FromUTF8(home.Root() + "graph-page.png");
  ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
  wxImage saved;
  ASSERT_TRUE(saved.LoadFile(path, wxBITMAP_TYPE_PNG));
  EXPECT_EQ(saved.GetSize(), image.GetSize());
  // Ink inside the plot area (the plotted rows) and in the caption column right of it.
  const CRect& plot = doc.m_pGraph->m_rectGraph;
  auto inkIn = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = static_cast<int>(-top * kScale150); y < static_cast<int>(-bottom * kScale150); ++y)
      for (int x = static_cast<int>(left * kScale150); x < static_cast<int>(right * kScale150); ++x)
        n += Ink(image, x, y);
    return n;
  };
  EXPECT_GT(inkIn(plot.left + 10, plot.top - 10, plot.right - 10, plot.bottom + 10), 2000);
  EXPECT_GT(inkIn(plot.right + 30, plot.top, plot.right + 280, plot.bottom), 500);
}

}  // namespace
