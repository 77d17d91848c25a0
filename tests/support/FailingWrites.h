#pragma once
// Writes that fail as a full, read-only or forbidden disk would, and file modes refused as by a disk that
// keeps none, without needing such a disk.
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

/// Makes setting the mode of every file written fail with err while it lives.
class RefusedModes {
 public:
  explicit RefusedModes(int err)
      : m_previous(platform::SetModeFaultHandler([err](const std::string&) { return err; })) {}
  ~RefusedModes() { platform::SetModeFaultHandler(m_previous); }
  RefusedModes(const RefusedModes&) = delete;
  RefusedModes& operator=(const RefusedModes&) = delete;

 private:
  platform::WriteFaultHandler m_previous;
};

}  // namespace testenv
