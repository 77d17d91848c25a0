#pragma once
// The release of a shared library loaded in this process, read from the names of its symbol versions
// ("WXU_3.2.2"): a library that versions its symbols by release defines a version for every release that
// added symbols, and the loader refuses a library older than the versions the program was linked with.
// Read from the loaded objects' own tables in memory: no program runs and no file is opened (wx's version
// report fills its platform information, which runs uname and lsb_release).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Release {
  int nMajor = 0, nMinor = 0, nMicro = 0;
  auto operator<=>(const Release&) const = default;
};

/// The release a version name gives after prefix: "WXU_3.2.2" → 3.2.2, "WXU_3.2" → 3.2.0; nullopt for a
/// name without the prefix or with anything but one to three numbers parted by dots after it.
std::optional<Release> ReleaseOfVersionName(std::string_view name, std::string_view prefix);

/// The names an ELF version definition table (.gnu.version_d, nEntries entries) defines, in its order;
/// the entry that names the object itself is left out. strings: the object's dynamic string table.
std::vector<std::string> DefinedVersionNames(const unsigned char* table, std::size_t nEntries,
                                             const char* strings);

/// The newest release named by a version with this prefix that an object loaded in this process
/// defines; nullopt when none does (a library linked statically or without symbol versions). A release
/// that added no symbols defines no version and reads as the release before it.
std::optional<Release> NewestLoadedRelease(std::string_view prefix);

}  // namespace platform
