#pragma once
// A private XDG tree, recorded message boxes, a fixed clock and a recording host for document tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "DocTestHost.h"
#include "document/CTavimorDoc.h"
#include "platform/FileFaults.h"
#include "platform/Profile.h"
#include "support/TestEnv.h"

/// Equal bytes, or a failure naming the first differing offset with a few bytes around it.
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  auto window = [at](const std::string& s) {
    std::string hex;
    for (std::size_t i = at; i < s.size() && i < at + 16; ++i) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(s[i]));
      hex += buf;
    }
    return hex;
  };
  return ::testing::AssertionFailure()
         << "sizes " << actual.size() << " and " << expected.size() << ", first difference at " << at << ": "
         << window(actual) << "| " << window(expected);
}

class DocTest : public ::testing::Test {
 protected:
  /// A path in the test's own folder (outside the data folder).
  std::string Path(const std::string& name) const { return home.Root() + name; }
  std::string DataFile(const std::string& name) const { return home.DataFolder() + name; }
  bool DataFileExists(const std::string& name) const { return std::filesystem::exists(DataFile(name)); }
  std::unique_ptr<CTavimorDoc> NewDoc() { return std::make_unique<CTavimorDoc>(host); }
  std::string ProfileTitle() const { return platform::Profile::Get().GetString("init", "title", "(none)"); }
  /// Saves the document and returns the file's bytes.
  std::string SaveBytes(CTavimorDoc& doc, const std::string& name) {
    EXPECT_TRUE(doc.OnSaveDocument(Path(name)));
    return testenv::ReadFile(Path(name));
  }
  /// Saves the document with answer ready for the question the save asks, clearing the messages before.
  /// act is what another program does to the files: before the save, or with bDuringTheSave as the save
  /// first writes a file that isBook says is the book's.
  BOOL SaveAnswering(CTavimorDoc& doc, const std::string& path, int answer, const std::function<void()>& act,
                     bool bDuringTheSave, const std::function<bool(const std::string&)>& isBook) {
    if (!bDuringTheSave) act();
    messages.texts.clear();
    messages.answers = {answer};
    int writes = 0;
    const platform::WriteFaultHandler previous =
        platform::SetWriteFaultHandler([&](const std::string& written) {
          if (bDuringTheSave && isBook(written) && writes++ == 0) act();
          return 0;
        });
    const BOOL saved = doc.OnSaveDocument(path);
    platform::SetWriteFaultHandler(previous);
    return saved;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2005, 3, 4, 17, 45, 12)};
  doctest_host::RecordingHost host;
};
