/*
 * Collects the document's state into a key whose comparison tells whether a kept page still
 * matches.
 */
#include "shell/GraphPageKey.h"

#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "platform/DateTime.h"

GraphPageKey BookPageKey(const CTavimorDoc& doc, const COleDateTime& now) {
  GraphPageKey key;
  key.nRevision = doc.Revision();
  key.nGraphType = doc.m_nGraphTypeCurrent;
  key.nZoomH = doc.m_pGraphREFCurrent->m_nBairituYoko;
  key.nZoomV = doc.m_pGraphREFCurrent->m_nBairituTate;
  key.nOptionsSerial = doc.m_pGraph->m_nOptionsSerial;
  // Month and day take two decimal digits each, so different days give different numbers.
  key.nDay = now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
  return key;
}
