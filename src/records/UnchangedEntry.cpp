/*
 * Answers by trial: the entry is serialized, a copy rebuilt from those bytes takes the record, and
 * the copy's bytes are compared with the first ones.
 */
#include "records/UnchangedEntry.h"

#include <memory>
#include <string>

#include "platform/Archive.h"
#include "records/CLog.h"
#include "records/CLogData.h"
#include "records/LogClassRegistry.h"

namespace {

std::string StoredBytes(const CLog& entry) {
  CArchive out;
  out.WriteNewObject(entry);
  return out.Bytes();
}

}  // namespace

bool RecordLeavesEntry(const CLog& entry, const CLogData& record) {
  // Filled once, on the first call, and reused by later ones.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    RegisterLogClasses(r);
    return r;
  }();
  const std::string before = StoredBytes(entry);
  CArchive in(before, registry);
  std::unique_ptr<CLog> copy = in.ReadOwnedObject<CLog>();
  copy->SetLogData(&record);
  return StoredBytes(*copy) == before;
}
