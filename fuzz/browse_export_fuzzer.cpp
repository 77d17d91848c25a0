// Opens arbitrary bytes as a .car file and, when the document takes it, runs the browse-data export of
// every target (pc1 with its XML, XSL, CSS and SVG files, pc2, keitai1, the index) over what it holds:
// whatever a damaged book carries into its entries and settings must export or be refused with a
// message, never crash or corrupt memory.
#include <cstddef>
#include <cstdint>

#include "FuzzBook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!fuzzbook::OpenBook(data, size)) return 0;
  fuzzbook::Doc().OnToolBrowse();
  fuzzbook::ClearOutputs();
  return 0;
}
