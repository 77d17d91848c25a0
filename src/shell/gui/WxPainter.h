#pragma once
// The graph page's painter on a wxDC: page units of 0.1 mm with y upwards become pixels with y
// downwards. The DC stays in wxMM_TEXT (the logical mapping modes mirror text and break bitmaps on
// GTK3); the scale is the caller's: the screen's dpi in window pixels / 254 for the window and the pages
// it keeps, the paper's or the preview's own for a printout.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The core's BOOL constants come before GTK's TRUE and FALSE macros.
#include <wx/dc.h>
#include <wx/window.h>

#include "graph/Painter.h"
#include "widgets/RecentMemo.h"

class WxPainter : public Painter {
 public:
  /// What a font's height names: wx's font of that pixel size (the screen's page), or a font whose lines
  /// are at most that high on the DC (paper and the preview, whose text boxes are as high as their font).
  enum class FontHeight { Pixels, Line };

  /// dPixelsPerUnit: pixels per 0.1 mm; ptOrigin: the device pixel of the page's top-left corner.
  WxPainter(wxDC& dc, double dPixelsPerUnit, wxPoint ptOrigin = wxPoint(0, 0),
            FontHeight fontHeight = FontHeight::Pixels);

  void SetPen(const PainterPen& pen) override;
  void SetBrush(std::optional<COLORREF> fill) override;
  void Line(CPoint from, CPoint to) override;
  void Polyline(std::span<const CPoint> points) override;
  void Polygon(std::span<const CPoint> points) override;
  void Rectangle(const CRect& rect) override;
  void Ellipse(const CRect& rect) override;
  bool SetFont(const PainterFont& font) override;
  void SetTextColour(COLORREF colour) override;
  void SetTextBackground(std::optional<COLORREF> colour) override;
  void TextAt(CPoint anchor, TextAlignH h, TextAlignV v, std::string_view text) override;
  void TextInBox(const CRect& box, unsigned nFormat, std::string_view text) override;
  CSize TextExtent(std::string_view text) override;

  /// Told of every line a boxed text draws: the box, the line and where the line goes, as the DC
  /// measures it in the font it is drawn in (for the tests of what a box holds).
  using BoxLineWatcher = std::function<void(const wxRect& box, const wxString& line, const wxRect& drawn)>;
  void WatchBoxLines(BoxLineWatcher watcher) { m_boxLineWatcher = std::move(watcher); }

  /// The screen's pixels an inch under `window`, counted in window pixels: the same at every desktop scale.
  static double ScreenResolution(const wxWindow& window);
  /// Window pixels per 0.1 mm: the screen's resolution / 254.
  static double ScreenScale(const wxWindow& window) { return ScreenResolution(window) / 254.0; }
  /// The face to use for a stored face: itself when installed, else an installed Japanese face
  /// (a proportional one for a proportional stored face), else the system's default (empty).
  static wxString InstalledFace(const std::string& strFace);

  /// Draws only what meets one of these rectangles (DC pixels, within the DC's clip): a DC clipped to a
  /// region, whose clip box spans far more than its parts (a hovered entry's row and its markers).
  void CullTo(std::vector<wxRect> within) { m_within = std::move(within); }

  wxPoint ToDevice(CPoint p) const;
  /// Either corner order, as a rectangle of positive size.
  wxRect ToDevice(const CRect& r) const;

 private:
  int Pixels(int nUnits) const;
  /// Whether a drawing whose ink lies within `ink` (DC pixels) misses the clip the DC had when the
  /// painter was made: a strip of a kept page (a hover's rows) then costs what it shows, not the page.
  bool Misses(wxRect ink) const;
  /// The smallest rectangle holding the points, widened by the pen.
  wxRect StrokeBounds(std::span<const wxPoint> points) const;

  /// Gives the DC the pen and brush set last, where it has not had them yet.
  void ApplyPenAndBrush();

  /// Draws one line with its top-left at p, over the text background when there is one.
  void DrawTextLine(const wxString& line, wxPoint p);

  /// Draws one line from a layout kept for its font and text; false where the DC must draw it itself.
  bool DrawKeptLayout(const wxString& line, wxPoint p);
  /// The layout kept for one line in the current font on this DC, or null where the DC lays it out itself
  /// (a printer's DC, several lines, an underlined font).
  void* KeptLayout(const wxString& line);

  /// Selects the face (as stored) at px pixels of the painter's font height and the weight.
  bool SelectFont(const std::string& strFace, int px, int weight);
  /// Makes the font smaller, a pixel at a time, until the lines fit nRoom pixels high and each nAcross
  /// wide; returns their pitch.
  int FitLines(const std::vector<wxString>& lines, int nRoom, int nAcross);

  /// The DC's extent of one line in the current font, remembered for this font on this kind of DC.
  wxSize Extent(const wxString& text);
  /// What a boxed line takes across when deciding whether it fits and where it goes: its extent, or at a
  /// desktop scale above 1 the narrower of that and its extent on a bitmap of a scale of 1.
  int FitWidth(const wxString& text);
  /// The DC a line is cut to its box with ("…"): this painter's, or at a desktop scale above 1 a bitmap's
  /// of a scale of 1 in the current font.
  wxDC& FitDC();

  wxDC& m_dc;
  double m_dScale;
  wxPoint m_ptOrigin;
  FontHeight m_fontHeight;
  BoxLineWatcher m_boxLineWatcher;
  /// The pitch of a box's lines in the current font when its lines were fitted, else 0 (the pitch of "Ag").
  int m_nLinePitch = 0;
  std::optional<wxColour> m_textBackground;
  /// The DC's clip box when it had one (a screen's or bitmap's DC only), else none: nothing is culled.
  std::optional<wxRect> m_clip;
  /// The parts of the clip to draw in, when told them; else the whole clip box.
  std::vector<wxRect> m_within;
  /// The pen, brush and text colour set last (none before the first), and whether the DC is still to
  /// get them.
  PainterPen m_pen;
  bool m_bPenDue = false;
  std::optional<COLORREF> m_brush;
  bool m_bBrushDue = false;
  std::optional<COLORREF> m_textColour;
  /// The text colour the DC has from this painter; none (an impossible COLORREF) before the first text.
  COLORREF m_textColourGiven = 0xFFFFFFFFu;
  /// The width in pixels of the pen set last.
  int m_nPenWidth = 1;
  /// The kind of DC (a window's or a bitmap's), its resolution and scale: what text extents depend on
  /// besides the font.
  std::string m_strSurface;
  /// A screen's or a bitmap's DC, which draws its texts through cairo and Pango as this painter can.
  bool m_bKeepLayouts = false;
  /// The key of the font selected into the DC, empty before the first, and what it was made of.
  std::string m_strFontKey;
  std::string m_strFace;
  int m_nFontPixels = 0;
  int m_nFontWeight = 0;
  /// The extents measured in that font (shared by every painter on the same kind of DC).
  RecentMemo<std::string, wxSize>* m_pExtents = nullptr;
  /// Whether boxed lines are fitted as on a scale of 1: the DC's device has more pixels than its units,
  /// and a text laid out with the device's finer glyph advances may come out a pixel or two wider.
  bool m_bFitAsScale1 = false;
};
