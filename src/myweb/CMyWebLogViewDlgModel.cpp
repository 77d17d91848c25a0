/*
 * Works out which buttons the selected row allows, and turns an entry's values into header texts.
 */
#include "myweb/CMyWebLogViewDlgModel.h"

#include <utility>

#include "tables/ConstStrings.h"

CMyWebLogViewDlgModel::ButtonStates CMyWebLogViewDlgModel::EnableButtons(int nSelectedRow, int nRowCount) {
  ButtonStates s;
  // No selection (-1) or an empty list leaves only bTuika on; row 0 of 3 adds all but bUe.
  if (nSelectedRow < 0 || nSelectedRow >= nRowCount) return s;
  s.bHensyu = s.bSakujo = true;
  s.bUe = nSelectedRow > 0;
  s.bShita = nSelectedRow < nRowCount - 1;
  return s;
}

void CMyWebLogViewDlgModel::SetHeader(std::size_t kind, const COleDateTime& date, std::string odometer,
                                      std::string title, std::string gaiyou) {
  // A kind beyond the table gives an empty text.
  m_strLogKind = kind < g_strLogKindName.size() ? g_strLogKindName[kind] : "";
  m_strLogDate = date.Format("%Y 年 %m月 %d日 %a");
  m_strLogOdometer = std::move(odometer);
  m_strLogTitle = std::move(title);
  m_strLogGaiyou = std::move(gaiyou);
}
