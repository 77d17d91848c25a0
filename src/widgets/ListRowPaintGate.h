#pragma once
// Whether a list may paint its rows itself on the wx and GTK it runs on: its paint copies what wx's own
// draws, which holds only where the pixel test comparing the two has passed. Elsewhere (a wx that draws
// list icons another way, another GTK theme engine) the list leaves its rows to wx: correct, slower. The
// other copies of wx's private behaviour (the toolbar's kept buttons, the read of a book before its
// window) are used behind the same gate (ListRowPainter::ProvenHere).

namespace list_row {

struct Version {
  int nMajor = 0, nMinor = 0, nMicro = 0;
};

/// Whether the own paint is proven for a program built against wx wxBuilt, running with wx wxRunning on
/// GTK gtkRunning (whose micro version is not looked at: a GTK series keeps its drawing).
///
/// wxRunning is read from the names of the library's symbol versions (platform::NewestLoadedRelease),
/// which cannot tell 3.2.2 from a later 3.2.x that added no symbol: such a release reads as 3.2.2. The
/// reading is a least release, so the gate opens only where it equals both the release the program was
/// built against (which the headers give exactly) and a proven one; a program built against a later
/// release is refused even when its library reads as the proven one. What it cannot refuse is a later
/// release without new symbols put under a program built against the proven one: wx keeps a series'
/// binary layout, so the members and steps the copies read are there, but what wx draws or does inside
/// may differ; the pixel and document tests show it wherever they run.
bool OwnRowPaintProven(const Version& wxBuilt, const Version& wxRunning, const Version& gtkRunning);

}  // namespace list_row
