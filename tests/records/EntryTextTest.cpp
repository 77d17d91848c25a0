// An entry's text: whatever its length, it reads back as the string it was given, owns its bytes, and
// compares and joins as a string does.
#include "records/EntryText.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Archive.h"
#include "support/TestEnv.h"

namespace {

// Lengths around the point where a text stops fitting in the pointer's room (six bytes).
const std::vector<std::string> kTexts = {
    "", "a", "給", "給油", "abcdef", "abcdefg", "給油所", std::string("a\0b", 3), std::string(300, 'x'),
};

TEST(EntryText, EveryLengthReadsBackWithItsTerminatingZero) {
  for (const std::string& s : kTexts) {
    const EntryText t(s);
    EXPECT_EQ(t.str(), s) << s;
    EXPECT_EQ(t.size(), s.size()) << s;
    EXPECT_EQ(t.empty(), s.empty()) << s;
    EXPECT_EQ(std::memcmp(t.c_str(), s.c_str(), s.size() + 1), 0) << s;
    EXPECT_TRUE(t == s) << s;
    EXPECT_FALSE(t == s + "!") << s;
  }
}

TEST(EntryText, CopiesMovesAndReassignmentsOwnTheirBytes) {
  for (const std::string& a : kTexts)
    for (const std::string& b : kTexts) {
      EntryText x(a);
      EntryText y(x);
      x = b;
      EXPECT_EQ(y.str(), a);
      EXPECT_EQ(x.str(), b);
      y = x;
      x = "z";
      EXPECT_EQ(y.str(), b);
      EntryText z(std::move(y));
      EXPECT_EQ(z.str(), b);
      EXPECT_TRUE(y.empty());  // NOLINT: a moved-from text is empty
      z = z;                   // NOLINT: assigning a text to itself keeps it
      EXPECT_EQ(z.str(), b);
      z = std::string(z.view()) + "+";  // a text made from its own bytes
      EXPECT_EQ(z.str(), b + "+");
    }
}

TEST(EntryText, JoinsAndComparesAsAString) {
  const EntryText title("給油");
  EXPECT_EQ(title + "所", "給油所");
  EXPECT_EQ(std::string("前回") + title, "前回給油");
  EXPECT_EQ(title + EntryText("abcdefgh"), "給油abcdefgh");
  std::string s = "a";
  s += title;
  EXPECT_EQ(s, "a給油");
  EXPECT_TRUE(EntryText("a") < EntryText("b"));
  EXPECT_TRUE(title == "給油");
  EXPECT_TRUE(title != EntryText("給"));
}

TEST(EntryText, ANullCStringIsAnEmptyText) {
  const char* none = nullptr;
  EntryText text(none);
  EXPECT_TRUE(text.empty());
  text = "set";
  text = none;
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(EntryText() == none);
  EXPECT_FALSE(EntryText("a") == none);
  EXPECT_EQ(EntryText("給油") + none, "給油");
  EXPECT_EQ(none + EntryText("給油"), "給油");
}

// Another kind of reader asking the archive for its memo between two texts does not make the second
// text forget the first.
struct OtherReader : CArchive::ReaderState {
  int nAsked = 0;
};

TEST(EntryText, AnotherReadersMemoLeavesTheTextMemoAsItWas) {
  testenv::Bytes b;
  b.str("abcdefgh").str("abcdefgh");
  CArchive in(b.data());
  EntryText first, again;
  in >> first;
  ++in.ReaderStateOf<OtherReader>().nAsked;
  in >> again;
  EXPECT_EQ(first.data(), again.data());
  EXPECT_EQ(in.ReaderStateOf<OtherReader>().nAsked, 1);  // and the other kind kept its own
}

TEST(EntryText, ArchivedAsAnyStringIsInTheCodePage) {
  // "給油" in code page 932 behind its one-byte length, then a text of 300 ASCII bytes behind 0xFF and a
  // two-byte length.
  testenv::Bytes b;
  b.str("\x8B\x8B\x96\xFB").raw("\xFF").u16(300).raw(std::string(300, 'x'));
  CArchive in(b.data());
  EntryText short_, long_;
  in >> short_ >> long_;
  EXPECT_EQ(short_.str(), "給油");
  EXPECT_EQ(long_.str(), std::string(300, 'x'));
  CArchive out;
  out << short_ << long_;
  EXPECT_EQ(out.Bytes(), b.data());
}

TEST(EntryText, ATextReadAgainSharesItsBytesAndEachCopyLivesOnItsOwn) {
  testenv::Bytes b;
  b.str("abcdefgh").str("abcdefgh").str("abcdefgi");
  CArchive in(b.data());
  EntryText first, again, other;
  in >> first >> again >> other;
  EXPECT_EQ(first.data(), again.data());  // one block for both
  EXPECT_NE(first.data(), other.data());
  EntryText copy(first);
  first.clear();
  again = "changed";
  EXPECT_EQ(copy.str(), "abcdefgh");  // the last of the three still holds the bytes
  EXPECT_EQ(again.str(), "changed");
  EXPECT_EQ(other.str(), "abcdefgi");
}

// A book read from a static object's destructor when the process ends (after the thread's own objects
// are gone) still reads its texts whole.
struct ReadsAtExit {
  std::string bytes;
  ~ReadsAtExit() {
    CArchive in(bytes);
    EntryText first, again;
    in >> first >> again;
    const bool whole =
        first == "regular petrol, a full tank" && again == first && first.data() == again.data();
    std::_Exit(whole ? 0 : 1);
  }
};

TEST(EntryText, TextsReadFromADestructorAtExitComeOutWhole) {
  testenv::Bytes b;
  b.str("regular petrol, a full tank").str("regular petrol, a full tank");
  const std::string bytes = b.data();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    static ReadsAtExit atExit;
    atExit.bytes = bytes;
    // A text read first, so that whatever the reader keeps between texts exists before the exit.
    CArchive in(bytes);
    EntryText warm;
    in >> warm;
    std::exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
