#pragma once
// A painter that draws nothing and measures text through another painter: a page "drawn" through it
// leaves every position that its drawing computes from text sizes (the labels and markers that the
// pointer hits) exactly as drawing it through the other painter would, at no cost of drawing.
#include "graph/Painter.h"

class MeasuringPainter : public Painter {
 public:
  explicit MeasuringPainter(Painter& measure) : m_measure(measure) {}

  void SetPen(const PainterPen&) override {}
  void SetBrush(std::optional<COLORREF>) override {}
  void Line(CPoint, CPoint) override {}
  void Polyline(std::span<const CPoint>) override {}
  void Polygon(std::span<const CPoint>) override {}
  void Rectangle(const CRect&) override {}
  void Ellipse(const CRect&) override {}
  bool SetFont(const PainterFont& font) override { return m_measure.SetFont(font); }
  void SetTextColour(COLORREF) override {}
  void SetTextBackground(std::optional<COLORREF>) override {}
  void TextAt(CPoint, TextAlignH, TextAlignV, std::string_view) override {}
  void TextInBox(const CRect&, unsigned, std::string_view) override {}
  CSize TextExtent(std::string_view text) override { return m_measure.TextExtent(text); }

 private:
  Painter& m_measure;
};
