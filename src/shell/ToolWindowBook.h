#pragma once
// What the list window keeps of its tool windows in the document: the switch, the last normal rectangle
// and the state value of each window that shows the selected entry (money lines, page sections), and
// the fuel-economy window's tab; with the document's modified mark where a change travels in the file.
#include "platform/Types.h"

class CTavimorDoc;

/// The document members that keep one entry window.
struct EntryWindowSlot {
  int* pbOn = nullptr;     ///< 1 while the window is switched on
  CRect* pRect = nullptr;  ///< its last normal rectangle; all four 0 while none was kept
  int* pnState = nullptr;  ///< handed to the window when it opens, taken back when it is closed
};

/// The money window's switch, rectangle and category tab.
EntryWindowSlot MoneyLogViewSlot(CTavimorDoc& doc);
/// The page-section window's switch, rectangle and state value.
EntryWindowSlot MyWebLogViewSlot(CTavimorDoc& doc);

/// A moved or resized window: its normal rectangle is kept; the document is modified when it changed.
void KeepEntryWindowRect(CTavimorDoc& doc, const EntryWindowSlot& slot, const CRect& rect);
/// A window closed by the user: its state value is kept (the document modified when it changed) and its
/// switch goes off.
void KeepEntryWindowState(CTavimorDoc& doc, const EntryWindowSlot& slot, int nState);
/// The fuel-economy window closed: its tab is kept for the next opening without marking the document.
void KeepNenpiSyuukeiTab(CTavimorDoc& doc, int nTab);
