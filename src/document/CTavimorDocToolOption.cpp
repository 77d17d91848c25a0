// The two settings commands that change how the totals are built: the user periods (with the detailed
// fuel-economy switch) and the money categories.
#include <array>

#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/DocHost.h"
#include "settings/CSetteiDefFile.h"

namespace {

/// The collections in the order of the dialog's tabs: fuel economy, money, driving.
std::array<ShiteiKikanSlots*, 3> TabSlots(CTavimorDoc& doc) {
  // The place in this array is the tab index of ToolOptionSyuukeiValues::m_aTab, so both must keep
  // the same order. The pointers do not own the collections, and AdoptContents replaces those, so
  // fetch the array anew for each command.
  return {doc.m_pSyuukeiData1.get(), doc.m_pSyuukeiData2Money.get(), doc.m_pSyukeiData3Soukou.get()};
}

}  // namespace

// The dialog edits a copy of the periods and the switch, so a cancel leaves the document as it
// was. An accepted dialog counts as a change even when every value is the same: the book is marked
// modified and everything is recalculated.
void CTavimorDoc::OnToolOptionSyuukei() {
  ToolOptionSyuukeiValues values;
  values.m_bNenpiSyuukeiSyousai = m_bNenpiSyuukeiSyousai;
  const std::array<ShiteiKikanSlots*, 3> tabs = TabSlots(*this);
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    // The dialog's slot count bounds the loop, so each collection needs at least that many period
    // slots.
    for (std::size_t k = 0; k < values.m_aTab[t].size(); ++k) {
      ToolOptionSyuukeiValues::Kikan& kikan = values.m_aTab[t][k];
      kikan.m_strName = tabs[t]->m_strShiteiKikanName[k];
      kikan.m_timeKaishi = tabs[t]->m_timeShiteiKikanKaishi[k];
      kikan.m_timeSyuuryou = tabs[t]->m_timeShiteiKikanSyuuryou[k];
      kikan.m_bYuukou = tabs[t]->m_bShiteiKikanYuukou[k];
    }
  }
  if (!m_host.RunToolOptionSyuukeiDialog(values)) return;

  if (values.m_bNenpiSyuukeiSyousai != m_bNenpiSyuukeiSyousai) {
    m_bNenpiSyuukeiSyousai = values.m_bNenpiSyuukeiSyousai;
    // The collection keeps its own flag and writes that one to the file, so it has to follow the
    // document's.
    m_pSyuukeiData1->SetSyuukeiSyousai(m_bNenpiSyuukeiSyousai);
  }
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    for (std::size_t k = 0; k < values.m_aTab[t].size(); ++k) {
      const ToolOptionSyuukeiValues::Kikan& kikan = values.m_aTab[t][k];
      tabs[t]->m_strShiteiKikanName[k] = kikan.m_strName;
      tabs[t]->m_timeShiteiKikanKaishi[k] = kikan.m_timeKaishi;
      tabs[t]->m_timeShiteiKikanSyuuryou[k] = kikan.m_timeSyuuryou;
      tabs[t]->m_bShiteiKikanYuukou[k] = kikan.m_bYuukou;
    }
  }
  SetModifiedFlag(TRUE);
  m_bSyuukeiDataDirty = 1;
  // Entries come before totals, because the totals are summed from values that this pass sets in
  // the entries.
  RecalculateLogs();
  RecalculateSyuukei();
  UpdateAllViews();
}

// The accepted values go to two places: three to the settings file, which is saved each time, and
// three to the document, which is marked modified only if one of them differs. The distance unit
// is handed to the dialog but not taken back.
void CTavimorDoc::OnToolOption() {
  ToolOptionValues values;
  values.m_wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  {
    const CSetteiDefFile defaults;
    values.m_dSyouhizeiritu = defaults.m_pSetteiDefData->m_dSyouhizeiritu;
    values.m_iAutoOpenLastFile = defaults.m_pSetteiDefData->m_iAutoOpenLastFile;
    values.m_iAutoSaveOnClose = defaults.m_pSetteiDefData->m_iAutoSaveOnClose;
  }
  values.m_bAlarmListKakuninzumiHyouji = m_bAlarmListKakuninzumiHyouji;
  values.m_nAlarmListMaxRow = m_nAlarmListMaxRow;
  values.m_nSoukouKyoriDefault = m_nSoukouKyoriDefault;
  if (!m_host.RunToolOptionDialog(values)) return;
  {
    // A fresh object, not the one read before the dialog, so settings not edited here are saved as
    // they stand now.
    CSetteiDefFile defaults;
    defaults.m_pSetteiDefData->m_dSyouhizeiritu = values.m_dSyouhizeiritu;
    defaults.m_pSetteiDefData->m_iAutoOpenLastFile = values.m_iAutoOpenLastFile;
    defaults.m_pSetteiDefData->m_iAutoSaveOnClose = values.m_iAutoSaveOnClose;
    defaults.SaveSetteiFile();
  }
  if (values.m_bAlarmListKakuninzumiHyouji != m_bAlarmListKakuninzumiHyouji) {
    m_bAlarmListKakuninzumiHyouji = values.m_bAlarmListKakuninzumiHyouji;
    SetModifiedFlag(TRUE);
    UpdateAllViews();
  }
  if (values.m_nAlarmListMaxRow != m_nAlarmListMaxRow) {
    m_nAlarmListMaxRow = values.m_nAlarmListMaxRow;
    SetModifiedFlag(TRUE);
    UpdateAllViews();
  }
  if (values.m_nSoukouKyoriDefault != m_nSoukouKyoriDefault) {
    m_nSoukouKyoriDefault = values.m_nSoukouKyoriDefault;
    SetModifiedFlag(TRUE);
  }
}

void CTavimorDoc::OnToolOptionMoney() {
  // No result is checked, so the money totals are rebuilt however the dialog was closed.
  m_host.RunToolOptionMoneyDialog();
  // Neither the document nor its views change: only the category slots and the money totals file.
  CalSyuukeiDataManey(FALSE);
}
