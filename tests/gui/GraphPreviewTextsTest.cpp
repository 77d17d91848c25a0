// The graph page as the print preview draws it, at every zoom step of the preview's bar: every line of
// every boxed text (the dates, summaries and right-hand captions of the rows, the labels of the plots)
// lies in its box as the DC measures it in the font it is drawn in. Boxes are as high as their font, and
// a font's lines were higher: the box cut the foot of the line and the "…" on it.
#include <gtest/gtest.h>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/gtk/print.h>

#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraphREF.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/GraphPrintout.h"
#include "shell/gui/WxPainter.h"
#include "support/TestEnv.h"

namespace {

// The zoom steps of wx's preview bar.
constexpr int kZooms[] = {10, 15, 20, 25, 30, 35, 40,  45,  50,  55,  60, 65,
                          70, 75, 80, 85, 90, 95, 100, 110, 120, 150, 200};

// The preview's own page size at a zoom, as it sizes the bitmap it draws the page into.
class PreviewSizes : public wxGtkPrintPreview {
 public:
  using wxGtkPrintPreview::wxGtkPrintPreview;
  wxSize PageAt(int nZoom) const {
    const float zoom = static_cast<float>(nZoom) / 100;
    return wxSize(static_cast<int>(zoom * static_cast<float>(m_pageWidth) * m_previewScaleX),
                  static_cast<int>(zoom * static_cast<float>(m_pageHeight) * m_previewScaleY));
  }
};

class GraphPreviewTextsTest : public testing::TestWithParam<const char*> {};

TEST_P(GraphPreviewTextsTest, EveryBoxHoldsItsTextAtEveryZoomStep) {
  const wxString face = wxString::FromUTF8(GetParam());
  if (!face.empty() && !wxFontEnumerator::IsValidFacename(face))
    GTEST_SKIP() << GetParam() << " is not installed";
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
  CTavimorDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car"));
  // The rows' texts in the face given; the plots' labels keep their own.
  if (!face.empty()) doc.m_pGraphREFCurrent->m_strFontName = GetParam();
  wxPrintDialogData data;
  auto* printout = new GraphPrintout(doc);  // the preview's
  const PreviewSizes preview(printout, nullptr, &data);
  for (const int nZoom : kZooms) {
    wxBitmap bitmap(preview.PageAt(nZoom));
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout->SetDC(&dc);
    WxPainter painter = GraphPrintout::PagePainter(dc, printout->PixelsPerUnit());
    int nLines = 0;
    painter.WatchBoxLines([&](const wxRect& box, const wxString& line, const wxRect& drawn) {
      ++nLines;
      // Edge by edge: a line of a tiny font may measure no width.
      EXPECT_TRUE(drawn.x >= box.x && drawn.y >= box.y && drawn.GetRight() <= box.GetRight() &&
                  drawn.GetBottom() <= box.GetBottom())
          << nZoom << "%: \"" << line.utf8_string() << "\" is " << drawn.width << "x" << drawn.height
          << " at " << drawn.x - box.x << "," << drawn.y - box.y << " in a box of " << box.width << "x"
          << box.height;
    });
    GraphHoverState hover;
    PaintGraphPage(doc, painter, hover, COleDateTime(2025, 6, 1, 0, 0, 0));
    printout->SetDC(nullptr);
    // From a third of the page's size up every boxed text shows (the page's first rows have about 80).
    if (nZoom >= 30) {
      EXPECT_GT(nLines, 70) << nZoom << "%: texts were left out";
    }
  }
  EXPECT_TRUE(messages.texts.empty());
}

// The sample's own face, and faces whose lines are higher than their size (Latin faces with room for
// accents, the fallback faces Japanese texts are drawn with).
INSTANTIATE_TEST_SUITE_P(Faces, GraphPreviewTextsTest,
                         testing::Values("", "DejaVu Sans", "Droid Sans Fallback"));

}  // namespace
