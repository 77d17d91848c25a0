/*
 * Writes a menu entry, a file type description and an icon below a data folder, and runs the tool
 * that indexes the file type. The description has to be written before the index is updated,
 * because the update returns at once without it. The functions append to dataHome directly, so it
 * must end in "/" as UserDataHome makes it.
 */
#include "shell/DesktopIntegration.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>

#include "platform/Files.h"
#include "shell/DesktopResources.h"

extern char** environ;

namespace {

// An Exec argument: quoted when it holds anything but plain path characters, with the quoting rule's
// escapes and then the string rule's doubled backslashes; "%" is doubled for the field codes.
std::string ExecArgument(const std::string& path) {
  // An empty path is not plain either and comes out as a pair of quotes, so the Exec line still
  // has an argument.
  bool plain = !path.empty();
  for (unsigned char c : path)
    if (!(std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '+')) plain = false;
  if (plain) return path;
  std::string quoted = "\"";
  for (char c : path) {
    // The two escaping layers multiply: "$" becomes two backslashes and "$", a backslash becomes
    // four, and "/my app/5%" becomes "/my app/5%%" inside quotes.
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    if (c == '\\') quoted += "\\\\\\";
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

// False covers an existing file as well as a folder or write that failed; the caller can't tell
// them apart.
bool WriteIfMissing(const std::string& path, const std::string& text) {
  if (platform::FileExists(path)) return false;
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  if (platform::CreateFolderLevels(folder) != 0) return false;
  return platform::WriteFileAtomic(path, text);
}

}  // namespace

void UpdateMimeDatabase(const std::string& dataHome) {
  if (!platform::FileExists(MimePackagePath(dataHome))) return;  // taken away since: nothing to learn
  const std::string mimeFolder = dataHome + "mime";
  const char* argv[] = {"update-mime-database", mimeFolder.c_str(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number, and without a child there is nothing to wait for.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return;
  int status = 0;
  // Waiting also reaps the child. The status goes unread, because MimeDatabaseKnowsType judges
  // success by the file the tool leaves.
  waitpid(pid, &status, 0);
}

bool MimeDatabaseKnowsType(const std::string& dataHome) {
  return platform::FileExists(dataHome + "mime/application/x-tavimor-car.xml");
}

void UpdateMimeDatabaseUntilLearned(const std::string& dataHome) {
  if (!MimeDatabaseKnowsType(dataHome)) UpdateMimeDatabase(dataHome);
}

std::string DesktopEntryText(const std::string& exePath) {
  std::string text = kDesktopEntryTemplate;
  const std::string marker = "@TAVIMOR_EXEC@";
  // The template must contain the marker: with npos from find, replace throws std::out_of_range.
  text.replace(text.find(marker), marker.size(), ExecArgument(exePath));
  return text;
}

std::string MimeTypeXmlText() { return kMimeTypeXml; }
std::string IconSvgText() { return kIconSvg; }

std::string UserDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. Both branches give a non-empty
  // string, which back() below needs.
  std::string home = (xdg && xdg[0] == '/')
                         ? xdg
                         : std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.local/share";
  if (home.back() != '/') home += '/';
  return home;
}

std::string MimePackagePath(const std::string& dataHome) { return dataHome + "mime/packages/tavimor.xml"; }

std::vector<std::string> WriteDesktopFilesIfMissing(const std::string& dataHome, const std::string& exePath) {
  std::vector<std::string> written;
  const std::string desktop = dataHome + "applications/tavimor.desktop";
  const std::string mime = MimePackagePath(dataHome);
  const std::string icon = dataHome + "icons/hicolor/scalable/apps/tavimor.svg";
  // Each file is handled on its own, so one that fails stays missing and is tried again on the
  // next call.
  if (WriteIfMissing(desktop, DesktopEntryText(exePath))) written.push_back(desktop);
  if (WriteIfMissing(mime, MimeTypeXmlText())) written.push_back(mime);
  if (WriteIfMissing(icon, IconSvgText())) written.push_back(icon);
  return written;
}
