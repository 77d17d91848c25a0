// Opens arbitrary bytes as a .car file through the document's own open, in a private XDG home made
// once. A bad file must come back as a refusal: a crash, a memory error or an internal-error exit
// (FatalError throws here, uncaught) is a finding.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "platform/Profile.h"
#include "platform/Seams.h"

namespace {

// A temporary home for the profile, the data folder and the input file, made once per process.
struct FuzzHome {
  FuzzHome() {
    char templ[] = "/tmp/tavimor-fuzz-XXXXXX";
    if (!mkdtemp(templ)) abort();
    root = templ;
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    platform::Profile::ResetForTest();
    platform::SetMessageHandler([](std::string_view, int, int) { return static_cast<int>(platform::IDOK); });
    input = root + "/input.car";
  }
  ~FuzzHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string root;
  std::string input;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHome home;
  {
    std::ofstream out(home.input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // One document serves every input: an open either replaces all it holds from the file or, refused,
  // changes nothing, so no input sees what an earlier one left.
  static QuietDocHost host;
  static CTavimorDoc doc(host);
  doc.OnOpenDocument(home.input);
  return 0;
}
