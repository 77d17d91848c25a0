#pragma once
// Fixtures every core test can use: a private XDG tree, a recorder of message boxes, a fixed clock,
// a fixed random sequence, and a builder of little-endian byte fixtures.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Seams.h"

namespace testenv {

/// A fresh temporary folder used as XDG_CONFIG_HOME and XDG_DATA_HOME for the life of the object;
/// the profile is reopened there. Removed (recursively) on destruction.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  const std::string& Root() const { return m_root; }  ///< ends with "/"
  std::string DataFolder() const;                     ///< the default data folder, created
 private:
  std::string m_root;
  std::string m_oldConfig, m_oldData;
  bool m_hadConfig = false, m_hadData = false;
};

/// Records every message box text; answers from a queue (IDOK when it is empty).
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  std::vector<std::string> texts;
  std::vector<int> buttons;
  std::vector<int> icons;
  std::deque<int> answers;
 private:
  platform::MessageHandler m_previous;
};

/// Fixes platform::Now() for the life of the object.
class FixedClock {
 public:
  explicit FixedClock(const COleDateTime& now);
  ~FixedClock();
  void Set(const COleDateTime& now) { m_now = now; }
 private:
  COleDateTime m_now;
};

/// Fixes platform::Random() to a repeating sequence for the life of the object.
class FixedRandom {
 public:
  explicit FixedRandom(std::vector<int> sequence);
  ~FixedRandom();
 private:
  std::vector<int> m_seq;
  std::size_t m_next = 0;
};

/// Builds byte fixtures by hand, field by field, little-endian.
class Bytes {
 public:
  Bytes& u8(std::uint8_t v);
  Bytes& u16(std::uint16_t v);
  Bytes& i32(std::int32_t v);
  Bytes& u32(std::uint32_t v);
  Bytes& f32(float v);
  Bytes& f64(double v);
  /// Raw bytes as given (for example code page 932 bytes written as "\x82\xa0").
  Bytes& raw(std::string_view bytes);
  /// An archived string of raw code page 932 bytes with the short (one byte) length prefix.
  Bytes& str(std::string_view cp932Bytes);
  /// A date: int32 status then the double.
  Bytes& date(double value, std::int32_t status = 0);
  const std::string& data() const { return m_data; }
  operator const std::string&() const { return m_data; }
 private:
  std::string m_data;
};

/// Reads a whole file (test helper; fails the test when missing).
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

/// Runs the check as an unprivileged user (in a child process that drops to uid and gid 65534 when the
/// tests run as root, since root passes every permission check); true when the check answered true.
bool AsUnprivileged(const std::function<bool()>& check);

}  // namespace testenv
