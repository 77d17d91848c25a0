#pragma once
// Reading one data file through its archive layout, every way it can fail told once (FileFaults.h).
#include <functional>
#include <string>

#include "platform/Archive.h"

namespace platform {

enum class ArchiveFileLoad { loaded, missing, failed };

/// Reads path and hands it to serialize as a loading archive over registry. A missing file is told
/// nothing. An unreadable or damaged file (not a regular file, too large, malformed, bytes left after
/// the last record, memory exhausted) is told and gives failed, with what serialize held before put
/// back (serialize also stores, so the state is kept through it).
ArchiveFileLoad LoadArchiveFile(const std::string& path, const ClassRegistry& registry,
                                const std::function<void(CArchive&)>& serialize);

}  // namespace platform
