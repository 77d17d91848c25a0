/*
 * Checks the replaceable platform services (random numbers, clock, message boxes, fatal errors,
 * shell open) and the fixtures that stand in for them. The handler setters return the handler they
 * replace, and the tests that install one put the earlier one back before they end. The fixtures
 * do the same in their destructors, so several tests use an inner block and check after it that
 * the earlier state has returned. Where a test touches shared state, the order counts: seed before
 * drawing, set the time zone before asking for the time.
 */
#include "platform/Seams.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// Each draw moves the calling thread's generator on, so a second call continues the sequence; a
// test that expects fixed numbers seeds first.
std::vector<int> Draw(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(platform::Random());
  return out;
}

// Sets an environment variable (or removes it) for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before anything changes, because setenv or unsetenv may invalidate the
  // pointer getenv returned.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
    // localtime_r need not read TZ again by itself; tzset makes a changed zone take effect at
    // once. For other variables it changes nothing.
    tzset();
  }
  // Nested objects for one name undo themselves in reverse order, so the outermost restores the
  // first value.
  ~ScopedEnv() {
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
    tzset();
  }
 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* m_name;
  // Empty when the variable was not set, which the destructor must tell apart from a variable set
  // to an empty text.
  std::optional<std::string> m_old;
};

// ---- random numbers ----

TEST(Random, ReproducesTheWindowsRuntimeSequence) {
  // The runtime multiplies its state by 214013, adds 2531011 and answers bits 16 to 30. Seed 1
  // gives 2745024, and 2745024 / 65536 is 41, the first number expected.
  platform::SeedRandom(1);
  const std::vector<int> fromOne = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  EXPECT_EQ(Draw(10), fromOne);
  platform::SeedRandom(0);
  EXPECT_EQ(Draw(5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));
  // Seed 0xFFFFFFFF acts as -1 modulo 2^32: 2531011 - 214013 = 2316998, and divided by 65536 that
  // is 35.
  platform::SeedRandom(0xFFFFFFFFu);  // a clock seed past 2^31 wraps like the runtime's unsigned state
  EXPECT_EQ(Draw(2), (std::vector<int>{35, 29739}));
  platform::SeedRandom(1);
  EXPECT_EQ(Draw(10), fromOne);
}

// The generator's state belongs to a thread: the seed 12345 set here does not reach the new
// thread, which draws what seed 1 gives. The join comes before first is read, so the two threads
// never touch it at once.
TEST(Random, AThreadThatNeverSeedsStartsFromSeedOne) {
  platform::SeedRandom(12345);
  std::vector<int> first;
  std::thread([&first] { first = Draw(3); }).join();
  EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334}));
}

TEST(Random, FixedRandomRepeatsItsSequenceThenRestoresTheGenerator) {
  {
    testenv::FixedRandom fixed({5, 9});
    EXPECT_EQ(Draw(5), (std::vector<int>{5, 9, 5, 9, 5}));
    platform::SeedRandom(1);  // seeding does not break the fixed sequence
    // Five draws from two values stopped before the 9. Had seeding rewound the fixed sequence,
    // this would be 5.
    EXPECT_EQ(platform::Random(), 9);
  }
  // Seeding gives the real generator a known start; 41 is in neither place of the fixed sequence,
  // so it shows that the fixture is gone.
  platform::SeedRandom(1);
  EXPECT_EQ(platform::Random(), 41);
}

// ---- clock ----

TEST(Clock, RealClockIsLocalTime) {
  // The bounds come from the clock the seam reads: glibc's time() may read a coarser clock that is still in
  // the last second when the fine one has passed into the next.
  auto wall = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  // The readings before and after enclose both calls of the seam, so the test holds however long
  // the calls take.
  std::time_t before = wall();
  COleDateTime now = platform::Now();
  long long epoch = platform::NowEpochSeconds();
  std::time_t after = wall();
  EXPECT_GE(epoch, before);
  EXPECT_LE(epoch, after);
  std::tm local{};
  localtime_r(&before, &local);
  // tm_year counts from 1900 and tm_mon from 0. A leap second can give tm_sec 60, which is held at
  // 59 to stay a valid time.
  COleDateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec > 59 ? 59 : local.tm_sec);
  EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
  // expected is cut to the whole second of before, so now may be later by the time the calls took,
  // plus slack. The lower bound allows for a date held as a fraction of a day, which cannot carry
  // every second exactly.
  EXPECT_LE((now - expected).GetTotalSeconds(), 2.0 + (after - before));
  EXPECT_GE((now - expected).GetTotalSeconds(), -0.5);
}

TEST(Clock, FixedClockSetsNowAndTheEpochSecondsInLocalTime) {
  // In a POSIX TZ value the sign is reversed: JST-9 is nine hours ahead of UTC.
  ScopedEnv tz("TZ", "JST-9");
  {
    testenv::FixedClock clock(COleDateTime(2023, 4, 5, 9, 7, 30));
    EXPECT_EQ(platform::Now().Format("%Y-%m-%d %H:%M:%S"), "2023-04-05 09:07:30");
    // 19452 days after 1970-01-01, 09:07:30 in Japan is 00:07:30 UTC.
    EXPECT_EQ(platform::NowEpochSeconds(), 19452LL * 86400 + 7 * 60 + 30);
    clock.Set(COleDateTime(2023, 4, 6, 0, 0, 0));
    EXPECT_EQ(platform::Now().GetDay(), 6);
  }
  // The fixed times lie in 2023, so this fails if the clock is still fixed. The one second allows
  // the second to turn between the two readings.
  EXPECT_GE(platform::NowEpochSeconds(), static_cast<long long>(std::time(nullptr)) - 1);
}

// ---- message boxes ----

TEST(MessageBox, WithoutAHandlerWritesToStderrAndAnswersOk) {
  platform::MessageHandler previous = platform::SetMessageHandler(nullptr);
  testing::internal::CaptureStderr();
  int answer = platform::MessageBox("保存しますか？", platform::MB_YESNO, platform::MB_ICONQUESTION);
  std::string err = testing::internal::GetCapturedStderr();
  platform::SetMessageHandler(previous);
  // Without a handler the answer is IDOK whatever the buttons, even for a yes/no box that has no
  // OK.
  EXPECT_EQ(answer, platform::IDOK);
  EXPECT_NE(err.find("保存しますか？"), std::string::npos);
}

TEST(MessageBox, RecorderKeepsTextsAndButtonsAndAnswersFromItsQueue) {
  std::vector<std::string> outer;
  platform::MessageHandler previous = platform::SetMessageHandler([&outer](std::string_view text, int, int) {
    outer.emplace_back(text);
    return static_cast<int>(platform::IDCANCEL);
  });
  {
    testenv::MessageRecorder recorder;
    recorder.answers = {platform::IDNO, platform::IDCANCEL};
    EXPECT_EQ(platform::MessageBox("一", platform::MB_YESNO), platform::IDNO);
    EXPECT_EQ(platform::MessageBox("二", platform::MB_YESNOCANCEL, platform::MB_ICONWARNING),
              platform::IDCANCEL);
    // Both queued answers are used up, so the recorder falls back to IDOK.
    EXPECT_EQ(platform::MessageBox("三"), platform::IDOK);
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(recorder.buttons,
              (std::vector<int>{platform::MB_YESNO, platform::MB_YESNOCANCEL, platform::MB_OK}));
  }
  // The outer handler answers IDCANCEL, not the default IDOK, so this tells a restored handler
  // from none. That outer holds this text alone shows that the recorder passed nothing on.
  EXPECT_EQ(platform::MessageBox("外"), platform::IDCANCEL);
  EXPECT_EQ(outer, std::vector<std::string>{"外"});
  platform::SetMessageHandler(previous);
}

// A box no one can answer takes the answer that changes nothing: a deletion (OK / キャンセル), a file's
// replacement (はい / いいえ) and a save question are each left undone.
TEST(MessageBox, TheHarmlessAnswerIsTheOneThatDoesNothing) {
  const struct {
    int buttons, answer;
  } cases[] = {
      {platform::MB_OK, platform::IDOK},
      {platform::MB_OKCANCEL, platform::IDCANCEL},
      {platform::MB_YESNO, platform::IDNO},
      {platform::MB_YESNOCANCEL, platform::IDCANCEL},
      {platform::MB_OVERWRITE_SAVEAS_CANCEL, platform::IDCANCEL},
      {platform::MB_SAVEAS_CANCEL, platform::IDCANCEL},
  };
  // This function only names the harmless answer; MessageBox without a handler does not use it for
  // MB_YESNO, as the test above shows.
  for (const auto& c : cases) EXPECT_EQ(platform::HarmlessAnswerOf(c.buttons), c.answer) << c.buttons;
}

// ---- fatal errors ----

TEST(FatalError, ThrowsWhenTheHandlerReturnsOrIsMissing) {
  // The handler sees the text first, then the exception carries the same text to the caller.
  // Returning from the handler does not let the program go on past the error.
  std::vector<std::string> shown;
  platform::FatalHandler previous =
      platform::SetFatalHandler([&shown](std::string_view text) { shown.emplace_back(text); });
  try {
    platform::FatalError("Bad nSubItem code:CKyuuyu");
    ADD_FAILURE() << "FatalError returned";
  } catch (const platform::FatalErrorException& e) {
    EXPECT_STREQ(e.what(), "Bad nSubItem code:CKyuuyu");
  }
  EXPECT_EQ(shown, std::vector<std::string>{"Bad nSubItem code:CKyuuyu"});

  platform::SetFatalHandler(nullptr);
  EXPECT_THROW(platform::FatalError("x"), platform::FatalErrorException);
  platform::SetFatalHandler(previous);
  EXPECT_THROW(platform::FatalError("y"), platform::FatalErrorException);
}

// ---- shell open ----

TEST(ShellOpen, DefaultAnswersNoAssociationAndAHandlerReplacesIt) {
  platform::ShellOpenHandler previous = platform::SetShellOpenHandler(nullptr);
  // Answers follow ShellExecute, where values above 32 mean success: 31 is a missing association,
  // 42 passes for an opened target.
  EXPECT_EQ(platform::ShellOpen("https://example.org/"), 31);
  std::string opened;
  platform::SetShellOpenHandler([&opened](std::string_view target) {
    opened = target;
    return 42;
  });
  EXPECT_EQ(platform::ShellOpen("/tmp/page.html"), 42);
  EXPECT_EQ(opened, "/tmp/page.html");
  // The setter hands back the lambda itself, still callable once replaced; it writes to opened,
  // which must therefore still be alive.
  platform::ShellOpenHandler mine = platform::SetShellOpenHandler(previous);
  EXPECT_EQ(mine("a"), 42);
}

// ---- test fixtures ----

TEST(TestEnv, TempHomeSetsAndRestoresTheXdgFoldersAndRemovesItsTree) {
  // One variable is set and the other missing beforehand, so both ways of restoring are tried.
  ScopedEnv config("XDG_CONFIG_HOME", "/nonexistent/config-before");
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  std::string root;
  {
    testenv::TempHome home;
    root = home.Root();
    ASSERT_EQ(root.back(), '/');
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), root + "config");
    EXPECT_EQ(std::string(std::getenv("XDG_DATA_HOME")), root + "data");
    std::string folder = home.DataFolder();
    // rfind with position 0 matches only at the start, so this asks whether folder begins with
    // root.
    EXPECT_EQ(folder.rfind(root, 0), 0u) << folder;
    EXPECT_TRUE(fs::is_directory(folder));
    // A read-only folder with a file in it must not survive the clean-up.
    testenv::WriteFile(root + "locked/inner/file.bin", "abc");
    EXPECT_EQ(testenv::ReadFile(root + "locked/inner/file.bin"), "abc");
    // Entries of a folder without write permission cannot be removed by an ordinary user, so the
    // clean-up has to give the permission back before it deletes.
    fs::permissions(root + "locked/inner", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(root + "locked", fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(root));
  EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), "/nonexistent/config-before");
  EXPECT_EQ(std::getenv("XDG_DATA_HOME"), nullptr);
}

TEST(TestEnv, BytesAreLittleEndianFieldByField) {
  testenv::Bytes b;
  b.u8(0x01).u16(0x0203).i32(-2).u32(0x0A0B0C0D).f64(-2.5).str("\x82\xa0").date(0.0, 2);
  // Lengths are given because a literal with zero bytes would otherwise end at the first one. -2.5
  // is C004000000000000 in hex, stored from its low byte; str puts the length 2 before its bytes,
  // and date writes its second argument, the 4-byte status, ahead of the 8-byte value.
  const std::string expected = std::string(
                                   "\x01"
                                   "\x03\x02"
                                   "\xfe\xff\xff\xff"
                                   "\x0d\x0c\x0b\x0a",
                                   11) +
                               std::string("\x00\x00\x00\x00\x00\x00\x04\xc0", 8) + "\x02\x82\xa0" +
                               std::string(
                                   "\x02\x00\x00\x00"
                                   "\x00\x00\x00\x00\x00\x00\x00\x00",
                                   12);
  EXPECT_EQ(b.data(), expected);
}

}  // namespace
