#include "shell/RecentFiles.h"

#include "platform/Seams.h"
#include "shell/CommandIds.h"

namespace {
const char kCannotReopenText[] = "　のファイルを開くことができませんでした。リストから削除します。";
const char kClearQuestionText[] =
    "最近使ったファイルのリストから全てのファイル名を削除してよろしいですか？\n\n"
    "削除されるのはﾒﾆｭｰに表示されるﾌｧｲﾙ名であって実際のﾌｧｲﾙは削除されません。";
}  // namespace

void ReopenRecentFiles(RecentFileSlots& slots, const RecentFileOpener& open) {
  int nSlot = 0;
  while (nSlot < kRecentFileCount && nSlot < slots.Count()) {
    const std::string path = slots.Get(nSlot);
    if (path.empty() || open(path)) {
      // An opened file went to the head; the slots not visited yet kept their places.
      ++nSlot;
      continue;
    }
    platform::MessageBox(path + kCannotReopenText);
    slots.Remove(nSlot);
  }
}

bool AskClearRecentFiles() {
  return platform::MessageBox(kClearQuestionText, platform::MB_OKCANCEL) == platform::IDOK;
}
