#include "shell/gui/WxPainter.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/fontenum.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "graph/StandInFace.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/LineFittedFonts.h"
#include "shell/gui/PixelSizedFonts.h"
#include "widgets/FrameTricks.h"
#include "widgets/RecentMemo.h"
#include "widgets/gui/gtk/KeptTextLayouts.h"

namespace {

wxColour Colour(COLORREF c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

wxString Utf8(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

/// Text extents by DC kind and font: a window's and a bitmap's DC measure alike, a printer's differs.
/// Kept for the texts of the last pages drawn: a walk through a big book draws ever new dates and sums.
RecentMemo<std::string, wxSize>& ExtentsOf(const std::string& strKey) {
  return GraphTextStores::Get().ExtentsOf(strKey);
}

/// A bitmap's DC of a scale of 1, on which a line measures as on the page of a desktop scale of 1, and the
/// key of the font it has (kept for the program's run, as the extents are).
wxMemoryDC& Scale1DC(const wxFont& font, const std::string& strFontKey) {
  static auto* const bitmap = new wxBitmap(1, 1, 24);
  static auto* const dc = new wxMemoryDC(*bitmap);
  static std::string key;
  if (key != strFontKey) {
    dc->SetFont(font);
    key = strFontKey;
  }
  return *dc;
}

/// Lines of at most nWidth pixels, broken at spaces where a line has them, else between characters
/// (Japanese text has no spaces); line feeds always break.
template <class Measure>
std::vector<wxString> WrapLines(Measure width, const wxString& text, int nWidth) {
  std::vector<wxString> lines;
  for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
    wxString line;
    for (std::size_t i = 0; i < paragraph.length(); ++i) {
      const wxString next = line + paragraph[i];
      if (line.empty() || width(next) <= nWidth) {
        line = next;
        continue;
      }
      const int space = line.Find(' ', true);
      if (paragraph[i] != ' ' && space > 0) {
        lines.push_back(line.Left(static_cast<std::size_t>(space)));
        line = line.Mid(static_cast<std::size_t>(space) + 1) + paragraph[i];
      } else {
        lines.push_back(line);
        line = paragraph[i] == ' ' ? wxString() : wxString(paragraph[i]);
      }
    }
    lines.push_back(line);
  }
  return lines;
}

/// Clips to a text's box and gives the DC back its own clip. On the screen's and bitmaps' DCs the
/// graphics context saves and restores its state around the box; GTK's printer DC has none, and keeps a
/// removed region's box as current (so wxDCClipper would "restore" the first text's box over the rest of
/// the page): there the box is set and removed, and the rectangle clipped before is set again.
class BoxClip {
 public:
  BoxClip(wxDC& dc, const wxRect& box) : m_dc(dc), m_gc(dc.GetGraphicsContext()) {
    if (m_gc) {
      m_gc->PushState();
      m_gc->Clip(box.x, box.y, box.width, box.height);
      return;
    }
    m_bHadClip = m_dc.GetClippingBox(m_before);
    m_dc.SetClippingRegion(box);
  }
  ~BoxClip() {
    if (m_gc) {
      m_gc->PopState();
      return;
    }
    m_dc.DestroyClippingRegion();
    if (m_bHadClip) m_dc.SetClippingRegion(m_before);
  }
  BoxClip(const BoxClip&) = delete;
  BoxClip& operator=(const BoxClip&) = delete;

 private:
  wxDC& m_dc;
  wxGraphicsContext* m_gc;
  bool m_bHadClip = false;
  wxRect m_before;
};

}  // namespace

WxPainter::WxPainter(wxDC& dc, double dPixelsPerUnit, wxPoint ptOrigin, FontHeight fontHeight)
    : m_dc(dc), m_dScale(dPixelsPerUnit), m_ptOrigin(ptOrigin), m_fontHeight(fontHeight) {
  m_dc.SetMapMode(wxMM_TEXT);
  m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  double userX = 1.0, userY = 1.0;
  m_dc.GetUserScale(&userX, &userY);
  const wxString kind = m_dc.GetImpl()->GetClassInfo()->GetClassName();
  // GTK's window, client, paint and memory DCs are all cairo's graphics-context DC; printers have their own.
  m_bKeepLayouts = kind == wxS("wxGCDCImpl");
  // A window's DC and a bitmap's lay texts out with their own font options: at a desktop scale of 2 the
  // window's are wider, and a page too big to keep, drawn on the window, measured with a kept page's widths
  // pushed right-aligned texts out of their boxes.
  m_bFitAsScale1 = m_bKeepLayouts && m_dc.GetContentScaleFactor() > 1;
  m_strSurface = kind.utf8_string() + (m_dc.GetWindow() ? " window " : " bitmap ") +
                 std::to_string(m_dc.GetPPI().GetWidth()) + ' ' + std::to_string(userX) + ' ' +
                 std::to_string(userY) + '\n';
  // A printer's DC reports its clip its own way: a printed page is drawn whole.
  if (wxRect clip; m_bKeepLayouts && m_dc.GetClippingBox(clip)) m_clip = clip;
}

bool WxPainter::Misses(wxRect ink) const {
  if (!m_clip) return false;
  if (!ink.Intersects(*m_clip)) return true;
  return !m_within.empty() && std::none_of(m_within.begin(), m_within.end(),
                                           [&ink](const wxRect& part) { return ink.Intersects(part); });
}

wxRect WxPainter::StrokeBounds(std::span<const wxPoint> points) const {
  if (points.empty()) return wxRect();
  wxRect box(points.front(), wxSize(1, 1));
  for (const wxPoint& p : points) box.Union(wxRect(p, wxSize(1, 1)));
  // Round caps and joins reach half a pen beyond the points; a pixel more for antialiasing.
  return box.Inflate(m_nPenWidth / 2 + 2);
}

double WxPainter::ScreenResolution(const wxWindow& window) {
  // wx finds the window's monitor by asking the X server where the window lies, a round trip on every
  // paint and every page's key: the answer is kept for what it comes from, known without asking (where
  // the top-level window is, the window's scale, the monitors' places and resolutions).
  std::vector<int> key;
  if (const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window))) {
    const wxRect place = top->GetRect();
    key = {place.x, place.y, place.width, place.height};
  }
  const double scale = window.GetContentScaleFactor();
  key.push_back(static_cast<int>(std::lround(scale * 1000)));
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxDisplay display(i);
    const wxRect place = display.GetGeometry();
    const wxSize ppi = display.GetPPI();
    key.insert(key.end(), {place.x, place.y, place.width, place.height, ppi.x, ppi.y});
  }
  static std::vector<int> keptKey;
  static double kept = 0;
  if (kept <= 0 || key != keptKey) {
    // wx 3.2 on GTK 3 reports the device's resolution (192 at a desktop scale of 2, for the window's DCs
    // and for bitmaps made at that scale alike), while GTK maps every window pixel onto scale device
    // pixels: a page drawn at the device's resolution came out twice as large.
    kept = window.GetDPI().GetWidth() / scale;
    keptKey = std::move(key);
  }
  return kept;
}

int WxPainter::Pixels(int nUnits) const { return static_cast<int>(std::lround(nUnits * m_dScale)); }

wxPoint WxPainter::ToDevice(CPoint p) const {
  return wxPoint(m_ptOrigin.x + Pixels(p.x), m_ptOrigin.y + Pixels(-p.y));
}

wxRect WxPainter::ToDevice(const CRect& r) const {
  const wxPoint a = ToDevice(CPoint{r.left, r.top});
  const wxPoint b = ToDevice(CPoint{r.right, r.bottom});
  return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                wxSize(std::abs(b.x - a.x), std::abs(b.y - a.y)));
}

void WxPainter::SetPen(const PainterPen& pen) {
  // Given to the DC only when something is drawn with it: a strip of a kept page (a hover's rows) sets
  // the pens of a whole page and draws with a few, and making a DC's pen costs more than the check.
  m_pen = pen;
  m_bPenDue = true;
  m_nPenWidth = std::max(1, Pixels(pen.nWidth));
}

void WxPainter::SetBrush(std::optional<COLORREF> fill) {
  m_brush = fill;
  m_bBrushDue = true;
}

void WxPainter::ApplyPenAndBrush() {
  if (m_bPenDue) {
    wxPen p(Colour(m_pen.colour), m_nPenWidth, m_pen.bDotted ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
    p.SetCap(m_pen.bFlatEnds ? wxCAP_BUTT : wxCAP_ROUND);
    m_dc.SetPen(p);
    m_bPenDue = false;
  }
  if (m_bBrushDue) {
    m_dc.SetBrush(m_brush ? wxBrush(Colour(*m_brush)) : *wxTRANSPARENT_BRUSH);
    m_bBrushDue = false;
  }
}

void WxPainter::Line(CPoint from, CPoint to) {
  const wxPoint ends[] = {ToDevice(from), ToDevice(to)};
  if (Misses(StrokeBounds(ends))) return;
  ApplyPenAndBrush();
  m_dc.DrawLine(ends[0], ends[1]);
}

void WxPainter::Polyline(std::span<const CPoint> points) {
  std::vector<wxPoint> device;
  for (const CPoint& p : points) device.push_back(ToDevice(p));
  if (Misses(StrokeBounds(device))) return;
  ApplyPenAndBrush();
  m_dc.DrawLines(static_cast<int>(device.size()), device.data());
}

void WxPainter::Polygon(std::span<const CPoint> points) {
  std::vector<wxPoint> device;
  for (const CPoint& p : points) device.push_back(ToDevice(p));
  if (Misses(StrokeBounds(device))) return;
  ApplyPenAndBrush();
  m_dc.DrawPolygon(static_cast<int>(device.size()), device.data());
}

void WxPainter::Rectangle(const CRect& rect) {
  const wxRect r = ToDevice(rect);
  const wxPoint corners[] = {r.GetTopLeft(), r.GetBottomRight() + wxPoint(1, 1)};
  if (Misses(StrokeBounds(corners))) return;
  ApplyPenAndBrush();
  m_dc.DrawRectangle(r);
}

void WxPainter::Ellipse(const CRect& rect) {
  const wxRect r = ToDevice(rect);
  const wxPoint corners[] = {r.GetTopLeft(), r.GetBottomRight() + wxPoint(1, 1)};
  if (Misses(StrokeBounds(corners))) return;
  ApplyPenAndBrush();
  m_dc.DrawEllipse(r);
}

wxString WxPainter::InstalledFace(const std::string& strFace) {
  std::map<std::string, wxString>& cache = GraphTextStores::Get().installedFaces;
  if (auto it = cache.find(strFace); it != cache.end()) return it->second;
  const wxString face = Utf8(StandInFace(
      strFace, [](const std::string& name) { return wxFontEnumerator::IsValidFacename(Utf8(name)); }));
  cache[strFace] = face;
  return face;
}

bool WxPainter::SetFont(const PainterFont& font) {
  // A box as high as its font is at least the whole pixels of its height on the DC, however its edges
  // round: lines fitted to it are fitted to those.
  const int px = std::max(1, m_fontHeight == FontHeight::Line
                                 ? static_cast<int>(std::floor(font.nHeight * m_dScale + 1e-9))
                                 : Pixels(font.nHeight));
  return SelectFont(font.strFace, px, font.nWeight == 0 ? wxFONTWEIGHT_NORMAL : font.nWeight);
}

bool WxPainter::SelectFont(const std::string& strFace, int px, int weight) {
  const bool bFitLine = m_fontHeight == FontHeight::Line;
  const std::string key =
      strFace + '\n' + std::to_string(px) + '\n' + std::to_string(weight) + (bFitLine ? "\nline" : "");
  if (key == m_strFontKey) return true;
  const wxString face = InstalledFace(strFace);
  const wxFont& f = bFitLine ? LineFittedFont(m_dc, m_strSurface + key, face, weight, px)
                             : PixelSizedFont(face, weight, px);
  if (!f.IsOk()) return false;
  m_dc.SetFont(f);
  m_nLinePitch = bFitLine ? LineHeightOn(m_dc, f) : 0;
  m_strFontKey = key;
  m_strFace = strFace;
  m_nFontPixels = px;
  m_nFontWeight = weight;
  m_pExtents = &ExtentsOf(m_strSurface + key);
  return true;
}

int WxPainter::FitLines(const std::vector<wxString>& lines, int nRoom, int nAcross) {
  const int nLines = std::max(1, static_cast<int>(lines.size()));
  for (;;) {
    int tallest = m_nLinePitch, widest = 0;
    for (const wxString& line : lines) {
      if (line.empty()) continue;
      const wxSize extent = Extent(line);
      tallest = std::max(tallest, extent.GetHeight());
      widest = std::max(widest, extent.GetWidth());
    }
    if ((tallest * nLines <= nRoom && widest <= nAcross) || m_nFontPixels <= 1 ||
        !SelectFont(m_strFace, m_nFontPixels - 1, m_nFontWeight))
      return tallest;
  }
}

wxSize WxPainter::Extent(const wxString& text) {
  // Measured from the layout that will draw the text: wx would lay the text out once more to measure it.
  const auto measure = [&] {
    if (void* layout = KeptLayout(text)) return KeptTextLayouts::Size(layout);
    return m_dc.GetTextExtent(text);
  };
  if (!m_pExtents) return measure();
  return m_pExtents->Get(text.utf8_string(), measure);
}

int WxPainter::FitWidth(const wxString& text) {
  const int own = Extent(text).GetWidth();
  if (!m_bFitAsScale1 || m_strFontKey.empty()) return own;
  const wxSize one = ExtentsOf("scale 1\n" + m_strSurface + m_strFontKey).Get(text.utf8_string(), [&] {
    return FitDC().GetTextExtent(text);
  });
  return std::min(own, one.GetWidth());
}

wxDC& WxPainter::FitDC() {
  if (!m_bFitAsScale1 || m_strFontKey.empty()) return m_dc;
  // The font is this painter's, made for its surface: keyed as its extents are.
  return Scale1DC(m_dc.GetFont(), m_strSurface + m_strFontKey);
}

void WxPainter::SetTextColour(COLORREF colour) {
  // Given to the DC with the next text drawn, as pens are; the DC makes its text font again for each.
  m_textColour = colour;
}

void WxPainter::SetTextBackground(std::optional<COLORREF> colour) {
  m_textBackground.reset();
  if (colour) m_textBackground = Colour(*colour);
}

void WxPainter::DrawTextLine(const wxString& line, wxPoint p) {
  if (m_textColour && *m_textColour != m_textColourGiven) {
    m_dc.SetTextForeground(Colour(*m_textColour));
    m_textColourGiven = *m_textColour;
  }
  // The background is filled here and the DC always draws text transparently: GTK's printer DC
  // loses the text position when it fills a text background itself and prints the text at the origin.
  if (m_textBackground) {
    const wxPen pen = m_dc.GetPen();
    const wxBrush brush = m_dc.GetBrush();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(*m_textBackground));
    m_dc.DrawRectangle(wxRect(p, Extent(line)));
    m_dc.SetPen(pen);
    m_dc.SetBrush(brush);
  }
  if (!DrawKeptLayout(line, p)) m_dc.DrawText(line, p);
}

bool WxPainter::DrawKeptLayout(const wxString& line, wxPoint p) {
  void* layout = KeptLayout(line);
  if (!layout) return false;
  KeptTextLayouts::Show(m_dc.GetGraphicsContext()->GetNativeContext(), layout, m_dc.GetTextForeground(), p.x,
                        p.y);
  return true;
}

void* WxPainter::KeptLayout(const wxString& line) {
  // As the DC lays a text out (a new layout of the DC's font), on the screen's and bitmaps' DCs only: a
  // printer's DC keeps its own ways.
  if (!m_bKeepLayouts || FrameTrickOff(FrameTrick::TextLayouts) || line.empty() ||
      line.find('\n') != wxString::npos || m_strFontKey.empty())
    return nullptr;
  wxGraphicsContext* gc = m_dc.GetGraphicsContext();
  void* cr = gc ? gc->GetNativeContext() : nullptr;
  const wxFont& font = m_dc.GetFont();
  if (!cr || !font.IsOk() || font.GetUnderlined() || font.GetStrikethrough()) return nullptr;
  const wxCharBuffer text = line.utf8_str();
  if (!text.data()) return nullptr;
  return GraphTextStores::Get().Layouts().LayoutOf(cr, m_strSurface + m_strFontKey, font,
                                                   std::string_view(text.data(), text.length()));
}

void WxPainter::TextAt(CPoint anchor, TextAlignH h, TextAlignV v, std::string_view text) {
  const wxString s = Utf8(text);
  const wxSize size = Extent(s);
  wxPoint p = ToDevice(anchor);
  if (h == TextAlignH::Centre) p.x -= size.GetWidth() / 2;
  if (h == TextAlignH::Right) p.x -= size.GetWidth();
  if (v == TextAlignV::Bottom) p.y -= size.GetHeight();
  // Glyphs may reach beyond the measured box (accents, italics): a line's height of room on every side.
  if (Misses(wxRect(p, size).Inflate(size.GetHeight() + 2))) return;
  DrawTextLine(s, p);
}

void WxPainter::TextInBox(const CRect& box, unsigned nFormat, std::string_view text) {
  const wxRect r = ToDevice(box);
  // Nothing of a boxed text reaches beyond its box.
  if (r.IsEmpty() || Misses(r)) return;
  // The box clips within whatever clip the caller set (a kept page draws only its stale strips), and
  // that clip is the caller's again afterwards: dropping it would draw the rest of the page over itself.
  BoxClip clip(m_dc, r);
  int lineHeight = m_nLinePitch > 0 ? m_nLinePitch : Extent(wxS("Ag")).GetHeight();
  std::vector<wxString> lines;
  if (nFormat & kTextSingleLine) {
    wxString s = Utf8(text);
    s.Replace(wxS("\n"), wxS(" "));
    lines.push_back(s);
  } else if (nFormat & kTextWordBreak) {
    lines = WrapLines([this](const wxString& s) { return FitWidth(s); }, Utf8(text), r.GetWidth());
    const std::size_t fit =
        std::max<std::size_t>(1, static_cast<std::size_t>(r.GetHeight() / std::max(1, lineHeight)));
    if (lines.size() > fit) {
      // The last line that fits carries the ellipsis for what is left out.
      lines.resize(fit);
      if (nFormat & kTextEndEllipsis) lines.back() += wxString::FromUTF8("…");
    }
  } else {
    for (const wxString& line : wxSplit(Utf8(text), '\n', '\0')) lines.push_back(line);
  }
  const auto ellipsize = [&] {
    // A font too small to give "..." any width (a preview's thumbnail) ends no line in it.
    if (!(nFormat & kTextEndEllipsis) || Extent(wxS("...")).GetWidth() <= 0) return;
    for (wxString& line : lines)
      if (FitWidth(line) > r.GetWidth())
        line = wxControl::Ellipsize(line, FitDC(), wxELLIPSIZE_END, r.GetWidth());
  };
  ellipsize();
  // On paper the box's own lines decide: a line whose faces round higher than the font's sample line
  // (each face's ascent and descent are rounded apart), or wider than a box with no "…" to end it, is
  // drawn a pixel smaller, the font given back after. Lines that do not fit even in the smallest font
  // are left out, the last one shown ending in "…" where the box has one: no part of a line is shown
  // (a preview's thumbnail shows none).
  const int nFontPixels = m_nFontPixels;
  if (m_fontHeight == FontHeight::Line && !m_strFontKey.empty()) {
    const int nAcross =
        (nFormat & (kTextEndEllipsis | kTextWordBreak)) ? std::numeric_limits<int>::max() : r.GetWidth();
    lineHeight = FitLines(lines, r.GetHeight(), nAcross);
    const auto fit = static_cast<std::size_t>(r.GetHeight() / std::max(1, lineHeight));
    if (lines.size() > fit) {
      lines.resize(fit);
      if (!lines.empty() && (nFormat & kTextEndEllipsis)) lines.back() += wxString::FromUTF8("…");
      ellipsize();
    }
    // What is drawn, measured again: the "…" may round its line higher.
    lineHeight = FitLines(lines, r.GetHeight(), nAcross);
    std::erase_if(lines, [&](const wxString& line) { return Extent(line).GetWidth() > r.GetWidth(); });
    while (!lines.empty() && lineHeight * static_cast<int>(lines.size()) > r.GetHeight()) lines.pop_back();
  }
  int y = r.GetTop();
  if (nFormat & kTextVCentre) y += (r.GetHeight() - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const wxString& line : lines) {
    const int w = FitWidth(line);
    int x = r.GetLeft();
    if (nFormat & kTextCentre) x += (r.GetWidth() - w) / 2;
    if (nFormat & kTextRight) x = r.GetRight() + 1 - w;
    DrawTextLine(line, wxPoint(x, y));
    if (m_boxLineWatcher) m_boxLineWatcher(r, line, wxRect(wxPoint(x, y), Extent(line)));
    y += lineHeight;
  }
  if (m_nFontPixels != nFontPixels) SelectFont(m_strFace, nFontPixels, m_nFontWeight);
}

CSize WxPainter::TextExtent(std::string_view text) {
  const wxSize size = Extent(Utf8(text));
  return CSize{static_cast<int>(std::lround(size.GetWidth() / m_dScale)),
               static_cast<int>(std::lround(size.GetHeight() / m_dScale))};
}
