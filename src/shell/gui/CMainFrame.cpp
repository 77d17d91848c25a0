#include "shell/gui/CMainFrame.h"

#include <wx/aui/auibar.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <vector>

#include "document/CTavimorDoc.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "shell/CommandIds.h"
#include "shell/FrameCaption.h"
#include "shell/GraphCommands.h"
#include "shell/HelpReadme.h"
#include "shell/Toolbars.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/DocumentKeyboard.h"
#include "shell/gui/DocumentWindowParts.h"
#include "shell/gui/GraphFontsAhead.h"
#include "shell/gui/ShellArt.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/FrameTricks.h"
#include "widgets/gui/KeptButtonsToolBarArt.h"
#include "widgets/gui/ThemeKeptAttributes.h"
#include "widgets/gui/gtk/GtkLockKeys.h"
#include "widgets/gui/gtk/GtkWindowParts.h"
#include "widgets/gui/gtk/WxPrivateParts.h"

wxBEGIN_EVENT_TABLE(CMainFrame, wxDocMDIParentFrame)
  EVT_MENU(WxId(ID_APP_EXIT), CMainFrame::OnAppExit)
  EVT_MENU(WxId(ID_SHOW_LISTVIEW), CMainFrame::OnShowListView)
  EVT_MENU(WxId(ID_VIEW_MAIN_TOOLBAR), CMainFrame::OnBarCheck)
  EVT_MENU(WxId(ID_VIEW_DISPLAY_ITEMS_BAR), CMainFrame::OnBarCheck)
  EVT_MENU(WxId(ID_VIEW_DISPLAY_OPTIONS_BAR), CMainFrame::OnBarCheck)
  EVT_UPDATE_UI(WxId(ID_VIEW_MAIN_TOOLBAR), CMainFrame::OnUpdateBarMenu)
  EVT_UPDATE_UI(WxId(ID_VIEW_DISPLAY_ITEMS_BAR), CMainFrame::OnUpdateBarMenu)
  EVT_UPDATE_UI(WxId(ID_VIEW_DISPLAY_OPTIONS_BAR), CMainFrame::OnUpdateBarMenu)
  EVT_MENU(WxId(ID_VIEW_STATUS_BAR), CMainFrame::OnStatusBarCheck)
  EVT_UPDATE_UI(WxId(ID_VIEW_STATUS_BAR), CMainFrame::OnUpdateStatusBarMenu)
  EVT_MENU(WxId(ID_HELP_FINDER), CMainFrame::OnHelp)
  EVT_MENU(WxId(ID_CONTEXT_HELP), CMainFrame::OnHelp)
  EVT_MENU(WxId(ID_HELP), CMainFrame::OnHelp)
  EVT_UPDATE_UI_RANGE(WxId(ID_TOOL_CARDATA1), WxId(ID_VIEW_STATUS_BAR), CMainFrame::OnUpdateRecordBookCommand)
  EVT_IDLE(CMainFrame::OnIdle)
  EVT_MENU_HIGHLIGHT_ALL(CMainFrame::OnMenuHighlight)
  EVT_MENU_CLOSE(CMainFrame::OnMenuClose)
wxEND_EVENT_TABLE()

namespace {

const char kBarStateSection[] = "TavimorMainFrameBarState";
const char* const kPaneNames[] = {"main", "displayItems", "displayOptions"};
// From the first book shown to the graph's fonts made: after the book's first frames, before a user
// reaches for the graph button.
constexpr int kGraphFontsAheadMs = 400;

// Files dropped on the main window open as record books.
class CarFileDropTarget : public wxFileDropTarget {
 public:
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
    for (const wxString& file : files) CTavimorApp::Get().OpenRecordBook(file.utf8_string());
    return true;
  }
};

// Where the README of this program is: installed beside it, else in its source tree.
std::string ReadmePath() {
  const wxString exe = wxStandardPaths::Get().GetExecutablePath();
  const std::string installed = wxFileName(exe).GetPath().utf8_string() + "/../share/doc/tavimor/README.md";
  if (wxFileExists(wxString::FromUTF8(installed))) return installed;
  return TAVIMOR_README_PATH;
}

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, wxS("Tavimor"), wxDefaultPosition, wxSize(800, 580),
                          wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU) {
  SetIcons(MakeAppIcons());
  if (wxMenuBar* bar = wxXmlResource::Get()->LoadMenuBar(wxS("128"))) SetMenuBar(bar);
  CreateStatusBar(3);
  const int widths[] = {-1, 50, 50};
  GetStatusBar()->SetStatusWidths(3, widths);
  EraseStatusBarBeforeDrawing(GetStatusBar());
  m_aui.SetManagedWindow(this);
  m_aui.AddPane(GetClientWindow(), wxAuiPaneInfo().Name(wxS("documents")).CenterPane().PaneBorder(false));
  CreateToolbars();
  RestoreBarState();
  KeepToolbarsOnScreen();
  m_aui.Update();
  wxAcceleratorEntry accel(wxACCEL_NORMAL, WXK_F1, WxId(ID_HELP));
  SetAcceleratorTable(wxAcceleratorTable(1, &accel));
  SetDropTarget(new CarFileDropTarget);
  // The frame closes the documents itself, its bars saved first (bound later, runs first).
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  // The layout manager comes before the frame in its chain of handlers and keeps an MDI frame's size
  // events to itself: the size the window manager gives is seen through the manager's own handlers,
  // which run before its table.
  m_aui.Bind(wxEVT_SIZE, &CMainFrame::OnMoveOrSize, this);
  Bind(wxEVT_MOVE, &CMainFrame::OnMoveOrSize, this);
  m_graphFontsAhead.SetOwner(this);
  Bind(
      wxEVT_TIMER, [this](wxTimerEvent&) { MakeGraphFontsAhead(*this); }, m_graphFontsAhead.GetId());
  BindDocumentKeyboard(*this);
  // The layout manager takes the frame's own size events; the document area's follow them.
  GetClientWindow()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    KeepToolbarsOnScreenSoon();
  });

  // The stored rectangle, unless no display shows it any more.
  const WindowPlacement placement = ReadWindowPlacement();
  std::vector<WindowRect> displays;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxRect r = wxDisplay(i).GetGeometry();
    displays.push_back({r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1});
  }
  m_rectNormal = PlaceOnDisplays(placement.rect, displays.data(), static_cast<int>(displays.size()));
  SetSize(m_rectNormal.left, m_rectNormal.top, m_rectNormal.Width(), m_rectNormal.Height());
  // Also at the screen's corner, which wx takes for where the window is already.
  gtk_parts::AskPlaceBeforeMapped(*this, wxPoint(m_rectNormal.left, m_rectNormal.top));
}

CMainFrame::~CMainFrame() {
  m_aui.UnInit();
  CTavimorApp::Get().ForgetMainFrame();
}

void CMainFrame::CreateToolbars() {
  int i = 0;
  for (const ToolbarDefinition& def : MainFrameToolbars()) {
    // Its theme look kept: wx asks a control's GTK style for it with every paint, and a tab chosen repaints
    // every bar.
    wxAuiToolBar* bar = new ThemeKeptWindow<wxAuiToolBar>(this, WxId(def.nBarId), wxDefaultPosition,
                                                          wxDefaultSize, wxAUI_TB_TEXT | wxAUI_TB_GRIPPER);
    bar->SetArtProvider(KeptButtonsToolBarArt::ForThisWx());
    bar->SetToolBitmapSize(wxSize(16, 15));
    const std::vector<std::string> texts = SplitToolbarTexts(def.texts);
    for (std::size_t place = 0; place < def.ids.size(); ++place) {
      const int id = def.ids[place];
      const wxString text = wxString::FromUTF8(place < texts.size() ? texts[place] : std::string());
      if (id == 0) {
        bar->AddSeparator();
      } else {
        // A graph command's tool tip is the text after the line break of its prompt.
        const std::string prompt = GraphCommandPrompt(id);
        const std::size_t tip = prompt.find('\n');
        // The tool-window switches show their state as pressed buttons.
        const bool bSwitch = id == ID_VIEW_MONEYLOG || id == ID_VIEW_MYWEBLOG;
        bar->AddTool(WxId(id), text, MakeToolbarBitmap(id),
                     tip == std::string::npos ? text : wxString::FromUTF8(prompt.substr(tip + 1)),
                     bSwitch ? wxITEM_CHECK : wxITEM_NORMAL);
      }
    }
    bar->Realize();
    m_aui.AddPane(bar, wxAuiPaneInfo()
                           .Name(wxString::FromUTF8(kPaneNames[i]))
                           .ToolbarPane()
                           .Top()
                           .Row(0)
                           .Position(i)
                           .LeftDockable(false)
                           .RightDockable(false));
    m_toolbars[static_cast<std::size_t>(i++)] = bar;
  }
}

void CMainFrame::RestoreBarState() {
  const std::string perspective = platform::Profile::Get().GetString(kBarStateSection, "Perspective", "");
  if (!perspective.empty()) m_aui.LoadPerspective(wxString::FromUTF8(perspective), false);
  const int statusShown = platform::Profile::Get().GetInt(kBarStateSection, "StatusBar", 1);
  if (GetStatusBar()) GetStatusBar()->Show(statusShown != 0);
}

void CMainFrame::KeepToolbarsOnScreen() {
  std::vector<wxAuiPaneInfo*> panes;
  for (wxAuiToolBar* bar : m_toolbars)
    if (wxAuiPaneInfo& pane = m_aui.GetPane(bar); pane.IsOk()) panes.push_back(&pane);
  const int nBorder = m_aui.GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
  // A bar's width with all its buttons, without the button of the commands past the window's edge.
  const auto width = [nBorder](const wxAuiPaneInfo& pane) {
    auto* bar = static_cast<wxAuiToolBar*>(pane.window);
    int nWidth = bar->GetBestSize().x + (pane.HasBorder() ? 2 * nBorder : 0);
    if (bar->GetOverflowVisible()) nWidth -= bar->GetArtProvider()->GetElementSize(wxAUI_TBART_OVERFLOW_SIZE);
    return nWidth;
  };
  const auto places = [&panes, &width] {
    std::vector<ToolbarPlace> read;
    for (const wxAuiPaneInfo* pane : panes) read.push_back({pane->dock_row, pane->dock_pos, width(*pane)});
    return read;
  };
  const int nAvailable = GetClientSize().x;
  if (!m_barLayout.Take(places(), nAvailable)) return;  // nothing moved since the last fit
  const std::vector<ToolbarPlace>& wanted = m_barLayout.Wanted();
  std::vector<ToolbarPlace> fitted = wanted;
  // Each side's docked bars of one layer share their rows; a floating or hidden bar keeps its place.
  for (int direction : {wxAUI_DOCK_TOP, wxAUI_DOCK_BOTTOM}) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < panes.size(); ++i)
      if (panes[i]->IsShown() && panes[i]->IsDocked() && panes[i]->dock_direction == direction)
        members.push_back(i);
    for (std::size_t first = 0; first < members.size(); ++first) {
      const int nLayer = panes[members[first]]->dock_layer;
      std::vector<ToolbarPlace> group;
      std::vector<std::size_t> which;
      for (std::size_t m : members)
        if (panes[m]->dock_layer == nLayer) {
          group.push_back(wanted[m]);
          which.push_back(m);
        }
      if (which.front() != members[first]) continue;  // the layer was done with its first bar
      const std::vector<ToolbarPlace> placed = FitToolbarRows(group, nAvailable);
      for (std::size_t k = 0; k < which.size(); ++k) fitted[which[k]] = placed[k];
    }
  }
  for (std::size_t i = 0; i < panes.size(); ++i) {
    panes[i]->dock_row = fitted[i].nRow;
    panes[i]->dock_pos = fitted[i].nPos;
    // A docked bar wider than the window on a row of its own ends at the window's edge in a button that
    // lists the commands past the edge (wx cuts the bar there); a bar that fits shows no such button.
    auto* bar = static_cast<wxAuiToolBar*>(panes[i]->window);
    const bool bCut = panes[i]->IsShown() && panes[i]->IsDocked() && width(*panes[i]) > nAvailable;
    if (bar->GetOverflowVisible() != bCut) {
      bar->SetOverflowVisible(bCut);
      bar->Realize();
    }
    // The pane as wide as its bar is now (a layout saved while the button showed has its width).
    if (panes[i]->best_size != bar->GetBestSize()) panes[i]->BestSize(bar->GetBestSize());
  }
  m_aui.Update();
  m_barLayout.Fitted(places(), nAvailable);  // the layout puts each bar at its pixel offset
}

void CMainFrame::KeepToolbarsOnScreenSoon() {
  if (m_bBarFitPending) return;
  m_bBarFitPending = true;
  CallAfter([this] {
    m_bBarFitPending = false;
    KeepToolbarsOnScreen();
  });
}

void CMainFrame::SaveBarState() {
  platform::Profile& profile = platform::Profile::Get();
  // The layout the user made is saved, not its fit to this window: the next start fits it to its own.
  KeepToolbarsOnScreen();  // a bar moved since the last fit is part of it
  std::vector<std::pair<wxAuiPaneInfo*, ToolbarPlace>> fitted;
  const std::vector<ToolbarPlace>& wanted = m_barLayout.Wanted();
  for (wxAuiToolBar* bar : m_toolbars) {  // in the order the layout reads them
    wxAuiPaneInfo& pane = m_aui.GetPane(bar);
    if (!pane.IsOk() || fitted.size() >= wanted.size()) continue;
    const ToolbarPlace& place = wanted[fitted.size()];
    fitted.emplace_back(&pane, ToolbarPlace{pane.dock_row, pane.dock_pos, 0});
    pane.dock_row = place.nRow;
    pane.dock_pos = place.nPos;
  }
  profile.WriteString(kBarStateSection, "Perspective", m_aui.SavePerspective().utf8_string());
  for (const auto& [pane, place] : fitted) {
    pane->dock_row = place.nRow;
    pane->dock_pos = place.nPos;
  }
  profile.WriteInt(kBarStateSection, "StatusBar", GetStatusBar() && GetStatusBar()->IsShown() ? 1 : 0);
  profile.Flush();
}

wxAuiToolBar* CMainFrame::Toolbar(int nBarId) const {
  for (wxAuiToolBar* bar : m_toolbars)
    if (bar && bar->GetId() == WxId(nBarId)) return bar;
  return nullptr;
}

bool CMainFrame::IsToolbarShown(int nBarId) const {
  wxAuiToolBar* bar = Toolbar(nBarId);
  return bar && const_cast<wxAuiManager&>(m_aui).GetPane(bar).IsShown();
}

void CMainFrame::UpdateCaption(wxMDIChildFrame* active) {
  wxMDIChildFrame* child = active ? active : GetActiveChild();
  const std::string caption =
      MainFrameCaption(child ? child->GetTitle().utf8_string() : std::string(), child != nullptr);
  const wxString title = wxString::FromUTF8(caption);
  if (GetTitle() != title) SetTitle(title);
}

void CMainFrame::UpdateCaptionSoon() {
  if (m_bCaptionPending) return;
  m_bCaptionPending = true;
  CallAfter([this] {
    m_bCaptionPending = false;
    UpdateCaption();
  });
}

void CMainFrame::ShowWithState(int showCmd) {
  // wx holds the first show back until the window manager tells the frame's size, realising the window
  // meanwhile. Realised at GTK's 1 x 1 placeholder size, the show laid the menu bar out 2 pixels wide (a
  // GTK complaint at every start) and put a window in the normal state at the screen's corner rather
  // than where it was left. Realised at its own size, it is laid out at that size and placed as asked.
  gtk_parts::AllocateBeforeRealised(*this, wx_private::UndecoratedSize(*this));
  Show();
  if (showCmd == kShowMaximized)
    Maximize();
  else if (showCmd == kShowMinimized)
    Iconize();
}

void CMainFrame::OnMoveOrSize(wxEvent& event) {
  event.Skip();
  if (IsMaximized() || IsIconized() || !IsShown()) return;
  const wxRect r = GetRect();
  m_rectNormal = {r.x, r.y, r.x + r.width, r.y + r.height};
}

bool CMainFrame::Destroy() {
  WriteWindowPlacement({m_rectNormal, ShowStateOf(IsIconized(), IsMaximized())});
  CTavimorApp::Get().MainFrameClosed();
  return wxDocMDIParentFrame::Destroy();
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  // What the close keeps in the settings (the bars, the books' titles as they close, the window's place)
  // is written once, as it ends.
  const platform::Profile::HeldWrites oneWrite;
  // Written before the books are asked about: a cancelled close has still kept the layout.
  SaveBarState();
  // The base classes' close (the document frame's, then the window's own), run here while the writes
  // are held.
  if (wxDocManager* manager = GetDocumentManager(); manager && !manager->Clear(!event.CanVeto())) {
    event.Veto();
    return;
  }
  Destroy();
}

void CMainFrame::OnAppExit(wxCommandEvent&) { Close(); }

void CMainFrame::OnShowListView(wxCommandEvent&) {
  wxMDIChildFrame* child = GetActiveChild();
  auto* frame = child ? dynamic_cast<wxDocMDIChildFrame*>(child) : nullptr;
  if (!frame || !frame->GetDocument()) return;
  if (auto* doc = dynamic_cast<TavimorDocument*>(frame->GetDocument())) doc->ShowDocumentWindow(0);
}

void CMainFrame::OnBarCheck(wxCommandEvent& event) {
  wxAuiToolBar* bar = Toolbar(CommandOf(event.GetId()));
  if (!bar) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(bar);
  pane.Show(!pane.IsShown());
  m_aui.Update();
  KeepToolbarsOnScreen();
}

void CMainFrame::OnUpdateBarMenu(wxUpdateUIEvent& event) {
  event.Enable(Toolbar(CommandOf(event.GetId())) != nullptr);
  event.Check(IsToolbarShown(CommandOf(event.GetId())));
}

void CMainFrame::OnStatusBarCheck(wxCommandEvent&) {
  if (wxStatusBar* bar = GetStatusBar()) {
    bar->Show(!bar->IsShown());
    SendSizeEvent();
  }
}

void CMainFrame::OnUpdateStatusBarMenu(wxUpdateUIEvent& event) {
  event.Check(GetStatusBar() && GetStatusBar()->IsShown());
}

void CMainFrame::OnHelp(wxCommandEvent&) { OpenHelpReadme(ReadmePath()); }

bool CMainFrame::SomeoneHandles(int id) const {
  if (HandlesCommand(id) || CTavimorApp::Get().HandlesCommand(id)) return true;
  auto* child = dynamic_cast<wxDocMDIChildFrame*>(const_cast<CMainFrame*>(this)->GetActiveChild());
  if (!child) return false;
  if (auto* doc = dynamic_cast<TavimorDocument*>(child->GetDocument()); doc && doc->HandlesCommand(id))
    return true;
  wxView* view = child->GetView();
  if (auto* list = dynamic_cast<CTavimorView*>(view)) return list->HandlesCommand(id);
  if (auto* graph = dynamic_cast<CTavimorScrollView*>(view)) return graph->HandlesCommand(id);
  return false;
}

void CMainFrame::OnUpdateRecordBookCommand(wxUpdateUIEvent& event) {
  // Reached only when no window before this one had an opinion on the command: one that nobody
  // handles is disabled, one that somebody handles is enabled. Both are said out loud: a toolbar keeps
  // a button's last state when the event goes unanswered, so a button greyed while no book was open
  // would stay grey for good.
  if (!IsCommand(CommandOf(event.GetId()))) {
    event.Skip();
    return;
  }
  event.Enable(SomeoneHandles(event.GetId()));
}

void CMainFrame::ShowMenuPrompt(const wxMenuEvent& event) {
  wxStatusBar* bar = GetStatusBar();
  if (!bar) return;
  // GTK's events name the item only by its id (and -1 as the pointer leaves an item).
  const int id = event.GetMenuId();
  const wxMenuItem* item = nullptr;
  if (id != wxID_SEPARATOR && id != wxID_NONE && id != wxID_ANY) {
    if (wxMenu* menu = event.GetMenu()) item = menu->FindItem(id);
    wxMDIChildFrame* child = GetActiveChild();
    if (!item && child && child->GetMenuBar()) item = child->GetMenuBar()->FindItem(id);
    if (!item && GetMenuBar()) item = GetMenuBar()->FindItem(id);
  }
  if (!m_bMenuPrompt) {
    m_strTextBeforeMenu = bar->GetStatusText(0);
    m_bMenuPrompt = true;
  }
  bar->SetStatusText(item ? item->GetHelp() : wxString(), 0);
}

void CMainFrame::EndMenuPrompt() {
  if (!m_bMenuPrompt) return;
  m_bMenuPrompt = false;
  if (wxStatusBar* bar = GetStatusBar()) bar->SetStatusText(m_strTextBeforeMenu, 0);
}

void CMainFrame::OnMenuHighlight(wxMenuEvent& event) { ShowMenuPrompt(event); }

// Not passed on: the frame's own handling would put back a text of its own keeping.
void CMainFrame::OnMenuClose(wxMenuEvent&) { EndMenuPrompt(); }

bool CMainFrame::MenuBarSwapped() {
  wxMDIChildFrame* child = GetActiveChild();
  wxMenuBar* wanted = child && child->GetMenuBar() ? child->GetMenuBar() : GetMenuBar();
  if (!wanted) return true;
  return wanted->IsShown() && (wanted == GetMenuBar() || !GetMenuBar() || !GetMenuBar()->IsShown());
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) {
  wxStatusBar* bar = new ThemeKeptWindow<wxStatusBar>(this, id, style, name);
  bar->SetFieldsCount(number);
  return bar;
}

wxVisualAttributes CMainFrame::GetDefaultAttributes() const {
  return m_attributes.Get([this] { return wxDocMDIParentFrame::GetDefaultAttributes(); });
}

void CMainFrame::BringBarsUpToDateBeforeNextFrame() {
  // wx activates a view more than once for one tab chosen: the work is done once, for the last.
  if (m_bBarsDue || FrameTrickOff(FrameTrick::BarsBeforeFrame)) return;
  m_bBarsDue = true;
  gtk_parts::BeforeNextFrame(*this, [this] {
    m_bBarsDue = false;
    // What wx does when idle, after the frame: the MDI frame shows the active window's menu bar, and
    // menus and toolbars ask the active view which commands are allowed. A window just opened spends the
    // MDI frame's first pass on becoming the current tab, and its menu bar comes with a second.
    OnInternalIdle();
    if (!MenuBarSwapped() && !FrameTrickOff(FrameTrick::MenuSwap)) OnInternalIdle();
    UpdateToolbarButtons();
  });
}

void CMainFrame::UpdateToolbarButtons() {
  for (wxAuiToolBar* bar : m_toolbars)
    if (bar) bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);  // only so does wxAuiToolBar ask for its tools
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  // Once a book is shown, while the user reads it: the graph window's first page then finds its fonts.
  if (GetActiveChild() && !m_graphFontsAhead.IsRunning() && !m_bGraphFontsAsked &&
      !FrameTrickOff(FrameTrick::FontsAhead)) {
    m_bGraphFontsAsked = true;
    m_graphFontsAhead.StartOnce(kGraphFontsAheadMs);
  }
  wxStatusBar* bar = GetStatusBar();
  if (!bar) return;
  const auto [caps, num] = gtk_parts::LockKeysNow();
  if (caps != m_bCaps || bar->GetStatusText(1).empty() != !caps)
    bar->SetStatusText(caps ? wxS("CAP") : wxString(), 1);
  if (num != m_bNum || bar->GetStatusText(2).empty() != !num)
    bar->SetStatusText(num ? wxS("NUM") : wxString(), 2);
  m_bCaps = caps;
  m_bNum = num;
}
