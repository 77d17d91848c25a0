#include "shell/StatusPaneWidths.h"

#include <algorithm>

std::vector<std::string_view> StatusPaneFitTexts(int nPane) {
  switch (nPane) {
    case 1: return {"燃費:平均88.88Km/L 悪88.88Km/L 好88.88Km/L"};
    case 2: return {"平均走行距離 : 88888Mile"};
    case 3: return {"合計金額 : 888888888 円"};
    case 4: return {"8888年88月88日～8888年88月88日", "横倍率：88.8　縦倍率：88.8"};
    case 5: return {"88888件", "8888　/　8888　ﾍﾟｰｼﾞ"};
    default: return {};
  }
}

std::array<int, kStatusPaneCount> StatusPaneWidths(const PaneTextWidth& textWidth) {
  std::array<int, kStatusPaneCount> widths{};
  widths[0] = -1;
  for (int i = 1; i < kStatusPaneCount; ++i) {
    int widest = 0;
    for (std::string_view text : StatusPaneFitTexts(i)) widest = std::max(widest, textWidth(text));
    widths[static_cast<std::size_t>(i)] = widest + kStatusPaneMargin;
  }
  return widths;
}

std::array<int, kStatusPaneCount> FitStatusPanes(const std::array<int, kStatusPaneCount>& wanted,
                                                 int nBarWidth, int nDescriptionRoom) {
  constexpr std::array<std::size_t, 3> kShrinkable = {1, 2, 4};
  std::array<int, kStatusPaneCount> widths = wanted;
  widths[0] = -1;
  long long shrinkable = 0;
  for (std::size_t i : kShrinkable) shrinkable += wanted[i];
  const long long room = static_cast<long long>(nBarWidth) - wanted[3] - wanted[5] - nDescriptionRoom;
  if (room >= shrinkable || shrinkable <= 0) return widths;
  for (std::size_t i : kShrinkable)
    widths[i] = std::max(kStatusPaneMargin, static_cast<int>(std::max(0LL, room) * wanted[i] / shrinkable));
  return widths;
}
