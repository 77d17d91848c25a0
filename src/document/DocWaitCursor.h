#pragma once
// The host's wait cursor for the length of a scope.
#include "document/DocHost.h"

class DocWaitCursor {
 public:
  explicit DocWaitCursor(DocHost& host) : m_host(host) { m_host.BeginWaitCursor(); }
  ~DocWaitCursor() { m_host.EndWaitCursor(); }
  DocWaitCursor(const DocWaitCursor&) = delete;
  DocWaitCursor& operator=(const DocWaitCursor&) = delete;

 private:
  DocHost& m_host;
};
