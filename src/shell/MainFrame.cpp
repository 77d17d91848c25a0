/*
 * Builds the main window with a single menu holding the exit command, which the event table routes
 * to OnAppExit and so to Close.
 */
#include "shell/MainFrame.h"

#include <wx/menu.h>

wxBEGIN_EVENT_TABLE(MainFrame, wxDocMDIParentFrame)
  EVT_MENU(ID_APP_EXIT, MainFrame::OnAppExit)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, wxS("Tavimor"), wxDefaultPosition, wxSize(800, 580)) {
  auto* file = new wxMenu;
  file->Append(ID_APP_EXIT, wxString::FromUTF8("アプリケーションの終了(&X)"));
  auto* bar = new wxMenuBar;
  bar->Append(file, wxString::FromUTF8("ファイル(&F)"));
  // The frame owns the bar from here on.
  SetMenuBar(bar);
}

void MainFrame::OnAppExit(wxCommandEvent&) { Close(); }
