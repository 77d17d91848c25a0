// What the running process holds in memory, for the memory benchmarks.
#pragma once

#include <unistd.h>

#include <cstdio>

namespace support {

/// The process's resident memory in MB (0 when /proc cannot tell).
inline double ResidentMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace support
