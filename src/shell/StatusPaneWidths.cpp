/*
 * Works out status-bar pane widths in pixels, with all measuring left to the caller's textWidth.
 * StatusPaneWidths gives the wanted widths and StatusPaneNeeds what the present texts take;
 * FitStatusPanes then combines both for a given bar width. In the widths to apply, the first pane
 * is -1, so its real width is whatever the others leave.
 */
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

std::array<int, kStatusPaneCount> StatusPaneNeeds(const std::array<std::string, kStatusPaneCount>& texts,
                                                  const PaneTextWidth& textWidth) {
  std::array<int, kStatusPaneCount> needs{};
  for (std::size_t i = 0; i < needs.size(); ++i)
    needs[i] = (texts[i].empty() ? 0 : textWidth(texts[i])) + kStatusPaneMargin;
  return needs;
}

std::array<int, kStatusPaneCount> FitStatusPanes(const std::array<int, kStatusPaneCount>& wanted,
                                                 const std::array<int, kStatusPaneCount>& shown,
                                                 int nBarWidth, int nDescriptionRoom) {
  constexpr std::array<std::size_t, 3> kCuttable = {1, 2, 4};
  const auto others = [](const std::array<int, kStatusPaneCount>& widths) {
    long long sum = 0;
    for (std::size_t i = 1; i < widths.size(); ++i) sum += widths[i];
    return sum;
  };
  std::array<int, kStatusPaneCount> widths{};
  std::array<int, kStatusPaneCount> need{};
  for (std::size_t i = 1; i < widths.size(); ++i) {
    need[i] = std::max(shown[i], kStatusPaneMargin);
    widths[i] = std::max(wanted[i], need[i]);
  }
  widths[0] = -1;
  const long long nDescription = std::max(shown[0], 0);
  // The room the panes' texts leave unused, given up in proportion until the description is whole.
  const long long short1 = nDescription - (nBarWidth - others(widths));
  if (short1 <= 0) return widths;
  const long long unused = others(widths) - others(need);
  if (short1 <= unused) {
    for (std::size_t i = 1; i < widths.size(); ++i) {
      const long long spare = widths[i] - need[i];
      // Each cut is rounded up so that the cuts together cover short1: 10 short with spares of 7,
      // 7 and 7 cuts 4 each, 12 in all. No cut exceeds its spare because short1 <= unused, which
      // also keeps the divisor above zero.
      widths[i] -= static_cast<int>((short1 * spare + unused - 1) / unused);
    }
    return widths;
  }
  widths = need;
  // need[0] is 0, so the stretch mark has to be set again.
  widths[0] = -1;
  // The description down to its room; past that the cuttable panes, in proportion to their texts.
  const long long keep = std::min<long long>(nDescription, nDescriptionRoom);
  if (nBarWidth - others(widths) >= keep) return widths;
  long long cuttable = 0;
  for (std::size_t i : kCuttable) cuttable += need[i];
  // With a bar of 300, panes 3 and 5 needing 80 and 60, and keep 100, room is 60. Needs of 60, 40
  // and 20 then get 30, 20 and 10, the last raised to the margin of 12, so the description ends 2
  // short of keep.
  const long long room = std::max(0LL, nBarWidth - need[3] - need[5] - keep);
  for (std::size_t i : kCuttable)
    widths[i] = std::max(kStatusPaneMargin, static_cast<int>(room * need[i] / std::max(1LL, cuttable)));
  return widths;
}
