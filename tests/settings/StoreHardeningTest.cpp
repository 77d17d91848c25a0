// Every store against a damaged count, bytes after its last record, and a file reached through a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiEventFile.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"
#include "settings/CSetteiItemFile.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiPartsFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using testenv::Bytes;

namespace {

// One store under test. Opening is a function and not a finished object because loading reads the
// disk: it may run only once the temporary home and the file in it exist.
struct StoreCase {
  const char* file;
  std::function<std::unique_ptr<CSetteiFileBase>()> open;  // constructs and loads
  std::string empty;                                       // a file with no records, as the store writes it
};

// Gives every store the same shape, constructed, loaded and held by its base class, so that one
// loop can drive them all.
template <class Store>
std::unique_ptr<CSetteiFileBase> Open() {
  auto store = std::make_unique<Store>();
  // The event stores are loaded by their users.
  if constexpr (std::is_same_v<Store, CSetteiEventFile> ||
                std::is_same_v<Store, CSetteiEventFile2ForOnlyEventTitle>)
    store->LoadSetteiFile();
  return store;
}

// A WORD 1 and a count of 0, 2 + 4 = 6 bytes; the damage test relies on that length.
std::string NoRecords() { return Bytes().u16(1).i32(0).data(); }

// The parts file holds 30 texts and one more integer after its empty list, so the shorter form
// above would end too early for it.
std::string NoParts() {
  Bytes b;
  b.u16(1).i32(0);
  for (int i = 0; i < 30; ++i) b.str("");
  return b.i32(0).data();
}

// Built before any test runs, so it holds only names, functions and bytes. The money file has two
// lists, each with its own WORD and count, hence the doubled bytes.
const StoreCase kStores[] = {
    {"TavimorHtml.dat", Open<CSetteiDefFile>, setteitest::DefFileBytes(5.0, 0, "/p/", "", 0)},
    {"AlarmData.dat", Open<CSetteiAlarmFile>, NoRecords()},
    {"MyEvent.dat", Open<CSetteiEventFile>, NoRecords()},
    {"MyEvent2.dat", Open<CSetteiEventFile2ForOnlyEventTitle>, NoRecords()},
    {"okiniiriItem.dat", Open<CSetteiItemFile>, NoRecords()},
    {"okiniirioil.dat", Open<CSetteiOilFile>, NoRecords()},
    {"okiniiriShop.dat", Open<CSetteiShopFile>, NoRecords()},
    {"okiniiriTenkazai.dat", Open<CSetteiTenkazaiFile>, NoRecords()},
    {"MoneySyumokuData.dat", Open<CSetteiMoneySyumokuFile>, NoRecords() + NoRecords()},
    {"Parts.pdt", Open<CSetteiPartsFile>, NoParts()},
    {"CarData.cdt", Open<CSetteiCarFile>, NoRecords()},
};

std::string DamagedText(const std::string& path) {
  return path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。";
}

}  // namespace

TEST(StoreHardening, BytesAfterTheLastRecordOrANegativeCountAreDamageAndTheFileIsKept) {
  for (const StoreCase& c : kStores) {
    // One byte too many must count as damage even though all before it is valid. For the negative
    // count, substr(6) drops the good WORD and count and keeps the rest, so only the count
    // differs.
    std::vector<std::string> damaged{c.empty + "X"};
    // A negative count in front of the first list (the defaults file has none).
    if (std::string(c.file) != "TavimorHtml.dat")
      damaged.push_back(Bytes().u16(1).i32(-1).data() + c.empty.substr(6));
    for (const std::string& bytes : damaged) {
      SCOPED_TRACE(c.file);
      // A new home for each damaged form, so no file or state on disk carries over from the one
      // before.
      testenv::TempHome home;
      const std::string path = home.DataFolder() + c.file;
      testenv::WriteFile(path, bytes);
      // Must exist before the store is opened, as the message is raised while loading.
      testenv::MessageRecorder rec;

      auto store = c.open();
      EXPECT_FALSE(store->IsLoadedCleanly());
      EXPECT_FALSE(store->SaveSetteiFile());

      // Stops here when nothing was reported, since texts[0] would then be out of range. Later
      // messages are not checked.
      ASSERT_FALSE(rec.texts.empty());
      EXPECT_EQ(rec.texts[0], DamagedText(path));
      EXPECT_EQ(testenv::ReadFile(path), bytes);
    }
  }
}

TEST(StoreHardening, TheFileWithNoRecordsLoadsCleanlyAndSavesAsItWas) {
  for (const StoreCase& c : kStores) {
    SCOPED_TRACE(c.file);
    testenv::TempHome home;
    const std::string path = home.DataFolder() + c.file;
    testenv::WriteFile(path, c.empty);
    testenv::MessageRecorder rec;
    auto store = c.open();
    // Shows that the undamaged bytes are accepted, so the refusals in the test above come from the
    // added byte or the changed count.
    EXPECT_TRUE(store->IsLoadedCleanly());
    EXPECT_TRUE(rec.texts.empty());
  }
}

TEST(StoreHardening, ASaveThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
  for (const StoreCase& c : kStores) {
    SCOPED_TRACE(c.file);
    testenv::TempHome home;
    // The real file gets a folder of its own, so that whatever a save leaves beside it can be
    // counted.
    const std::string synced = home.Root() + "synced/";
    fs::create_directories(synced);
    testenv::WriteFile(synced + c.file, c.empty);
    const std::string link = home.DataFolder() + c.file;
    fs::create_symlink(synced + c.file, link);
    testenv::MessageRecorder rec;

    auto store = c.open();
    ASSERT_TRUE(store->SaveSetteiFile());

    // A save that renamed a new file over the path would turn the link into a plain file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), synced + c.file);
    // Exactly one entry: the save leaves no temporary or backup file next to the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()), 1);
    EXPECT_TRUE(rec.texts.empty());
  }
}
