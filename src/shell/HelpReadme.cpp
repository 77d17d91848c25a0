#include "shell/HelpReadme.h"

#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

const char kNoBrowserText[] =
    "ヘルプを表示するブラウザを起動できませんでした。\n\nTavimorの説明書（README）は次の場所にあります。\n";

}  // namespace

bool OpenHelpReadme(const std::string& strReadmePath) {
  // The shell's own error texts name no file: this one says where the help is.
  if (!GetShellExecuteErrorText(platform::ShellOpen(strReadmePath))) return true;
  platform::MessageBox(kNoBrowserText + strReadmePath, platform::MB_OK, platform::MB_ICONWARNING);
  return false;
}
