// The seed files of the .car fuzz targets (fuzz/corpus/car_file_fuzzer/*.car, which the browse, home-page
// and transfer-record targets share): every committed seed is a file this program opens. With
// TAVIMOR_WRITE_FUZZ_SEEDS set, the seeds are first written again from documents made here, and the
// seeds of the site-structure and settings-file targets from what the program writes for those books.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DocFixture.h"
#include "PopulatedDoc.h"
#include "platform/Profile.h"
#include "records/CSoukou.h"
#include "support/RecordBookGenerator.h"

namespace {

namespace fs = std::filesystem;

std::string SeedFolder() { return std::string(TAVIMOR_SOURCE_DIR) + "/fuzz/corpus/car_file_fuzzer/"; }
std::string CorpusOf(const std::string& target) {
  const std::string folder = std::string(TAVIMOR_SOURCE_DIR) + "/fuzz/corpus/" + target + "/";
  fs::create_directories(folder);
  return folder;
}

/// A generated book of about twenty years with a home page whose pages its entries' sections fill.
void WriteGeneratedBook(CTavimorDoc& doc, const std::string& path) {
  recordbook::GeneratorOptions options;
  options.nEntries = 30;
  recordbook::RecordBookGenerator generator(options);
  generator.Fill(doc);
  recordbook::AddMyWebSite(doc);
  ASSERT_TRUE(generator.WriteCarFile(doc, path));
}

}  // namespace

TEST_F(DocTest, FuzzSeedsAreFilesThatOpen) {
  if (std::getenv("TAVIMOR_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(SeedFolder());
    ASSERT_TRUE(NewDoc()->OnSaveDocument(SeedFolder() + "new.car"));
    auto small = NewDoc();
    auto entry = std::make_unique<CSoukou>();
    entry->m_strEventTitle = "通勤";
    entry->m_MyWebPageSectionList.push_back(std::make_unique<CMyWebPageSectionData>());
    small->m_LogList.push_back(std::move(entry));
    ASSERT_TRUE(small->OnSaveDocument(SeedFolder() + "one-entry.car"));
    auto full = NewDoc();
    populated::FillEverything(*full);
    ASSERT_TRUE(full->OnSaveDocument(SeedFolder() + "everything.car"));
    WriteGeneratedBook(*NewDoc(), SeedFolder() + "generated.car");
    // The site structures the home-page command leaves in the data folder, for each book with a site.
    for (const char* book : {"everything", "generated"}) {
      auto doc = NewDoc();
      ASSERT_TRUE(doc->OnOpenDocument(SeedFolder() + book + ".car"));
      doc->MakeMyWebData();
      for (const char* file : {"MyWebGroup.dat", "MyWebGroupDefTmp.dat"}) {
        fs::copy_file(DataFile(std::string(book) + file),
                      CorpusOf("site_structure_fuzzer") + book + "-" + file,
                      fs::copy_options::overwrite_existing);
      }
    }
    platform::Profile& profile = platform::Profile::Get();
    for (const auto& [key, value] :
         {std::pair{"left", 10}, {"top", 20}, {"right", 810}, {"bottom", 620}, {"showCmd", 1}})
      profile.WriteInt("Settings", key, value);  // the main window's placement, as its frame keeps it
    profile.Flush();
    fs::copy_file(platform::Profile::Get().Path(), CorpusOf("profile_fuzzer") + "tavimor.conf",
                  fs::copy_options::overwrite_existing);
  }
  int seeds = 0;
  for (const auto& e : fs::directory_iterator(SeedFolder())) {
    if (e.path().extension() != ".car") continue;  // inputs kept from fuzzing need not be valid files
    SCOPED_TRACE(e.path().string());
    EXPECT_TRUE(NewDoc()->OnOpenDocument(e.path().string()));
    ++seeds;
  }
  EXPECT_GE(seeds, 3);
}
