#pragma once
// The application object: the start-up, the two window templates over the record book, the recent
// files, the About box and the second start.
#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/ForwardedOpens.h"
#include "shell/gui/CommandRouting.h"
#include "shell/gui/IdleUpdateGate.h"
#include "shell/gui/ModalDialogCounter.h"

class CMainFrame;
class SingleInstance;
class wxDocManager;
class wxDocTemplate;
class wxPageSetupDialogData;
class wxFileHistory;
class wxMDIChildFrame;
class wxView;
class wxLocale;
class wxMenuBar;
struct IpcRequest;
struct CommandLineRequest;

class CTavimorApp : public wxApp {
 public:
  CTavimorApp();
  ~CTavimorApp() override;

  static CTavimorApp& Get();

  bool OnInit() override;
  /// The whole start-up with these command-line arguments (after the program's name).
  bool StartUp(const std::vector<std::string>& args);
  int OnRun() override;
  int OnExit() override;
  /// Every menu command or button is one user action, and so is every close of a window (by the window
  /// manager, a tab's close, a logout): a fault it meets is told once.
  void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
  /// Every event passes here first: the idle gate learns whether it may change what commands allow.
  int FilterEvent(wxEvent& event) override;
  /// An idle pass after nothing but the pointer's moves leaves the menus and toolbars as they are.
  bool ProcessIdle() override;

  wxDocTemplate* ListTemplate() const { return m_listTemplate; }
  wxDocTemplate* GraphTemplate() const { return m_graphTemplate; }
  CMainFrame* MainFrame() const { return m_mainFrame; }
  wxDocManager* DocManager() const { return m_docManager; }
  /// The printer and paper every printout and preview uses (A4 portrait until Print Setup changes it).
  static wxPageSetupDialogData& PageSetupData();

  /// Books handed over by a second start wait while this window is open, as they wait for a modal
  /// dialog (the print preview).
  void HoldOpensWhileShown(wxWindow& window);

  /// Opens a record book in a list window (or brings its window forward when it is open already); false
  /// after the book's own message when it cannot be opened.
  bool OpenRecordBook(const std::string& path);
  /// Whether books are opened by wx's own document steps alone (the window made, then the book read into
  /// it), as on a wx the row paint's version gate did not pass.
  void OpenByWxStepsOnly(bool bOnly) { m_bWxDocumentSteps = bOnly; }

  // ---- the recent files ----
  wxFileHistory& FileHistory() const;
  void AddToRecentFiles(const std::string& path);
  /// The book last opened or saved (the first recent file), "" when there is none.
  std::string LastUsedPath() const;
  /// Lists the recent files in this menu bar's File menu (and keeps it listed as the list changes).
  void AttachRecentFiles(wxMenuBar* bar);
  void DetachRecentFiles(wxMenuBar* bar);
  /// The recent files as stored in the profile ("Recent File List").
  void SaveRecentFiles() const;

  /// Window tests answer the message boxes, file dialogs and the shell themselves: the start-up leaves
  /// their seams in place.
  void KeepSeamsForTest() { m_bTestSeams = true; }
  /// Gives up the single-instance lock and socket (a window test ends the program without exiting).
  void ReleaseSingleInstance();
  /// The main window's close has gone through (its document manager has closed the books and freed the
  /// templates): the program is ending, and no book opens any more.
  void MainFrameClosed();
  /// The main window is being destroyed.
  void ForgetMainFrame() {
    m_mainFrame = nullptr;
    m_recentMenuBars.clear();
  }
  /// "Tavimor - " and the caption of the active document window (`active` when given).
  void UpdateMainCaption(wxMDIChildFrame* active = nullptr);
  /// A document window came to the front: the caption names it, and its menus and the toolbar buttons
  /// its commands allow come in the frame of its page.
  void ActiveViewChanged(wxView& view);

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  void OnAppAbout(wxCommandEvent&);
  void OnFileNew(wxCommandEvent&);
  void OnFileOpen(wxCommandEvent&);
  void OnFilePrintSetup(wxCommandEvent&);
  void OnClearRecentFileList(wxCommandEvent&);
  void OnRecentFile(wxCommandEvent& event);
  /// Handles what a second start asked for: its files wait for the program's modal dialogs to end.
  void OnSecondStart(const IpcRequest& request);
  /// Opens the forwarded files once no modal dialog runs.
  void OpenForwardedFiles();
  /// Brings the main window forward, and a modal dialog in front of it.
  void ComeForward();
  void RefreshRecentFileMenus();

  // ---- the steps of StartUp, in their order ----
  /// The program's names, the Japanese texts, the desktop's seams and the dialog layouts (read once).
  void PrepareNamesAndResources();
  /// When the program runs already: hands it this start's files (or asks it to come forward) and true.
  bool HandOverToRunningProgram(const CommandLineRequest& request);
  /// The document manager with the recent files and the list and graph templates.
  void MakeDocumentTemplates();
  void MakeMainFrame();
  /// The desktop entry, the file type's description and the icon where they are missing; no program run.
  void WriteDesktopFiles();
  /// The books named on the command line, or else the recent files when the options ask for them.
  void OpenStartingBooks(const CommandLineRequest& request);
  /// Shows the main window (unless an editor opened while the books were read has) and starts taking
  /// second starts' requests.
  void ShowAndListen();

  std::unique_ptr<wxLocale> m_locale;
  wxDocManager* m_docManager = nullptr;
  wxDocTemplate* m_listTemplate = nullptr;
  wxDocTemplate* m_graphTemplate = nullptr;
  CMainFrame* m_mainFrame = nullptr;
  std::unique_ptr<SingleInstance> m_singleInstance;
  ForwardedOpens m_forwardedOpens;
  std::unique_ptr<ModalDialogCounter> m_dialogCounter;
  std::vector<wxMenuBar*> m_recentMenuBars;
  bool m_bEndAtOnce = false;
  bool m_bEnding = false;           ///< the main window has closed; the templates are gone
  bool m_bWxDocumentSteps = false;  ///< books opened by wx's own steps whatever the gate says
  int m_nUntitledCount = 0;         ///< new books made in this run
  bool m_bTestSeams = false;        ///< a second start that has handed over its files
  std::string m_desktopDataHome;    ///< the data folder given the desktop files at this start
  IdleUpdateGate m_idleGate;

  wxDECLARE_EVENT_TABLE();
};
