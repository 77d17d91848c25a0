#include "widgets/ListDateColumns.h"

#include <algorithm>
#include <array>

#include "platform/DateTime.h"

namespace {

// The cells of the date columns: a date alone (the money lines put a blank before the weekday, the
// wider form is measured for all), or the driving log's leaving and arriving times.
constexpr const char* kDateFormat = "%Y 年 %m月 %d日 (%a)";
constexpr const char* kDateTimeFormat = "%Y 年 %m月 %d日(%a) %H時%M分";

constexpr std::array<std::string_view, 5> kDateTitles = {"日付", "注意報設定日付", "警報設定日付",
                                                         "前回作業日付", "支払日"};
constexpr std::array<std::string_view, 2> kDateTimeTitles = {"出庫日時", "日付 （ 入庫日時 ）"};

const char* FormatOfColumn(std::string_view strTitle) {
  if (std::find(kDateTimeTitles.begin(), kDateTimeTitles.end(), strTitle) != kDateTimeTitles.end())
    return kDateTimeFormat;
  if (std::find(kDateTitles.begin(), kDateTitles.end(), strTitle) != kDateTitles.end()) return kDateFormat;
  return nullptr;
}

}  // namespace

int ScaledListColumnWidth(int nClassicWidth, int nTenDigitsPixels, int nFullWidthCharPixels) {
  constexpr int kClassicTenDigits = 60;
  constexpr int kClassicFullWidthChar = 12;
  const auto scaled = [nClassicWidth](int nPixels, int nClassic) {
    return (nClassicWidth * nPixels + nClassic / 2) / nClassic;
  };
  return std::max({nClassicWidth, scaled(nTenDigitsPixels, kClassicTenDigits),
                   scaled(nFullWidthCharPixels, kClassicFullWidthChar)});
}

std::string WidestDateCell(std::string_view strTitle, const ListTextWidth& measure) {
  const char* format = FormatOfColumn(strTitle);
  if (format == nullptr) return {};
  std::string widest;
  int nWidest = -1;
  // A week of two-digit days and the widest hour: only the weekday changes from one to the next.
  for (int day = 20; day < 27; ++day) {
    std::string text = COleDateTime(2026, 12, day, 23, 58, 0).Format(format);
    const int nWidth = measure(text);
    if (nWidth > nWidest) {
      nWidest = nWidth;
      widest = std::move(text);
    }
  }
  return widest;
}

int ListColumnWidthFor(int nClassicWidth, std::string_view strTitle, const ListTextWidth& measure,
                       int nCellPadding) {
  const int nScaled = ScaledListColumnWidth(nClassicWidth, measure("0123456789"), measure("日"));
  const std::string widest = WidestDateCell(strTitle, measure);
  if (widest.empty()) return nScaled;
  return std::max(nScaled, measure(widest) + nCellPadding);
}

int ListColumnWidthWithTitle(int nWidth, std::string_view strTitle, const ListTextWidth& measure,
                             int nHeaderPadding) {
  if (nWidth <= 0 || strTitle.empty()) return nWidth;
  return std::max(nWidth, measure(strTitle) + nHeaderPadding);
}
