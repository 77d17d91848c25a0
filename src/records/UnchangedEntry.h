#pragma once
// Whether an editor's record changes an entry at all.
class CLog;
class CLogData;

/// True when the entry, given the record, would be stored as the same bytes as now. The entry itself is
/// not touched: a copy read back from its bytes takes the record.
bool RecordLeavesEntry(const CLog& entry, const CLogData& record);
