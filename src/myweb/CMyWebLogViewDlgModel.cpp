#include "myweb/CMyWebLogViewDlgModel.h"

#include "records/CLog.h"
#include "records/ConstStrings.h"

CMyWebLogViewDlgModel::ButtonStates CMyWebLogViewDlgModel::EnableButtons(int nSelectedRow, int nRowCount) {
  ButtonStates s;
  if (nSelectedRow < 0 || nSelectedRow >= nRowCount) return s;
  s.bHensyu = s.bSakujo = true;
  s.bUe = nSelectedRow > 0;
  s.bShita = nSelectedRow < nRowCount - 1;
  return s;
}

void CMyWebLogViewDlgModel::SetLog(CLog& log) {
  const std::size_t kind = log.m_wLogElementType;
  m_strLogKind = kind < g_strLogKindName.size() ? g_strLogKindName[kind] : "";
  m_strLogDate = log.m_dtEventDate.Format("%Y 年 %m月 %d日 %a");
  m_strLogOdometer = std::to_string(log.GetOdometer()) + log.GetStrKyoriTanni();
  m_strLogTitle = log.GetEventTitle();
  m_strLogGaiyou = log.GetStrGaiyou();
}
