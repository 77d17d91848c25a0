// Opens arbitrary bytes as a .car file through the document's own open, in a private XDG home made
// once. A bad file must come back as a refusal: a crash, a memory error or an internal-error exit
// (FatalError throws here, uncaught) is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzBook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzbook::OpenBook(data, size);
  return 0;
}
