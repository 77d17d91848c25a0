#pragma once
// Column widths of the report lists in pixels of the font they show.
class wxWindow;

/// The classic width nClassicWidth of a column of the list, scaled to the list's font.
int ListColumnPixels(const wxWindow& list, int nClassicWidth);
