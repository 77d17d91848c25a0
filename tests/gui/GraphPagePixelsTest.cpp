// The graph page through the wx painter, pixel for pixel, against reference images. The references in
// graph-pages/ were rendered by this test from the code as it stood before the paint was made to clear
// and lay out only the page shown and before the painter kept its fonts and text extents: they prove
// that those changes draw the same page. They are not hand-made; regenerate them (with
// TAVIMOR_WRITE_GRAPH_PAGES=1) only for a change meant to alter the page, and look at them first.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
#include "shell/GraphPageCache.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/GraphPageBitmap.h"
#include "shell/gui/WxPainter.h"
#include "support/Likeness.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"
#include "widgets/FrameTricks.h"

namespace {

constexpr double kScale100 = 100.0 / 254.0;
const std::string kPages = std::string(TAVIMOR_SOURCE_DIR) + "/tests/gui/graph-pages/";

struct Scene {
  const char* name;
  bool bSample;  ///< the shipped sample, else a generated book of 1,000 entries
  int nGraphType;
  int nPage;      ///< 0: the last page
  int nTate;      ///< vertical scale
  int nHoverRow;  ///< the row (from 1) whose date label is under the pointer, 0 none
  int nAxisKind;  ///< the axis under the pointer, 0 none
};

const Scene kScenes[] = {
    {"sample-ichiran", true, 0, 1, 10, 0, 0},      {"sample-kyuuyu-hover", true, 2, 1, 10, 3, 4},
    {"book-ichiran-first", false, 0, 1, 10, 0, 0}, {"book-ichiran-middle-tall", false, 0, 7, 20, 5, 8},
    {"book-soukou-last", false, 1, 0, 10, 2, 0},   {"book-oil", false, 4, 1, 10, 0, 0},
};

void OpenBook(CTavimorDoc& doc, bool bSample) {
  if (bSample) {
    ASSERT_TRUE(doc.OnOpenDocument(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car"));
    return;
  }
  recordbook::GeneratorOptions options;
  options.nEntries = 1000;
  options.bTimesOfDay = true;  // the book the reference pages were drawn from
  recordbook::RecordBookGenerator(options).Fill(doc);
  doc.RecalculateLogs();
}

// Paints the scene's page as the window does (twice: the hover needs the entries of a laid-out page).
wxImage Render(const Scene& scene) {
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2027, 6, 1, 9, 0, 0)};
  QuietDocHost host;
  CTavimorDoc doc(host);
  OpenBook(doc, scene.bSample);
  doc.SetGraphREFCurrent(scene.nGraphType);
  doc.m_pGraphREFCurrent->m_nBairituYoko = 10;
  doc.m_pGraphREFCurrent->m_nBairituTate = scene.nTate;
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  doc.m_nGraphPageCurrent[static_cast<std::size_t>(scene.nGraphType)] = scene.nPage == 0 ? 1000 : scene.nPage;
  const COleDateTime today(2027, 6, 1, 0, 0, 0);
  const CSize size = doc.m_pGraph->m_sizeScroll;
  wxBitmap bitmap(static_cast<int>(size.cx * kScale100) + 1, static_cast<int>(size.cy * kScale100) + 1, 24);
  GraphHoverState hover;
  for (int pass = 0; pass < 2; ++pass) {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    WxPainter painter(dc, kScale100);
    PaintGraphPage(doc, painter, hover, today);
    int row = 0;
    for (auto& log : doc.m_LogList)
      if (log->m_nGraphCurrentPageFlg == 1 && ++row == scene.nHoverRow) hover.m_pLogHoverDate = log.get();
    if (scene.nAxisKind) hover.m_pMesureLineSelect = doc.m_pGraph->GetMesureLine(scene.nAxisKind);
  }
  EXPECT_TRUE(messages.texts.empty());
  return bitmap.ConvertToImage();
}

class GraphPagePixelsTest : public ::testing::TestWithParam<Scene> {};

TEST_P(GraphPagePixelsTest, ThePageIsTheReferenceImage) {
  wxInitAllImageHandlers();
  const Scene& scene = GetParam();
  const wxImage actual = Render(scene);
  const wxString reference = wxString::FromUTF8(kPages + scene.name + ".png");
  if (std::getenv("TAVIMOR_WRITE_GRAPH_PAGES")) {
    ASSERT_TRUE(actual.SaveFile(reference, wxBITMAP_TYPE_PNG));
    GTEST_SKIP() << "written " << reference.utf8_string();
  }
  wxImage expected;
  ASSERT_TRUE(expected.LoadFile(reference, wxBITMAP_TYPE_PNG)) << reference.utf8_string();
  ASSERT_EQ(actual.GetSize(), expected.GetSize());
  const int n = actual.GetWidth() * actual.GetHeight() * 3;
  int differing = 0;
  for (int i = 0; i < n; ++i) differing += actual.GetData()[i] != expected.GetData()[i];
  if (differing > 0) {
    // Kept for a look after the run, in a folder of its own.
    std::string folder = wxFileName::GetTempDir().utf8_string() + "/tavimor-graph-pixels-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const wxString path = wxString::FromUTF8(folder + "/" + scene.name + "-actual.png");
    actual.SaveFile(path, wxBITMAP_TYPE_PNG);
    ADD_FAILURE() << differing << " colour bytes differ; the page drawn now: " << path.utf8_string();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GraphPagePixelsTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// A kept page, drawn in one piece or in stale strips (what a scroll or a hover redraws), is the page drawn
// straight on a white window: a boxed text clips within the strip, and the strip's clip holds again after
// it; the painter leaves out only what lies wholly outside a strip (thin rows and small tiles cut through
// every line, mark and text). So is a page drawn into the pixels of a page gone before (all black here):
// nothing of it shows through. Both ways a page is copied: from its copy on the display's server (sent
// strip by strip as drawn, for a window shown) and from its bitmap (for a window with no surface yet).
// All at the desktop's scale, as the window keeps its pages; at a scale of 2 the page drawn whole is,
// halved, the page of a scale of 1.
TEST(GraphPageStripsTest, APageDrawnInStripsIsThePageDrawnWhole) {
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2027, 6, 1, 9, 0, 0)};
  QuietDocHost host;
  CTavimorDoc doc(host);
  OpenBook(doc, true);
  doc.SetGraphREFCurrent(2);
  doc.m_pGraphREFCurrent->m_nBairituYoko = 10;
  doc.m_pGraphREFCurrent->m_nBairituTate = 10;
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  doc.m_nGraphPageCurrent[2] = 1;
  const COleDateTime today(2027, 6, 1, 0, 0, 0);
  const CSize scroll = doc.m_pGraph->m_sizeScroll;
  const wxSize size(static_cast<int>(scroll.cx * kScale100) + 1, static_cast<int>(scroll.cy * kScale100) + 1);
  GraphHoverState hover;
  const auto draw = [&](wxDC& dc) {
    WxPainter painter(dc, kScale100);
    PaintGraphPage(doc, painter, hover, today);
  };
  const CSize pageSize{size.x, size.y};
  const double scale = wxDisplay(0u).GetScaleFactor();
  // A bitmap of the page's size in window pixels, scale device pixels each.
  const auto target = [&size](double nScale) {
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(size, nScale, 24);
    return bitmap;
  };
  GraphPageCache<GraphPageBitmap> pages;
  wxFrame* const shownWindow =
      new wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, 150));
  shownWindow->Show();
  wxFrame* const hiddenWindow = new wxFrame(nullptr, wxID_ANY, wxString());
  const auto blackPageGone = [&](wxWindow& window) {
    GraphPageBitmap gone = pages.Take(pageSize, scale);
    gone.Draw(wxRect(size), [](wxDC& dc) {
      dc.SetBackground(*wxBLACK_BRUSH);
      dc.Clear();
    });
    gone.Send(window, wxRect(size));
    pages.Give(std::move(gone));
  };
  // The page as the window shows it, strip after strip drawn into the kept page and copied.
  const auto shown = [&](const std::vector<wxRect>& strips, bool bUsedPixels, wxWindow& window) {
    GraphPageBitmap page = bUsedPixels ? pages.Take(pageSize, scale) : GraphPageBitmap::Made(pageSize, scale);
    wxBitmap shownPixels = target(scale);
    wxMemoryDC dc(shownPixels);
    for (const wxRect& strip : strips) {
      page.Draw(strip, draw);
      page.CopyTo(window, dc, strip);
    }
    page.Draw(wxRect(size), draw);
    page.CopyTo(window, dc, wxRect(size));
    if (!FrameTrickOff(FrameTrick::PagesOnServer))
      EXPECT_EQ(page.OnServer(), &window == shownWindow) << "the page's copy on the server";
    dc.SelectObject(wxNullBitmap);
    return shownPixels.ConvertToImage();
  };
  // The page cut into tiles w x h pixels, drawn from the middle row outwards.
  const auto tiles = [&size](int w, int h) {
    std::vector<wxRect> out;
    const int rows = (size.y + h - 1) / h;
    for (int i = 0; i < rows; ++i) {
      const int row = (rows / 2 + (i % 2 ? -(i + 1) / 2 : i / 2) + rows) % rows;
      for (int x = 0; x < size.x; x += w) out.emplace_back(x, row * h, w, h);
    }
    return out;
  };
  // The page drawn straight on a white window, as a page too big to keep is.
  const auto drawnWhole = [&](double nScale) {
    wxBitmap pixels = target(nScale);
    wxMemoryDC dc(pixels);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    draw(dc);
    dc.SelectObject(wxNullBitmap);
    return pixels.ConvertToImage();
  };
  const wxImage whole = drawnWhole(scale);
  if (scale > 1) {
    // Grey levels in window pixels, each the mean of its scale x scale device pixels.
    const int n = static_cast<int>(scale);
    const wxImage page1 = drawnWhole(1.0);
    ASSERT_EQ(whole.GetSize(), page1.GetSize() * n);
    std::vector<double> halved, drawn1;
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        double grey = 0;
        for (int dy = 0; dy < n; ++dy)
          for (int dx = 0; dx < n; ++dx) {
            const int u = x * n + dx, v = y * n + dy;
            grey += whole.GetRed(u, v) + whole.GetGreen(u, v) + whole.GetBlue(u, v);
          }
        halved.push_back(grey / (3.0 * n * n));
        drawn1.push_back((page1.GetRed(x, y) + page1.GetGreen(x, y) + page1.GetBlue(x, y)) / 3.0);
      }
    const double likeness = testsupport::Correlation(testsupport::Softened(halved, size.x),
                                                     testsupport::Softened(drawn1, size.x));
    std::printf("the page at a scale of %d, halved, against the scale-1 page: correlation %.3f\n", n,
                likeness);
    EXPECT_GT(likeness, 0.85) << "the page at a scale of " << n << " is not the scale-1 page";
  }
  const int third = size.y / 3;
  // Cairo smooths a slanted line's pixels on a clip's left or right edge up to some 15 levels differently
  // from the same pixels drawn unclipped: tiles allow that much; a part left out differs by far more.
  const struct {
    const char* name;
    std::vector<wxRect> strips;
    int nTolerance;
  } cuts[] = {
      {"one piece", {wxRect(size)}, 0},
      {"thirds",
       {wxRect(0, third, size.x, third), wxRect(0, 0, size.x, third),
        wxRect(0, 2 * third, size.x, size.y - 2 * third)},
       0},
      {"rows of 13 pixels", tiles(size.x, 13), 0},
      {"tiles of 37 x 11 pixels", tiles(37, 11), 32},
  };
  const int n = whole.GetWidth() * whole.GetHeight() * 3;
  int inked = 0;
  for (int i = 0; i < n; ++i) inked += whole.GetData()[i] != 0xFF;
  EXPECT_GT(inked, 10000) << "the page drew next to nothing";
  for (wxWindow* window : {static_cast<wxWindow*>(shownWindow), static_cast<wxWindow*>(hiddenWindow)}) {
    for (const auto& cut : cuts) {
      for (const bool bUsedPixels : {false, true}) {
        if (bUsedPixels) {
          blackPageGone(*window);
          ASSERT_EQ(pages.StockCount(), 1u) << "the page gone did not give its pixels back";
        }
        const wxImage strips = shown(cut.strips, bUsedPixels, *window);
        ASSERT_EQ(whole.GetSize(), strips.GetSize());
        int differing = 0;
        for (int i = 0; i < n; ++i)
          differing += std::abs(whole.GetData()[i] - strips.GetData()[i]) > cut.nTolerance;
        EXPECT_EQ(differing, 0) << "colour bytes differ between the page drawn whole and in " << cut.name
                                << (bUsedPixels ? " into used pixels" : "")
                                << (window == shownWindow ? " copied on the server"
                                                          : " copied from its bitmap");
      }
    }
  }
  shownWindow->Destroy();
  hiddenWindow->Destroy();
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
