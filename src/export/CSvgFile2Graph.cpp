/*
 * Draws a bar graph as SVG text, one row per log entry, with the scale chosen from the largest
 * value. The template places the elements, while the kind supplies the step, the bar length and
 * the labels. Ticks and bars both take their step from m_valueMax, which is fixed at construction,
 * so they agree. Rows and axes share the formula (n + 8) * 15 for their height. A caller writes
 * the opening, the rows, the graph base and last the closing svg tag.
 */
#include "export/CSvgFile2Graph.h"

#include "platform/Seams.h"
#include "platform/StringHelpers.h"

namespace {

constexpr std::string_view kAxisStyle = "fill:none;stroke:black;stroke-width:1";
// The width of 8 goes with the offset of 4 in SetFileOutLogData, which centres the bar on its
// line.
constexpr std::string_view kBarStyle = "fill:none;stroke:red;stroke-width:8";
constexpr std::string_view kTextStyle = "fill:#000000;stroke:#000000";

}  // namespace

// Tick k stands for k * step, so with a step of 50 tick 3 reads 150. The steps are whole numbers,
// so the cast loses nothing.
std::string SoukouGraphKind::TickLabel(int k, double step) {
  return GetStrFromLong(static_cast<long>(k * step));
}

// Ticks are 50 pixels apart from x = 100, so a step of 50 gives one pixel per unit and a step of
// 100 gives half a pixel. For example, 300 ends at 400 in the first scale, and 731 ends at 465 in
// the second, where the integer division drops the half. The exact comparison works because Step
// returns the literals 50.0 and 100.0; a new step needs a case here too.
long SoukouGraphKind::BarEnd(Value value, double step) {
  return step == 50.0 ? 100 + value : 100 + value / 2;
}

std::string SoukouGraphKind::ValueText(Value value, std::string_view suffix) {
  return GetStrFromLong(value) + std::string(suffix);
}

std::string NenpiGraphKind::TickLabel(int k, double step) { return FormatDouble2Zero(k * step); }

// Scales by the tick distance of 50 pixels and cuts off the fraction. With a step of 2, a value of
// 12.5 gives 312.5 pixels, so the bar ends at 412, just past the tick for 12 at 400.
long NenpiGraphKind::BarEnd(Value value, double step) {
  const double pixelsPerUnit = 50.0 / step;  // 100, 50, 25 or 10
  return 100 + static_cast<long>(value * pixelsPerUnit);
}

// Ignores the distance suffix, so the unit stays Km/L even where the odometer beside it is shown
// in miles.
std::string NenpiGraphKind::ValueText(Value value, std::string_view) {
  return FormatDouble2Zero(value) + " Km/L";
}

// The path is plain concatenation, so the folder has to end with its separator. valueMax should be
// the largest value of all the rows to come, since it sets the scale for the whole graph.
template <class Kind>
CSvgFile2Graph<Kind>::CSvgFile2Graph(const std::string& strFolderPath, const std::string& strFileName,
                                     Value valueMax)
    : m_strFilePath(strFolderPath + strFileName),
      m_strFolderPath(strFolderPath),
      m_strFileName(strFileName),
      m_valueMax(valueMax),
      m_file(Kind::kClass, "Svg", strFolderPath, strFileName) {}

// Opens an svg element, which a later SetFileOutSvgTag call with bEND must close. The style rule
// gives one font to all the text elements that follow.
template <class Kind>
void CSvgFile2Graph<Kind>::SetFileOutSvgSengen() {
  m_file.WritePiece(
      "<?xml version=\"1.0\"?>"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"
      "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">"
      "<style type=\"text/css\"><![CDATA[text{font-size:9pt;font-family:\"MS Mincho\"}]]></style>\n",
      1024, std::string(Kind::kClass) + "::SetFileOutSvgSengen()");
}

// The member keeps just the text of the latest call, not everything written so far.
template <class Kind>
void CSvgFile2Graph<Kind>::SetFileOutText(std::string_view strFileOutText) {
  m_strFileOutText = strFileOutText;
  m_file.WriteLines(strFileOutText, 2048,
                    std::string(Kind::kClass) + "::SetFileOutText(CString strFileOutText)");
}

// Width and height are ignored when bEND is set. An opening tag written here needs a closing call
// of its own.
template <class Kind>
void CSvgFile2Graph<Kind>::SetFileOutSvgTag(std::string_view strWidth, std::string_view strHeight,
                                            bool bEND) {
  const std::string text = bEND ? std::string("</svg>\n")
                                : "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                      std::string(strWidth) + "\" height=\"" + std::string(strHeight) +
                                      "\">\n";
  m_file.WritePiece(
      text, 1024,
      std::string(Kind::kClass) + "::SetFileOutSvgTag(CString strWidth, CString strHeight, bool bEND)");
}

template <class Kind>
std::string CSvgFile2Graph<Kind>::GetLineElement(long x1, long y1, long x2, long y2, std::string_view style) {
  return "<line x1=\"" + GetStrFromLong(x1) + "\" y1=\"" + GetStrFromLong(y1) + "\" x2=\"" +
         GetStrFromLong(x2) + "\" y2=\"" + GetStrFromLong(y2) + "\" style=\"" + std::string(style) +
         "\" />\n";
}

// Inserts the text unescaped on purpose of use: the date labels carry numeric character
// references, which escaping here would turn into visible text. Other callers must escape their
// own text.
template <class Kind>
std::string CSvgFile2Graph<Kind>::GetTextElement(long x, long y, std::string_view style,
                                                 std::string_view text) {
  return "<g><text x=\"" + GetStrFromLong(x) + "\" y=\"" + GetStrFromLong(y) + "\" style=\"" +
         std::string(style) + "\">" + std::string(text) + "</text></g>\n";
}

template <class Kind>
std::string CSvgFile2Graph<Kind>::UnitSuffix(WORD wKyoriTanni) {
  if (wKyoriTanni == 0) return " km";
  if (wKyoriTanni == 1) return " Mile";
  // Every row would repeat it: once per user action is enough.
  const std::string text = "距離単位が不正です。" + std::string(Kind::kClass) + "::SetFileOutLogData() ";
  platform::TellFault(text, text);
  return "";
}

// Draws the frame, eleven long ticks at x = 100 to 600, ten short ones halfway between them, and
// the labels. SVG paints later elements on top, so writing this after the rows keeps the axes
// visible over the bars. lCount only moves the bottom line and adds no elements, so the text
// hardly grows with it.
template <class Kind>
void CSvgFile2Graph<Kind>::SetFileOutGraphBase(WORD wKyoriTanni, long lCount) {
  const double step = Kind::Step(m_valueMax);
  // The same formula as a row's y, taken one past the last row: with 10 rows the last one is at
  // 255 and the bottom line at 270.
  const long bottom = (lCount + 8) * 15;
  std::string text = GetLineElement(100, 100, 700, 100, kAxisStyle);
  text += GetLineElement(100, 100, 100, bottom, kAxisStyle);
  text += GetLineElement(100, bottom, 700, bottom, kAxisStyle);
  for (long k = 0; k <= 10; ++k) text += GetLineElement(100 + 50 * k, 100, 100 + 50 * k, 95, kAxisStyle);
  for (long k = 0; k <= 9; ++k) text += GetLineElement(125 + 50 * k, 100, 125 + 50 * k, 98, kAxisStyle);
  for (int k = 0; k <= 10; ++k) text += GetTextElement(95 + 50 * k, 90, kTextStyle, Kind::TickLabel(k, step));
  if (wKyoriTanni == 0 || wKyoriTanni == 1) {
    text += GetTextElement(625, 90, kTextStyle, Kind::Caption(wKyoriTanni));
  } else {
    text += GetTextElement(595, 90, kTextStyle, Kind::kBadCaption);
  }
  m_file.WritePiece(text, 10240,
                    std::string(Kind::kClass) + "::SetFileOutGraphBase(WORD wKyoriTanni, long lCount)");
}

// Writes one row as a single piece; row 0 is at y = 120 and each further row 15 lower. lcount must
// therefore count up from 0 without gaps, and the graph base must get the total.
template <class Kind>
void CSvgFile2Graph<Kind>::SetFileOutLogData(std::string_view strYear, std::string_view strMonth,
                                             std::string_view strDay, long lSoukou, Value value, long lcount,
                                             WORD wKyoriTanni) {
  // Checked before UnitSuffix, so a file that is not open does not also raise the message about a
  // bad unit.
  if (!m_file.IsOpen()) return;
  const long y = (lcount + 8) * 15;
  const std::string suffix = UnitSuffix(wKyoriTanni);
  // The marks after year, month and day are numeric references, plain ASCII that does not depend
  // on the file's encoding.
  std::string text = GetTextElement(10, y, kTextStyle,
                                    std::string(strYear) + "&#24180;" + std::string(strMonth) + "&#26376;" +
                                        std::string(strDay) + "&#26085;");
  // y is the baseline of the row's text. A bar 8 wide centred on y - 4 covers y - 8 to y, so in
  // row 0 it spans 112 to 120, level with the letters.
  text += GetLineElement(100, y - 4, Kind::BarEnd(value, Kind::Step(m_valueMax)), y - 4, kBarStyle);
  text += GetTextElement(700, y, kTextStyle, GetStrFromLong(lSoukou) + suffix);
  text += GetTextElement(620, y, kTextStyle, Kind::ValueText(value, suffix));
  m_file.WritePiece(text, 4096,
                    std::string(Kind::kClass) +
                        "::SetFileOutLogData(CString strYear, CString strMonth, CString strDay, "
                        "long lSoukou, " +
                        std::string(Kind::kValueParam) + ", long lcount, WORD wKyoriTanni)");
}

// The member templates are defined in this file and the header declares these instantiations
// extern, so a further kind needs a line in both places.
template class CSvgFile2Graph<SoukouGraphKind>;
template class CSvgFile2Graph<NenpiGraphKind>;
