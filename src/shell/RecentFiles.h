#pragma once
// Reopening the recent files at start-up, over any recent-file list and any way of opening a file.
#include <functional>
#include <string>

/// The recent-file list as the reopen loop sees it: numbered slots from 0, the newest first.
class RecentFileSlots {
 public:
  virtual ~RecentFileSlots() = default;
  virtual int Count() const = 0;
  virtual std::string Get(int nSlot) const = 0;
  /// Removes the slot; the later entries move up one slot.
  virtual void Remove(int nSlot) = 0;
};

/// Opens a file as the program does (a successful open moves it to the head of the list); false when the
/// file could not be opened (the opener has told the user why).
using RecentFileOpener = std::function<bool(const std::string& path)>;

/// Tries every listed file once, from the first slot to the tenth. A file that does not open is named in
/// a message and removed, and the entry that moves into its slot is tried next.
void ReopenRecentFiles(RecentFileSlots& slots, const RecentFileOpener& open);

/// The question before the recent-file list is cleared; true when the user answers OK.
bool AskClearRecentFiles();
