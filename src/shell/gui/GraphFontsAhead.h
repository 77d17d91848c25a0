#pragma once
// The graph page's fonts found before the first graph window needs them.
class wxWindow;

/// Finds the fonts a graph page is written in (GraphPageFonts, with every graph type's settings as a new
/// book has them) for the screen of `window`, unless fonts for that screen are kept already. Each font is
/// found by measuring a face at one point size after another on the screen: the first graph window's
/// first page spent a third of its paint on that, and now finds them kept (GraphTextStores). Nothing but
/// those stores changes: no book, file or setting is touched, and no message shown.
void MakeGraphFontsAhead(const wxWindow& window);
