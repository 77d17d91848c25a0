/*
 * Stores each Painter call as an operation, a list of integers and a text, and turns the stored
 * calls back into readable lines. Every override packs its numbers in the layout that
 * PainterCall::Describe unpacks by index, so the two must change together. An absent optional
 * colour becomes an empty list. The last accepted font is kept apart from the calls because
 * TextExtent computes sizes from it.
 */
#include "graph/RecordingPainter.h"

#include <utility>

namespace {

// A COLORREF holds red in its lowest byte, so RGB(0,0,51), which is 0x330000, is stored as 0, 0,
// 51.
void AppendColour(std::vector<int>& n, COLORREF c) {
  n.push_back(static_cast<int>(c & 0xFF));
  n.push_back(static_cast<int>((c >> 8) & 0xFF));
  n.push_back(static_cast<int>((c >> 16) & 0xFF));
}

// Corners are kept as given, so the same rectangle with its corners swapped makes a different
// record.
std::vector<int> RectNumbers(const CRect& r) { return {r.left, r.top, r.right, r.bottom}; }

std::vector<int> PointNumbers(std::span<const CPoint> points) {
  std::vector<int> n;
  n.reserve(points.size() * 2);
  for (const CPoint& p : points) {
    n.push_back(p.x);
    n.push_back(p.y);
  }
  return n;
}

// Reads three entries from at without a check; the caller must know that they exist.
std::string Rgb(const std::vector<int>& n, std::size_t at) {
  return "RGB(" + std::to_string(n[at]) + "," + std::to_string(n[at + 1]) + "," + std::to_string(n[at + 2]) +
         ")";
}

std::string Points(const std::vector<int>& n) {
  std::string s;
  // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty list from wrapping
  // the unsigned value.
  for (std::size_t i = 0; i + 1 < n.size(); i += 2)
    s += " " + std::to_string(n[i]) + "," + std::to_string(n[i + 1]);
  return s;
}

std::string FormatWords(unsigned f) {
  // Left is the value 0 and can't be tested for, so it is what remains; centre wins if centre and
  // right are both set. Centre with single line reads "centre|single".
  std::string s = (f & kTextCentre) ? "centre" : (f & kTextRight) ? "right" : "left";
  if (f & kTextVCentre) s += "|vcentre";
  if (f & kTextSingleLine) s += "|single";
  if (f & kTextEndEllipsis) s += "|ellipsis";
  if (f & kTextWordBreak) s += "|wrap";
  return s;
}

// Half-width: ASCII and the half-width katakana block U+FF61..U+FF9F.
bool IsHalfWidth(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F); }

}  // namespace

// Indexes n without checking its length, so a call put together by hand needs the same layout as a
// recorded one.
std::string PainterCall::Describe() const {
  using enum Op;
  switch (op) {
    case Pen:
      // The pen layout is three colour parts, width, dotted and flat ends, for example "Pen
      // RGB(0,0,51) 1 solid".
      return "Pen " + Rgb(n, 0) + " " + std::to_string(n[3]) + (n[4] ? " dot" : " solid") +
             (n[5] ? " flat" : "");
    case Brush: return n.empty() ? "Brush none" : "Brush " + Rgb(n, 0);
    case Line: return "Line" + Points(n);
    case Polyline: return "Polyline" + Points(n);
    case Polygon: return "Polygon" + Points(n);
    case Rectangle: return "Rectangle" + Points(n);
    case Ellipse: return "Ellipse" + Points(n);
    case Font: return "Font " + strText + " " + std::to_string(n[0]) + " " + std::to_string(n[1]);
    case TextColour: return "TextColour " + Rgb(n, 0);
    case TextBackground: return n.empty() ? "TextBackground none" : "TextBackground " + Rgb(n, 0);
    case TextAt: {
      // Indexed by the numeric values of TextAlignH and TextAlignV, so these words must keep the
      // order of those enums.
      static const char* const kH[] = {"left", "centre", "right"};
      static const char* const kV[] = {"top", "bottom"};
      return "TextAt" + Points({n[0], n[1]}) + " " + kH[n[2]] + "," + kV[n[3]] + " " + strText;
    }
    case TextInBox:
      return "TextInBox" + Points({n[0], n[1], n[2], n[3]}) + " " + FormatWords(static_cast<unsigned>(n[4])) +
             " " + strText;
  }
  // Reached when op holds a value outside the enum.
  return {};
}

void RecordingPainter::Add(PainterCall::Op op, std::vector<int> n, std::string_view text) {
  // The text is copied, so the record stays valid after the caller's view is gone.
  m_calls.push_back(PainterCall{op, std::move(n), std::string(text)});
}

void RecordingPainter::SetPen(const PainterPen& pen) {
  std::vector<int> n;
  AppendColour(n, pen.colour);
  n.insert(n.end(), {pen.nWidth, pen.bDotted ? 1 : 0, pen.bFlatEnds ? 1 : 0});
  Add(PainterCall::Op::Pen, std::move(n));
}

void RecordingPainter::SetBrush(std::optional<COLORREF> fill) {
  std::vector<int> n;
  // No fill leaves the list empty, which keeps it distinct from black, stored as 0, 0, 0.
  if (fill) AppendColour(n, *fill);
  Add(PainterCall::Op::Brush, std::move(n));
}

void RecordingPainter::Line(CPoint from, CPoint to) {
  Add(PainterCall::Op::Line, {from.x, from.y, to.x, to.y});
}

void RecordingPainter::Polyline(std::span<const CPoint> points) {
  Add(PainterCall::Op::Polyline, PointNumbers(points));
}

void RecordingPainter::Polygon(std::span<const CPoint> points) {
  Add(PainterCall::Op::Polygon, PointNumbers(points));
}

void RecordingPainter::Rectangle(const CRect& rect) { Add(PainterCall::Op::Rectangle, RectNumbers(rect)); }

void RecordingPainter::Ellipse(const CRect& rect) { Add(PainterCall::Op::Ellipse, RectNumbers(rect)); }

bool RecordingPainter::SetFont(const PainterFont& font) {
  // Leaves m_font untouched, so later measuring goes on with the previous font, as Painter
  // promises for a refused one.
  if (m_bFailFonts) return false;
  m_font = font;
  Add(PainterCall::Op::Font, {font.nHeight, font.nWeight}, font.strFace);
  return true;
}

void RecordingPainter::SetTextColour(COLORREF colour) {
  std::vector<int> n;
  AppendColour(n, colour);
  Add(PainterCall::Op::TextColour, std::move(n));
}

void RecordingPainter::SetTextBackground(std::optional<COLORREF> colour) {
  std::vector<int> n;
  if (colour) AppendColour(n, *colour);
  Add(PainterCall::Op::TextBackground, std::move(n));
}

void RecordingPainter::TextAt(CPoint anchor, TextAlignH h, TextAlignV v, std::string_view text) {
  Add(PainterCall::Op::TextAt, {anchor.x, anchor.y, static_cast<int>(h), static_cast<int>(v)}, text);
}

void RecordingPainter::TextInBox(const CRect& box, unsigned nFormat, std::string_view text) {
  Add(PainterCall::Op::TextInBox, {box.left, box.top, box.right, box.bottom, static_cast<int>(nFormat)},
      text);
}

CSize RecordingPainter::TextExtent(std::string_view text) {
  // Decodes UTF-8 just far enough to tell half-width from full-width characters.
  int halves = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the character. A stray continuation byte, 0x80 to 0xBF,
    // counts as one character of its own, so the loop still advances.
    const std::size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // The mask keeps the lead byte's payload bits, 0x0F for three bytes. EF BD B1 becomes 0xF,
    // then 0x3FD, then 0xFF71, a half-width katakana.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    // The second condition stops at the end of the text when the last character is cut short.
    for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    halves += IsHalfWidth(c) ? 1 : 2;
    i += len;
  }
  // Multiplying before halving keeps odd heights accurate: at height 25 one half-width character
  // is 12 wide and two are 25. Before a font is selected the height is 0, and so is every size.
  return CSize{halves * m_font.nHeight / 2, m_font.nHeight};
}

std::vector<std::string> RecordingPainter::Describe() const {
  std::vector<std::string> out;
  out.reserve(m_calls.size());
  for (const PainterCall& c : m_calls) out.push_back(c.Describe());
  return out;
}

// Matching calls keep their recorded order, but their positions among the other calls are lost.
std::vector<std::string> RecordingPainter::Describe(PainterCall::Op op) const {
  std::vector<std::string> out;
  for (const PainterCall& c : m_calls)
    if (c.op == op) out.push_back(c.Describe());
  return out;
}
