#pragma once
// The order dialog without its window: the order date and the shop the parts are ordered from.
#include <string>

#include "platform/DateTime.h"

class CSetteiShopData;

class CToolPartsOderDlgModel {
 public:
  /// The order date starts as now, the shop empty.
  CToolPartsOderDlgModel();

  /// "店選択": the chosen favourite shop's name.
  void SelectShop(const CSetteiShopData& shop);

  COleDateTime m_timeHacchuubi;
  std::string m_strShopName;
};
