// The wxDC painter into bitmaps at 150 dpi: lengths, upright text below its top-left anchor, Japanese
// glyphs through a substituted face, and a whole graph page of a generated book saved as PNG.
#include <gtest/gtest.h>

#include <functional>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/PixelSizedFonts.h"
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

TEST(WxPainterTest, APixelSizedFontIsTheOneWxChoosesForThatHeight) {
  const wxString faces[] = {wxString(), WxPainter::InstalledFace("ＭＳ ゴシック"),
                            WxPainter::InstalledFace("ＭＳ Ｐ明朝")};
  for (const wxString& face : faces)
    for (const int weight : {static_cast<int>(wxFONTWEIGHT_NORMAL), static_cast<int>(wxFONTWEIGHT_BOLD)})
      // Heights out of order, as the pages of a zoomed graph ask for them.
      for (const int px : {13, 9, 40, 14, 6, 27, 12, 15, 64, 8, 21, 11}) {
        wxFontInfo info(wxSize(0, px));
        if (!face.empty()) info.FaceName(face);
        info.Weight(weight);
        const wxFont wx(info);
        const wxFont& ours = PixelSizedFont(face, weight, px);
        SCOPED_TRACE(face.utf8_string() + " " + std::to_string(weight) + " " + std::to_string(px) + " px");
        EXPECT_EQ(ours.GetPointSize(), wx.GetPointSize());
        EXPECT_EQ(ours.GetFaceName(), wx.GetFaceName());
        EXPECT_EQ(ours.GetWeight(), wx.GetWeight());
        wxScreenDC dc;
        dc.SetFont(ours);
        EXPECT_LE(dc.GetCharHeight(), px);
      }
}

// The painter measures a text from the layout it keeps to draw it: as the DC measures it, on bitmaps of
// either desktop scale, in either weight, and where the DC lays the text out itself (several lines).
TEST(WxPainterTest, ATextMeasuresAsTheDcMeasuresIt) {
  const char* const texts[] = {"燃費 12.3 km/L", "2025/06/01", "Ag", "ｴﾝｼﾞﾝ", "給油\n洗車", " "};
  for (const double scale : {1.0, 2.0})
    for (const int weight : {0, 700}) {
      wxBitmap bitmap;
      bitmap.CreateWithDIPSize(wxSize(100, 50), scale, 24);
      wxMemoryDC dc(bitmap);
      WxPainter painter(dc, 1.0);
      ASSERT_TRUE(painter.SetFont(PainterFont{"ＭＳ ゴシック", 15, weight}));
      for (const char* text : texts) {
        SCOPED_TRACE(std::string(text) + " at scale " + std::to_string(scale) + ", weight " +
                     std::to_string(weight));
        const wxSize wx = dc.GetTextExtent(wxString::FromUTF8(text));
        const CSize ours = painter.TextExtent(text);
        EXPECT_EQ(ours.cx, wx.GetWidth());
        EXPECT_EQ(ours.cy, wx.GetHeight());
      }
    }
}

// Pens, brushes and text colours reach the DC only with something drawn: what is drawn within a strip
// of the page still has the pen, brush and colour set last, past drawings outside it and text
// backgrounds between them.
TEST(WxPainterTest, WhatAStripDrawsHasThePenBrushAndColourSetLast) {
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 160, 0);
  wxBitmap bitmap(200, 100, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetClippingRegion(wxRect(100, 0, 100, 100));  // the strip: the right half
    WxPainter p(dc, 1.0);
    p.SetPen(PainterPen{red, 3, false, true});
    p.Line({10, -10}, {60, -10});  // outside the strip
    p.SetPen(PainterPen{blue, 3, false, true});
    p.SetBrush(green);
    ASSERT_TRUE(p.SetFont(PainterFont{"ＭＳ ゴシック", 14, 0}));
    p.SetTextColour(red);
    p.TextAt({10, -40}, TextAlignH::Left, TextAlignV::Top, "外");  // outside the strip
    p.SetTextColour(blue);
    p.SetTextBackground(RGB(255, 255, 0));
    p.TextAt({110, -70}, TextAlignH::Left, TextAlignV::Top, "■");
    p.SetTextBackground(std::nullopt);
    p.Rectangle(CRect{120, -10, 180, -50});
  }
  const wxImage image = bitmap.ConvertToImage();
  const auto colourAt = [&](int x, int y) {
    return RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  };
  EXPECT_EQ(colourAt(30, 10), RGB(255, 255, 255)) << "nothing outside the strip";
  EXPECT_EQ(colourAt(150, 11), blue) << "the rectangle's edge in the pen set last";
  EXPECT_EQ(colourAt(150, 30), green) << "its inside in the brush set last";
  int nBlueInk = 0, nRedInk = 0;
  for (int y = 70; y < 90; ++y)
    for (int x = 110; x < 130; ++x) {
      nBlueInk += image.GetBlue(x, y) > 200 && image.GetRed(x, y) < 80;
      nRedInk += image.GetRed(x, y) > 200 && image.GetBlue(x, y) < 80 && image.GetGreen(x, y) < 80;
    }
  EXPECT_GT(nBlueInk, 10) << "the text in the colour set last";
  EXPECT_EQ(nRedInk, 0);
}

// Told the parts of its clip (a hovered row and a marker far from it), the painter still draws all that
// meets any of them: a line in either part, and one from the one to the other.
TEST(WxPainterTest, WhatMeetsAnyPartOfTheClipIsDrawn) {
  const wxRect row(0, 0, 200, 20), marker(150, 60, 40, 40);
  wxBitmap bitmap(200, 100, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxRegion parts(row);
    parts.Union(marker);
    dc.SetDeviceClippingRegion(parts);
    WxPainter p(dc, 1.0);
    p.CullTo({row, marker});
    p.SetPen(PainterPen{RGB(0, 0, 255), 3, false, true});
    p.Line({10, -10}, {40, -10});    // in the row
    p.Line({160, -90}, {180, -90});  // in the marker
    const CPoint across[] = {{60, -10}, {100, -50}, {170, -70}};
    p.Polyline(across);  // from the row to the marker
  }
  const wxImage image = bitmap.ConvertToImage();
  const struct {
    int x, y;
    const char* what;
  } inks[] = {{25, 10, "the line in the row"},
              {170, 90, "the line in the marker"},
              {65, 15, "the polyline in the row"},
              {160, 67, "the polyline in the marker"}};
  const auto blueAt = [&image](int x, int y) {
    return image.GetBlue(x, y) > 200 && image.GetRed(x, y) < 100;
  };
  for (const auto& ink : inks) EXPECT_TRUE(blueAt(ink.x, ink.y)) << ink.what;
  EXPECT_EQ(image.GetRed(100, 50), 255) << "drawn outside the clip's parts";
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

// The page drawn for the screen shows the same texts at every desktop scale: a bitmap made at a scale of 2
// lays a text out with its device's twice finer glyph advances, a pixel or two wider in window pixels, and
// a label that fits its box at a scale of 1 ("エンジンオイル") ended in "..." there.
TEST(WxPainterTest, TheScreensPageBoxesTheSameLinesAtEveryDesktopScale) {
  testenv::TempHome home;
  QuietDocHost host;
  CTavimorDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car"));
  const double perUnit = 96.0 / 254.0;
  const CSize page = doc.m_pGraph->m_sizeScroll;
  const auto linesAt = [&](double scale) {
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(wxSize(static_cast<int>(page.cx * perUnit) + 1, 700), scale, 24);
    wxMemoryDC dc(bitmap);
    WxPainter painter(dc, perUnit);
    std::vector<std::string> lines;
    painter.WatchBoxLines(
        [&](const wxRect&, const wxString& line, const wxRect&) { lines.push_back(line.utf8_string()); });
    GraphHoverState hover;
    PaintGraphPage(doc, painter, hover, COleDateTime(2025, 6, 1, 0, 0, 0));
    return lines;
  };
  const std::vector<std::string> one = linesAt(1.0);
  EXPECT_GT(one.size(), 50u);
  const std::vector<std::string> two = linesAt(2.0);
  ASSERT_EQ(two.size(), one.size());
  for (std::size_t i = 0; i < one.size(); ++i) EXPECT_EQ(two[i], one[i]) << "line " << i + 1;
}

}  // namespace
