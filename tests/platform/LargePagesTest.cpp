// A file read into its own large-page buffer, with the checks of the ordinary read; and the heap that
// grows in large steps only while a book is opened.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/LargePages.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

TEST(FileBytes, HoldEveryByteOfTheFile) {
  testenv::TempHome home;
  std::string large(3 << 20, '\0');  // over a large page's bounds
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + i / 4096);
  const std::string small("a\0\x82\xa0\r\n", 6);
  for (const std::string& content : {small, large, std::string()}) {
    testenv::WriteFile(home.Root() + "f.dat", content);
    platform::FileBytes read;
    EXPECT_EQ(platform::ReadWholeFile(home.Root() + "f.dat", read), platform::ReadResult::ok);
    EXPECT_TRUE(read.View() == content) << content.size();
  }
}

TEST(FileBytes, AreRefusedOrMissingAsTheOrdinaryReadSays) {
  testenv::TempHome home;
  fs::create_directories(home.Root() + "folder");
  ASSERT_EQ(mkfifo((home.Root() + "pipe.car").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", home.Root() + "zero.car");
  testenv::WriteFile(home.Root() + "limit.car", "");
  ASSERT_EQ(truncate((home.Root() + "limit.car").c_str(), static_cast<off_t>(platform::kMaxReadBytes) + 1), 0);
  struct Case {
    const char* name;
    platform::ReadResult expected;
  };
  for (const Case& c : {Case{"absent.car", platform::ReadResult::missing}, Case{"folder", platform::ReadResult::unreadable},
                        Case{"pipe.car", platform::ReadResult::refused}, Case{"zero.car", platform::ReadResult::refused},
                        Case{"limit.car", platform::ReadResult::refused}}) {
    platform::FileBytes read;
    EXPECT_EQ(platform::ReadWholeFile(home.Root() + c.name, read), c.expected) << c.name;
    EXPECT_TRUE(read.View().empty()) << c.name;
  }
}

TEST(LargeHeapPages, TheHeapKeepsRoomOnlyWhileOpeningAndGivesItBackAfterwards) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer brings a heap of its own";
#endif
  std::vector<void*> blocks;
  {
    const platform::LargeHeapPages largePages;
    EXPECT_GE(mallinfo2().keepcost, std::size_t{32} << 20);
    for (int i = 0; i < 20000; ++i) blocks.push_back(malloc(1000));
  }
  for (void* p : blocks) free(p);
  // A block freed at the top of the heap afterwards gives the free top back but for a few megabytes
  // (within the scope 64 MB would stay).
  void* volatile last = malloc(100 * 1024);
  free(last);
  EXPECT_LT(mallinfo2().keepcost, std::size_t{32} << 20);
}

TEST(LargeHeapPages, GiveTheExpectedPagesOfTheFreeTopAtOnce) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer brings a heap of its own";
#endif
  constexpr std::size_t kExpected = std::size_t{16} << 20;
  const platform::LargeHeapPages largePages(kExpected);
  // Nothing has been allocated since: every page of the free top's first 16 MB is resident already.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (end - mallinfo2().keepcost + page - 1) & ~(page - 1);
  std::vector<unsigned char> resident(kExpected / page - 1);
  ASSERT_EQ(mincore(reinterpret_cast<void*>(from), resident.size() * page, resident.data()), 0);
  std::size_t nResident = 0;
  for (unsigned char r : resident) nResident += r & 1;
  EXPECT_EQ(nResident, resident.size());
}

}  // namespace
