#pragma once
// A document ready for the browse export: a usable browse name, a confirmation that answers "出力",
// and the shell's opens and beeps recorded.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "document/DocFixture.h"
#include "export/CDataByLogType1.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"

class BrowseTest : public DocTest {
 protected:
  void SetUp() override {
    doc = NewDoc();
    doc->m_strCarNameForBrawse = "car1";
    host.browseConfirmDialog = [](CDataByLogType1&) { return true; };
    m_previousShell = platform::SetShellOpenHandler([this](std::string_view target) {
      opened.emplace_back(target);
      return shellAnswer;
    });
    m_previousBeep = platform::SetBeepHandler([this] { ++beeps; });
  }
  void TearDown() override {
    platform::SetShellOpenHandler(m_previousShell);
    platform::SetBeepHandler(m_previousBeep);
  }

  std::string Root() const { return platform::GetProgramFolder() + "car1/browsedata/"; }
  std::string Read(const std::string& relative) const { return testenv::ReadFile(Root() + relative); }
  /// The files under folder, as paths relative to it.
  static std::set<std::string> FilesUnder(const std::string& folder) {
    std::set<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
      if (e.is_regular_file()) names.insert(std::filesystem::relative(e.path(), folder).string());
    return names;
  }

  std::unique_ptr<CTavimorDoc> doc;
  std::vector<std::string> opened;
  int shellAnswer = 42;
  int beeps = 0;

 private:
  platform::ShellOpenHandler m_previousShell;
  platform::BeepHandler m_previousBeep;
};
