#pragma once
// Whether a list may paint its rows itself on the wx and GTK it runs on: its paint copies what wx's own
// draws, which holds only where the pixel test comparing the two has passed. Elsewhere (a wx that draws
// list icons another way, another GTK theme engine) the list leaves its rows to wx: correct, slower.

namespace list_row {

struct Version {
  int nMajor = 0, nMinor = 0, nMicro = 0;
};

/// Whether the own paint is proven for a program built against wx wxBuilt, running with wx wxRunning on
/// GTK gtkRunning (whose micro version is not looked at: a GTK series keeps its drawing).
bool OwnRowPaintProven(const Version& wxBuilt, const Version& wxRunning, const Version& gtkRunning);

}  // namespace list_row
