#include "platform/Cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

struct Mapping {
  std::string utf8;
  std::string bytes;
};

// Codes from the code page's table, typed by hand.
const std::vector<Mapping> kBothWays = {
    {"", ""},
    {"abc ~\\", "abc ~\x5C"},  // backslash and tilde stay themselves
    {"ｱ", "\xB1"},             // half-width katakana are single bytes
    {"｡", "\xA1"},
    {"ﾟ", "\xDF"},
    {"～", "\x81\x60"},  // U+FF5E, which Shift_JIS tables lack
    {"－", "\x81\x7C"},  // U+FF0D
    {"―", "\x81\x5C"},   // U+2015
    {"∥", "\x81\x61"},
    {"①", "\x87\x40"},
    {"亜", "\x88\x9F"},
    {"１号", "\x82\x50\x8D\x86"},
    {"纊", "\xFA\x5C"},            // IBM extension
    {"\xEE\x80\x80", "\xF0\x40"},  // first user-defined character <-> U+E000
    {"a亜ｱb",
     "a\x88\x9F\xB1"
     "b"},
};

TEST(Cp932, FromUtf8MapsTheTable) {
  for (const auto& m : kBothWays) EXPECT_EQ(cp932::FromUtf8(m.utf8), m.bytes) << m.utf8;
}

TEST(Cp932, ToUtf8MapsTheTable) {
  for (const auto& m : kBothWays) EXPECT_EQ(cp932::ToUtf8(m.bytes), m.utf8) << m.utf8;
}

TEST(Cp932, CharactersTheCodePageLacksBecomeQuestionMarksAndTheRestGoesOn) {
  const std::vector<Mapping> cases = {
      {"😀", "?"},
      {"ℵ", "?"},
      {"亜😀亜", "\x88\x9F?\x88\x9F"},
      {"ℵℵa", "??a"},
      {"a\xFF"
       "b",
       "a?b"},                            // not UTF-8 at all
      {"\xE4\xBA", "??"},                 // a cut character: each byte
      {"\xED\xA0\x80亜", "???\x88\x9F"},  // an encoded surrogate
      {"\xC0\xAF", "??"},                 // an overlong "/"
      {"\x80亜", "?\x88\x9F"},            // a stray continuation byte
  };
  for (const auto& m : cases) EXPECT_EQ(cp932::FromUtf8(m.utf8), m.bytes) << m.utf8;
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacters) {
  const std::vector<Mapping> cases = {
      {"a" + kFffd, "a\x82"},     // lead byte at the end
      {kFffd + " ", "\x82\x20"},  // lead byte before a byte that cannot trail
      {kFffd + "\x7F", "\x81\x7F"},
      {kFffd, "\xA0"},
      {kFffd, "\xFD"},
      {"a" + kFffd + "b",
       "a\x80"
       "b"},
      {kFffd + "亜", "\x85\x40\x88\x9F"},  // an unassigned code is one bad character
  };
  for (const auto& m : cases) {
    EXPECT_EQ(cp932::ToUtf8(m.bytes), m.utf8) << testing::PrintToString(m.bytes);
  }
}

bool IsWellFormedUtf8(const std::string& s) {
  // Small independent check: lead byte gives the length, continuations are 10xxxxxx.
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

TEST(Cp932, EveryOneAndTwoByteSequenceDecodesToWellFormedText) {
  for (int a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    const std::string decodedOne = cp932::ToUtf8(one);
    ASSERT_TRUE(IsWellFormedUtf8(decodedOne)) << a;
    ASSERT_FALSE(decodedOne.empty()) << a;
    for (int b = 0; b < 256; ++b) {
      const std::string two = one + static_cast<char>(b);
      const std::string decoded = cp932::ToUtf8(two);
      ASSERT_TRUE(IsWellFormedUtf8(decoded)) << a << " " << b;
      ASSERT_FALSE(decoded.empty()) << a << " " << b;
    }
  }
}

TEST(Cp932, TextsRoundTrip) {
  const std::vector<std::string> texts = {"給油　：（満タン）35.20リッターＢＰ",
                                          "ｵﾄﾞﾒｰﾀｰ 12345Km",
                                          "C:\\data\\車.car",
                                          "～－―∥①Ⅰ㈱",
                                          "\xEE\x80\x80\xEE\x80\x81",
                                          "タイヤ交換(夏→冬)"};
  for (const auto& text : texts) {
    EXPECT_EQ(cp932::ToUtf8(cp932::FromUtf8(text)), text) << text;
    EXPECT_EQ(cp932::Representable(text), text) << text;
  }
}

TEST(Cp932, RepresentableShowsWhatWillBeSaved) {
  EXPECT_EQ(cp932::Representable("ℵ亜😀"), "?亜?");
  EXPECT_EQ(cp932::Representable("a\xFF"), "a?");
  EXPECT_EQ(cp932::Representable("¥100"), "\\100");  // the code page writes the yen sign as 0x5C
}

TEST(Cp932, NamesThatAreNotUtf8AreReadAsTheCodePage) {
  const std::vector<Mapping> cases = {
      {"my car", "my car"},
      {"車検", "車検"},    // UTF-8 stays
      {"車", "\x8E\xD4"},  // a name made on Windows
      {"ﾏｲｶｰ2",
       "\xCF\xB2\xB6\xB0"
       "2"},                             // half-width katakana; the first two bytes alone are UTF-8
      {"ﾀｯ", "\xC0\xAF"},                // an overlong UTF-8 "/" is no UTF-8
      {"\xEE\x80\x80", "\xEE\x80\x80"},  // a private-use character is UTF-8
  };
  for (const auto& m : cases) {
    SCOPED_TRACE(testing::PrintToString(m.bytes));
    EXPECT_EQ(cp932::IsUtf8(m.bytes), m.utf8 == m.bytes);
    EXPECT_EQ(cp932::Utf8OrCp932ToUtf8(m.bytes), m.utf8);
  }
}

TEST(Cp932, Utf16LeToUtf8) {
  const std::vector<Mapping> cases = {
      {"", ""},
      {"A", std::string("A\0", 2)},
      {"あ亜", "\x42\x30\x9C\x4E"},
      {"😀", std::string("\x3D\xD8\x00\xDE", 4)},  // a surrogate pair
      {kFffd, "\x3D\xD8"},                        // high surrogate at the end
      {kFffd + "A", std::string("\x3D\xD8"
                                "A\0",
                                4)},  // high surrogate before a plain unit
      {kFffd + "A", std::string("\x00\xDE"
                                "A\0",
                                4)},          // low surrogate alone
      {"A" + kFffd, std::string("A\0B", 3)},  // odd trailing byte
  };
  for (const auto& m : cases) {
    EXPECT_EQ(cp932::Utf16LeToUtf8(m.bytes), m.utf8) << testing::PrintToString(m.bytes);
  }
}

TEST(Cp932, ByteLengthCountsCodePageBytes) {
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"", 0}, {"abc", 3}, {"亜", 2}, {"ｱｲ", 2}, {"a亜ｱ", 4}, {"😀", 1}, {"\xFF", 1}, {"１号", 4}};
  for (const auto& [text, length] : cases) EXPECT_EQ(cp932::ByteLength(text), length) << text;
}

TEST(Cp932, CutToBytesKeepsWholeCharacters) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"亜い", 4, "亜い"}, {"亜い", 3, "亜"}, {"亜い", 1, ""},       {"亜", 0, ""},
      {"a亜", 2, "a"},     {"ｱｲ", 1, "ｱ"},    {"abc", 2, "ab"},      {"", 5, ""},
      {"😀亜", 1, "😀"},     {"😀亜", 2, "😀"},   {"\xFF亜", 2, "\xFF"}, {"ab亜", 100, "ab亜"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::CutToBytes(c.text, c.max), c.expected) << c.text << " " << c.max;
  }
}

TEST(Cp932, CutToBytesIsTheLongestFittingHeadAtEveryLimit) {
  const std::string text = "aｱ亜😀い-１";
  const std::size_t total = cp932::ByteLength(text);
  for (std::size_t max = 0; max <= total + 1; ++max) {
    const std::string head = cp932::CutToBytes(text, max);
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << max;
    EXPECT_LE(cp932::ByteLength(head), max);
    if (head.size() < text.size()) {
      // One more character would not fit.
      std::size_t next = head.size() + 1;
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
      EXPECT_GT(cp932::ByteLength(text.substr(0, next)), max) << max;
    }
  }
}

TEST(Cp932, CompareFollowsCodePageOrder) {
  // UTF-8 puts 亜 (E4 BA 9C) before １ (EF BC 91); the code page puts １ (82 50) first.
  EXPECT_GT(std::string("１号").compare("亜"), 0);
  EXPECT_LT(cp932::Compare("１号", "亜"), 0);
  EXPECT_GT(cp932::Compare("亜", "１号"), 0);
  EXPECT_EQ(cp932::Compare("亜い", "亜い"), 0);
  EXPECT_LT(cp932::Compare("亜", "亜a"), 0);
  EXPECT_LT(cp932::Compare("B", "a"), 0);  // case counts
  EXPECT_LT(cp932::Compare("", "a"), 0);
  // Character codes are compared, so a single byte (ｱ, B1) comes before a double-byte code (亜, 889F).
  EXPECT_LT(cp932::Compare("ｱ", "亜"), 0);
  EXPECT_LT(cp932::Compare("ﾟ", "１"), 0);
}

TEST(Cp932, CompareNoCaseFoldsSingleByteAsciiLettersOnly) {
  EXPECT_EQ(cp932::CompareNoCase("Abc", "aBC"), 0);
  EXPECT_EQ(cp932::CompareNoCase("車abc", "車ABC"), 0);
  EXPECT_GT(cp932::CompareNoCase("B", "a"), 0);
  EXPECT_LT(cp932::CompareNoCase("_", "A"), 0);    // letters fold to lower case
  EXPECT_NE(cp932::CompareNoCase("Ａ", "ａ"), 0);  // full-width letters stay apart
  EXPECT_LT(cp932::CompareNoCase("ア", "ヂ"), 0);  // 83 41 vs 83 61: the trail byte is not a letter
  EXPECT_LT(cp932::CompareNoCase("１号", "亜"), 0);
}

TEST(Cp932, ThreadsConvertAtTheSameTime) {
  const std::string text = "亜😀ｱ～";
  const std::string bytes = "\x88\x9F?\xB1\x81\x60";
  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < failures.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        if (cp932::FromUtf8(text) != bytes || cp932::ToUtf8(bytes) != "亜?ｱ～") ++failures[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace

namespace {

// glibc's own conversion of a whole text, stopping at the first character it cannot take.
std::string IconvWhole(const char* to, const char* from, const std::string& in, bool& ok) {
  iconv_t cd = iconv_open(to, from);
  std::string out(in.size() * 4 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

// The converter remembers each character's code; whatever it remembered must be what iconv says.
TEST(Cp932, EveryCharacterOfTheBasicPlaneConvertsAsIconvConvertsIt) {
  for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string utf8;
    if (cp < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
              static_cast<char>(0x80 | (cp & 0x3F))};
    }
    bool ok = false;
    const std::string expected = IconvWhole("CP932", "UTF-8", utf8, ok);
    ASSERT_EQ(cp932::FromUtf8(utf8), ok ? expected : "?") << std::hex << cp;
    ASSERT_EQ(cp932::FromUtf8("a" + utf8 + utf8), "a" + (ok ? expected + expected : "??")) << std::hex << cp;
  }
}

TEST(Cp932, EveryCodeDecodesAsIconvDecodesIt) {
  for (unsigned code = 0x80; code <= 0xFFFF; ++code) {
    std::string bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    bool ok = false;
    const std::string expected = IconvWhole("UTF-8", "CP932", bytes, ok);
    if (ok) {
      ASSERT_EQ(cp932::ToUtf8(bytes), expected) << std::hex << code;
    }
  }
}
