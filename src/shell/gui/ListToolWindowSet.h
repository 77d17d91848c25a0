#pragma once
// The list window's tool windows: the fuel-economy totals window and the entry windows (money lines,
// later the page sections). It opens, fills, places and closes them for the list window, answers their
// messages and keeps their switches, rectangles and tabs in the document.
#include <wx/event.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "shell/ListToolWindows.h"

class CLog;
class CTavimorDoc;
class CTavimorView;
class CToolSyuukeiNenpiDlg;
class CToolSyuukeiNenpiDlgModel;
class EntryToolWindow;

/// The entry windows the list window offers, each with its switch command.
std::vector<std::unique_ptr<EntryToolWindow>> MakeEntryToolWindows();

class ListToolWindowSet : public ListToolWindows {
 public:
  explicit ListToolWindowSet(CTavimorView& view);
  /// The list window goes: windows switched on are closed and switched off; every window is destroyed.
  ~ListToolWindowSet() override;

  // ---- the list window's refresh and selection ----
  void RefillPageSection() override;
  void RefreshNenpiTotals() override;
  void ShowSwitchedOn() override;
  void ShowForEntry(CLog* pLog) override;
  void CloseEntryWindows() override;

  // ---- commands and messages ----
  /// Command ID_TOOL_SYUUKEI_NENPI: the fuel-economy window shown, its detailed totals rebuilt first when out
  /// of date.
  void OnSyuukeiNenpi();
  /// The entry window switched by the command, or null when none is registered for it.
  EntryToolWindow* EntryWindowOf(int nCommand) const;
  /// The switch command: a window switched on is closed and switched off, else switched on and shown.
  void OnSwitch(EntryToolWindow& window);
  bool IsSwitchedOn(EntryToolWindow& window) const;
  /// Every message of a tool window.
  void OnMessage(wxCommandEvent& event);

  // ---- for the entry windows ----
  CTavimorView& View() const { return m_view; }
  CTavimorDoc& Doc() const;
  /// Shows the window for the entry selected in the list window (nothing while none is).
  void Show(EntryToolWindow& window);
  /// Keeps the rectangle, switches it off unless asked to keep it on, destroys the window.
  void Close(EntryToolWindow& window, bool bKeepOn);
  /// Keeps the window's rectangle in the document (while it exists and an entry is shown).
  void SaveRect(EntryToolWindow& window);

  /// The fuel-economy window while it is shown.
  CToolSyuukeiNenpiDlg* NenpiWindow() const { return m_nenpiDlg.get(); }
  const std::vector<std::unique_ptr<EntryToolWindow>>& EntryWindows() const { return m_entryWindows; }

 private:
  void ShowSyuukeiNenpiDlg();
  void OnNenpiSyuukeiClose();

  CTavimorView& m_view;
  std::unique_ptr<CToolSyuukeiNenpiDlgModel> m_nenpiModel;  // kept while the list window lives
  wxWeakRef<CToolSyuukeiNenpiDlg> m_nenpiDlg;
  std::vector<std::unique_ptr<EntryToolWindow>> m_entryWindows;
};
