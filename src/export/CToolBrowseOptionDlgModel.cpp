/*
 * Describes the numeric edits of the first browse settings dialog as a table and runs the name
 * editor for its button. Each row ties a control to an int member through a member pointer, so
 * code that walks the table can handle all the edits alike for whichever model object it has.
 */
#include "export/CToolBrowseOptionDlgModel.h"

#include "export/CToolEditCarNameForBrawseFolderDlgModel.h"

// The table is built once, on the first call, and shared by all models, since its member pointers
// name no object. Its order is set here, not by the class: Air comes before Rubber although it is
// declared last.
const std::array<CToolBrowseOptionDlgModel::NumberField, 13>& CToolBrowseOptionDlgModel::NumberFields() {
  using M = CToolBrowseOptionDlgModel;
  static const std::array<NumberField, 13> fields = {{
      {"1400", &M::m_iBrowseDefMaxLogCountSoukouGraph, kDocLimitMin, kDocLimitMax},
      {"1319", &M::m_iBrowseDefMaxLogCountNenpiGraph, kDocLimitMin, kDocLimitMax},
      {"1401", &M::m_iBrowseDefMaxLogCountTable, kDocLimitMin, kDocLimitMax},
      {"1410", &M::m_iKeitaiMaxLogCountSoukou, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1085", &M::m_iKeitaiMaxLogCountKyuuyu, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1402", &M::m_iKeitaiMaxLogCountTeikiSensya, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1403", &M::m_iKeitaiMaxLogCountTeikiOil, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1404", &M::m_iKeitaiMaxLogCountTeikiWater, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1405", &M::m_iKeitaiMaxLogCountTeikiAir, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1406", &M::m_iKeitaiMaxLogCountTeikiRubber, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1407", &M::m_iKeitaiMaxLogCountTeikiBulb, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1408", &M::m_iKeitaiMaxLogCountTeikiFilter, kKeitaiLimitMin, kKeitaiLimitMax},
      {"1409", &M::m_iKeitaiMaxLogCountTeikiSolid, kKeitaiLimitMin, kKeitaiLimitMax},
  }};
  return fields;
}

// The editor works on a copy of the name, so a false result from runEditor leaves the current name
// as it was.
void CToolBrowseOptionDlgModel::OnButtonCarName(
    const std::function<bool(CToolEditCarNameForBrawseFolderDlgModel&)>& runEditor) {
  CToolEditCarNameForBrawseFolderDlgModel editor;
  editor.m_iMode = CToolEditCarNameForBrawseFolderDlgModel::kModeBrowse;
  editor.m_strCarName = m_strCarNameForBrawse;
  if (runEditor(editor)) m_strCarNameForBrawse = editor.m_strCarName;
}
