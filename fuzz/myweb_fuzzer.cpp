// Opens arbitrary bytes as a .car file and, when the document takes it, runs the home-page data
// command: the extraction of the entries' page sections into the site structure, the extracted-data
// list at every level and the output of the pages, group pages, site map and style sheets.
#include <cstddef>
#include <cstdint>

#include "FuzzBook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!fuzzbook::OpenBook(data, size)) return 0;
  fuzzbook::Doc().OnToolMyWeb();
  fuzzbook::ClearOutputs();
  return 0;
}
