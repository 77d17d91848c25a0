#pragma once
// The temporary files of saves, named so that one left behind by a save that died (a crash, a kill, a
// power loss) can be told from every other file and removed by a later save in the same folder.
#include <ctime>
#include <string>
#include <string_view>

namespace platform {

/// A save's temporary file is this prefix and six letters or digits (mkstemp's "XXXXXX").
inline constexpr char kSaveTempPrefix[] = ".tavimor-save-";

/// A temporary file left unwritten this long belongs to no save that can still finish. A save writes
/// its file from start to end (even the largest book on a slow stick changes it every few seconds) and
/// then flushes and renames it within minutes; a day leaves room for a stalled disk or a network folder.
/// A save held even longer (a machine suspended half way) only fails when it finds its file gone: it is
/// told, and the old file stays.
inline constexpr std::time_t kStaleSaveSeconds = 24 * 60 * 60;

/// True for a name of exactly the temporary files' pattern.
bool IsSaveTempName(std::string_view name);

/// Removes from folder the temporary files of saves that died: names of exactly the pattern, regular
/// files (a link is never followed nor removed), owned by this user, unchanged for kStaleSaveSeconds.
/// Whatever cannot be looked at or removed is left.
void RemoveStaleSaveFiles(const std::string& folder);

}  // namespace platform
