#pragma once
// The first browse settings dialog without its window: the three limits of the document, the browse
// name (changed only through the name editor) and the ten limits of the mobile pages.
#include <array>
#include <functional>
#include <string>

class CToolEditCarNameForBrawseFolderDlgModel;

class CToolBrowseOptionDlgModel {
 public:
  static constexpr int kDocLimitMin = 0, kDocLimitMax = 1000;
  static constexpr int kKeitaiLimitMin = 0, kKeitaiLimitMax = 100;

  /// A numeric edit: its control, its member and its range.
  struct NumberField {
    const char* control;
    int CToolBrowseOptionDlgModel::*member;
    int low, high;
  };
  /// The numeric edits in the dialog's tab order: the document limits, then the mobile limits row by row.
  static const std::array<NumberField, 13>& NumberFields();

  /// "CarNameの編集": the name editor in browse mode over the current name; its OK takes its name.
  void OnButtonCarName(const std::function<bool(CToolEditCarNameForBrawseFolderDlgModel&)>& runEditor);

  int m_iBrowseDefMaxLogCountSoukouGraph = 0;
  int m_iBrowseDefMaxLogCountNenpiGraph = 0;
  int m_iBrowseDefMaxLogCountTable = 0;
  std::string m_strCarNameForBrawse;
  int m_iKeitaiMaxLogCountSoukou = 0;
  int m_iKeitaiMaxLogCountKyuuyu = 0;
  int m_iKeitaiMaxLogCountTeikiSensya = 0;
  int m_iKeitaiMaxLogCountTeikiOil = 0;
  int m_iKeitaiMaxLogCountTeikiWater = 0;
  int m_iKeitaiMaxLogCountTeikiRubber = 0;
  int m_iKeitaiMaxLogCountTeikiBulb = 0;
  int m_iKeitaiMaxLogCountTeikiFilter = 0;
  int m_iKeitaiMaxLogCountTeikiSolid = 0;
  int m_iKeitaiMaxLogCountTeikiAir = 0;
};
