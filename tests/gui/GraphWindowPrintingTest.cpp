// Printing the graph window: the preview, the printout on an A4 page at 150 dpi, and GTK's own print to a
// PDF file.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/gtk/print.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/print.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "GraphWindowFixture.h"
#include "graph/CGraphREF.h"
#include "gtk/PdfExport.h"
#include "shell/gui/GraphPrintout.h"

namespace guitest {
namespace {

TEST_F(GraphWindowTest, ThePreviewOpensAndThePrintoutFillsAnA4PageAt150Dpi) {
  Command(ID_FILE_PRINT_PREVIEW);
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
  ASSERT_NE(preview, nullptr);
  preview->Maximize();
  Shot("graph-preview");
  preview->Close(true);
  Flush();

  Doc().m_pGraphREFCurrent->m_bHyoujiPageNo = 1;
  GraphPrintout printout(Doc());
  wxBitmap bitmap(1240, 1754, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPageSizeMM(210, 297);
    printout.SetPageSizePixels(1240, 1754);
    printout.SetPPIPrinter(150, 150);
    EXPECT_NEAR(printout.PixelsPerUnit(), 1240.0 / 2100.0, 1e-9);
    EXPECT_TRUE(printout.OnPrintPage(1));
    EXPECT_FALSE(printout.HasPage(2));
  }
  const wxImage image = bitmap.ConvertToImage();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const std::string path = home->Root() + "printed.png";
  ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
  if (const char* dir = std::getenv("TAVIMOR_SHOT_DIR"))
    image.SaveFile(wxString::FromUTF8(std::string(dir) + "/graph-printed.png"), wxBITMAP_TYPE_PNG);
  // At 1240 / 2100 pixels per 0.1 mm: the logo at the top, the foot line 14 mm above the lower edge
  // (pixel row about 1671), and nothing below the page's last band.
  auto inkBetween = [&image](int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (image.GetRed(x, y) < 160 && image.GetGreen(x, y) < 160) return true;
    return false;
  };
  EXPECT_TRUE(inkBetween(20, 60));
  EXPECT_TRUE(inkBetween(1660, 1690));
  EXPECT_FALSE(inkBetween(1740, 1754));
}

// Through GTK's own print operation exporting to PDF, on the printer DC a user's printout gets: the
// whole page reaches the file, not only what comes before the first clipped text.
TEST_F(GraphWindowTest, PrintingToAPdfFileWritesTheWholePage) {
  Doc().m_pGraphREFCurrent->m_bHyoujiPageNo = 1;
  const std::string pdf = home->Root() + "graph.pdf";
  wxPrintData printData;
  printData.SetPaperId(wxPAPER_A4);
  wxPrintDialogData dialogData(printData);
  wxGtkPrinter printer(&dialogData);
  GraphPrintout printout(Doc());
  EXPECT_TRUE(gtktest::ExportToPdf(printer, printout, pdf));
  ASSERT_TRUE(wxFileExists(wxString::FromUTF8(pdf)));
  const std::string text = home->Root() + "graph.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
  std::ifstream in(text);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Every part of the page, each in its place: the tabs and version line above the first row, the foot
  // texts (filled backgrounds) below the last.
  for (const char* part :
       {"Ver1.10", "一覧", "その他整備", "2024.01.06", "2024.09.14", "平均燃費", "Page 1 / 3"})
    EXPECT_NE(printed.find(part), std::string::npos) << part;
  EXPECT_LT(printed.find("Ver1.10"), printed.find("2024.01.06"));
  EXPECT_LT(printed.find("その他整備"), printed.find("2024.01.06"));
  EXPECT_GT(printed.find("平均燃費"), printed.find("2024.09.14"));
  EXPECT_GT(printed.find("Page 1 / 3"), printed.find("2024.09.14"));
  if (const char* dir = std::getenv("TAVIMOR_SHOT_DIR"))
    wxCopyFile(wxString::FromUTF8(pdf), wxString::FromUTF8(std::string(dir) + "/graph-printed.pdf"));
}

}  // namespace
}  // namespace guitest
