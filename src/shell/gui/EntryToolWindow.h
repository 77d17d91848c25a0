#pragma once
// A modeless tool window of the list window that shows the entry selected there (the money lines, the
// page sections). The list window switches it on and off by its command, makes its window when it is on
// and an entry is selected, places it at the rectangle the document keeps, fills it for each selected
// entry, destroys it when the selection goes away or before an entry is edited, and takes its state value
// back when the user closes it. A further such window plugs in with one subclass listed in
// MakeEntryToolWindows (ListToolWindowSet.cpp).
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "shell/ToolWindowBook.h"

class CLog;
class CTavimorDoc;
class ListToolWindowSet;

class EntryToolWindow {
 public:
  virtual ~EntryToolWindow();

  /// The command that switches it (its menu item and button show the switch).
  virtual int SwitchCommand() const = 0;
  /// The document members that keep its switch, rectangle and state value.
  virtual EntryWindowSlot Slot(CTavimorDoc& doc) const = 0;
  /// The message its window posts when the user closes it (Esc, the close box).
  virtual wxEventType CloseEventType() const = 0;

  /// Makes its window, hidden, with the state value kept in the document; the window posts its messages
  /// to pListWindow.
  virtual wxTopLevelWindow* Create(wxWindow* parent, wxEvtHandler* pListWindow, int nState) = 0;
  /// Fills the made window for the entry: header texts and rows.
  virtual void Fill(ListToolWindowSet& tools, CLog& log) = 0;
  /// The state value to keep when the user closes it (the money window's tab).
  virtual int State() const = 0;
  /// The list window's refresh: a window that lists more than the entry's own data fills it again.
  virtual void Refill(ListToolWindowSet&) {}
  /// A message of its window other than the close message (moves, the page-section window's buttons
  /// and notifications); messages of other windows come here too and are left alone.
  virtual void OnMessage(ListToolWindowSet&, wxCommandEvent&) {}

  /// The window while it exists.
  wxTopLevelWindow* Window() const { return m_window.get(); }
  /// Destroys the window, when there is one, and forgets it.
  void DestroyWindow();

 protected:
  /// Create keeps what it made here.
  void SetWindow(wxTopLevelWindow* window) { m_window = window; }

 private:
  wxWeakRef<wxTopLevelWindow> m_window;
};
