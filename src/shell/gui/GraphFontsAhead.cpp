#include "shell/gui/GraphFontsAhead.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <memory>

#include "document/CTavimorDoc.h"
#include "document/GraphWindowPage.h"
#include "document/QuietDocHost.h"
#include "records/CLog.h"
#include "records/CLogData.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/WxPainter.h"

void MakeGraphFontsAhead(const wxWindow& window) {
  const ScreenTextKey screen = GraphTextStores::ScreenOf(window);
  GraphTextStores& stores = GraphTextStores::Get();
  // Made for this screen already, ahead or by a graph window's page.
  if (stores.Key() == screen && !stores.pixelSizedFonts.empty()) return;
  stores.Follow(screen);
  QuietDocHost host;
  CTavimorDoc book(host);
  // One refuelling: an entry's date, reading and plots are drawn in fonts of their own.
  const COleDateTime today = COleDateTime::GetCurrentTime();
  CLogData entry;
  entry.Init();
  entry.m_wLogElementMark = 100;
  entry.m_wLogSyubetu = 202;
  entry.m_wLogElementType = 1;
  entry.m_dtEventDate = CTavimorDoc::GetDateOnly(today);
  entry.m_nOdometer = 1000;
  entry.m_nMantan = 1;
  entry.m_dKyuuyuRyou = 30;
  book.InsertLogBefore(CTavimorDoc::npos, std::unique_ptr<CLog>(book.CreateLog(&entry)));
  book.RecalculateLogs();
  // A bitmap as the graph window's pages are, at the window's scale: the fonts are kept by the surface
  // they are measured on.
  wxBitmap page;
  page.CreateWithDIPSize(wxSize(1, 1), screen.dScale, 24);
  wxMemoryDC dc(page);
  WxPainter painter(dc, WxPainter::ScreenScale(window));
  GraphHoverState hover;
  PaintGraphPage(book, painter, hover, today);
}
