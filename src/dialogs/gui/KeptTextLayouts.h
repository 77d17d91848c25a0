#pragma once
// Texts laid out once per font and text and drawn many times, on the cairo contexts of GTK's window and
// bitmap DCs. Laying out (shaping) a text costs more than drawing it, and wx lays a text out anew for
// every measure and every draw; a list page or a graph page draws the same dates, distances and labels
// again and again.
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <string>
#include <string_view>

/// A key for the font's layouts: what its description says, and its size.
std::string KeptLayoutFontKey(const wxFont& font);

/// The layout of text (UTF-8, one line) in font, made once and kept; brought up to date with cr (its
/// surface's font options) before it is returned. strFontKey names the font (see KeptLayoutFontKey)
/// and whatever else the caller's texts differ by. The layout stays the store's: it lives until the next
/// call at the latest.
void* KeptTextLayout(void* cr, const std::string& strFontKey, const wxFont& font, std::string_view text);

/// The layout's size in whole pixels, as wx's DC measures the same text.
wxSize KeptLayoutSize(void* layout);

/// Draws the layout in colour with its top-left corner at (x, y), as wx's DC draws a text.
void ShowKeptLayout(void* cr, void* layout, const wxColour& colour, int x, int y);
