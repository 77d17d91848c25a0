/*
 * Turns the text of files under /proc into CPU times and memory sizes. The parsers work on a
 * string_view that ReadNumber and SkipField shorten from the front, and they answer -1 for text
 * they cannot read. ProcessCpuMs and ProcessResidentParts read the files and pass the text on,
 * leaving out a figure that came back negative.
 */
#include "ProcessFigures.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// On success text starts right behind the number, so calls can follow one another along a line. A
// number too large for long long counts as a failure.
bool ReadNumber(std::string_view& text, long long& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// The field must have a space behind it: one that ends the text counts as missing, since the
// callers want a further field after it.
bool SkipField(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const std::size_t end = text.find(' ');
  if (text.empty() || end == std::string_view::npos) return false;
  text.remove_prefix(end);
  return true;
}

// A file that cannot be opened, such as that of a thread that has just ended, gives an empty
// string, which the parsers answer with -1.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

long long StatCpuTicks(std::string_view statLine) {
  // The last parenthesis ends the name: of "7 (a) b) S 1" the rest is " S 1", where the first one
  // would leave part of the name to be counted as fields.
  const std::size_t close = statLine.rfind(')');
  if (close == std::string_view::npos) return -1;
  std::string_view rest = statLine.substr(close + 1);
  // After the name: state (field 3), then fields 4 to 13, then utime (14) and stime (15).
  for (int field = 3; field <= 13; ++field)
    if (!SkipField(rest)) return -1;
  long long utime = 0;
  long long stime = 0;
  if (!ReadNumber(rest, utime) || !ReadNumber(rest, stime)) return -1;
  return utime + stime;
}

long long SchedstatRunNs(std::string_view schedstatLine) {
  long long ns = 0;
  if (!ReadNumber(schedstatLine, ns)) return -1;
  return ns;
}

long long StatusKiB(std::string_view statusText, std::string_view field) {
  std::size_t at = 0;
  while (at < statusText.size()) {
    std::size_t end = statusText.find('\n', at);
    if (end == std::string_view::npos) end = statusText.size();
    std::string_view line = statusText.substr(at, end - at);
    // The colon must follow at once, so that a field is not taken for a longer one that begins
    // with the same letters.
    if (line.size() > field.size() && line.substr(0, field.size()) == field && line[field.size()] == ':') {
      line.remove_prefix(field.size() + 1);
      long long kib = 0;
      return ReadNumber(line, kib) ? kib : -1;
    }
    at = end + 1;
  }
  return -1;
}

double ProcessCpuMs(pid_t pid) {
  static const double tickMs = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  double total = 0.0;
  // With the error code given, a task folder that cannot be opened yields no entries and the total
  // stays 0.
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(
           std::filesystem::path("/proc") / std::to_string(pid) / "task", error)) {
    const long long ns = SchedstatRunNs(FileText(task.path() / "schedstat"));
    if (ns >= 0) {
      total += static_cast<double>(ns) / 1e6;
      continue;
    }
    const long long ticks = StatCpuTicks(FileText(task.path() / "stat"));
    if (ticks >= 0) total += static_cast<double>(ticks) * tickMs;
  }
  return total;
}

ResidentParts ProcessResidentParts(pid_t pid) {
  const std::string status = FileText(std::filesystem::path("/proc") / std::to_string(pid) / "status");
  const long long total = ResidentKiB(status), anon = StatusKiB(status, "RssAnon"),
                  file = StatusKiB(status, "RssFile"), shared = StatusKiB(status, "RssShmem");
  ResidentParts parts;
  if (total >= 0) parts.totalMiB = static_cast<double>(total) / 1024.0;
  // Both parts are needed: with one missing the sum would look like a smaller process, so the
  // figure stays -1.
  if (anon >= 0 && file >= 0) parts.ownMiB = static_cast<double>(anon + file) / 1024.0;
  if (shared >= 0) parts.sharedMiB = static_cast<double>(shared) / 1024.0;
  return parts;
}
