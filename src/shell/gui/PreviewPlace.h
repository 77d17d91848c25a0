#pragma once
// Where the print preview opens: centred over the main window the first time in a run, then where the
// user left the last one, moved inside the screen's work area where it would stand past an edge.
class wxTopLevelWindow;

/// Places the preview before it is shown, and keeps where it is when it closes.
void PlacePreview(wxTopLevelWindow& preview);
