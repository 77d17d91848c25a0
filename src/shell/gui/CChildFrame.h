#pragma once
// The frame of every document window (list and graph): a tab of the main window with its own menu bar.
#include <wx/docmdi.h>

#include <string>

#include "widgets/gui/ThemeKeptAttributes.h"

// Its default attributes kept for the theme: wx asks GTK's theme for them with every paint of the window
// (each of a graph's hovers paints its frame too).
class CChildFrame : public ThemeKeptWindow<wxDocMDIChildFrame> {
 public:
  /// A frame for the view, with the menu bar of that resource name ("129" list window, "101" graph
  /// window).
  CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const char* menuBarName);
  ~CChildFrame() override;

  /// Lays its window out at the size it was made with, before GTK first allocates it.
  void LayOutAtOnce();
  /// Sets the caption from the document's title, the number of its windows and the view's own text.
  void UpdateCaption(const std::string& strDocTitle, int nDocumentFrames, const std::string& strViewText);

 private:
  void OnActivate(wxActivateEvent& event);
  void OnMenuHighlight(wxMenuEvent& event);
  void OnMenuClose(wxMenuEvent& event);

  wxDECLARE_EVENT_TABLE();
};
