/*
 * Opens, fills, places and closes the tool windows that go with the main view: a list of entry
 * windows, each with a slot (on flag, rectangle, state) reached through the document, and one
 * separate totals dialog. Switching, refreshing and messages from the windows meet in Show and
 * Close, which work on a single entry window. The on flag outlives the window itself, so windows
 * closed with it kept can be brought back by ShowSwitchedOn. Nearly everything here reads the
 * document through the view, so one must be attached.
 */
#include "shell/gui/ListToolWindowSet.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include "dialogs/gui/ToolWindowEvents.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "document/CTavimorDoc.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"
#include "document/gui/CToolSyuukeiNenpiDlg.h"
#include "shell/gui/CMoneyLogViewDlg.h"
#include "shell/gui/CShibarakuOmachikudasaiDlg.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/MyWebLogWindow.h"
#include "shell/gui/TavimorDocument.h"

std::vector<std::unique_ptr<EntryToolWindow>> MakeEntryToolWindows() {
  std::vector<std::unique_ptr<EntryToolWindow>> windows;
  windows.push_back(std::make_unique<MoneyLogWindow>());
  windows.push_back(std::make_unique<MyWebLogWindow>());
  return windows;
}

EntryToolWindow::~EntryToolWindow() { DestroyWindow(); }

void EntryToolWindow::DestroyWindow() {
  // A top-level window's Destroy puts off the deletion, so the reference is released at once:
  // Window() is then null, and a second call does nothing.
  if (wxTopLevelWindow* window = m_window.get()) window->Destroy();
  m_window.Release();
}

ListToolWindowSet::ListToolWindowSet(CTavimorView& view)
    : m_view(view), m_entryWindows(MakeEntryToolWindows()) {}

ListToolWindowSet::~ListToolWindowSet() {
  // The slots can only be reached while the view has a document; without one the windows are
  // destroyed with nothing saved.
  if (m_view.Document() != nullptr) {
    for (const auto& window : m_entryWindows)
      if (*window->Slot(Doc()).pbOn == 1) Close(*window, false);
  }
  for (const auto& window : m_entryWindows) window->DestroyWindow();
  if (CToolSyuukeiNenpiDlg* dlg = m_nenpiDlg.get()) dlg->Destroy();
}

// Precondition: the view has a document. The destructor and OnMessage test for it before they come
// here.
CTavimorDoc& ListToolWindowSet::Doc() const { return m_view.Document()->Doc(); }

// ---- the list window's refresh and selection ----

void ListToolWindowSet::RefillPageSection() {
  for (const auto& window : m_entryWindows)
    if (window->Window() != nullptr && window->Window()->IsShown()) window->Refill(*this);
}

void ListToolWindowSet::RefreshNenpiTotals() {
  if (m_nenpiDlg.get() != nullptr) ShowSyuukeiNenpiDlg();
}

void ListToolWindowSet::ShowSwitchedOn() {
  for (const auto& window : m_entryWindows)
    if (*window->Slot(Doc()).pbOn == 1) Show(*window);
}

// The entry passed is not used: Show asks the view for the current one.
void ListToolWindowSet::ShowForEntry(CLog*) { ShowSwitchedOn(); }

// The on flags stay at 1, so that ShowSwitchedOn opens the same windows again.
void ListToolWindowSet::CloseEntryWindows() {
  for (const auto& window : m_entryWindows)
    if (window->Window() != nullptr) Close(*window, true);
}

// ---- the fuel-economy window ----

void ListToolWindowSet::OnSyuukeiNenpi() { ShowSyuukeiNenpiDlg(); }

void ListToolWindowSet::ShowSyuukeiNenpiDlg() {
  wxBusyCursor busy;
  CTavimorDoc& doc = Doc();
  wxWindow* parent = m_view.GetFrame();
  doc.WriteSyuukeiFiles();  // the window reads the file
  // The detailed totals are rebuilt only when that method is chosen and their data is dirty,
  // before the dialog is made or reset.
  if (doc.m_bNenpiSyuukeiSyousai == 1 && doc.m_bSyuukeiDataDirty == 1) {
    CShibarakuOmachikudasaiDlg wait(parent);
    doc.RebuildNenpiSyuukeiSyousai(&wait);
  }
  if (!m_nenpiModel) m_nenpiModel = std::make_unique<CToolSyuukeiNenpiDlgModel>();
  m_nenpiModel->m_nTabSaved = doc.m_nSyuukeiNenpiDlgTab;
  if (m_nenpiDlg.get() == nullptr) {
    // Opened with the document's method, so that the totals are read once.
    m_nenpiModel->m_bNenpiSyuukeiSyousai = doc.m_bNenpiSyuukeiSyousai == 1 ? 1 : 0;
    m_nenpiDlg = new CToolSyuukeiNenpiDlg(parent, &m_view, *m_nenpiModel, doc.GetSyuukeiFileTitle());
    // Centred over the main window as it was made, as the other tool windows.
    m_nenpiDlg->Show();
    return;
  }
  // A dialog already open is kept and only told the method: 1 stays 1, any other value becomes 0.
  m_nenpiDlg->ResetSyuukeiHouhou(doc.m_bNenpiSyuukeiSyousai == 1 ? 1 : 0);
}

void ListToolWindowSet::OnNenpiSyuukeiClose() {
  if (m_nenpiModel) KeepNenpiSyuukeiTab(Doc(), m_nenpiModel->m_nTabSaved);
  if (CToolSyuukeiNenpiDlg* dlg = m_nenpiDlg.get()) dlg->Destroy();
  m_nenpiDlg.Release();
}

// ---- entry windows ----

EntryToolWindow* ListToolWindowSet::EntryWindowOf(int nCommand) const {
  for (const auto& window : m_entryWindows)
    if (window->SwitchCommand() == nCommand) return window.get();
  return nullptr;
}

bool ListToolWindowSet::IsSwitchedOn(EntryToolWindow& window) const { return *window.Slot(Doc()).pbOn == 1; }

// The flag is set before Show, which may return early for want of an entry; the window then counts
// as on and appears at a later ShowSwitchedOn.
void ListToolWindowSet::OnSwitch(EntryToolWindow& window) {
  const EntryWindowSlot slot = window.Slot(Doc());
  if (*slot.pbOn == 1) {
    Close(window, false);
    return;
  }
  *slot.pbOn = 1;
  Show(window);
}

void ListToolWindowSet::Show(EntryToolWindow& window) {
  CLog* pLog = m_view.LogForToolWindow();
  if (pLog == nullptr) return;
  if (window.Window() == nullptr || !window.Window()->IsShown()) {
    const EntryWindowSlot slot = window.Slot(Doc());
    wxTopLevelWindow* made = window.Window();
    if (made == nullptr) made = window.Create(m_view.GetFrame(), &m_view, *slot.pnState);
    // Placed before it is shown, so that it does not appear elsewhere first and then jump.
    PlaceAtKeptRect(*made, *slot.pRect);
    made->Show();
  }
  // Also reached when the window was already showing: it is filled with the current entry, but
  // neither moved nor made anew.
  window.Fill(*this, *pLog);
}

void ListToolWindowSet::SaveRect(EntryToolWindow& window) {
  wxTopLevelWindow* made = window.Window();
  // An iconized or maximized window has no rectangle worth restoring, so the one kept earlier
  // stands.
  if (made == nullptr || m_view.LogForToolWindow() == nullptr || made->IsIconized() || made->IsMaximized())
    return;
  KeepEntryWindowRect(Doc(), window.Slot(Doc()), WindowRectOf(*made));
}

void ListToolWindowSet::Close(EntryToolWindow& window, bool bKeepOn) {
  // The rectangle is read from the live window, so this comes before DestroyWindow.
  SaveRect(window);
  if (!bKeepOn) *window.Slot(Doc()).pbOn = 0;
  window.DestroyWindow();
}

void ListToolWindowSet::OnMessage(wxCommandEvent& event) {
  if (m_view.Document() == nullptr) return;
  if (event.GetEventType() == EVT_NENPISYUUKEI_CLOSE) {
    OnNenpiSyuukeiClose();
    return;
  }
  for (const auto& window : m_entryWindows) {
    // A close event ends only the window whose type it is; the others get it as an ordinary
    // message.
    if (event.GetEventType() != window->CloseEventType()) {
      window->OnMessage(*this, event);
      continue;
    }
    if (window->Window() == nullptr) continue;  // already closed by the list window
    // The state is taken from the window before Close destroys it; Close then saves the rectangle
    // and sets the flag to 0.
    KeepEntryWindowState(Doc(), window->Slot(Doc()), window->State());
    Close(*window, false);
  }
}
