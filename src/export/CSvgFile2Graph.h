#pragma once
// The two SVG bar graphs of the pc1 browse data, one row per entry, oldest at the top, the value axis
// along the top edge. The twins share everything but the value type, the scale, the labels and the
// units, which their kinds give.
#include <string>
#include <string_view>

#include "export/BrowseFile.h"
#include "platform/Types.h"

/// The driving graph: driving distance (long), steps of 50 or 100.
struct SoukouGraphKind {
  using Value = long;
  static constexpr std::string_view kClass = "CSvgFile2SoukouGraph";
  static constexpr std::string_view kValueParam = "long lSoukouSpan";
  static constexpr std::string_view kBadCaption = "1000 (?)";
  static double Step(Value max) { return max <= 500 ? 50.0 : 100.0; }
  static std::string TickLabel(int k, double step);
  static long BarEnd(Value value, double step);
  /// The value with the distance unit's suffix (none for a bad unit).
  static std::string ValueText(Value value, std::string_view suffix);
  static std::string Caption(WORD wKyoriTanni) { return wKyoriTanni == 0 ? "(Km)" : "(Mile)"; }
};

/// The fuel-economy graph: km per litre (double), steps of 0.5, 1, 2 or 5, in every distance unit.
struct NenpiGraphKind {
  using Value = double;
  static constexpr std::string_view kClass = "CSvgFile2NenpiGraph";
  static constexpr std::string_view kValueParam = "double dNenpi";
  static constexpr std::string_view kBadCaption = "Km/L";
  static double Step(Value max) { return max <= 5 ? 0.5 : max <= 10 ? 1.0 : max <= 20 ? 2.0 : 5.0; }
  static std::string TickLabel(int k, double step);
  static long BarEnd(Value value, double step);
  static std::string ValueText(Value value, std::string_view suffix);
  static std::string Caption(WORD) { return "(Km/L)"; }
};

template <class Kind>
class CSvgFile2Graph {
 public:
  using Value = typename Kind::Value;

  /// Makes the folder and creates strFolderPath + strFileName; valueMax chooses the scale.
  CSvgFile2Graph(const std::string& strFolderPath, const std::string& strFileName, Value valueMax);

  void SetFileOutSvgSengen();
  /// Each line with its own LF (limit 2048 bytes a line).
  void SetFileOutText(std::string_view strFileOutText);
  /// The closing tag (bEND), or an opening tag with the width and height.
  void SetFileOutSvgTag(std::string_view strWidth, std::string_view strHeight, bool bEND);
  /// Axes, ticks, tick labels and unit caption for lCount rows; written after the rows.
  void SetFileOutGraphBase(WORD wKyoriTanni, long lCount);
  /// Row lcount (from 0): date, bar, odometer and value.
  void SetFileOutLogData(std::string_view strYear, std::string_view strMonth, std::string_view strDay,
                         long lSoukou, Value value, long lcount, WORD wKyoriTanni);

  static std::string GetLineElement(long x1, long y1, long x2, long y2, std::string_view style);
  static std::string GetTextElement(long x, long y, std::string_view style, std::string_view text);

  std::string m_strFilePath;
  std::string m_strFolderPath;
  std::string m_strFileName;
  std::string m_strFileOutText;
  Value m_valueMax;

 private:
  /// " km", " Mile", or (after its message, once per user action) nothing for a bad unit.
  std::string UnitSuffix(WORD wKyoriTanni);

  BrowseFile m_file;
};

extern template class CSvgFile2Graph<SoukouGraphKind>;
extern template class CSvgFile2Graph<NenpiGraphKind>;

class CSvgFile2SoukouGraph : public CSvgFile2Graph<SoukouGraphKind> {
  using CSvgFile2Graph::CSvgFile2Graph;
};
class CSvgFile2NenpiGraph : public CSvgFile2Graph<NenpiGraphKind> {
  using CSvgFile2Graph::CSvgFile2Graph;
};
