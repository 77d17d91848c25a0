#pragma once
// The keyboard's way around the document windows: the window in front has the keys (the list window's
// list, the graph window's page) as it opens, as its tab is chosen (by a key or a click) and when the
// main window gets the focus back with none of its windows holding it (after a dialog whose opener is
// gone); Ctrl+Tab and Ctrl+F6 (with Shift, backwards) go to the next document window as GTK's notebooks
// and MDI programs do.
class wxMDIChildFrame;
class wxMDIParentFrame;

/// Binds the keys and the focus's return to the main window.
void BindDocumentKeyboard(wxMDIParentFrame& main);

/// Gives the keys to the document window's own control, soon (once GTK has shown the page).
void FocusDocumentSoon(wxMDIChildFrame& child);

/// Hands the focus GTK gives the document window itself on to its own control.
void PassFocusToDocument(wxMDIChildFrame& child);
