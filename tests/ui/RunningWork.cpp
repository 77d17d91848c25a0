/*
 * Keeps a process-wide stack of the user actions whose handlers are running and turns it into a
 * one-line label. An ActionNote names its event and pushes the name if it is a user's action; its
 * destructor pops it and keeps it as the last one ended, with the time. WhatRunsNow reads that
 * record under the same mutex, so it can be called from another thread than the one making the
 * notes.
 */
#include "ui/RunningWork.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/thread.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include "gtk/GLibMessages.h"

namespace ui {

namespace {

struct Work {
  std::mutex mutex;
  std::vector<std::string> running;  ///< outermost first
  std::string lastEnded;
  std::chrono::steady_clock::time_point endedAt;
};

Work& TheWork() {
  static Work work;
  return work;
}

// Drops the mnemonic and accelerator, so "&Open\tCtrl+O" becomes 'Open'.
std::string Quoted(const wxString& text) { return "'" + wxMenuItem::GetLabelText(text).utf8_string() + "'"; }

std::string TitleOf(const wxWindow* window) {
  const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
  return top ? Quoted(top->GetLabel()) : "'?'";
}

std::string MenuLabel(wxMenuBar* bar, int id) {
  wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
  return item ? "menu " + Quoted(item->GetItemLabel()) : "";
}

// Tries the event's source as a menu, a toolbar, then a frame's menu bar; a source that doesn't
// know the id falls through to the bare number, as in "command 1328".
std::string CommandLabel(const wxEvent& event) {
  wxObject* object = event.GetEventObject();
  if (auto* menu = dynamic_cast<wxMenu*>(object))
    if (wxMenuItem* item = menu->FindItem(event.GetId())) return "menu " + Quoted(item->GetItemLabel());
  if (auto* bar = dynamic_cast<wxToolBar*>(object))
    if (const wxToolBarToolBase* tool = bar->FindById(event.GetId()))
      return "toolbar button " + Quoted(tool->GetShortHelp());
  if (auto* frame = dynamic_cast<wxFrame*>(object))
    if (std::string label = MenuLabel(frame->GetMenuBar(), event.GetId()); !label.empty()) return label;
  return "command " + std::to_string(event.GetId());
}

// The label of an event that is a user's action, nullopt for any other.
std::optional<std::string> ActionLabel(const wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MENU) return CommandLabel(event);
  if (type == wxEVT_BUTTON) {
    auto* button = dynamic_cast<wxWindow*>(event.GetEventObject());
    return "button " + (button ? Quoted(button->GetLabel()) : "?") + " in " + TitleOf(button);
  }
  if (type == wxEVT_CLOSE_WINDOW)
    return "closing " + TitleOf(dynamic_cast<wxWindow*>(event.GetEventObject()));
  return std::nullopt;
}

}  // namespace

// The label is built before the lock is taken, so no wx call runs under the mutex. For other
// events m_bNoted stays false and the destructor pops nothing.
ActionNote::ActionNote(const wxEvent& event) {
  std::optional<std::string> label = ActionLabel(event);
  if (!label) return;
  Work& work = TheWork();
  std::lock_guard<std::mutex> lock(work.mutex);
  work.running.push_back(std::move(*label));
  m_bNoted = true;
}

ActionNote::~ActionNote() {
  if (!m_bNoted) return;
  Work& work = TheWork();
  std::lock_guard<std::mutex> lock(work.mutex);
  // The last entry is this note's own only if notes end in the reverse order of their making, as
  // nested handlers on one thread do.
  work.lastEnded = work.running.back();
  work.endedAt = std::chrono::steady_clock::now();
  work.running.pop_back();
}

std::string WhatRunsNow() {
  std::string label;
  {
    Work& work = TheWork();
    std::lock_guard<std::mutex> lock(work.mutex);
    if (!work.running.empty()) {
      label = "running: ";
      // Two nested actions give "running: menu 'A' > button 'B' in 'C'".
      for (std::size_t i = 0; i < work.running.size(); ++i) label += (i ? " > " : "") + work.running[i];
    } else if (!work.lastEnded.empty()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            work.endedAt);
      label = "after: " + work.lastEnded + " (ended " + std::to_string(ms.count()) + " ms before)";
    } else {
      label = "nothing had run";
    }
  }
  // Windows are listed only on the main thread, where wx allows GUI calls, and after the lock is
  // released.
  if (wxThread::IsMain()) {
    label += "; windows shown:";
    for (const std::string& window : ShownToolkitWindows()) label += " " + window;
  }
  return label;
}

}  // namespace ui
