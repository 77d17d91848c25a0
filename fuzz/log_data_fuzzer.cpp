// Opens arbitrary bytes as a .car file and, when the document takes it, edits an entry of each kind
// with OK and nothing changed: the entry's transfer record (CreateLogData), the editor's values filled from
// it and taken back, the record written into the entry (SetLogData) and the entry placed again by its date.
// Then the book is saved and what was saved opened. An entry that came in damaged must pass through
// without a crash or a memory error.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzBook.h"
#include "records/CLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!fuzzbook::OpenBook(data, size)) return 0;
  CTavimorDoc& doc = fuzzbook::Doc();
  // The first entry of each kind: every edit recalculates the whole book, so editing them all would
  // make a long book take seconds. An edited entry is placed again by its date, and a kind met again
  // at a later position is not edited twice.
  std::set<WORD> kinds;
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i) {
    if (!kinds.insert(doc.m_LogList[i]->GetLogElementType()).second) continue;
    fuzzbook::Host().editorsToConfirm = 1;
    doc.EditLog2(FALSE, i);
  }
  fuzzbook::Host().editorsToConfirm = 0;
  static const std::string saved = fuzzbook::Home().root + "/saved.car";
  if (doc.OnSaveDocument(saved)) doc.OnOpenDocument(saved);
  return 0;
}
