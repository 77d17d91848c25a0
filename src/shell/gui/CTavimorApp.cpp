#include "shell/gui/CTavimorApp.h"

#include <wx/aboutdlg.h>
#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/intl.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>

#include "dialogs/gui/ReadOnlyTextXmlHandler.h"
#include "dialogs/gui/TextRoomXmlHandler.h"
#include "dialogs/gui/WindowPlace.h"
#include "document/CTavimorDoc.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/ProfileConfig.h"
#include "platform/Seams.h"
#include "settings/CSetteiDefData.h"
#include "settings/CSetteiDefFile.h"
#include "shell/CommandIds.h"
#include "shell/CommandLine.h"
#include "shell/DesktopIntegration.h"
#include "shell/IpcCommands.h"
#include "shell/RecentFiles.h"
#include "shell/gui/BookReads.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/DesktopSeams.h"
#include "shell/gui/FileDialogs.h"
#include "shell/gui/InputMethodWindows.h"
#include "shell/gui/MessageOwner.h"
#include "shell/gui/NativeWindowBackground.h"
#include "shell/gui/ShellArt.h"
#include "shell/gui/SingleInstance.h"
#include "shell/gui/TavimorDocument.h"
#include "tables/ConstStrings.h"
#include "widgets/FrameTricks.h"
#include "widgets/WindowPlacement.h"
#include "widgets/gui/ListRowPainter.h"

void InitXmlResource();  // made by wxrc from resources/*.xrc

wxBEGIN_EVENT_TABLE(CTavimorApp, wxApp)
  EVT_MENU(WxId(ID_APP_ABOUT), CTavimorApp::OnAppAbout)
  EVT_MENU(WxId(ID_FILE_NEW), CTavimorApp::OnFileNew)
  EVT_MENU(WxId(ID_FILE_OPEN), CTavimorApp::OnFileOpen)
  EVT_MENU(WxId(ID_FILE_PRINT_SETUP), CTavimorApp::OnFilePrintSetup)
  EVT_MENU(WxId(ID_FILE_CLEAR_RECENT), CTavimorApp::OnClearRecentFileList)
  EVT_MENU_RANGE(WxId(ID_FILE_MRU_FIRST), WxId(ID_FILE_MRU_LAST), CTavimorApp::OnRecentFile)
wxEND_EVENT_TABLE()

namespace {

const char kSecondStartText[] = "Tavimorは二重起動できません。\n\n既に起動されているTavimorを表示します。";
const char kRecentFilesGroup[] = "/Recent File List";

// A document manager whose recent-file list holds 10 files under the record book's command numbers.
class TavimorDocManager : public wxDocManager {
 public:
  // Initialised after construction: the base constructor would make the base class's list of 9.
  TavimorDocManager() : wxDocManager(0, false) { Initialize(); }
  wxFileHistory* OnCreateFileHistory() override {
    return new wxFileHistory(kRecentFileCount, WxId(ID_FILE_MRU_FIRST));
  }
};

// The recent-file list as the reopen loop sees it.
class HistorySlots : public RecentFileSlots {
 public:
  explicit HistorySlots(CTavimorApp& app) : m_app(app) {}
  int Count() const override { return static_cast<int>(m_app.FileHistory().GetCount()); }
  std::string Get(int nSlot) const override {
    return m_app.FileHistory().GetHistoryFile(static_cast<size_t>(nSlot)).utf8_string();
  }
  void Remove(int nSlot) override {
    m_app.FileHistory().RemoveFileFromHistory(static_cast<size_t>(nSlot));
    m_app.SaveRecentFiles();
  }

 private:
  CTavimorApp& m_app;
};

// Japanese for wx's own texts (and the C library's dates) when the system has the locale; without it
// at least wx's Japanese catalogue.
std::unique_ptr<wxLocale> UseJapanese() {
  if (wxLocale::IsAvailable(wxLANGUAGE_JAPANESE)) return std::make_unique<wxLocale>(wxLANGUAGE_JAPANESE);
  auto* translations = new wxTranslations;
  translations->SetLanguage(wxLANGUAGE_JAPANESE);
  translations->AddStdCatalog();
  wxTranslations::Set(translations);
  return nullptr;
}

wxPageSetupDialogData& PageSetup() {
  static wxPageSetupDialogData data = [] {
    wxPageSetupDialogData d;
    d.GetPrintData().SetPaperId(wxPAPER_A4);
    d.GetPrintData().SetOrientation(wxPORTRAIT);
    return d;
  }();
  return data;
}

/// Whether the settings hold the list as wxFileHistory::Save writes it: each slot's file, or an empty
/// text, and nothing else.
bool HoldsRecentFiles(wxFileConfig& config, const wxFileHistory& history) {
  const wxString group = wxString::FromUTF8(kRecentFilesGroup);
  if (!config.HasGroup(group)) return false;
  config.SetPath(group);
  const std::size_t slots = static_cast<std::size_t>(history.GetMaxFiles());
  bool bSame = config.GetNumberOfEntries() == slots && config.GetNumberOfGroups() == 0;
  for (std::size_t i = 0; bSame && i < slots; ++i) {
    wxString held;
    bSame = config.Read(wxString::Format(wxS("file%d"), static_cast<int>(i) + 1), &held) &&
            held == (i < history.GetCount() ? history.GetHistoryFile(i) : wxString());
  }
  config.SetPath(wxS("/"));
  return bSame;
}

/// While it lives, a message shows the main window first where it is held back (ShowMainWindowFirstWith).
class MessagesOverMainWindow {
 public:
  MessagesOverMainWindow() {
    m_boxes = platform::SetMessageHandler(nullptr);
    if (!m_boxes) return;  // messages written to the error output need no window
    platform::SetMessageHandler([this](std::string_view text, int buttons, int icon) {
      ShowMainWindowFirstFramed();
      return m_boxes(text, buttons, icon);
    });
  }
  ~MessagesOverMainWindow() { platform::SetMessageHandler(m_boxes); }
  MessagesOverMainWindow(const MessagesOverMainWindow&) = delete;
  MessagesOverMainWindow& operator=(const MessagesOverMainWindow&) = delete;

 private:
  platform::MessageHandler m_boxes;
};

}  // namespace

wxPageSetupDialogData& CTavimorApp::PageSetupData() { return PageSetup(); }

CTavimorApp::CTavimorApp() {
  // Overlay scrollbars fade their indicator in and out over a dozen frames after every change of a list
  // or page, each frame painting the whole window again: the windows take classic scrollbars unless the
  // user chose otherwise. The toolkit reads this once, when it starts after the application object.
  setenv("GTK_OVERLAY_SCROLLING", "0", 0);
  PaintBackgroundsOfNativeWindows(*this);
  KeepInputMethodsOnTopLevelWindows(*this);
}
CTavimorApp::~CTavimorApp() = default;

CTavimorApp& CTavimorApp::Get() { return *static_cast<CTavimorApp*>(wxApp::GetInstance()); }

bool CTavimorApp::OnInit() {
  platform::IgnoreFileSizeSignal();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
  return StartUp(args);
}

bool CTavimorApp::StartUp(const std::vector<std::string>& args) {
  m_bEndAtOnce = false;
  m_bEnding = false;
  PrepareNamesAndResources();
  const CommandLineRequest request = ParseCommandLine(args, wxGetCwd().utf8_string());
  if (HandOverToRunningProgram(request)) {
    m_bEndAtOnce = true;
    return true;
  }
  MakeDocumentTemplates();
  MakeMainFrame();
  WriteDesktopFiles();
  // The program's defaults and the books it opens are read as one action: a fault they meet (a data
  // folder that cannot be made) is told once at start.
  const platform::MessageScope startUp;
  // An editor or a message that a book's check shows while the books are read comes over the main window,
  // shown first.
  ShowMainWindowFirstWith([this] { m_mainFrame->ShowWithState(ReadWindowPlacement().showCmd); });
  {
    const MessagesOverMainWindow overMainWindow;
    OpenStartingBooks(request);
  }
  ShowAndListen();
  return true;
}

void CTavimorApp::PrepareNamesAndResources() {
  SetAppName(wxS("Tavimor"));
  SetAppDisplayName(wxS("Tavimor"));
  if (!m_locale) m_locale = UseJapanese();
  if (!m_bTestSeams) InstallDesktopSeams();
  static bool resourcesLoaded = false;
  if (!resourcesLoaded) {
    wxXmlResource::Get()->InitAllHandlers();
    ReadOnlyTextXmlHandler::Install();
    InstallTextRoomXmlHandlers();
    InitXmlResource();
    resourcesLoaded = true;
  }
}

bool CTavimorApp::HandOverToRunningProgram(const CommandLineRequest& request) {
  // One program per user: a second start hands its files to the first and ends.
  m_singleInstance.reset();
  m_singleInstance = std::make_unique<SingleInstance>();
  if (!m_singleInstance->IsAnotherRunning()) return false;
  if (!request.files.empty()) {
    std::vector<std::string> commands;
    for (const std::string& file : request.files) commands.push_back(MakeOpenCommand(file));
    m_singleInstance->Send(commands);
  } else {
    platform::MessageBox(kSecondStartText);
    m_singleInstance->Send({MakeActivateCommand()});
  }
  return true;
}

void CTavimorApp::MakeDocumentTemplates() {
  delete m_docManager;  // a window test starting the program again
  m_docManager = new TavimorDocManager;
  wxFileConfig& config = platform::ProfileConfig();
  config.SetPath(wxString::FromUTF8(kRecentFilesGroup));
  FileHistory().Load(config);
  config.SetPath(wxS("/"));
  m_listTemplate = new wxDocTemplate(m_docManager, wxString::FromUTF8("Car ﾌｧｲﾙ (*.car)"), wxS("*.car"),
                                     wxEmptyString, wxS("car"), wxS("Car"), wxS("Car"),
                                     CLASSINFO(TavimorDocument), CLASSINFO(CTavimorView));
  m_graphTemplate = new wxDocTemplate(m_docManager, wxS("Car"), wxEmptyString, wxEmptyString, wxEmptyString,
                                      wxS("Car"), wxS("Graph"), CLASSINFO(TavimorDocument),
                                      CLASSINFO(CTavimorScrollView), wxTEMPLATE_INVISIBLE);
}

void CTavimorApp::MakeMainFrame() {
  m_recentMenuBars.clear();
  m_mainFrame = new CMainFrame(m_docManager);
  SetTopWindow(m_mainFrame);
  AttachRecentFiles(m_mainFrame->GetMenuBar());
}

void CTavimorApp::WriteDesktopFiles() {
  // The desktop's type database is brought up to date when the program ends: a start runs no other
  // program.
  m_desktopDataHome = UserDataHome();
  WriteDesktopFilesIfMissing(m_desktopDataHome, wxStandardPaths::Get().GetExecutablePath().utf8_string());
}

void CTavimorApp::OpenStartingBooks(const CommandLineRequest& request) {
  int iAutoOpenLastFile = 0;
  {
    CSetteiDefFile defaults;
    iAutoOpenLastFile = defaults.m_pSetteiDefData->m_iAutoOpenLastFile;
  }
  // Files named on the command line are the desktop's "open": they replace the reopening.
  if (!request.files.empty()) {
    for (const std::string& file : request.files) OpenRecordBook(file);
  } else if (iAutoOpenLastFile == 1) {
    HistorySlots slots(*this);
    ReopenRecentFiles(slots, [this](const std::string& path) { return OpenRecordBook(path); });
    RefreshRecentFileMenus();
  }
}

void CTavimorApp::ShowAndListen() {
  ShowMainWindowFirstWith(nullptr);
  if (!m_mainFrame->IsShown()) m_mainFrame->ShowWithState(ReadWindowPlacement().showCmd);
  UpdateMainCaption();
  if (!m_dialogCounter)
    m_dialogCounter =
        std::make_unique<ModalDialogCounter>(m_forwardedOpens, [this] { OpenForwardedFiles(); });
  m_singleInstance->StartServer([this](const IpcRequest& r) { OnSecondStart(r); });
}

void CTavimorApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const {
  const MessageRaiserNote raiser(event);
  const wxEventType type = event.GetEventType();
  const bool bAction = type == wxEVT_MENU || type == wxEVT_CLOSE_WINDOW || type == wxEVT_QUERY_END_SESSION ||
                       type == wxEVT_END_SESSION;
  if (!bAction) return wxApp::CallEventHandler(handler, functor, event);
  const platform::MessageScope action;
  wxApp::CallEventHandler(handler, functor, event);
}

int CTavimorApp::FilterEvent(wxEvent& event) {
  m_idleGate.Saw(event);
  return Event_Skip;
}

bool CTavimorApp::ProcessIdle() {
  if (FrameTrickOff(FrameTrick::IdleGate)) return wxApp::ProcessIdle();
  return m_idleGate.Run([this] { return wxApp::ProcessIdle(); });
}

int CTavimorApp::OnRun() {
  if (m_bEndAtOnce) return 0;
  return wxApp::OnRun();
}

int CTavimorApp::OnExit() {
  if (m_docManager) {
    SaveRecentFiles();
    const platform::MessageScope closingBooks;  // the books still open close as one action
    delete m_docManager;
    m_docManager = nullptr;
  }
  m_listTemplate = m_graphTemplate = nullptr;
  m_singleInstance.reset();
  platform::Profile::Get().Flush();
  // Also when an earlier run wrote the type's description but ended without the database learning it.
  if (!m_desktopDataHome.empty()) UpdateMimeDatabaseUntilLearned(m_desktopDataHome);
  return wxApp::OnExit();
}

void CTavimorApp::ReleaseSingleInstance() { m_singleInstance.reset(); }

void CTavimorApp::HoldOpensWhileShown(wxWindow& window) {
  if (m_dialogCounter) m_dialogCounter->CountAsDialog(window);
}

void CTavimorApp::MainFrameClosed() {
  // The document manager freed its templates as the window's close went through. A book handed over
  // while the exit asked its questions is left alone with the exit: it would open into a window that is
  // going.
  m_bEnding = true;
  m_listTemplate = m_graphTemplate = nullptr;
  m_forwardedOpens.Drop();
}

bool CTavimorApp::OpenRecordBook(const std::string& path) {
  if (m_bEnding || !m_listTemplate) return false;
  // One action from the making of the document on, whichever road the file came by.
  const platform::MessageScope action;
  const wxString wxPath = wxString::FromUTF8(path);
  if (wxDocument* open = m_docManager->FindDocumentByPath(wxPath)) {
    open->Activate();
    return true;
  }
  wxBusyCursor busy;
  // The list template opens every book, whatever its file is called.
  TavimorDocument* doc = !m_bWxDocumentSteps && ListRowPainter::ProvenHere()
                             ? ReadBeforeWindow(*m_listTemplate, *m_docManager, wxPath)
                             : ReadIntoWindow(*m_listTemplate, wxPath);
  if (!doc) return false;
  doc->ShowRead();
  doc->Activate();
  return true;
}

wxFileHistory& CTavimorApp::FileHistory() const { return *m_docManager->GetFileHistory(); }

std::string CTavimorApp::LastUsedPath() const {
  const wxFileHistory& history = FileHistory();
  return history.GetCount() == 0 ? std::string() : history.GetHistoryFile(0).utf8_string();
}

void CTavimorApp::SaveRecentFiles() const {
  if (!m_docManager) return;
  wxFileConfig& config = platform::ProfileConfig();
  // Written again (the group made anew, at the file's end) only when the list changed.
  if (HoldsRecentFiles(config, FileHistory())) return;
  config.DeleteGroup(wxString::FromUTF8(kRecentFilesGroup));
  config.SetPath(wxString::FromUTF8(kRecentFilesGroup));
  FileHistory().Save(config);
  config.SetPath(wxS("/"));
  platform::Profile::Get().Flush();
}

void CTavimorApp::AddToRecentFiles(const std::string& path) {
  FileHistory().AddFileToHistory(wxString::FromUTF8(path));
  SaveRecentFiles();
  RefreshRecentFileMenus();
}

void CTavimorApp::AttachRecentFiles(wxMenuBar* bar) {
  if (!bar) return;
  m_recentMenuBars.push_back(bar);
  RefreshRecentFileMenus();
}

void CTavimorApp::DetachRecentFiles(wxMenuBar* bar) { std::erase(m_recentMenuBars, bar); }

void CTavimorApp::RefreshRecentFileMenus() {
  if (!m_docManager) return;
  const wxFileHistory& history = FileHistory();
  for (wxMenuBar* bar : m_recentMenuBars) {
    wxMenu* file = bar->GetMenu(0);
    for (int id = WxId(ID_FILE_MRU_FIRST); id <= WxId(ID_FILE_MRU_LAST); ++id)
      if (file->FindChildItem(id)) file->Destroy(id);
    size_t exitPos = 0;
    if (!file->FindChildItem(WxId(ID_APP_EXIT), &exitPos)) continue;
    // The list stands between two separators, just above the exit item.
    if (exitPos >= 2 && file->FindItemByPosition(exitPos - 1)->IsSeparator() &&
        file->FindItemByPosition(exitPos - 2)->IsSeparator()) {
      file->Destroy(file->FindItemByPosition(exitPos - 1));
      --exitPos;
    }
    if (history.GetCount() == 0) continue;
    file->InsertSeparator(exitPos);
    for (size_t i = history.GetCount(); i-- > 0;) {
      const wxString label = wxString::Format(wxS("&%zu %s"), i + 1, history.GetHistoryFile(i));
      file->Insert(exitPos, WxId(ID_FILE_MRU_FIRST) + static_cast<int>(i), label);
    }
  }
}

void CTavimorApp::UpdateMainCaption(wxMDIChildFrame* active) {
  if (!m_mainFrame) return;
  m_mainFrame->UpdateCaption(active);
  m_mainFrame->UpdateCaptionSoon();
}

void CTavimorApp::ActiveViewChanged(wxView& view) {
  // A tab chosen activates its view before the notebook shows it: the caption names the view's window
  // now, with the page's frame, and not only once the notebook has turned to it.
  UpdateMainCaption(dynamic_cast<wxMDIChildFrame*>(view.GetFrame()));
  if (m_mainFrame) m_mainFrame->BringBarsUpToDateBeforeNextFrame();
}

void CTavimorApp::OnAppAbout(wxCommandEvent&) {
  wxAboutDialogInfo info;
  info.SetName(wxS("Tavimor"));
  info.SetVersion(wxString::FromUTF8(g_strAppInfo[1]));
  info.SetDescription(wxString::FromUTF8(g_strAppInfo[0]));
  info.SetCopyright(wxString::FromUTF8(g_strAppInfo[3]));
  info.SetWebSite(wxString::FromUTF8(g_strAppInfo[4]));
  info.AddDeveloper(wxString::FromUTF8(g_strAppInfo[2]));
  info.SetIcon(MakeAppIcons().GetIcon(48));
  wxAboutBox(info, m_mainFrame);
}

void CTavimorApp::OnFileNew(wxCommandEvent&) {
  // The list template makes the book and its window; the book's own steps name it and ask for its car.
  wxDocument* doc = m_listTemplate->CreateDocument(wxEmptyString, wxDOC_NEW);
  if (!doc) return;
  doc->SetDocumentName(m_listTemplate->GetDocumentName());
  // Its window has a name while the file dialog asks for one (else GTK's tab reads "MDI child").
  if (auto* document = dynamic_cast<TavimorDocument*>(doc)) {
    document->SetUntitledNumber(++m_nUntitledCount);
    document->UpdateCaptions();
  }
  if (!doc->OnNewDocument()) {
    doc->DeleteAllViews();
    return;
  }
  doc->Activate();
}

void CTavimorApp::OnFileOpen(wxCommandEvent&) {
  // From the active book's folder; a book not yet saved has no name to offer here.
  const auto* active = dynamic_cast<const TavimorDocument*>(m_docManager->GetCurrentDocument());
  const FileDialogStart start =
      StartOfFileDialog(active ? active->Doc().GetPathName() : std::string(), std::string(), LastUsedPath());
  const std::string path = AskCarFileName(FileDialogKind::open, m_mainFrame, start);
  if (!path.empty()) OpenRecordBook(path);
}

void CTavimorApp::OnFilePrintSetup(wxCommandEvent&) {
  wxPageSetupDialog dialog(m_mainFrame, &PageSetup());
  if (dialog.ShowModal() == wxID_OK) PageSetup() = dialog.GetPageSetupDialogData();
}

void CTavimorApp::OnClearRecentFileList(wxCommandEvent&) {
  if (!AskClearRecentFiles()) return;
  wxFileHistory& history = FileHistory();
  for (size_t i = history.GetCount(); i-- > 0;) {
    history.RemoveFileFromHistory(i);
    SaveRecentFiles();
  }
  RefreshRecentFileMenus();
}

void CTavimorApp::OnRecentFile(wxCommandEvent& event) {
  const size_t slot = static_cast<size_t>(event.GetId() - WxId(ID_FILE_MRU_FIRST));
  if (slot >= FileHistory().GetCount()) return;
  const std::string path = FileHistory().GetHistoryFile(slot).utf8_string();
  if (OpenRecordBook(path)) return;
  // A file that no longer opens leaves the list, as at start-up.
  FileHistory().RemoveFileFromHistory(slot);
  SaveRecentFiles();
  RefreshRecentFileMenus();
}

void CTavimorApp::OnSecondStart(const IpcRequest& request) {
  if (m_bEnding) return;  // nothing opens or comes forward once the main window has closed
  m_forwardedOpens.Hold(request.openFiles);
  OpenForwardedFiles();
  // Files that wait show the dialog they wait for.
  if (request.activate || m_forwardedOpens.IsHolding()) ComeForward();
}

void CTavimorApp::OpenForwardedFiles() {
  for (const std::string& file : m_forwardedOpens.TakeReady()) OpenRecordBook(file);
}

void CTavimorApp::ComeForward() {
  if (!m_mainFrame) return;
  if (m_mainFrame->IsIconized()) m_mainFrame->Iconize(false);
  m_mainFrame->Raise();
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if ((dialog && dialog->IsModal()) || dynamic_cast<wxPreviewFrame*>(window)) window->Raise();
  }
  if (!m_mainFrame->IsActive()) m_mainFrame->RequestUserAttention();
}
