#pragma once
// Fonts of a pixel height for the screen's graph page: wx's choice for such a font (the largest whole
// point size whose character height on the screen is at most that many pixels), found in fewer tries.
// wx halves and doubles the size, loading a new font for each try (five to eight of them, each costing a
// font lookup); a face's character heights grow with the size nearly in proportion, so the sizes measured
// before give a guess that one or two tries confirm. The first page of the graph made a dozen such fonts.
#include <wx/font.h>

/// The font of the face (empty: the system's) and weight whose character height on the screen is at most
/// nPixels, as large as that allows in whole points; made once for the life of the program.
const wxFont& PixelSizedFont(const wxString& face, int nWeight, int nPixels);
