// The seed files of the .car fuzz target (fuzz/corpus/car_file_fuzzer/*.car): every committed seed is a
// file this program opens. With TAVIMOR_WRITE_FUZZ_SEEDS set, the seeds are first written again from
// documents made here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DocFixture.h"
#include "PopulatedDoc.h"
#include "records/CSoukou.h"

namespace {

namespace fs = std::filesystem;

std::string SeedFolder() { return std::string(TAVIMOR_SOURCE_DIR) + "/fuzz/corpus/car_file_fuzzer/"; }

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
