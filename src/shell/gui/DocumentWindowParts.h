#pragma once
// What the list window and the graph window share: the six-pane status bar at the foot of the window.
#include <wx/docview.h>
#include <wx/statusbr.h>

#include <array>
#include <string>

#include "shell/ListViewTexts.h"

class CTavimorDoc;

/// A status bar of six panes whose widths are those of their runs of spaces.
wxStatusBar* CreateDocumentStatusBar(wxWindow* parent);
/// Puts the document's six pane texts into the bar.
void FillDocumentStatusBar(wxStatusBar* bar, const CTavimorDoc& doc);
/// Puts six pane texts into the bar, touching only the panes that change.
void FillStatusPanes(wxStatusBar* bar, const std::array<std::string, kStatusPaneCount>& texts);

/// Closes a document window; only the book's last window closes the book (asking about saving it).
bool CloseDocumentWindow(wxView& view, bool deleteWindow);
