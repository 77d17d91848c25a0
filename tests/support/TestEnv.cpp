/*
 * Replaces process-wide state for the length of a test: the XDG folders, the message handler, the
 * clock and the random source are set in constructors and put back or cleared in destructors. The
 * installed handlers capture this, so their objects must stay in place while active. The rest
 * builds little-endian test data, reads and writes files, and runs a check without root rights.
 */
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/Profile.h"

namespace testenv {

namespace fs = std::filesystem;

TempHome::TempHome() {
  std::string templ = (fs::temp_directory_path() / "tavimor-test-XXXXXX").string();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  m_root = std::string(buf.data()) + "/";
  // The old value is copied before setenv can invalidate the pointer, and the flag tells an unset
  // variable from an empty one.
  if (const char* c = std::getenv("XDG_CONFIG_HOME")) {
    m_hadConfig = true;
    m_oldConfig = c;
  }
  if (const char* d = std::getenv("XDG_DATA_HOME")) {
    m_hadData = true;
    m_oldData = d;
  }
  setenv("XDG_CONFIG_HOME", (m_root + "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (m_root + "data").c_str(), 1);
  platform::Profile::ResetForTest();
}

TempHome::~TempHome() {
  platform::Profile::ResetForTest();
  if (m_hadConfig)
    setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  if (m_hadData)
    setenv("XDG_DATA_HOME", m_oldData.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  // The walk below does not visit the root itself, so it is opened up first. Error codes keep the
  // destructor from throwing.
  fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ec);
  // Read-only folders made by a test must not stop the clean-up; links are left alone (chmod would
  // follow them out of the tree).
  for (auto it = fs::recursive_directory_iterator(m_root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // A separate code keeps one failed change from ending the loop. Rights are added before the
    // iterator advances, so it can enter the folder.
    std::error_code ignored;
    if (!it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(m_root, ec);
}

std::string TempHome::DataFolder() const {
  std::string folder = platform::Profile::Get().GetDataFolder();
  fs::create_directories(folder);
  return folder;
}

// Each message adds one element to all three lists, so equal indexes belong together. Queued
// answers are used in order, then IDOK.
MessageRecorder::MessageRecorder() {
  m_previous = platform::SetMessageHandler([this](std::string_view text, int b, int icon) {
    texts.emplace_back(text);
    buttons.push_back(b);
    icons.push_back(icon);
    if (answers.empty()) return static_cast<int>(platform::IDOK);
    int a = answers.front();
    answers.pop_front();
    return a;
  });
}

MessageRecorder::~MessageRecorder() { platform::SetMessageHandler(m_previous); }

FixedClock::FixedClock(const COleDateTime& now) : m_now(now) {
  platform::SetClockForTest([this] { return m_now; });
}
FixedClock::~FixedClock() { platform::SetClockForTest(nullptr); }

// The sequence repeats: 3, 5 gives 3, 5, 3, 5. An empty one gives 0 and avoids a remainder by
// zero.
FixedRandom::FixedRandom(std::vector<int> sequence) : m_seq(std::move(sequence)) {
  platform::SetRandomForTest([this] {
    int v = m_seq.empty() ? 0 : m_seq[m_next % m_seq.size()];
    ++m_next;
    return v;
  });
}
FixedRandom::~FixedRandom() { platform::SetRandomForTest(nullptr); }

Bytes& Bytes::u8(std::uint8_t v) {
  m_data.push_back(static_cast<char>(v));
  return *this;
}
// Low byte first, so 0x1234 is stored as 34 12; the wider types build on this order.
Bytes& Bytes::u16(std::uint16_t v) {
  u8(v & 0xFF);
  return u8(v >> 8);
}
Bytes& Bytes::u32(std::uint32_t v) {
  u16(v & 0xFFFF);
  return u16(v >> 16);
}
Bytes& Bytes::i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
Bytes& Bytes::f32(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  return u32(u);
}
Bytes& Bytes::f64(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  u32(static_cast<std::uint32_t>(u));
  return u32(static_cast<std::uint32_t>(u >> 32));
}
Bytes& Bytes::raw(std::string_view bytes) {
  m_data.append(bytes);
  return *this;
}
// The one-byte length counts bytes, not characters, and may be at most 254.
Bytes& Bytes::str(std::string_view cp932Bytes) {
  if (cp932Bytes.size() >= 0xFF) throw std::logic_error("Bytes::str is for short strings");
  u8(static_cast<std::uint8_t>(cp932Bytes.size()));
  return raw(cp932Bytes);
}
Bytes& Bytes::date(double value, std::int32_t status) {
  i32(status);
  return f64(value);
}

// A failed open is recorded, but the test goes on with an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// Root passes file permission checks, so as root the check runs in a child that drops the group
// first, while it still may, then the user. Only the exit status comes back: changes the check
// makes in memory are lost, and a crash counts as false.
bool AsUnprivileged(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testenv
