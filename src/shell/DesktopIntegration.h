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
/// icons/hicolor/scalable/apps/tavimor.svg that is missing (an existing file is never replaced); runs no
/// program (a start runs none). Returns the files written.
std::vector<std::string> WriteDesktopFilesIfMissing(const std::string& dataHome, const std::string& exePath);
/// The path of the file type's description in dataHome (one of the files written above).
std::string MimePackagePath(const std::string& dataHome);

/// Brings the desktop's file type database in dataHome up to date with the descriptions there (runs
/// update-mime-database and waits for it; nothing where the tool is not installed or the description is
/// gone).
void UpdateMimeDatabase(const std::string& dataHome);
/// Whether the file type database in dataHome has learned the .car type (update-mime-database writes a
/// file for each type it knows).
bool MimeDatabaseKnowsType(const std::string& dataHome);
/// UpdateMimeDatabase while the database has not learned the type its description there gives: a run
/// that ended without the tool (not installed then, or killed) leaves it to a later one. Runs a program:
/// for the program's end, never its start.
void UpdateMimeDatabaseUntilLearned(const std::string& dataHome);
