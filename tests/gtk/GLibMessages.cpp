/*
 * Puts a writer function in front of GLib's default one: it picks out warnings, criticals and
 * errors, drops those that a fixed table allows, and appends the rest as text to one list for the
 * whole process. Readers copy or empty that list under the mutex the writer takes. The callback
 * that tells what runs is not under that mutex, so it has to be set before other threads log.
 */
#include "gtk/GLibMessages.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <glib.h>
#include <gtk/gtk.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

namespace ui {

namespace {

// The environment's warnings: (domain, a piece of the message); an empty piece allows the whole domain.
struct Allowed {
  std::string_view domain, piece;
};
constexpr Allowed kEnvironmentWarnings[] = {
    {"dconf", ""},                                    // no dconf service, settings kept in memory
    {"GLib-GIO", "session bus"},                      // no D-Bus session
    {"GLib-GIO", "D-Bus"},                            //
    {"GLib-GIO", "dbus"},                             //
    {"dbind", ""},                                    // the accessibility bus of at-spi
    {"atk-bridge", ""},                               //
    {"Gtk", "accessibility bus"},                     //
    {"Gtk", "Unable to acquire the address of the"},  //
    {"", "D-Bus system bus"},                         // the print dialog's printer discovery
};

std::mutex& Guard() {
  static std::mutex mutex;
  return mutex;
}

// To be touched only with Guard() held.
std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

std::function<std::string()>& WhatRuns() {
  static std::function<std::string()> whatRuns;
  return whatRuns;
}

// "binary(mangled+0x1f) [0x…]" with the name demangled.
std::string FrameText(const char* symbol) {
  std::string text = symbol;
  // In "lib.so(_Z3foov+0x1f) [0x7f]" open is 6 and plus is 14, so the 7 characters between them
  // are demangled, giving "lib.so(foo()+0x1f) [0x7f]". A frame without a symbol, "app(+0x1f)", has
  // nothing between them and stays as it is.
  const std::size_t open = text.find('('), plus = text.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(text.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status),
      &std::free);
  // A C function's name does not demangle and is kept as it stands.
  if (status == 0 && name) text.replace(open + 1, plus - open - 1, name.get());
  return text;
}

// Where the complaint was called from: the frames below GLib's logging (the recorder's own, g_log's,
// g_return_if_fail_warning's) are left out.
std::string Backtrace() {
  void* frames[40];
  const int nFrames = backtrace(frames, 40);
  // The array and its strings are one allocation, so a single free releases them all.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, nFrames), &std::free);
  if (!symbols) return "\n  (no backtrace)";
  int first = 0;
  // Finds the last GLib frame among the first 12. The limit matters because GLib's main loop is in
  // the same library further down the stack: searching all frames would drop the caller as well.
  // With GLib in frames 2 to 5, frame 6 is printed as #0.
  for (int i = 0; i < nFrames && i < 12; ++i)
    if (std::strstr(symbols.get()[i], "libglib-2.0") != nullptr) first = i + 1;
  std::string text = "\n  backtrace:";
  for (int i = first; i < nFrames; ++i)
    text += "\n    #" + std::to_string(i - first) + " " + FrameText(symbols.get()[i]);
  return text;
}

std::string FieldText(const GLogField& field) {
  if (!field.value) return {};
  const char* text = static_cast<const char*>(field.value);
  // A negative length marks a null-terminated string; otherwise the length counts, as there may be
  // no terminator.
  return field.length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(field.length));
}

GLogWriterOutput Record(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
    std::string domain, message;
    for (std::size_t i = 0; i < count; ++i) {
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = FieldText(fields[i]);
      if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = FieldText(fields[i]);
    }
    // What runs is asked once at a time: a complaint logged while it is told is only recorded.
    static thread_local bool bTelling = false;
    if (!IsEnvironmentWarning(domain, message)) {
      std::string problem = (domain.empty() ? std::string("(no domain)") : domain) + ": " + message;
      if (WhatRuns() && !bTelling) {
        bTelling = true;
        problem += "\n  while " + WhatRuns()();
        bTelling = false;
      }
      if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) problem += Backtrace();
      // Locked only after the callback has returned: the mutex is not recursive, so a callback
      // that read the problems would otherwise block on its own thread.
      std::lock_guard<std::mutex> lock(Guard());
      Problems().push_back(problem);
    }
  }
  // Allowed and lesser messages are passed on too.
  return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void RecordGLibMessages(std::function<std::string()> whatRuns) {
  // Stored before the writer is installed, so that the first message already finds it. GLib
  // accepts a writer only once in a process.
  WhatRuns() = std::move(whatRuns);
  g_log_set_writer_func(Record, nullptr, nullptr);
}

std::vector<std::string> GLibProblems() {
  std::lock_guard<std::mutex> lock(Guard());
  return Problems();
}

std::vector<std::string> TakeGLibProblems() {
  std::lock_guard<std::mutex> lock(Guard());
  // Taken and emptied under one lock, so no problem logged in between is lost.
  return std::exchange(Problems(), {});
}

// The null fails GTK's argument check, which logs the critical and returns.
void ComplainAsGtk() { gtk_tree_view_get_selection(nullptr); }

// The domain must match whole, the piece anywhere in the message and in the same case, hence both
// "D-Bus" and "dbus" in the table.
bool IsEnvironmentWarning(const std::string& domain, const std::string& message) {
  for (const Allowed& allowed : kEnvironmentWarnings)
    if (domain == allowed.domain && message.find(allowed.piece) != std::string::npos) return true;
  return false;
}

std::vector<std::string> ShownToolkitWindows() {
  std::vector<std::string> shown;
  GList* windows = gtk_window_list_toplevels();
  for (GList* node = windows; node != nullptr; node = node->next) {
    GtkWindow* window = GTK_WINDOW(node->data);
    // GTK lists hidden top-level windows as well.
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    const char* title = gtk_window_get_title(window);
    shown.push_back(std::string("'") + (title ? title : "") + "' (" + G_OBJECT_TYPE_NAME(window) + ")");
  }
  // Only the list is the caller's to free; the windows in it stay GTK's.
  g_list_free(windows);
  return shown;
}

}  // namespace ui
