#include "SampleBook.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "SampleHost.h"
#include "SampleScript.h"
#include "document/CTavimorDoc.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Seams.h"

namespace sample {

namespace fs = std::filesystem;

namespace {

// The world the sample is made in: its own XDG folders and working folder in a temporary folder, a
// clock the script moves, the C runtime's random sequence from a fixed seed, and message boxes that
// are recorded instead of shown. Everything is put back on destruction.
class PrivateSession {
 public:
  PrivateSession() {
    std::string templ = (fs::temp_directory_path() / "tavimor-sample-XXXXXX").string();
    if (!mkdtemp(templ.data())) return;
    m_root = templ;
    std::error_code ec;
    m_oldCwd = fs::current_path(ec);
    Keep("XDG_CONFIG_HOME", m_root / "config");
    Keep("XDG_DATA_HOME", m_root / "data");
    platform::Profile::ResetForTest();
    fs::create_directory(m_root / "work", ec);
    m_ok = !ec && chdir((m_root / "work").c_str()) == 0;
    platform::SetClockForTest([this] { return now; });
    platform::SetRandomForTest([this] {
      m_random = m_random * 1103515245u + 12345u;
      return static_cast<int>((m_random >> 16) & 0x7FFF);
    });
    m_oldMessages = platform::SetMessageHandler([this](std::string_view text, int, int) {
      messages.emplace_back(text);
      return static_cast<int>(platform::IDOK);
    });
  }

  ~PrivateSession() {
    if (m_root.empty()) return;
    platform::SetMessageHandler(m_oldMessages);
    platform::SetRandomForTest(nullptr);
    platform::SetClockForTest(nullptr);
    std::error_code ec;
    if (!m_oldCwd.empty()) fs::current_path(m_oldCwd, ec);
    for (const Saved& s : m_saved) {
      if (s.had)
        setenv(s.name, s.value.c_str(), 1);
      else
        unsetenv(s.name);
    }
    platform::Profile::ResetForTest();
    fs::remove_all(m_root, ec);
  }

  PrivateSession(const PrivateSession&) = delete;
  PrivateSession& operator=(const PrivateSession&) = delete;

  bool Ok() const { return m_ok; }

  COleDateTime now = SampleScript::FirstDay();
  std::vector<std::string> messages;

 private:
  struct Saved {
    const char* name;
    bool had;
    std::string value;
  };
  void Keep(const char* name, const fs::path& value) {
    const char* old = std::getenv(name);
    m_saved.push_back({name, old != nullptr, old ? old : ""});
    setenv(name, value.c_str(), 1);
  }

  fs::path m_root;
  fs::path m_oldCwd;
  std::vector<Saved> m_saved;
  bool m_ok = false;
  unsigned int m_random = 20240101u;
  platform::MessageHandler m_oldMessages;
};

}  // namespace

std::string WriteSampleBook(const std::string& strOutPath) {
  std::error_code ec;
  const std::string out = fs::absolute(strOutPath, ec).string();  // before the working folder changes
  if (ec) return "cannot resolve " + strOutPath;
  std::string bytes;
  {
    PrivateSession session;
    if (!session.Ok()) return "cannot make a private temporary folder";
    // Saved by a bare name in the private working folder, so the book records no folder of this machine.
    SampleHost host(kSampleFileName);
    host.carData = &SampleScript::EnterCar;
    CTavimorDoc doc(host);
    SampleScript script(doc, host, [&session](const COleDateTime& t) { session.now = t; });
    session.now = COleDateTime(SampleScript::FirstDay().GetValue() + 19.0 / 24.0);
    // Only the two notices of a new book are expected.
    auto unexpectedMessage = [&session] {
      const std::vector<std::string>& m = session.messages;
      if (m.size() == 2) return std::string();
      return std::to_string(m.size()) + " messages instead of 2" +
             (m.empty() ? "" : ", the last: " + m.back());
    };
    doc.OnNewDocument();
    if (doc.GetPathName() != kSampleFileName || host.unexpected != 0) return "the new book was not made";
    if (!unexpectedMessage().empty()) return unexpectedMessage();
    if (!script.EnterAll()) return "an entry was not made as planned";
    session.now = SampleScript::SavedAt();
    if (!doc.DoFileSave()) return "the book was not saved";
    if (!unexpectedMessage().empty()) return unexpectedMessage();
    if (platform::ReadWholeFile(kSampleFileName, bytes) != platform::ReadResult::ok)
      return "the saved book is missing";
  }
  if (!platform::WriteFileAtomic(out, bytes)) return "cannot write " + out;
  return {};
}

}  // namespace sample
