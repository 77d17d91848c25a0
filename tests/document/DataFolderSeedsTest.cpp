// The seeds of the data-folder fuzz target (fuzz/corpus/data_folder_fuzzer/): each is the kind byte
// followed by a file. A seed named after its file is one the program wrote and must load, save, and
// load again; a seed named "repro-..." keeps a damaged file that must be refused and kept as it is.
// With TAVIMOR_WRITE_FUZZ_SEEDS set, the seeds are first written again from files made here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DocFixture.h"
#include "PopulatedDoc.h"
#include "support/DataFolderFiles.h"

namespace {

namespace fs = std::filesystem;

std::string SeedFolder() { return std::string(TAVIMOR_SOURCE_DIR) + "/fuzz/corpus/data_folder_fuzzer/"; }

std::size_t IndexOf(const std::string& name) {
  const auto& kinds = datafolder::Kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (name == kinds[i].name) return i;
  ADD_FAILURE() << name;
  return 0;
}

std::string FileOf(const std::string& name) {
  return testenv::ReadFile(datafolder::PathOf(datafolder::Kinds()[IndexOf(name)]));
}

void WriteSeed(const std::string& seedName, const std::string& fileName, const std::string& bytes) {
  testenv::WriteFile(SeedFolder() + seedName, std::string(1, static_cast<char>(IndexOf(fileName))) + bytes);
}

template <class Store, class Record>
void SaveWithTwoRecords(std::vector<std::unique_ptr<Record>> Store::*list) {
  Store store;
  for (int i = 0; i < 2; ++i) (store.*list).push_back(std::make_unique<Record>());
  ASSERT_TRUE(store.SaveSetteiFile());
}

// Every file of the data folder as the program writes it: a full book opened (totals, site structure,
// spots), the defaults of the other stores, two records in each list store.
void WriteSeeds(CTavimorDoc& full, const std::string& car) {
  fs::remove_all(SeedFolder());
  fs::create_directories(SeedFolder());
  populated::FillEverything(full);
  full.m_bNenpiSyuukeiSyousai = 0;  // the files of the standard totals
  ASSERT_TRUE(full.OnSaveDocument(car));
  ASSERT_TRUE(full.OnOpenDocument(car));
  ASSERT_TRUE(full.m_pMyWebGroupFile->SaveMyWebGroupFile());
  CSetteiDefFile def;
  CSetteiMoneySyumokuFile money;
  SaveWithTwoRecords(&CSetteiEventFile::m_SetteiEventDataList);
  SaveWithTwoRecords(&CSetteiEventFile2ForOnlyEventTitle::m_SetteiEventDataList);
  SaveWithTwoRecords(&CSetteiItemFile::m_SetteiItemDataList);
  SaveWithTwoRecords(&CSetteiOilFile::m_SetteiOilDataList);
  SaveWithTwoRecords(&CSetteiShopFile::m_SetteiShopDataList);
  SaveWithTwoRecords(&CSetteiTenkazaiFile::m_SetteiTenkazaiDataList);
  SaveWithTwoRecords(&CSetteiPartsFile::m_SetteiPartsDataList);
  SaveWithTwoRecords(&CSetteiCarFile::m_SetteiCarDataList);
  for (const datafolder::FileKind& k : datafolder::Kinds()) WriteSeed(k.name, k.name, FileOf(k.name));

  // The damaged files that once lost records: a spot count flipped to none, to fewer, to a negative
  // number; bytes after the last record of the car list, the parts, the totals and the site structure.
  const std::string spots = FileOf("AlarmData.dat");
  auto withCount = [&](std::int32_t count) {
    std::string s = spots;
    for (int i = 0; i < 4; ++i)
      s[2 + i] = static_cast<char>((static_cast<std::uint32_t>(count) >> (8 * i)) & 0xFF);
    return s;
  };
  WriteSeed("repro-AlarmData-count-none", "AlarmData.dat", withCount(0));
  WriteSeed("repro-AlarmData-count-fewer", "AlarmData.dat", withCount(24));
  WriteSeed("repro-AlarmData-count-negative", "AlarmData.dat",
            withCount(static_cast<std::int32_t>(0x80000036)));
  for (const char* name : {"CarData.cdt", "Parts.pdt", "SyuukeiData2.dat", "MyWebGroupDefTmp.dat"})
    WriteSeed(std::string("repro-") + name + "-runs-on", name, FileOf(name) + "X");
}

}  // namespace

TEST_F(DocTest, DataFolderSeedsLoadAndSaveAgainOrAreRefusedAndKept) {
  if (std::getenv("TAVIMOR_WRITE_FUZZ_SEEDS")) WriteSeeds(*NewDoc(), Path("NoName.car"));
  int written = 0, repro = 0;
  for (const auto& e : fs::directory_iterator(SeedFolder())) {
    const std::string name = e.path().filename().string();
    const std::string seed = testenv::ReadFile(e.path().string());
    ASSERT_FALSE(seed.empty()) << name;
    SCOPED_TRACE(name);
    const datafolder::FileKind& kind = datafolder::KindOf(static_cast<unsigned char>(seed[0]));
    const std::string path = datafolder::PathOf(kind);
    testenv::WriteFile(path, seed.substr(1));
    const datafolder::Outcome first = kind.loadThenSave();
    if (name.rfind("repro-", 0) == 0) {
      EXPECT_FALSE(first.loaded);
      EXPECT_FALSE(first.saved);
      EXPECT_EQ(testenv::ReadFile(path), seed.substr(1));
      ++repro;
    } else {
      EXPECT_EQ(name, kind.name);
      EXPECT_TRUE(first.loaded && first.saved);
      const std::string saved = testenv::ReadFile(path);
      const datafolder::Outcome second = kind.loadThenSave();
      EXPECT_TRUE(second.loaded && second.saved);
      EXPECT_EQ(testenv::ReadFile(path), saved);
      ++written;
    }
  }
  EXPECT_EQ(written, static_cast<int>(datafolder::Kinds().size()));
  EXPECT_GE(repro, 7);
}
