#include "platform/Profile.h"

#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/Files.h"
#include "platform/ProfileConfig.h"

namespace platform {

namespace {

std::unique_ptr<Profile> g_profile;
wxFileConfig* g_config = nullptr;

wxString KeyPath(std::string_view section, std::string_view key) {
  std::string path = "/";
  path.append(section).append("/").append(key);
  return wxString::FromUTF8(path.data(), path.size());
}

}  // namespace

struct Profile::Impl {
  explicit Impl(const std::string& path)
      // The path is absolute already; "relative" keeps wx from asking wxStandardPaths, which needs a wxApp.
      : config(wxEmptyString, wxEmptyString, wxString::FromUTF8(path), wxEmptyString,
               wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH, wxConvUTF8) {
    // Values are taken as stored, like the registry's: "$HOME" in a folder stays as it is.
    config.SetExpandEnvVars(false);
    // Written by Profile::Flush alone, which leaves a file that holds the same bytes as it is.
    config.DisableAutoSave();
    g_config = &config;
  }
  ~Impl() { g_config = nullptr; }
  wxFileConfig config;
  int nHeld = 0;
  bool bHeldDue = false;  // a write came while writes were held
};

Profile& Profile::Get() {
  if (!g_profile) {
    std::string folder = GetConfigFolder();
    CreateFolderLevels(folder);
    g_profile.reset(new Profile(folder + "tavimor.conf"));
  }
  return *g_profile;
}

void Profile::ResetForTest() { g_profile.reset(); }

Profile::Profile(std::string path) : m_impl(std::make_unique<Impl>(path)), m_path(std::move(path)) {}

Profile::~Profile() {
  // Only writes still held are written here: every other one reached the disk as it came (or told why
  // not), and at the program's exit wx's own parts may be gone already.
  if (!m_impl->bHeldDue) return;
  m_impl->nHeld = 0;
  Flush();
}

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
  wxString value;
  if (!m_impl->config.Read(KeyPath(section, key), &value)) return std::string(def);
  return std::string(value.utf8_str());
}

void Profile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const wxString path = KeyPath(section, key);
  const wxString text = wxString::FromUTF8(value.data(), value.size());
  // A value held already is on the disk: the file is not written out again for it (a window chosen
  // writes its book's title each time).
  if (wxString held; m_impl->config.Read(path, &held) && held == text) return;
  // Each write reaches the disk at once, as a registry write does.
  m_impl->config.Write(path, text);
  Flush();
}

int Profile::GetInt(std::string_view section, std::string_view key, int def) const {
  long value = 0;
  if (!m_impl->config.Read(KeyPath(section, key), &value)) return def;
  return static_cast<int>(value);
}

void Profile::WriteInt(std::string_view section, std::string_view key, int value) {
  const wxString path = KeyPath(section, key);
  if (long held = 0; m_impl->config.Read(path, &held) && held == value) return;
  m_impl->config.Write(path, static_cast<long>(value));
  Flush();
}

void Profile::Flush() {
  if (m_impl->nHeld > 0) {
    m_impl->bHeldDue = true;
    return;
  }
  m_impl->bHeldDue = false;
  wxMemoryOutputStream out;
  if (!m_impl->config.Save(out, wxConvUTF8)) return;
  std::string bytes(out.GetLength(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  // A value written back to what it was, or written again, leaves the file as it is: a file that syncs
  // elsewhere is not sent again for nothing.
  if (FileHoldsBytes(m_path, bytes) || (bytes.empty() && !FileExists(m_path))) return;
  if (!WriteFileAtomic(m_path, bytes, Durability::durable))
    wxLogError(_("can't commit changes to file '%s'"), wxString::FromUTF8(m_path));
}

Profile::HeldWrites::HeldWrites() { ++Get().m_impl->nHeld; }

Profile::HeldWrites::~HeldWrites() {
  Profile& profile = Get();
  if (--profile.m_impl->nHeld == 0) profile.Flush();
}

std::string Profile::GetDataFolder() const {
  std::string stored = GetString("init", "datapath", "");
  // An empty value would mean the process's current folder; a relative one is taken under the program
  // folder, so the data never depends on where the program was started.
  if (stored.empty()) return GetProgramFolder() + "data/";
  std::string folder = NormaliseFolder(stored);
  if (folder.front() != '/') folder = GetProgramFolder() + folder;
  return folder;
}

wxFileConfig& ProfileConfig() {
  Profile::Get();
  return *g_config;
}

}  // namespace platform
