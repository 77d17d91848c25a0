/*
 * Ties each entry window to its switch, rectangle and state in the document and writes changes
 * back. The slots hold pointers into the document, so they must not outlive it.
 */
#include "shell/ToolWindowBook.h"

#include "document/CTavimorDoc.h"

EntryWindowSlot MoneyLogViewSlot(CTavimorDoc& doc) {
  return {&doc.m_bMoneyLogViewOn, &doc.m_rectMoneyLogView, &doc.m_nMoneyLogViewTab};
}

EntryWindowSlot MyWebLogViewSlot(CTavimorDoc& doc) {
  return {&doc.m_bMyWebLogViewOn, &doc.m_rectMyWebLogView, &doc.m_nMyWebLogViewState};
}

void KeepEntryWindowRect(CTavimorDoc& doc, const EntryWindowSlot& slot, const CRect& rect) {
  if (*slot.pRect == rect) return;
  *slot.pRect = rect;
  doc.SetModifiedFlag();
}

void KeepEntryWindowState(CTavimorDoc& doc, const EntryWindowSlot& slot, int nState) {
  // The switch goes off either way, but only a changed state marks the document modified.
  if (*slot.pnState != nState) {
    *slot.pnState = nState;
    doc.SetModifiedFlag();
  }
  *slot.pbOn = 0;
}

void KeepNenpiSyuukeiTab(CTavimorDoc& doc, int nTab) { doc.m_nSyuukeiNenpiDlgTab = nTab; }
