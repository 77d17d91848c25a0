#pragma once
// Fonts for paper and the print preview, sized as a character cell: a font asked for n pixels draws
// lines of at most n pixels on its DC, whatever its faces' ascent and descent. wx makes a font of a
// pixel size at a whole point size near that height; in faces with a tall ascent and descent (the
// fallback faces of Japanese text reach 1.45 em) its lines overran the text boxes of the graph page,
// which are as high as their font, and at the preview's small zooms the boxes cut the foot of the
// texts and the "…" that sits on it.
#include <wx/dc.h>
#include <wx/font.h>

#include <string>

/// The height of a line in font on dc: a line of Latin letters, digits, kana, kanji and the ellipsis
/// (a line is as high as the tallest of the faces that draw its characters).
int LineHeightOn(const wxDC& dc, const wxFont& font);

/// A font of the face (empty: the system's) and weight whose LineHeightOn(dc) is at most nPixels, as
/// large as that allows. Made once for each key, which names what the font depends on: the DC's kind
/// and resolution, the face, the weight and the pixels.
const wxFont& LineFittedFont(const wxDC& dc, const std::string& strKey, const wxString& face, int nWeight,
                             int nPixels);
