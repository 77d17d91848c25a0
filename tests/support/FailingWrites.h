#pragma once
// Writes that fail as a full, read-only or forbidden disk would, without needing such a disk.
#include "platform/FileFaults.h"

namespace testenv {

/// Makes every file written fail with err while it lives.
class FailingWrites {
 public:
  explicit FailingWrites(int err)
      : m_previous(platform::SetWriteFaultHandler([err](const std::string&) { return err; })) {}
  ~FailingWrites() { platform::SetWriteFaultHandler(m_previous); }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  platform::WriteFaultHandler m_previous;
};

}  // namespace testenv
