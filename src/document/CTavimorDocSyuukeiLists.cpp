// The document commands that show the money and driving totals windows; the windows read the totals
// files of this document and change nothing but their kept tabs.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"

void CTavimorDoc::OnToolSyuukeiMoney() {
  WriteTitleToProfile();
  WriteSyuukeiFiles();
  int nTabSyumoku = m_nSyuukeiMoneyDlgTab1;
  int nTabSyuukei = m_nSyuukeiMoneyDlgTab2;
  m_host.RunSyuukeiMoneyDialog(nTabSyumoku, nTabSyuukei);
  if (nTabSyumoku != m_nSyuukeiMoneyDlgTab1 || nTabSyuukei != m_nSyuukeiMoneyDlgTab2) SetModifiedFlag();
  m_nSyuukeiMoneyDlgTab1 = nTabSyumoku;
  m_nSyuukeiMoneyDlgTab2 = nTabSyuukei;
}

void CTavimorDoc::OnToolSyuukeiSoukou() {
  WriteTitleToProfile();
  WriteSyuukeiFiles();
  int nTab = m_nSyuukeiSoukouDlgTab;
  m_host.RunSyuukeiSoukouDialog(nTab);
  if (nTab != m_nSyuukeiSoukouDlgTab) SetModifiedFlag();
  m_nSyuukeiSoukouDlgTab = nTab;
}
