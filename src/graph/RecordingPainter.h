#pragma once
// A painter that draws nothing and keeps every call with its arguments, measuring text by a fixed
// rule: half the font height per half-width character, the height per full-width one. Tests read the
// calls back; the benchmark draws pages into it; the graph window tells with it whether an entry drawn
// two ways looks alike.
#include <string>
#include <vector>

#include "graph/Painter.h"

struct PainterCall {
  enum class Op {
    Pen,
    Brush,
    Line,
    Polyline,
    Polygon,
    Rectangle,
    Ellipse,
    Font,
    TextColour,
    TextBackground,
    TextAt,
    TextInBox
  };
  Op op = Op::Line;
  std::vector<int> n;  ///< numbers in argument order (points as x, y; colours as R, G, B)
  std::string strText;
  /// One readable line, for example "Line 300,-500 1700,-500" or "TextAt 10,-20 right,bottom 12345Km".
  std::string Describe() const;
  friend bool operator==(const PainterCall&, const PainterCall&) = default;
};

class RecordingPainter : public Painter {
 public:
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

  /// Every call described, in order.
  std::vector<std::string> Describe() const;
  /// The calls of one kind, described.
  std::vector<std::string> Describe(PainterCall::Op op) const;
  void Clear() { m_calls.clear(); }

  std::vector<PainterCall> m_calls;
  bool m_bFailFonts = false;  ///< SetFont refuses every font (and records nothing)
  PainterFont m_font;         ///< the font selected last

 private:
  void Add(PainterCall::Op op, std::vector<int> n, std::string_view text = {});
};
