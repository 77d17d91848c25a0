// The generated book's site (as the benchmark uses it) extracts and writes without a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Files.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"

namespace {

// Runs the whole path from a generated document to files on disk: the structure is saved and the
// data extracted, then a dialog model loads the extraction and writes the site. With 500 entries,
// one in five gives 500 / 5 = 100 sections.
TEST(GeneratedSite, EveryFifthEntryGivesASectionAndEveryPageItsFile) {
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
  CTavimorDoc doc(host);
  recordbook::GeneratorOptions options;
  options.nEntries = 500;
  recordbook::RecordBookGenerator(options).Fill(doc);
  std::size_t ownSections = 0;
  // Counted before AddMyWebSite, so that sections the entries already had stay apart from the 100
  // expected from the site.
  for (const auto& log : doc.m_LogList) ownSections += log->m_MyWebPageSectionList.size();
  recordbook::AddMyWebSite(doc);
  doc.m_strTitle = "gen";
  doc.WriteTitleToProfile();
  ASSERT_TRUE(doc.m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  doc.MakeMyWebData();

  CMyWebBaseListDlgModel model;
  model.LoadExtractedStructure();
  EXPECT_EQ(model.GetRows(0).size(), 100 + ownSections);
  model.m_strProgramFolder = platform::GetProgramFolder();
  model.m_strMyWebDataFolder = "myweb/";
  model.m_strCarNameForMyWeb = "Bench";
  ASSERT_TRUE(model.RunOutput());
  EXPECT_TRUE(messages.texts.empty());
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(model.OutputFolder())) ++files;
  // The iterator does not descend, so a subfolder would count as one entry; the sum is 113.
  EXPECT_EQ(files, 100u + 10u + 1u + 2u);
}

}  // namespace
