/*
 * Opens the target and lets the error text decide: no text for the result code counts as success.
 */
#include "platform/ShellOpenReporting.h"

#include "platform/Seams.h"
#include "tables/ConstStrings.h"

bool ShellOpenReporting(const std::string& strTarget) {
  const int nResult = platform::ShellOpen(strTarget);
  const char* text = GetShellExecuteErrorText(nResult);
  if (!text) return true;
  platform::Beep();
  platform::MessageBox(text, platform::MB_OK, platform::MB_ICONERROR);
  return false;
}
