#pragma once
// The help commands (F1, ﾄﾋﾟｯｸの検索): the README opened by the desktop's browser.
#include <string>

/// Opens the README with the desktop; when nothing could open it, says so and where the file is.
/// True when it opened.
bool OpenHelpReadme(const std::string& strReadmePath);
