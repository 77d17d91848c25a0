#pragma once
// Makes the desktop know the program: a menu entry that opens .car files with it, the file type of .car
// files and the icon, in the user's own XDG folders.
#include <string>
#include <vector>

/// The .desktop entry for the program at exePath (its Exec line runs that path on the files opened).
std::string DesktopEntryText(const std::string& exePath);
/// The shared-mime-info description of .car files.
std::string MimeTypeXmlText();
/// The program's icon (SVG).
std::string IconSvgText();

/// $XDG_DATA_HOME, or ~/.local/share, with a trailing "/".
std::string UserDataHome();

/// Writes, into dataHome, every one of applications/tavimor.desktop, mime/packages/tavimor.xml and
/// icons/hicolor/scalable/apps/tavimor.svg that is missing (an existing file is never replaced), then
/// runs update-mime-database when a type file was written and the tool is installed. Returns the files
/// written.
std::vector<std::string> WriteDesktopFilesIfMissing(const std::string& dataHome, const std::string& exePath);
