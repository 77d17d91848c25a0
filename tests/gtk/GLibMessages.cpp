#include "gtk/GLibMessages.h"

#include <glib.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string_view>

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

std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

std::string FieldText(const GLogField& field) {
  if (!field.value) return {};
  const char* text = static_cast<const char*>(field.value);
  return field.length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(field.length));
}

GLogWriterOutput Record(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
    std::string domain, message;
    for (std::size_t i = 0; i < count; ++i) {
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = FieldText(fields[i]);
      if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = FieldText(fields[i]);
    }
    if (!IsEnvironmentWarning(domain, message)) {
      std::lock_guard<std::mutex> lock(Guard());
      Problems().push_back((domain.empty() ? std::string("(no domain)") : domain) + ": " + message);
    }
  }
  return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void RecordGLibMessages() { g_log_set_writer_func(Record, nullptr, nullptr); }

std::vector<std::string> GLibProblems() {
  std::lock_guard<std::mutex> lock(Guard());
  return Problems();
}

bool IsEnvironmentWarning(const std::string& domain, const std::string& message) {
  for (const Allowed& allowed : kEnvironmentWarnings)
    if (domain == allowed.domain && message.find(allowed.piece) != std::string::npos) return true;
  return false;
}

}  // namespace ui
