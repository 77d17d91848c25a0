/*
 * Finds the newest release of a library from the version names that loaded ELF objects define.
 * NewestLoadedRelease hands a Search to dl_iterate_phdr, which calls VisitObject for each object;
 * that finds the dynamic section, lets DefinedVersionNames walk the version table and
 * ReleaseOfVersionName turn each name into numbers. The Search carries the prefix in and the
 * greatest release out, so the order in which objects are visited does not matter.
 */
#include "platform/LoadedRelease.h"

#include <elf.h>
#include <link.h>

#include <charconv>
#include <cstring>

namespace platform {

namespace {

struct Search {
  std::string_view prefix;
  std::optional<Release> newest;
};

// The dynamic section holds offsets from the object's load address; glibc rewrites some of them in
// place as absolute addresses (the string table's), not others (the version definitions'). An object's
// offsets are smaller than the address it is loaded at.
const unsigned char* AddressIn(const dl_phdr_info& info, ElfW(Addr) value) {
  return reinterpret_cast<const unsigned char*>(value < info.dlpi_addr ? info.dlpi_addr + value : value);
}

int VisitObject(dl_phdr_info* info, std::size_t, void* data) {
  auto& search = *static_cast<Search*>(data);
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
    ElfW(Addr) verdef = 0, strtab = 0;
    std::size_t nEntries = 0;
    for (auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
         dyn->d_tag != DT_NULL; ++dyn) {
      if (dyn->d_tag == DT_VERDEF) verdef = dyn->d_un.d_ptr;
      if (dyn->d_tag == DT_VERDEFNUM) nEntries = dyn->d_un.d_val;
      if (dyn->d_tag == DT_STRTAB) strtab = dyn->d_un.d_ptr;
    }
    if (verdef == 0 || strtab == 0) continue;
    const auto* strings = reinterpret_cast<const char*>(AddressIn(*info, strtab));
    for (const std::string& name : DefinedVersionNames(AddressIn(*info, verdef), nEntries, strings))
      if (const std::optional<Release> release = ReleaseOfVersionName(name, search.prefix))
        if (!search.newest || *search.newest < *release) search.newest = release;
  }
  // Any other value would end dl_iterate_phdr before the remaining objects are seen.
  return 0;
}

}  // namespace

std::optional<Release> ReleaseOfVersionName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  std::string_view rest = name.substr(prefix.size());
  int parts[3] = {0, 0, 0};
  for (int n = 0; n < 3; ++n) {
    // from_chars would accept a minus sign, so a digit is required first; this also refuses a name
    // that ends in a dot, such as "WXU_3.".
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), parts[n]);
    if (error != std::errc()) return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (rest.empty()) return Release{parts[0], parts[1], parts[2]};
    if (rest.front() != '.') return std::nullopt;
    rest.remove_prefix(1);
  }
  // Reached only when a dot follows the third number, as in 1.2.3.4.
  return std::nullopt;
}

std::vector<std::string> DefinedVersionNames(const unsigned char* table, std::size_t nEntries,
                                             const char* strings) {
  std::vector<std::string> names;
  const unsigned char* at = table;
  for (std::size_t n = 0; n < nEntries; ++n) {
    ElfW(Verdef) definition;
    // Copied out rather than read in place, so the table needs no particular alignment.
    std::memcpy(&definition, at, sizeof definition);
    if (definition.vd_version != VER_DEF_CURRENT) break;
    // The first auxiliary entry names the version; those after it name the versions it follows.
    if (!(definition.vd_flags & VER_FLG_BASE) && definition.vd_cnt > 0) {
      ElfW(Verdaux) name;
      // vd_aux and vd_next count bytes from the start of this entry, not of the table, so at must
      // not move before the name is read.
      std::memcpy(&name, at + definition.vd_aux, sizeof name);
      names.emplace_back(strings + name.vda_name);
    }
    if (definition.vd_next == 0) break;
    at += definition.vd_next;
  }
  return names;
}

std::optional<Release> NewestLoadedRelease(std::string_view prefix) {
  Search search{prefix, std::nullopt};
  dl_iterate_phdr(VisitObject, &search);
  return search.newest;
}

}  // namespace platform
