#pragma once
// The main window: an MDI parent frame over the document manager, with the record book's menu bar.
#include <wx/docmdi.h>

/// Command ids of the main frame (not wx's stock ids, which bring GTK's own shortcuts).
enum MainFrameId { ID_APP_EXIT = wxID_HIGHEST + 1 };

class MainFrame : public wxDocMDIParentFrame {
 public:
  explicit MainFrame(wxDocManager* manager);

 private:
  void OnAppExit(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
