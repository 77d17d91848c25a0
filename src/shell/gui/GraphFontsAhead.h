#pragma once
// The graph page's fonts made before the first graph window needs them.
class wxWindow;

/// Draws a page of a book of one entry where nothing shows, for the screen of `window`, unless fonts for
/// that screen are kept already. Each font of the page is found by measuring a face at one point size
/// after another on the screen: the first graph window's first page spent a third of its paint on that,
/// and now finds them kept (GraphTextStores).
void MakeGraphFontsAhead(const wxWindow& window);
