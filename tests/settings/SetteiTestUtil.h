#pragma once
// Helpers shared by the settings store tests.
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "platform/Profile.h"

namespace setteitest {

/// Points the profile value "init"/"datapath" at folder.
inline void SetDataPath(const std::string& folder) {
  platform::Profile::Get().WriteString("init", "datapath", folder);
}

/// Makes every write that grows a file past two bytes fail, even for root, while it lives. Keep its
/// scope to the one call under test: test output written meanwhile would fail as well.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_old;
    small.rlim_cur = 2;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int) = nullptr;
};

}  // namespace setteitest

#include "support/TestEnv.h"

namespace setteitest {

/// "TavimorHtml.dat" built field by field: the record (WORD 1, tax, reopen, picture folder and file,
/// 4 reserved ints, save-on-close, 20 reserved ints, 10 reserved texts) and the store's WORD 1.
inline std::string DefFileBytes(double tax, int autoOpen, const std::string& folder, const std::string& file,
                                int autoSave) {
  testenv::Bytes b;
  b.u16(1).f64(tax).i32(autoOpen).str(folder).str(file);
  for (int i = 0; i < 4; ++i) b.i32(0);
  b.i32(autoSave);
  for (int i = 0; i < 20; ++i) b.i32(0);
  for (int i = 0; i < 10; ++i) b.str("");
  b.u16(1);
  return b.data();
}

}  // namespace setteitest

#include <functional>

#include "platform/Seams.h"

namespace setteitest {

/// The text of the fatal error that call raises, or "no fatal error".
inline std::string FatalText(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::FatalErrorException& e) {
    return e.what();
  }
  return "no fatal error";
}

}  // namespace setteitest
