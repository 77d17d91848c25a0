#pragma once
// What the totals record tests share: a record's stored bytes, and a fixture that reads them back
// through the totals classes' registry in a private home with a fixed clock.
#include <gtest/gtest.h>

#include <string>

#include "document/SyuukeiClassRegistry.h"
#include "platform/Archive.h"
#include "support/TestEnv.h"

/// The bytes a record writes.
template <class T>
std::string Store(T& record) {
  CArchive ar;
  record.Serialize(ar);
  return ar.Bytes();
}

class SyuukeiRecordTest : public ::testing::Test {
 protected:
  SyuukeiRecordTest() { RegisterSyuukeiClasses(m_registry); }

  /// Reads the record from bytes, which it must take up to the last byte.
  template <class T>
  void Load(T& record, const std::string& bytes) {
    CArchive ar(bytes, m_registry);
    record.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
  }

  testenv::TempHome m_home;
  testenv::FixedClock m_clock{COleDateTime(2024, 3, 15, 10, 30, 0)};
  ClassRegistry m_registry;
};
