// The graph page on the screen's pixels at every desktop scale: the device's pixels at a scale of 2, the
// page of a scale of 1 in window pixels, and texts measured on the surface they are drawn on.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "GraphWindowFixture.h"
#include "graph/CGraph.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/WxPainter.h"
#include "support/Likeness.h"

namespace guitest {
namespace {

// At a desktop scale of 2 the page is drawn with the device's pixels, whether painted or copied from a
// page drawn ahead: most inked squares of 2 × 2 device pixels (one window pixel) hold an edge of a text.
// A page kept at the window's pixels and doubled makes every such square one colour.
TEST_F(GraphWindowTest, ThePageIsDrawnWithTheDevicePixelsOfTheDesktopScale) {
  const double scale = view->Canvas()->GetContentScaleFactor();
  if (scale < 2) GTEST_SKIP() << "the desktop's scale is 1 (the run with GDK_SCALE=2 tests this)";
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);
  // The share of one-colour squares among the inked squares of the page in the window.
  auto sameColourShare = [&] {
    const std::vector<unsigned char> pixels = DrawnPixels(view->Canvas());
    const int width = static_cast<int>(view->Canvas()->GetSize().x * scale);
    auto at = [&](int x, int y) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
      return pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16;
    };
    const wxSize client = view->Canvas()->GetClientSize();
    int inked = 0, same = 0;
    for (int y = 0; y < client.y; ++y)
      for (int x = 0; x < client.x; ++x) {
        const int dx = static_cast<int>(x * scale), dy = static_cast<int>(y * scale);
        const int c[4] = {at(dx, dy), at(dx + 1, dy), at(dx, dy + 1), at(dx + 1, dy + 1)};
        if (c[0] == 0xFFFFFF && c[1] == 0xFFFFFF && c[2] == 0xFFFFFF && c[3] == 0xFFFFFF) continue;
        ++inked;
        same += c[0] == c[1] && c[0] == c[2] && c[0] == c[3] ? 1 : 0;
      }
    EXPECT_GT(inked, 1000) << "nothing drawn";
    return static_cast<double>(same) / std::max(inked, 1);
  };
  const double painted = sameColourShare();
  Shot("graph-device-pixels");
  Send(ID_GRAPH_PAGE_NEXT);
  ASSERT_NE(EntryOnPage()->GetRectGraphLogDate().Width(), 0) << "the page was not drawn ahead";
  const double ahead = sameColourShare();
  std::printf("one-colour inked squares: painted %.3f, drawn ahead %.3f\n", painted, ahead);
  EXPECT_LT(painted, 0.9) << "the page painted";
  EXPECT_LT(ahead, 0.9) << "the page drawn ahead";
}

// At every desktop scale the page is the page of a scale of 1, drawn with the screen's pixels: the same size
// in window pixels, its date rows in the same places, and the window's pixels, halved to window pixels,
// those of the page drawn at a scale of 1; so is a page zoomed in to twice the size, which at a scale of 2 is
// too big to keep and is drawn straight onto the window. (Drawn at the device's resolution, the page came
// out twice as large.)
TEST_F(GraphWindowTest, ThePageIsDrawnAsTheScale1PageWithTheScreensPixels) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  wxScrolledCanvas* canvas = view->Canvas();
  const int scale = static_cast<int>(canvas->GetContentScaleFactor());
  // The display's resolution at a scale of 1: wx gives the device's, scale times as many.
  const wxDisplay display(canvas);
  const double perUnit = display.GetPPI().x / display.GetScaleFactor() / 254.0;
  // Window pixels as "x,y".
  const auto text = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  const auto pixels1 = [perUnit](int nUnits) { return static_cast<int>(nUnits * perUnit); };
  for (const char* zoom : {"normal size", "zoomed in twice"}) {
    SCOPED_TRACE(zoom);
    if (zoom[0] == 'z')
      while (IsEnabledNow(ID_GRAPH_ZOOM_IN)) Command(ID_GRAPH_ZOOM_IN);
    RunMainLoop(300);
    const CSize scroll = Doc().m_pGraph->m_sizeScroll;
    const wxSize size = canvas->GetVirtualSize();
    EXPECT_EQ(text(size.x, size.y), text(pixels1(scroll.cx) + 1, pixels1(scroll.cy) + 1))
        << "the page's size";
    int rows = 0;
    for (auto& log : Doc().m_LogList) {
      if (log->m_nGraphCurrentPageFlg != 1 || ++rows > 3) continue;
      const CRect r = log->GetRectGraphLogDate();
      const wxPoint at = At({r.left, r.top});
      EXPECT_EQ(text(at.x, at.y), text(pixels1(r.left), pixels1(-r.top))) << "date row " << rows;
    }
    ASSERT_GE(rows, 3);

    // The window's pixels, then the page of a scale of 1 as far as the window shows it.
    const std::vector<unsigned char> drawnPixels = DrawnPixels(canvas);
    const wxSize client = canvas->GetClientSize();
    wxBitmap reference(client, 24);
    {
      wxMemoryDC dc(reference);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      WxPainter painter(dc, perUnit);
      GraphHoverState hover = view->Hover();
      PaintGraphPage(Doc(), painter, hover, COleDateTime::GetCurrentTime());
    }
    const wxImage expected = reference.ConvertToImage();
    // Grey levels, each window pixel the mean of its scale x scale device pixels.
    const std::size_t stride = static_cast<std::size_t>(canvas->GetSize().x * scale) * 4;
    std::vector<double> shown, drawn;
    for (int y = 0; y < client.y; ++y)
      for (int x = 0; x < client.x; ++x) {
        double grey = 0;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const std::size_t i = static_cast<std::size_t>(y * scale + dy) * stride +
                                  static_cast<std::size_t>(x * scale + dx) * 4;
            grey += drawnPixels[i] + drawnPixels[i + 1] + drawnPixels[i + 2];
          }
        shown.push_back(grey / (3.0 * scale * scale));
        drawn.push_back((expected.GetRed(x, y) + expected.GetGreen(x, y) + expected.GetBlue(x, y)) / 3.0);
      }
    const double likeness = testsupport::Correlation(testsupport::Softened(shown, client.x),
                                                     testsupport::Softened(drawn, client.x));
    std::printf("the page %s at a scale of %d against the scale-1 page: correlation %.3f\n", zoom, scale,
                likeness);
    EXPECT_GT(likeness, 0.85);
    if (const char* dir = std::getenv("TAVIMOR_SHOT_DIR")) {
      if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
      wxImage halved(client);
      for (int y = 0; y < client.y; ++y)
        for (int x = 0; x < client.x; ++x) {
          const auto grey = static_cast<unsigned char>(shown[static_cast<std::size_t>(y * client.x + x)]);
          halved.SetRGB(x, y, grey, grey, grey);
        }
      const std::string name = std::string(dir) + "/graph-scale-page-" + (zoom[0] == 'z' ? "zoomed-" : "");
      halved.SaveFile(wxString::FromUTF8(name + "window.png"), wxBITMAP_TYPE_PNG);
      expected.SaveFile(wxString::FromUTF8(name + "scale1.png"), wxBITMAP_TYPE_PNG);
    }
  }
  Command(ID_GRAPH_ZOOM_RESET);
}

// A text is measured on the surface it is drawn on: the window's DC and a bitmap's lay a text out with
// their own font options, which at a scale of 2 make the window's wider. Widths measured on the kept pages'
// bitmaps and used on the window (a page too big to keep) pushed right-aligned dates out of their boxes.
TEST_F(GraphWindowTest, ThePageIsDrawnWithTheTextWidthsOfItsOwnSurface) {
  wxScrolledCanvas* canvas = view->Canvas();
  const double perUnit = view->Scale();
  wxBitmap bitmap;
  bitmap.CreateWithDIPSize(wxSize(100, 100), canvas->GetContentScaleFactor(), 24);
  wxMemoryDC memory(bitmap);
  wxClientDC window(canvas);
  WxPainter onBitmap(memory, perUnit), onWindow(window, perUnit);
  for (const int nHeight : {30, 36, 42}) {
    const PainterFont font{"ＭＳ ゴシック", nHeight, 0};
    ASSERT_TRUE(onBitmap.SetFont(font));
    ASSERT_TRUE(onWindow.SetFont(font));
    for (const char* text : {"2024.01.06", "25.60 ﾘｯﾀｰ", "エンジンオイル"}) {
      SCOPED_TRACE(testing::Message() << text << " at " << nHeight);
      onBitmap.TextExtent(text);  // measured on the bitmap first, as a page kept before
      for (auto [painter, dc] : {std::pair<WxPainter*, wxDC*>{&onWindow, &window}, {&onBitmap, &memory}}) {
        const wxSize own = dc->GetTextExtent(wxString::FromUTF8(text));
        EXPECT_EQ(painter->TextExtent(text).cx, std::lround(own.x / perUnit));
      }
    }
  }
}

}  // namespace
}  // namespace guitest
