/*
 * Walks a static wx event table and its bases; handlers added with Bind are not seen.
 */
#include "shell/gui/CommandRouting.h"

bool EventTableHandlesCommand(const wxEventTable* table, int id) {
  for (; table; table = table->baseTable) {
    for (const wxEventTableEntry* entry = table->entries; entry->m_fn; ++entry) {
      if (entry->m_eventType != wxEVT_MENU) continue;
      // An entry for a single id has wxID_ANY as its last id.
      const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
      if (id >= entry->m_id && id <= last) return true;
    }
  }
  return false;
}
