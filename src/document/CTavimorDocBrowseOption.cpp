// The browse settings command: the first settings dialog over the document's limits, browse name and
// mobile limits; each value that changed is stored and marks the book modified.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "export/CDataByLogType1.h"
#include "export/CToolBrowseOptionDlgModel.h"

namespace {

using M = CToolBrowseOptionDlgModel;

// In the order the values are compared and stored.
constexpr std::pair<int M::*, int CTavimorDoc::*> kDocLimits[] = {
    {&M::m_iBrowseDefMaxLogCountSoukouGraph, &CTavimorDoc::m_iBrowseDefMaxLogCountSoukouGraph},
    {&M::m_iBrowseDefMaxLogCountNenpiGraph, &CTavimorDoc::m_iBrowseDefMaxLogCountNenpiGraph},
    {&M::m_iBrowseDefMaxLogCountTable, &CTavimorDoc::m_iBrowseDefMaxLogCountTable},
};
// Each pair ties a dialog field to the field in m_pDataByLogType1 that holds it, and both loops in
// OnToolBrowseOption read this table. A new mobile limit therefore needs one row here to be both
// shown and stored. Both sides are plain int members, so the compiler accepts a mismatched row
// without complaint.
constexpr std::pair<int M::*, int CDataByLogType1::*> kKeitaiLimits[] = {
    {&M::m_iKeitaiMaxLogCountTeikiAir, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiAir},
    {&M::m_iKeitaiMaxLogCountTeikiBulb, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiBulb},
    {&M::m_iKeitaiMaxLogCountTeikiFilter, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiFilter},
    {&M::m_iKeitaiMaxLogCountKyuuyu, &CDataByLogType1::m_iKeitaiMaxLogCountKyuuyu},
    {&M::m_iKeitaiMaxLogCountTeikiRubber, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiRubber},
    {&M::m_iKeitaiMaxLogCountTeikiSensya, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiSensya},
    {&M::m_iKeitaiMaxLogCountTeikiSolid, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiSolid},
    {&M::m_iKeitaiMaxLogCountSoukou, &CDataByLogType1::m_iKeitaiMaxLogCountSoukou},
    {&M::m_iKeitaiMaxLogCountTeikiOil, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiOil},
    {&M::m_iKeitaiMaxLogCountTeikiWater, &CDataByLogType1::m_iKeitaiMaxLogCountTeikiWater},
};

template <class T>
void StoreIfChanged(CTavimorDoc& doc, T& stored, const T& value) {
  // Confirming the dialog without an edit must not mark the book modified, so equal values leave
  // before the flag is set.
  if (stored == value) return;
  stored = value;
  doc.SetModifiedFlag();
}

}  // namespace

void CTavimorDoc::OnToolBrowseOption() {
  CDataByLogType1& limits = *m_pDataByLogType1;
  M dlg;
  dlg.m_strCarNameForBrawse = m_strCarNameForBrawse;
  // The same pairs serve both directions: here the document fills the dialog, and after a
  // confirmed dialog the fields flow back.
  for (const auto& [field, member] : kDocLimits) dlg.*field = this->*member;
  for (const auto& [field, member] : kKeitaiLimits) dlg.*field = limits.*member;
  // The dialog works on the local dlg, so leaving here drops whatever was edited and the document
  // stays as it was.
  if (!m_host.RunBrowseOptionDialog(dlg)) return;

  // The name is stored as entered; CheckCarNameForBrowse judges it when the browse data is next
  // written.
  StoreIfChanged(*this, m_strCarNameForBrawse, dlg.m_strCarNameForBrawse);
  for (const auto& [field, member] : kDocLimits) StoreIfChanged(*this, this->*member, dlg.*field);
  for (const auto& [field, member] : kKeitaiLimits) StoreIfChanged(*this, limits.*member, dlg.*field);
}
