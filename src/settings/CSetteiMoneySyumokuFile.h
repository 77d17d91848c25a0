#pragma once
// The money categories, "MoneySyumokuData.dat": the list the money-line dialog offers and the list
// shown as tabs of the money lists, both starting as the 23 built-in categories.
#include <memory>
#include <vector>

#include "settings/CSetteiMoneySyumokuData.h"
#include "settings/SetteiFileBase.h"

class CSetteiMoneySyumokuFile : public CSetteiFileBase {
 public:
  using List = std::vector<std::unique_ptr<CSetteiMoneySyumokuData>>;

  /// Loads the file; a missing one gets both default lists and is written.
  CSetteiMoneySyumokuFile();
  /// The edit list's block, then the tab list's block.
  void Serialize(CArchive& ar) override;

  /// The edit list becomes the 23 built-in categories.
  void MakeDefaultList();
  /// The tab list becomes the 23 built-in categories.
  void MakeDefaultTabList();
  /// Each record of the edit list gets its position as m_iJunban.
  void Renumber();
  /// Each record of the tab list gets its position as m_iJunban.
  void RenumberTab();

  List m_SetteiMoneySyumokuDataList;     ///< edit list
  List m_SetteiMoneySyumokuTabDataList;  ///< tab list

 protected:
  void OnMissingFile() override;
};
