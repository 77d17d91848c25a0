#include "records/CGraphProt.h"

CGraphProt::CGraphProt() = default;

void CGraphProt::InitProtData() {
  *m_pProt = CProt();
  m_ptProt = m_ptBase = m_ptPrev = CPoint();
  m_nPage = 0;
  m_rectProtSelect = m_rectGraph = CRect();
  for (auto& caption : m_strCaption) caption.clear();
  m_strLabel.clear();
  m_strSeriesName.clear();
  m_nProtStyle = m_bBar = m_bHyouji = m_bLine = m_nStyleReserved = 0;
  m_colFrame = m_colFill = m_colSub = m_colLabel = 0;
  m_nLineWidth = m_nLabelFontHeight = m_nReservedFontHeight = 0;
  m_nScalleOverFlg = 0;
  m_dValue = m_dMin = m_dMax = 0.0;
  m_nLabelLines = m_nLabelWidth = m_nProtSize = 0;
}
