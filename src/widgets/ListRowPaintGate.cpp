#include "widgets/ListRowPaintGate.h"

namespace list_row {

namespace {

// The versions the pixel test (the own paint against wx's, every alignment, cut texts, icons, selection
// with and without focus) has passed on. Add one only after that test passes there.
struct Proven {
  Version wx;
  int nGtkMajor, nGtkMinor;
};
constexpr Proven kProven[] = {{{3, 2, 2}, 3, 24}};

bool Same(const Version& a, const Version& b) {
  return a.nMajor == b.nMajor && a.nMinor == b.nMinor && a.nMicro == b.nMicro;
}

}  // namespace

bool OwnRowPaintProven(const Version& wxBuilt, const Version& wxRunning, const Version& gtkRunning) {
  for (const Proven& proven : kProven)
    if (Same(wxBuilt, proven.wx) && Same(wxRunning, proven.wx) && gtkRunning.nMajor == proven.nGtkMajor &&
        gtkRunning.nMinor == proven.nGtkMinor)
      return true;
  return false;
}

}  // namespace list_row
