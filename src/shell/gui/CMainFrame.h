#pragma once
// The main window: the menus, the three toolbars, the main status bar, its placement and the toolbar
// layout kept in the profile.
#include <wx/aui/aui.h>
#include <wx/docmdi.h>
#include <wx/timer.h>

#include <array>
#include <string>
#include <vector>

#include "shell/gui/CommandRouting.h"
#include "widgets/ToolbarLayout.h"
#include "widgets/WindowPlacement.h"
#include "widgets/gui/ThemeKeptAttributes.h"

class wxAuiToolBar;

class CMainFrame : public wxDocMDIParentFrame {
 public:
  explicit CMainFrame(wxDocManager* manager);
  ~CMainFrame() override;

  bool Destroy() override;

  /// "Tavimor - " and the active document window's caption (this one's, when given: the window being
  /// activated is not yet the notebook's current page).
  void UpdateCaption(wxMDIChildFrame* active = nullptr);
  /// The same once the events now queued have run: a tab switch, a window closed or a refused file
  /// settle the active window only after the call that changed it.
  void UpdateCaptionSoon();
  /// Shows the window with the stored show state (1 normal, 2 minimised, 3 maximised).
  void ShowWithState(int showCmd);
  /// The toolbar of that command (ID_VIEW_MAIN_TOOLBAR, ID_VIEW_DISPLAY_ITEMS_BAR,
  /// ID_VIEW_DISPLAY_OPTIONS_BAR), or null.
  wxAuiToolBar* Toolbar(int nBarId) const;
  bool IsToolbarShown(int nBarId) const;
  /// Saves the toolbar layout under "TavimorMainFrameBarState".
  void SaveBarState();
  /// Shows the prompt of the highlighted menu item in the message pane, whichever menu bar holds it: a
  /// document window's bar is shown by this frame but has no status bar of its own.
  void ShowMenuPrompt(const wxMenuEvent& event);
  /// Puts back the message pane's text from before the menu opened.
  void EndMenuPrompt();
  /// Shows the active window's menus and the toolbar buttons its commands allow before the next frame is
  /// drawn, in the frame of the window's own page: a tab chosen or a window opened showed its page one
  /// frame before them.
  void BringBarsUpToDateBeforeNextFrame();
  /// Asks the active window now which of the toolbar buttons' commands it allows.
  void UpdateToolbarButtons();

  /// wx's, kept for the theme it came from: wx asks GTK's theme for them with every DC made on the frame
  /// (each of its paints, those under a graph's hover among them).
  wxVisualAttributes GetDefaultAttributes() const override;
  /// wx's status bar, keeping its theme look as the frame does.
  wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  void CreateToolbars();
  void RestoreBarState();
  /// Wraps the docked toolbars that would pass the window's edge onto rows of their own, from the layout
  /// the user left (so they come back into one row when the window grows again).
  void KeepToolbarsOnScreen();
  void KeepToolbarsOnScreenSoon();
  void OnClose(wxCloseEvent& event);
  void OnAppExit(wxCommandEvent&);
  void OnShowListView(wxCommandEvent&);
  void OnBarCheck(wxCommandEvent& event);
  void OnUpdateBarMenu(wxUpdateUIEvent& event);
  void OnStatusBarCheck(wxCommandEvent&);
  void OnUpdateStatusBarMenu(wxUpdateUIEvent& event);
  void OnHelp(wxCommandEvent&);
  void OnUpdateRecordBookCommand(wxUpdateUIEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnMenuHighlight(wxMenuEvent& event);
  void OnMenuClose(wxMenuEvent& event);
  /// Whether the bar shown is the active document window's (or, with none, this frame's) alone.
  bool MenuBarSwapped();
  void OnMoveOrSize(wxEvent& event);
  /// Whether the active document window, its view or document, this frame or the application has a
  /// handler for the command.
  bool SomeoneHandles(int id) const;

  wxAuiManager m_aui;
  wxTimer m_graphFontsAhead;  ///< the graph's fonts made ahead once a book is shown
  std::array<wxAuiToolBar*, 3> m_toolbars{};
  WindowRect m_rectNormal;
  bool m_bCaps = false, m_bNum = false;
  bool m_bMenuPrompt = false;    ///< a menu is open and its prompts hold the message pane
  wxString m_strTextBeforeMenu;  ///< what the message pane held before
  bool m_bCaptionPending = false;
  bool m_bBarFitPending = false;
  bool m_bBarsDue = false;           ///< the bars are to be brought up to date before the next frame
  bool m_bGraphFontsAsked = false;   ///< m_graphFontsAhead started
  ThemeKeptAttributes m_attributes;  ///< GetDefaultAttributes()
  ToolbarLayout m_barLayout;         ///< the bars' layout the user made and its last fit

  wxDECLARE_EVENT_TABLE();
};
