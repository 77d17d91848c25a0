// Takes arbitrary bytes as the settings file (the profile), as a damaged or hand-edited one may read,
// and runs what reads it: the main window's placement, a document made with its folders and title,
// which opens a small book and runs the browse export and the home-page command into those folders,
// then writes its title back. The data folder is held to the default: a profile may name any folder
// for the data, and a fuzzer must not write wherever a mutation points.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzBook.h"
#include "widgets/WindowPlacement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzbook::Home();
  // A book of every kind of entry, with page sections, from the .car seeds.
  static const std::string book =
      std::string(TAVIMOR_SOURCE_DIR) + "/fuzz/corpus/car_file_fuzzer/everything.car";
  platform::Profile::ResetForTest();  // writes the last profile back, then forgets it
  const std::string path = platform::GetConfigFolder() + "tavimor.conf";
  fuzzbook::WriteInput(path, data, size);
  platform::Profile& profile = platform::Profile::Get();
  profile.WriteString("init", "datapath", "");

  const WindowPlacement placement = ReadWindowPlacement();
  const WindowRect display{0, 0, 1920, 1080};
  PlaceOnDisplays(placement.rect, &display, 1);

  fuzzbook::GoAheadHost host;
  {
    CTavimorDoc doc(host);
    if (doc.OnOpenDocument(book)) {
      doc.OnToolBrowse();
      doc.OnToolMyWeb();
      doc.WriteTitleToProfile();
    }
  }
  fuzzbook::ClearOutputs();
  return 0;
}
