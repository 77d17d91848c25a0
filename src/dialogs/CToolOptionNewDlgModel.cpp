/*
 * Holds the basic options while they are edited. FromValues() must come before OnInitDialog(),
 * which derives the unit label from the unit number, and ToValues() hands the edited settings
 * back.
 */
#include "dialogs/CToolOptionNewDlgModel.h"

#include "document/DocEditorValues.h"
#include "platform/Seams.h"

void CToolOptionNewDlgModel::FromValues(const ToolOptionValues& values) {
  m_wKyoriTanni = values.m_wKyoriTanni;
  m_dSyouhizeiritu = values.m_dSyouhizeiritu;
  m_iAutoOpenLastFile = values.m_iAutoOpenLastFile;
  m_iAutoSaveOnClose = values.m_iAutoSaveOnClose;
  m_nAlarmListMaxRow = values.m_nAlarmListMaxRow;
  m_bAlarmListKakuninzumiHyouji = values.m_bAlarmListKakuninzumiHyouji;
  m_nSoukouKyoriDefault = values.m_nSoukouKyoriDefault;
}

// The distance unit is left out on purpose of the way back: it is only displayed, so the value in
// the target stays as it is.
void CToolOptionNewDlgModel::ToValues(ToolOptionValues& values) const {
  values.m_dSyouhizeiritu = m_dSyouhizeiritu;
  values.m_iAutoOpenLastFile = m_iAutoOpenLastFile;
  values.m_iAutoSaveOnClose = m_iAutoSaveOnClose;
  values.m_nAlarmListMaxRow = m_nAlarmListMaxRow;
  values.m_bAlarmListKakuninzumiHyouji = m_bAlarmListKakuninzumiHyouji;
  values.m_nSoukouKyoriDefault = m_nSoukouKyoriDefault;
}

void CToolOptionNewDlgModel::OnInitDialog() {
  switch (m_wKyoriTanni) {
    case 0: m_strKyoriTanni = "Km"; break;
    case 1: m_strKyoriTanni = "Mile"; break;
    // An unknown unit is reported, yet the dialog still opens with a label.
    default:
      m_strKyoriTanni = "Err";
      platform::MessageBox("値異常 CToolOptionDlg::OnInitDialog() ");
      break;
  }
}
