#pragma once
// The one drawing surface of the graph page. Coordinates are page units of 0.1 mm with y growing
// upwards from the page's top edge, so everything on a page has y <= 0. The window, the printout and
// the tests each supply their own painter; the graph engine draws through this interface only.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Types.h"

struct PainterPen {
  COLORREF colour = 0;
  int nWidth = 1;
  bool bDotted = false;
  bool bFlatEnds = false;  ///< square-cut ends instead of round ones
  friend bool operator==(const PainterPen&, const PainterPen&) = default;
};

struct PainterFont {
  std::string strFace;
  int nHeight = 0;  ///< 0.1 mm
  int nWeight = 0;  ///< 0 default, 400 normal, 700 bold, 900 heavy
  friend bool operator==(const PainterFont&, const PainterFont&) = default;
};

/// Which point of the text a TextAt anchor names.
enum class TextAlignH { Left, Centre, Right };
enum class TextAlignV { Top, Bottom };

/// Box text formats, combined with |.
enum PainterTextFormat : unsigned {
  kTextLeft = 0,
  kTextCentre = 1u << 0,
  kTextRight = 1u << 1,
  kTextVCentre = 1u << 2,
  kTextSingleLine = 1u << 3,
  kTextEndEllipsis = 1u << 4,  ///< a line too long for the box ends in "..."
  kTextWordBreak = 1u << 5,    ///< wrapped at word boundaries, the last line that fits ending in "..."
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void SetPen(const PainterPen& pen) = 0;
  /// A solid fill, or none (shapes are outlined only).
  virtual void SetBrush(std::optional<COLORREF> fill) = 0;
  virtual void Line(CPoint from, CPoint to) = 0;
  virtual void Polyline(std::span<const CPoint> points) = 0;
  virtual void Polygon(std::span<const CPoint> points) = 0;
  /// Either corner order; the painter normalises.
  virtual void Rectangle(const CRect& rect) = 0;
  virtual void Ellipse(const CRect& rect) = 0;

  /// False when no such font can be made; the previous font then stays selected.
  virtual bool SetFont(const PainterFont& font) = 0;
  virtual void SetTextColour(COLORREF colour) = 0;
  /// An opaque background behind text in this colour, or none (transparent).
  virtual void SetTextBackground(std::optional<COLORREF> colour) = 0;
  virtual void TextAt(CPoint anchor, TextAlignH h, TextAlignV v, std::string_view text) = 0;
  /// Text inside a box (either corner order) with PainterTextFormat flags.
  virtual void TextInBox(const CRect& box, unsigned nFormat, std::string_view text) = 0;
  /// Width and height of one line of text in the current font, page units.
  virtual CSize TextExtent(std::string_view text) = 0;
};
