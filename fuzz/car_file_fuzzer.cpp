// Opens arbitrary bytes as a .car file through the document's own open, in a private XDG home made
// once. A bad file must come back as a refusal: a crash, a memory error or an internal-error exit
// (FatalError throws here, uncaught) is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzHome.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHome home;
  static const std::string input = home.root + "/input.car";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // One document serves every input: an open either replaces all it holds from the file or, refused,
  // changes nothing, so no input sees what an earlier one left.
  static QuietDocHost host;
  static CTavimorDoc doc(host);
  doc.OnOpenDocument(input);
  return 0;
}
