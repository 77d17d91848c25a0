/*
 * Draws the program's small images at run time instead of loading them: toolbar buttons, list
 * tabs, log and alarm list icons and the application icon. DrawGlyph makes each one as a coloured
 * rounded square with a white character, and WithStateMark can add a small disc on top. The image
 * lists are addressed by position, so the order of the Add calls and of the tables is what their
 * users depend on.
 */
#include "shell/gui/ShellArt.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <memory>

#include "shell/CommandIds.h"

namespace {

struct Glyph {
  wxColour colour;
  const char* mark;  // one character drawn on the colour
};

// The colour groups follow the toolbar's groups: files, windows, logs, graph pages, graph kinds.
Glyph GlyphOf(int id) {
  switch (id) {
    case ID_FILE_NEW: return {wxColour(70, 120, 180), "+"};
    case ID_FILE_OPEN: return {wxColour(70, 120, 180), "O"};
    case ID_FILE_SAVE: return {wxColour(70, 120, 180), "S"};
    case ID_FILE_PRINT: return {wxColour(90, 90, 90), "P"};
    case ID_VIEW_LISTWINDOW: return {wxColour(40, 140, 90), "L"};
    case ID_VIEW_GRAPHWINDOW: return {wxColour(40, 140, 90), "G"};
    // Two UTF-8 bytes for one character, which is why DrawGlyph reads the mark with FromUTF8.
    case ID_VIEW_MONEYLOG: return {wxColour(200, 150, 30), "\xC2\xA5"};
    case ID_VIEW_MYWEBLOG: return {wxColour(200, 150, 30), "W"};
    case ID_LOG_NEW_SOUKOU_BUTTON: return {wxColour(190, 70, 50), "D"};
    case ID_LOG_NEW_KYUUYU_BUTTON: return {wxColour(190, 70, 50), "F"};
    case ID_LOG_NEW_TEIKI: return {wxColour(190, 70, 50), "M"};
    case ID_LOG_RECALC: return {wxColour(120, 80, 160), "="};
    case ID_SCROLL_BOTTOM: return {wxColour(120, 80, 160), "v"};
    case ID_APP_ABOUT: return {wxColour(60, 60, 140), "i"};
    case ID_CONTEXT_HELP: return {wxColour(60, 60, 140), "?"};
    // The plain, horizontal and vertical zoom commands share one picture per direction.
    case ID_GRAPH_ZOOM_OUT:
    case ID_GRAPH_ZOOM_OUT_H:
    case ID_GRAPH_ZOOM_OUT_V: return {wxColour(30, 130, 150), "-"};
    case ID_GRAPH_ZOOM_IN:
    case ID_GRAPH_ZOOM_IN_H:
    case ID_GRAPH_ZOOM_IN_V: return {wxColour(30, 130, 150), "+"};
    case ID_GRAPH_ZOOM_RESET: return {wxColour(30, 130, 150), "1"};
    case ID_GRAPH_PAGE_FIRST: return {wxColour(100, 110, 120), "|"};
    case ID_GRAPH_PAGE_PREV: return {wxColour(100, 110, 120), "<"};
    case ID_GRAPH_PAGE_NEXT: return {wxColour(100, 110, 120), ">"};
    case ID_GRAPH_PAGE_LAST: return {wxColour(100, 110, 120), "|"};
    // A command without a case of its own still gets a picture, so a new button is never blank.
    default: return {wxColour(150, 90, 60), "*"};
  }
}

wxBitmap DrawGlyph(const Glyph& glyph, int width, int height) {
  // The image starts fully transparent, so the corners outside the rounded square let the
  // background through. InitAlpha has to come first, as SetAlpha needs an alpha channel to write
  // to.
  wxImage image(width, height);
  image.InitAlpha();
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) image.SetAlpha(x, y, 0);
  wxBitmap bitmap(image);
  {
    // The inner block ends the graphics context and then the DC before the bitmap is returned, so
    // the drawing is finished and the bitmap is no longer selected into a DC.
    wxMemoryDC dc(bitmap);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc) return bitmap;
    gc->SetBrush(wxBrush(glyph.colour));
    gc->SetPen(wxPen(glyph.colour.ChangeLightness(70)));
    // The half-pixel offset puts the one-pixel outline onto whole pixels at the left and top:
    // centred on 0.5, it covers 0 to 1. At width 16 the right edge lies at 15, so its outline
    // stays inside the bitmap.
    gc->DrawRoundedRectangle(0.5, 0.5, width - 1.5, height - 1.5, 3);
    wxFont font(wxFontInfo(height >= 15 ? 8 : 7).Bold());
    gc->SetFont(font, *wxWHITE);
    const wxString mark = wxString::FromUTF8(glyph.mark);
    double w = 0, h = 0;
    gc->GetTextExtent(mark, &w, &h);
    // Centred by measured size: a mark 6 wide in a 16-pixel image starts at x = 5.
    gc->DrawText(mark, (width - w) / 2, (height - h) / 2);
  }
  return bitmap;
}

}  // namespace

wxBitmap MakeToolbarBitmap(int nCommandId) { return DrawGlyph(GlyphOf(nCommandId), 16, 15); }

std::unique_ptr<wxImageList> MakeListTabImages() {
  // The position in this table is the image index, so a new tab picture belongs at the end unless
  // the indexes in use change too.
  static const Glyph tabs[] = {
      {wxColour(90, 90, 90), "*"},   {wxColour(190, 70, 50), "D"},  {wxColour(200, 120, 30), "F"},
      {wxColour(40, 130, 190), "W"}, {wxColour(150, 120, 30), "O"}, {wxColour(40, 140, 90), "M"},
      {wxColour(200, 40, 40), "!"},
  };
  auto images = std::make_unique<wxImageList>(16, 16, false);
  for (const Glyph& glyph : tabs) images->Add(DrawGlyph(glyph, 16, 16));
  return images;
}

namespace {

// The element types' colours: driving, refuelling, oil, the six other spots, car wash.
const wxColour& ElementColour(int nRow) {
  static const wxColour colours[10] = {
      wxColour(190, 70, 50),  wxColour(200, 120, 30), wxColour(150, 120, 30),  wxColour(40, 140, 90),
      wxColour(60, 120, 160), wxColour(110, 90, 160), wxColour(120, 120, 120), wxColour(150, 80, 120),
      wxColour(80, 140, 140), wxColour(40, 130, 190)};
  // There is no range check: nRow must be 0 to 9.
  return colours[nRow];
}

// Same row order as ElementColour. Rows 3 to 8 share the letter M and differ by colour alone.
const char* const kElementMarks[10] = {"D", "F", "O", "M", "M", "M", "M", "M", "M", "W"};

// A state mark in the lower right corner: caution yellow, warning red; acknowledged ones pale.
wxBitmap WithStateMark(wxBitmap bitmap, const wxColour& mark, bool bFilled) {
  wxMemoryDC dc(bitmap);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  if (!gc) return bitmap;
  gc->SetPen(wxPen(mark.ChangeLightness(60)));
  gc->SetBrush(bFilled ? wxBrush(mark) : *wxWHITE_BRUSH);
  // The disc spans 9 to 15.5, and half the outline's width takes it to 16, the edge of a 16-pixel
  // image; the position is fixed, so it suits that size only.
  gc->DrawEllipse(9, 9, 6.5, 6.5);
  return bitmap;
}

const wxColour kCaution(240, 200, 40);
const wxColour kWarning(220, 30, 30);

}  // namespace

std::unique_ptr<wxImageList> MakeLogListImages() {
  // Ten per element type: 0 older entry, 1 caution, 2 warning, 3 and 4 acknowledged, 5 newest, 6 to 9 spare.
  auto images = std::make_unique<wxImageList>(16, 16, false);
  // The image index is row * 10 + state: a warning (2) on a refuelling entry (row 1) is image 12.
  // The spare states are filled too, because leaving them out would shift the rows that follow.
  for (int row = 0; row < 10; ++row) {
    const wxColour& colour = ElementColour(row);
    for (int state = 0; state < 10; ++state) {
      // Wider than its name: caution, warning and acknowledged entries (1 to 4) also get the full
      // colour, while 0 and the spare states get the lighter one.
      const bool bNewest = state >= 1 && state <= 5;
      wxBitmap glyph =
          DrawGlyph({bNewest ? colour : colour.ChangeLightness(140), kElementMarks[row]}, 16, 16);
      switch (state) {
        case 1: glyph = WithStateMark(glyph, kCaution, true); break;
        case 2: glyph = WithStateMark(glyph, kWarning, true); break;
        // States 3 and 4 repeat the colours of 1 and 2 with a white disc, so only the outline
        // keeps the tint.
        case 3: glyph = WithStateMark(glyph, kCaution, false); break;
        case 4: glyph = WithStateMark(glyph, kWarning, false); break;
        default: break;
      }
      images->Add(glyph);
    }
  }
  return images;
}

// Five images by index: 0 a grey dash, 1 warning, 2 caution, then 3 and 4 the same two in paler
// colours with a green disc. ChangeLightness darkens below 100 and lightens above it.
std::unique_ptr<wxImageList> MakeAlarmListImages() {
  auto images = std::make_unique<wxImageList>(16, 16, false);
  images->Add(DrawGlyph({wxColour(150, 150, 150), "-"}, 16, 16));
  images->Add(DrawGlyph({kWarning, "!"}, 16, 16));
  images->Add(DrawGlyph({kCaution.ChangeLightness(80), "!"}, 16, 16));
  images->Add(WithStateMark(DrawGlyph({kWarning.ChangeLightness(160), "!"}, 16, 16), *wxGREEN, true));
  images->Add(WithStateMark(DrawGlyph({kCaution.ChangeLightness(130), "!"}, 16, 16), *wxGREEN, true));
  return images;
}

wxIconBundle MakeAppIcons() {
  wxIconBundle bundle;
  // One icon per size, so that the desktop can take the nearest instead of scaling a single one.
  for (int size : {16, 32, 48}) {
    wxIcon icon;
    icon.CopyFromBitmap(DrawGlyph({wxColour(190, 60, 40), "T"}, size, size));
    bundle.AddIcon(icon);
  }
  return bundle;
}
