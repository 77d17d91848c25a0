// The browse settings command: the first settings dialog over the document's limits, browse name and
// mobile limits; each value that changed is stored and marks the book modified.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "export/CDataByLogType1.h"
#include "export/CToolBrowseOptionDlgModel.h"

namespace {

template <class T>
void StoreIfChanged(CTavimorDoc& doc, T& stored, const T& value) {
  if (stored == value) return;
  stored = value;
  doc.SetModifiedFlag();
}

}  // namespace

void CTavimorDoc::OnToolBrowseOption() {
  CDataByLogType1& limits = *m_pDataByLogType1;
  CToolBrowseOptionDlgModel dlg;
  dlg.m_strCarNameForBrawse = m_strCarNameForBrawse;
  dlg.m_iBrowseDefMaxLogCountSoukouGraph = m_iBrowseDefMaxLogCountSoukouGraph;
  dlg.m_iBrowseDefMaxLogCountNenpiGraph = m_iBrowseDefMaxLogCountNenpiGraph;
  dlg.m_iBrowseDefMaxLogCountTable = m_iBrowseDefMaxLogCountTable;
  dlg.m_iKeitaiMaxLogCountSoukou = limits.m_iKeitaiMaxLogCountSoukou;
  dlg.m_iKeitaiMaxLogCountKyuuyu = limits.m_iKeitaiMaxLogCountKyuuyu;
  dlg.m_iKeitaiMaxLogCountTeikiSensya = limits.m_iKeitaiMaxLogCountTeikiSensya;
  dlg.m_iKeitaiMaxLogCountTeikiOil = limits.m_iKeitaiMaxLogCountTeikiOil;
  dlg.m_iKeitaiMaxLogCountTeikiWater = limits.m_iKeitaiMaxLogCountTeikiWater;
  dlg.m_iKeitaiMaxLogCountTeikiRubber = limits.m_iKeitaiMaxLogCountTeikiRubber;
  dlg.m_iKeitaiMaxLogCountTeikiBulb = limits.m_iKeitaiMaxLogCountTeikiBulb;
  dlg.m_iKeitaiMaxLogCountTeikiFilter = limits.m_iKeitaiMaxLogCountTeikiFilter;
  dlg.m_iKeitaiMaxLogCountTeikiSolid = limits.m_iKeitaiMaxLogCountTeikiSolid;
  dlg.m_iKeitaiMaxLogCountTeikiAir = limits.m_iKeitaiMaxLogCountTeikiAir;
  if (!m_host.RunBrowseOptionDialog(dlg)) return;

  StoreIfChanged(*this, m_strCarNameForBrawse, dlg.m_strCarNameForBrawse);
  StoreIfChanged(*this, m_iBrowseDefMaxLogCountSoukouGraph, dlg.m_iBrowseDefMaxLogCountSoukouGraph);
  StoreIfChanged(*this, m_iBrowseDefMaxLogCountNenpiGraph, dlg.m_iBrowseDefMaxLogCountNenpiGraph);
  StoreIfChanged(*this, m_iBrowseDefMaxLogCountTable, dlg.m_iBrowseDefMaxLogCountTable);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiAir, dlg.m_iKeitaiMaxLogCountTeikiAir);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiBulb, dlg.m_iKeitaiMaxLogCountTeikiBulb);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiFilter, dlg.m_iKeitaiMaxLogCountTeikiFilter);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountKyuuyu, dlg.m_iKeitaiMaxLogCountKyuuyu);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiRubber, dlg.m_iKeitaiMaxLogCountTeikiRubber);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiSensya, dlg.m_iKeitaiMaxLogCountTeikiSensya);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiSolid, dlg.m_iKeitaiMaxLogCountTeikiSolid);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountSoukou, dlg.m_iKeitaiMaxLogCountSoukou);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiOil, dlg.m_iKeitaiMaxLogCountTeikiOil);
  StoreIfChanged(*this, limits.m_iKeitaiMaxLogCountTeikiWater, dlg.m_iKeitaiMaxLogCountTeikiWater);
}
