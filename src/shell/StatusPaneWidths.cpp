#include "shell/StatusPaneWidths.h"

std::vector<std::string_view> StatusPaneFitTexts(int nPane) {
  switch (nPane) {
    case 1: return {"燃費:平均88.88Km/L 悪88.88Km/L 好88.88Km/L"};
    case 2: return {"平均走行距離 : 88888Mile"};
    case 3: return {"合計金額 : 88888888 円"};
    case 4: return {"8888年88月88日～8888年88月88日", "横倍率：88.8　縦倍率：88.8"};
    case 5: return {"88888件", "888　/　888　ﾍﾟｰｼﾞ"};
    default: return {};
  }
}
