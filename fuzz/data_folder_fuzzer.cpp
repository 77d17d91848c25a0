// Loads arbitrary bytes as one file of the data folder through its own class: the first byte picks the
// file (every store, the three totals files, the two site-structure files), the rest is the file. A
// refused file must be byte for byte the same after the class's own save; a file that loaded must save,
// and what was saved must load and save again to the same bytes. Anything else aborts as a finding,
// as do crashes, memory errors and internal-error exits (FatalError throws here, uncaught).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzHome.h"
#include "support/DataFolderFiles.h"

namespace {

void Write(const std::string& path, const char* bytes, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes, static_cast<std::streamsize>(size));
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Finding(const char* what, const datafolder::FileKind& kind) {
  std::fprintf(stderr, "data_folder_fuzzer: %s (%s)\n", what, kind.name);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHome home;
  if (size == 0) return 0;
  const datafolder::FileKind& kind = datafolder::KindOf(data[0]);
  const std::string path = datafolder::PathOf(kind);
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  Write(path, input.data(), input.size());

  const datafolder::Outcome first = kind.loadThenSave();
  if (!first.loaded) {
    if (first.saved || Read(path) != input) Finding("a refused file was written over", kind);
    return 0;
  }
  if (!first.saved) Finding("a file that loaded did not save", kind);
  const std::string saved = Read(path);
  const datafolder::Outcome second = kind.loadThenSave();
  if (!second.loaded || !second.saved) Finding("a saved file did not load and save again", kind);
  if (Read(path) != saved) Finding("a saved file saved again to other bytes", kind);
  return 0;
}
