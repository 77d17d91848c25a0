#pragma once
// What the list window and the graph window share: the six-pane status bar at the foot of the window.
#include <wx/docview.h>
#include <wx/statusbr.h>

#include <array>
#include <string>

#include "shell/ListViewTexts.h"

class CTavimorDoc;

/// A status bar of six panes, each as wide as its longest text; the first takes the rest. A narrow bar
/// fits its panes to the texts they show (see FitStatusPanes).
wxStatusBar* CreateDocumentStatusBar(wxWindow* parent);
/// Makes the bar clear a pane before it draws the pane's text. wx's generic status bar draws its texts
/// on whatever the window held: GTK paints the bar alone when a text changes, so the old text stayed
/// under the new one ("68000円円") and another window's text under this one's.
void EraseStatusBarBeforeDrawing(wxStatusBar* bar);
/// Puts the document's six pane texts into the bar.
void FillDocumentStatusBar(wxStatusBar* bar, const CTavimorDoc& doc);
/// Puts six pane texts into the bar, touching only the panes that change, and fits the panes to them.
void FillStatusPanes(wxStatusBar* bar, const std::array<std::string, kStatusPaneCount>& texts);

/// Sets the caption of the view's window from its book's title, the number of the book's windows and
/// the window's own text.
void UpdateDocumentWindowCaption(wxView& view, const char* strViewText);
/// Closes a document window; only the book's last window closes the book (asking about saving it).
bool CloseDocumentWindow(wxView& view, bool deleteWindow);
