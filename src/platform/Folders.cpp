// The program's own folders, folder settings and making folders level by level.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Files.h"

namespace platform {

namespace {

constexpr int kMaxFolderLevels = 30;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are ignored, as the
// XDG rules say), else the home folder followed by the fallback.
std::string XdgFolder(const char* variable, const char* fallback) {
  std::string base;
  if (const char* value = std::getenv(variable); value && value[0] == '/') {
    base = value;
  } else {
    base = HomeFolder() + fallback;
  }
  if (base.back() != '/') base += '/';
  return base + "tavimor/";
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Where each component of the path ends: one level to create each; counted before touching the disk.
std::vector<std::size_t> LevelEnds(std::string_view path) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < path.size(); ++i) {
    bool endsHere = path[i] != '/' && (i + 1 == path.size() || path[i + 1] == '/');
    if (endsHere) ends.push_back(i + 1);
  }
  return ends;
}

std::string WithoutTrailingSlash(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string GetProgramFolder() {
  std::string folder = XdgFolder("XDG_DATA_HOME", "/.local/share");
  CreateFolderLevels(folder);
  return folder;
}

std::string GetConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }
int CreateFolderLevels(std::string_view path) {
  if (path.empty()) return ENOENT;
  const std::vector<std::size_t> ends = LevelEnds(path);
  if (ends.size() > static_cast<std::size_t>(kMaxFolderLevels)) return ENAMETOOLONG;
  for (std::size_t end : ends) {
    std::string level(path.substr(0, end));
    if (mkdir(level.c_str(), 0777) == 0) continue;
    int error = errno;
    if (IsDirectory(level)) continue;
    return error == EEXIST ? ENOTDIR : error;
  }
  return 0;
}

OutputFolderResult MakeOutputFolder(std::string_view path) {
  const std::size_t levels = LevelEnds(path).size() + (!path.empty() && path.front() == '/' ? 1 : 0);
  if (levels > static_cast<std::size_t>(kMaxOutputFolderLevels)) return OutputFolderResult::tooDeep;
  return CreateFolderLevels(path) == 0 ? OutputFolderResult::made : OutputFolderResult::failed;
}

std::string NormaliseFolder(std::string_view folder) {
  std::string result;
  result.reserve(folder.size() + 1);
  for (char c : folder) {
    // A run of separators is one (a stored Windows path may hold doubled backslashes).
    if (IsSeparator(c)) {
      if (result.empty() || result.back() != '/') result += '/';
    } else {
      result += c;
    }
  }
  if (!result.empty() && result.back() != '/') result += '/';
  return result;
}
int MakeLastFolderLevel(const std::string& folder) {
  if (::mkdir(WithoutTrailingSlash(folder).c_str(), 0777) == 0) return 0;
  return errno == EEXIST ? 0 : errno;
}

bool IsUsableFolder(const std::string& folder) {
  std::error_code ec;
  const std::string path = WithoutTrailingSlash(folder);
  return std::filesystem::is_directory(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace platform
