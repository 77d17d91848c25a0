/*
 * Pins down the byte format of CArchive in both directions. Typically a test lays out the expected
 * bytes by hand with Bytes and NewClass, compares them with what a storing archive wrote through
 * Difference, and then reads the same bytes back with the classes of Registry(). Classes and
 * objects share one run of index numbers, given in order of first appearance, so the hand-made
 * tags hold only as long as the records before them stay as they are. Other tests feed in
 * malformed or cut-off bytes, which must end in ArchiveException, or read through a FileStream
 * whose buffer is smaller than the file.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/FileStream.h"
#include "support/TestEnv.h"

using namespace std::string_literals;
using testenv::Bytes;

namespace {

// The body of an A is a single 32-bit number, so each A takes exactly four bytes after its tag.
// The expected streams below are laid out on that basis.
class A : public CObject {
  TAV_DECLARE_SERIAL(A)
 public:
  std::int32_t value = 0;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << value;
    else
      ar >> value;
  }
};
// The second argument is the schema number stored in the class record, so it has to agree with
// what the tests pass to NewClass: 1 for A and Holder, 2 for B. A record with another number is
// refused on reading.
TAV_IMPLEMENT_SERIAL(A, 1)

class B : public CObject {
  TAV_DECLARE_SERIAL(B)
 public:
  // A body of varying length, unlike A's, so that mixing up the two classes shows in the bytes and
  // in the position of whatever follows.
  std::string text;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << text;
    else
      ar >> text;
  }
};
TAV_IMPLEMENT_SERIAL(B, 2)

// Owns a list of A and points at one of them.
class Holder : public CObject {
  TAV_DECLARE_SERIAL(Holder)
 public:
  std::vector<std::unique_ptr<A>> children;
  // Not owned. It may point at one of the children, at the holder itself or at nothing.
  const CObject* favourite = nullptr;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      // The list has to go before the favourite: the children then have their indexes, and the
      // favourite takes just a back-reference. The other way round, the child's full record would
      // stand at the favourite's place and the reading side would throw.
      ar.WriteObjectList(children);
      ar.WriteObject(favourite);
    } else {
      children = ar.ReadObjectList<A>();
      CArchive::ObjectRef ref = ar.ReadObject();
      // An owned result means that a new object's record stood here, and the raw pointer below
      // could not keep it alive; ref frees it as the exception leaves. A null tag brings no owner
      // either, so it passes and gives a null favourite.
      if (ref.owned) throw ArchiveException("favourite must be a back-reference");
      favourite = ref.ptr;
    }
  }
};
TAV_IMPLEMENT_SERIAL(Holder, 1)

const ClassRegistry& Registry() {
  // Built at the first call and then shared by the tests. It is separate from
  // ClassRegistry::Global(), so reading with it does not depend on what has been added there.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    r.Add(A::StaticClassInfo());
    r.Add(B::StaticClassInfo());
    r.Add(Holder::StaticClassInfo());
    return r;
  }();
  return registry;
}

// Empty when equal, else where the bytes first differ (readable even for long streams).
std::string Difference(const std::string& actual, const std::string& expected) {
  std::size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  // Being equal takes the end of both strings; one that is merely the beginning of the other still
  // differs. "ab" against "abc" gives "offset 2: end instead of 63 (sizes 2, 3)".
  if (i == actual.size() && i == expected.size()) return "";
  auto at = [i](const std::string& s) {
    if (i >= s.size()) return std::string("end");
    char buf[8];
    // Where char is signed, a byte such as 0xAB would without the cast become a negative int and
    // print as FFFFFFAB, cut to seven digits by the buffer.
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(s[i]));
    return std::string(buf);
  };
  return "offset " + std::to_string(i) + ": " + at(actual) + " instead of " + at(expected) + " (sizes " +
         std::to_string(actual.size()) + ", " + std::to_string(expected.size()) + ")";
}

// Bytes of a new class record: tag, schema, name length, name.
Bytes& NewClass(Bytes& b, WORD schema, std::string_view name) {
  // Schema 1 and the name "A" give FF FF 01 00 01 00 41. The body of the class's first object must
  // follow directly, with no tag of its own, which is why the callers append it to the returned
  // reference.
  return b.u16(0xFFFF).u16(schema).u16(static_cast<WORD>(name.size())).raw(name);
}
Bytes NewClass(WORD schema, std::string_view name) {
  Bytes b;
  NewClass(b, schema, name);
  return b;
}

// Case calls this for its value types; a type that needs another comparison gets a plain overload,
// which wins over the template. Such an overload must stand before Case, or the call there would
// not find it.
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}
// The stream holds both the status and the value, so both are compared: a right value with a wrong
// status would otherwise pass.
bool Same(const COleDateTime& a, const COleDateTime& b) {
  return a.GetStatus() == b.GetStatus() && a.GetValue() == b.GetValue();
}

// Hides the value's type behind two functions, so that bytes, numbers, dates and rectangles can
// share one table.
struct PrimitiveCase {
  std::string name;
  std::function<void(CArchive&)> write;
  std::string bytes;
  std::function<bool(CArchive&)> readBack;  // true when the value read equals the one written
};

template <class T>
PrimitiveCase Case(std::string name, T value, const std::string& bytes) {
  // Both lambdas take their own copy of the value, because they run after Case has returned and
  // its parameters are gone.
  return {std::move(name), [value](CArchive& ar) { ar << value; }, bytes,
          [value](CArchive& ar) {
            T got{};
            ar >> got;
            return Same(got, value);
          }};
}

TEST(ArchiveTest, PrimitivesHaveTheirLittleEndianBytesBothWays) {
  // A date is its status as a 32-bit number and then its value as a double, twelve bytes in all:
  // the null date is 2 and 0.5, the empty one 0 and -657434.0. The colour has a hand-written row
  // because it goes through WriteColor and ReadColor instead of the stream operators.
  const std::vector<PrimitiveCase> cases = {
      Case("BYTE", BYTE{0xAB}, Bytes().u8(0xAB)),
      Case("WORD", WORD{0xBEEF}, "\xEF\xBE"s),
      Case("int32", std::int32_t{-2}, "\xFE\xFF\xFF\xFF"s),
      Case("DWORD", DWORD{0x89ABCDEF}, "\xEF\xCD\xAB\x89"s),
      Case("float", -2.5f, "\x00\x00\x20\xC0"s),
      Case("double", 0.1, "\x9A\x99\x99\x99\x99\x99\xB9\x3F"s),
      Case("empty date", COleDateTime::EmptyDate(), "\x00\x00\x00\x00\x00\x00\x00\x00\x34\x10\x24\xC1"s),
      Case("null date", COleDateTime(0.5, COleDateTime::null), Bytes().i32(2).f64(0.5)),
      Case("rectangle", CRect{-1, 2, 300, -400}, Bytes().u32(0xFFFFFFFF).i32(2).i32(300).i32(-400)),
      Case("size", CSize{5, -6}, Bytes().i32(5).i32(-6)),
      Case("point", CPoint{0x01020304, 7}, "\x04\x03\x02\x01\x07\x00\x00\x00"s),
      {"colour", [](CArchive& ar) { ar.WriteColor(RGB(0x12, 0x34, 0x56)); }, "\x12\x34\x56\x00"s,
       [](CArchive& ar) { return ar.ReadColor() == RGB(0x12, 0x34, 0x56); }},
  };
  for (const PrimitiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive out;
    c.write(out);
    EXPECT_EQ(Difference(out.Bytes(), c.bytes), "");
    // The input is the hand-written bytes, not what out produced, so a mistake made alike in
    // writing and reading cannot cancel itself out.
    CArchive in(c.bytes, Registry());
    EXPECT_TRUE(c.readBack(in));
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(ArchiveTest, StringLengthPrefixesAtEveryBoundary) {
  // Lengths up to 254 take one byte. From 255 on there is 0xFF and a WORD, so 300 becomes FF 2C
  // 01, and from 65534 on 0xFF, the WORD 0xFFFF and a DWORD. 65534 is already too much for the
  // WORD form because FF FE FF is the mark that opens a UTF-16 string.
  const struct {
    std::size_t length;
    std::string prefix;
  } cases[] = {
      {0, "\x00"s},
      {254, "\xFE"s},
      {255, "\xFF\xFF\x00"s},
      {300, "\xFF\x2C\x01"s},
      {65533, "\xFF\xFD\xFF"s},
      {65534, "\xFF\xFF\xFF\xFE\xFF\x00\x00"s},
      {65535, "\xFF\xFF\xFF\xFF\xFF\x00\x00"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 'x');
    const std::string expected = c.prefix + text;
    CArchive out;
    out << text;
    EXPECT_EQ(Difference(out.Bytes(), expected), "");
    CArchive in(expected, Registry());
    std::string got;
    in >> got;
    EXPECT_EQ(got, text);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(ArchiveTest, StringLengthIsThatOfTheCodePageBytes) {
  // "あ" is three UTF-8 bytes and two code page bytes: the length written is the second, on both sides
  // of 255 UTF-8 bytes, and a character the code page lacks takes one byte ("?").
  auto repeat = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  // The first two rows are 254 and 255 UTF-8 bytes long, yet both store 170 (0xAA): 84 * 2 + 2 and
  // 85 * 2. 127 characters are 381 UTF-8 bytes but 254 stored ones, still the one-byte form; the
  // added "x" makes 255 and brings in the WORD form. Literals are split before an "a" or "b" that
  // would otherwise be read as part of the hex escape.
  const struct {
    std::string utf8;
    std::string stored;
  } cases[] = {
      {repeat("あ", 84) + "ab", "\xAA"s + repeat("\x82\xA0", 84) + "ab"},
      {repeat("あ", 85), "\xAA"s + repeat("\x82\xA0", 85)},
      {repeat("あ", 127), "\xFE"s + repeat("\x82\xA0", 127)},
      {repeat("あ", 127) + "x", "\xFF\xFF\x00"s + repeat("\x82\xA0", 127) + "x"},
      {"a\xF0\x9F\x98\x80"
       "b\xFF",
       "\x04"
       "a?b?"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8.size());
    CArchive out;
    // The "z" checks where the archive goes on after a conversion: its record must follow the last
    // stored byte at once, with no gap for the longer UTF-8 text.
    out << c.utf8 << "z";
    EXPECT_EQ(Difference(out.Bytes(), c.stored + "\x01z"), "");
  }
}

TEST(ArchiveTest, JapaneseStringIsCodePage932InTheFile) {
  const std::string bytes = Bytes().str("\x82\xA0\x8E\xD4");
  CArchive out;
  out << "あ車";
  EXPECT_EQ(Difference(out.Bytes(), bytes), "");
  CArchive in(bytes, Registry());
  std::string got;
  in >> got;
  EXPECT_EQ(got, "あ車");
}

TEST(ArchiveTest, RepeatedTextsReadAsTheyDidTheFirstTime) {
  // The reader converts each distinct short text once; every repeat must still give its own text:
  // more distinct texts than it keeps, a long one, ASCII, and bytes that are no character (U+FFFD).
  std::vector<std::string> texts;
  for (int i = 0; i < 9000; ++i) texts.push_back("値" + std::to_string(i));
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "車";  // 80 bytes in the file
  texts.push_back(longText);
  texts.push_back("plain");
  texts.push_back("");
  Bytes bytes;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& t : texts) {
      CArchive out;
      out << t;
      bytes.raw(out.Bytes());
    }
    // A lone lead byte as a text of its own (01 82), then the complete character (02 82 A0). They
    // begin with the same byte but must give different results, in the second round too.
    bytes.str("\x82").str("\x82\xA0");
  }
  CArchive in(bytes.data(), Registry());
  std::string got;  // one buffer for all, as the entries' fields are filled
  for (int round = 0; round < 2; ++round) {
    for (const std::string& t : texts) {
      in >> got;
      // Stops at the first wrong text; otherwise one slip could be reported up to 18,006 times,
      // for 9003 texts in two rounds.
      ASSERT_EQ(got, t) << "round " << round;
    }
    in >> got;
    EXPECT_EQ(got, "\xEF\xBF\xBD");
    in >> got;
    EXPECT_EQ(got, "あ");
  }
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveTest, Utf16StringsAreReadAsUtf8) {
  // After the mark FF FE FF comes a length counted in 16-bit units, not bytes, which grows in
  // steps like that of other strings: 02 stands before four bytes, FF and the WORD 300 before 600,
  // and FF FF FF with the DWORD 3 before six.
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xFF\xFE\xFF\x02\x41\x00\x42\x30"s, "Aあ"},
      {Bytes().raw("\xFF\xFE\xFF\xFF"s).u16(300).raw([] {
         std::string s;
         for (int i = 0; i < 300; ++i) s += "\x42\x30"s;
         return s;
       }()),
       [] {
         std::string s;
         for (int i = 0; i < 300; ++i) s += "あ";
         return s;
       }()},
      {Bytes().raw("\xFF\xFE\xFF\xFF\xFF\xFF"s).u32(3).raw("\x41\x00\x42\x00\x43\x00"s), "ABC"},
      // After the UTF-16 marker a WORD 0xFFFE also announces the DWORD length.
      {Bytes().raw("\xFF\xFE\xFF\xFF\xFE\xFF"s).u32(2).raw("\x41\x00\x42\x00"s), "AB"},
  };
  for (const auto& c : cases) {
    CArchive in(c.bytes, Registry());
    std::string got;
    in >> got;
    EXPECT_EQ(got, c.text);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(ArchiveTest, MalformedStringsAndDatesAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Lengths must be held against the bytes left, without overflow on the way: 0x7FFFFFFF UTF-16
  // units are 0xFFFFFFFE bytes, more than a signed 32-bit number holds. The DWORD 0xFFFFFFFF is
  // refused as a marker even though eight more bytes follow it. In "UTF-16 past the end" three
  // units need six bytes and four are there.
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(CArchive&)> read;
  } cases[] = {
      {"length past the end", Bytes().u8(5).raw("ab"),
       [](CArchive& ar) {
         std::string s;
         ar >> s;
       }},
      {"huge DWORD length", Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFF0).raw("abc"),
       [](CArchive& ar) {
         std::string s;
         ar >> s;
       }},
      {"64-bit length marker", Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).raw("abcdefgh"),
       [](CArchive& ar) {
         std::string s;
         ar >> s;
       }},
      {"UTF-16 past the end", "\xFF\xFE\xFF\x03\x41\x00\x42\x00"s,
       [](CArchive& ar) {
         std::string s;
         ar >> s;
       }},
      {"huge UTF-16 length", Bytes().raw("\xFF\xFE\xFF\xFF\xFF\xFF"s).u32(0x7FFFFFFF).raw("AB"),
       [](CArchive& ar) {
         std::string s;
         ar >> s;
       }},
      {"date status 3", Bytes().date(0.0, 3),
       [](CArchive& ar) {
         COleDateTime d;
         ar >> d;
       }},
      {"date status -1", Bytes().date(0.0, -1),
       [](CArchive& ar) {
         COleDateTime d;
         ar >> d;
       }},
      {"date not a number", Bytes().date(nan),
       [](CArchive& ar) {
         COleDateTime d;
         ar >> d;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive in(c.bytes, Registry());
    EXPECT_THROW(c.read(in), ArchiveException);
  }
}

TEST(ArchiveTest, CountsUseTheWordOrTheDwordForm) {
  // 0xFFFF in the WORD announces the DWORD form, so it cannot be a count itself: 0xFFFE is the
  // last that fits in two bytes, and 0xFFFF already takes six.
  const struct {
    std::size_t count;
    std::string bytes;
  } cases[] = {
      {0, "\x00\x00"s},
      {0xFFFE, "\xFE\xFF"s},
      {0xFFFF, "\xFF\xFF\xFF\xFF\x00\x00"s},
      {0x10000, "\xFF\xFF\x00\x00\x01\x00"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    CArchive out;
    out.WriteCount(c.count);
    EXPECT_EQ(Difference(out.Bytes(), c.bytes), "");
    // ReadCount(1) wants at least one byte left for each element, so the count needs that many
    // filler bytes behind it; with the prefix alone, the counts other than 0 would be refused.
    const std::string withElements = c.bytes + std::string(c.count, '\0');
    CArchive in(withElements, Registry());
    EXPECT_EQ(in.ReadCount(1), c.count);
  }
}

TEST(ArchiveTest, CountsThatCannotFitInTheBytesLeftAreRefused) {
  // Three elements of two bytes need six. With exactly six behind the count it is accepted, with
  // five it is refused.
  const std::string three = Bytes().u16(3).raw("123456");
  CArchive fits(three, Registry());
  EXPECT_EQ(fits.ReadCount(2), 3u);
  const std::string threeShort = three.substr(0, three.size() - 1);
  CArchive tooMany(threeShort, Registry());
  EXPECT_THROW(tooMany.ReadCount(2), ArchiveException);

  // A list claiming four thousand million elements over a few bytes: refused before any allocation.
  const std::string huge = Bytes().u16(0xFFFF).u32(0xFFFFFFFF).raw("\x01\x80\x00\x00"s);
  CArchive in(huge, Registry());
  EXPECT_THROW(in.ReadObjectList<A>(), ArchiveException);
}

TEST(ArchiveTest, InterleavedClassesShareOneIndexMap) {
  A a1, a2;
  a1.value = 10;
  a2.value = 20;
  B b1;
  b1.text = "b";
  // A new object of a known class is tagged 0x8000 plus the class's index, so a2 begins with
  // 0x8001. An object already written is its bare index, and null is 0, which is why numbering
  // starts at 1.
  Bytes expected;
  NewClass(expected, 1, "A").i32(10);   // class A = 1, a1 = 2
  NewClass(expected, 2, "B").str("b");  // class B = 3, b1 = 4
  expected.u16(0x8001).i32(20);         // a2 = 5
  expected.u16(2);                      // a1 again
  expected.u16(0);                      // null

  CArchive out;
  for (const CObject* obj :
       {static_cast<const CObject*>(&a1), static_cast<const CObject*>(&b1), static_cast<const CObject*>(&a2),
        static_cast<const CObject*>(&a1), static_cast<const CObject*>(nullptr)})
    out.WriteObject(obj);
  EXPECT_EQ(Difference(out.Bytes(), expected), "");

  CArchive in(expected.data(), Registry());
  // Several reads in one declaration are fine: each initializer is finished before the next
  // begins, so they follow the order of the stream. As arguments of one call they would have no
  // such order.
  CArchive::ObjectRef r1 = in.ReadObject(), r2 = in.ReadObject(), r3 = in.ReadObject();
  CArchive::ObjectRef back = in.ReadObject(), null = in.ReadObject();
  ASSERT_TRUE(r1.owned && r2.owned && r3.owned);
  EXPECT_EQ(dynamic_cast<A&>(*r1.ptr).value, 10);
  EXPECT_EQ(dynamic_cast<B&>(*r2.ptr).text, "b");
  EXPECT_EQ(dynamic_cast<A&>(*r3.ptr).value, 20);
  EXPECT_EQ(back.ptr, r1.ptr);
  // A back-reference gives the address without ownership. The owner stays with the first read,
  // here r1, which has to outlive the uses of back.ptr.
  EXPECT_FALSE(back.owned);
  EXPECT_EQ(null.ptr, nullptr);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveTest, NestedObjectsTakeIndexesAfterTheirParent) {
  Holder holder;
  for (int v : {1, 2}) {
    holder.children.push_back(std::make_unique<A>());
    holder.children.back()->value = v;
  }
  holder.favourite = holder.children[1].get();
  // The holder is numbered before its body is written, so it comes ahead of the class and the
  // children inside it. The child count in its body is a plain number and takes no index.
  Bytes expected;
  NewClass(expected, 1, "Holder").u16(2);  // class Holder = 1, holder = 2, two children
  NewClass(expected, 1, "A").i32(1);       // class A = 3, first child = 4
  expected.u16(0x8003).i32(2);             // second child = 5
  expected.u16(5);                         // favourite
  expected.u16(4);                         // first child, after the holder

  CArchive out;
  out.WriteObject(&holder);
  out.WriteObject(holder.children[0].get());
  EXPECT_EQ(Difference(out.Bytes(), expected), "");

  CArchive in(expected.data(), Registry());
  std::unique_ptr<Holder> read = in.ReadOwnedObject<Holder>();
  CArchive::ObjectRef first = in.ReadObject();
  ASSERT_EQ(read->children.size(), 2u);
  EXPECT_EQ(read->children[0]->value, 1);
  EXPECT_EQ(read->children[1]->value, 2);
  EXPECT_EQ(read->favourite, read->children[1].get());
  EXPECT_EQ(first.ptr, read->children[0].get());
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveTest, AnObjectCanReferToItselfWhileItIsRead) {
  Holder holder;
  holder.favourite = &holder;
  // The tag 2 is met while the holder's own Serialize is still running, so the reader must have
  // entered the object under its index before filling it. Entered afterwards, 2 would be an
  // unknown index here.
  Bytes expected;
  NewClass(expected, 1, "Holder").u16(0).u16(2);  // no children, then itself (index 2)

  CArchive out;
  out.WriteObject(&holder);
  EXPECT_EQ(Difference(out.Bytes(), expected), "");

  CArchive in(expected.data(), Registry());
  std::unique_ptr<Holder> read = in.ReadOwnedObject<Holder>();
  EXPECT_EQ(read->favourite, read.get());
}

// With enough objects the indexes reach 0x7FFF, where tags take the WORD 0x7FFF + DWORD form.
TEST(ArchiveTest, LargeIndexesUseTheDwordForm) {
  // 0x7FFF in the WORD announces the long form, so 0x7FFE is the last index with a two-byte tag.
  // In the long form the DWORD's top bit marks a class: class 0x8000 is written as FF 7F and then
  // 0x80008000, while object 0x8002 is FF 7F and then 0x00008002. The two rows put first an object
  // and then a class exactly on 0x7FFF.
  const struct {
    std::uint32_t aCount;
    std::string secondBTag;
    std::vector<std::pair<std::uint32_t, std::string>> refs;  // object index and its tag
  } cases[] = {
      // A objects take 2..0x7FFF; class B = 0x8000, b1 = 0x8001, b2 = 0x8002.
      {0x7FFE,
       "\xFF\x7F\x00\x80\x00\x80"s,
       {{0x7FFE, "\xFE\x7F"s}, {0x7FFF, "\xFF\x7F\xFF\x7F\x00\x00"s}, {0x8002, "\xFF\x7F\x02\x80\x00\x00"s}}},
      // A objects take 2..0x7FFE; class B = 0x7FFF, b1 = 0x8000, b2 = 0x8001.
      {0x7FFD,
       "\xFF\x7F\xFF\x7F\x00\x80"s,
       {{0x7FFE, "\xFE\x7F"s}, {0x8000, "\xFF\x7F\x00\x80\x00\x00"s}, {0x8001, "\xFF\x7F\x01\x80\x00\x00"s}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aCount);
    // Created at full size, because the archive knows objects by address and byIndex keeps
    // pointers to them; a vector that grew would move them.
    std::vector<A> as(c.aCount);
    B b1, b2;
    std::vector<const CObject*> byIndex(2, nullptr);  // indexes 0 (null) and 1 (class A)
    Bytes expected;
    NewClass(expected, 1, "A").i32(0);
    for (std::uint32_t k = 0; k < c.aCount; ++k) {
      as[k].value = static_cast<std::int32_t>(k);
      // The first A went in with the class record above, tag and all; the others name class 1.
      if (k > 0) expected.u16(0x8001).i32(static_cast<std::int32_t>(k));
      byIndex.push_back(&as[k]);
    }
    NewClass(expected, 2, "B").str("");
    expected.raw(c.secondBTag).str("");
    // The null fills the place of class B, so that a position in byIndex equals the index in the
    // stream. With 0x7FFE objects of A, entry 0x8000 is the class, 0x8001 is b1 and 0x8002 is b2.
    byIndex.insert(byIndex.end(), {nullptr, &b1, &b2});
    for (const auto& [index, tag] : c.refs) expected.raw(tag);

    CArchive out;
    for (const A& a : as) out.WriteObject(&a);
    out.WriteObject(&b1);
    out.WriteObject(&b2);
    for (const auto& ref : c.refs) out.WriteObject(byIndex[ref.first]);
    EXPECT_EQ(Difference(out.Bytes(), expected), "");

    CArchive in(expected.data(), Registry());
    std::vector<std::unique_ptr<CObject>> read;
    std::vector<const CObject*> readByIndex(2, nullptr);
    for (std::uint32_t k = 0; k < c.aCount + 2; ++k) {
      if (k == c.aCount) readByIndex.push_back(nullptr);  // class B
      // The owners are kept until the end, since the back-references read below give plain
      // addresses of these objects.
      read.push_back(in.ReadObject().owned);
      ASSERT_TRUE(read.back());
      readByIndex.push_back(read.back().get());
    }
    EXPECT_EQ(dynamic_cast<A&>(*read[c.aCount - 1]).value, static_cast<std::int32_t>(c.aCount - 1));
    EXPECT_NE(dynamic_cast<B*>(read.back().get()), nullptr);
    for (const auto& ref : c.refs) EXPECT_EQ(in.ReadObject().ptr, readByIndex[ref.first]) << ref.first;
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

// Every object of a long list is found again by its address: 3000 objects make the archive's table of
// written objects grow several times while their neighbours' addresses lie close together.
TEST(ArchiveTest, EveryObjectOfALongListIsReferredBackByItsIndex) {
  Holder holder;
  for (int v = 0; v < 3000; ++v) {
    holder.children.push_back(std::make_unique<A>());
    holder.children.back()->value = v;
  }
  CArchive out;
  out.WriteObject(&holder);  // class Holder = 1, holder = 2, class A = 3, children = 4, 5, ...
  Bytes expected;
  NewClass(expected, 1, "Holder").u16(3000);
  NewClass(expected, 1, "A").i32(0);
  for (int v = 1; v < 3000; ++v) expected.u16(0x8003).i32(v);
  expected.u16(0);  // no favourite
  // Going backwards makes the order of lookup differ from the order of writing. Child v has the
  // index 4 + v, at most 3003 here, so each reference is still a two-byte tag.
  for (int v = 2999; v >= 0; --v) {
    out.WriteObject(holder.children[static_cast<std::size_t>(v)].get());
    expected.u16(static_cast<WORD>(4 + v));
  }
  EXPECT_EQ(Difference(out.Bytes(), expected), "");
}

// A storing archive writes over a reused buffer's old bytes: only what it wrote itself is handed out,
// also when writing goes on after the bytes were asked for.
TEST(ArchiveTest, AReusedBufferHoldsOnlyTheBytesWrittenSince) {
  CArchive first;
  first << std::string(300, 'x');
  std::string buffer = first.TakeBytes();
  ASSERT_EQ(buffer.size(), 303u);  // 0xFF, WORD 300, the text

  CArchive out;
  // The buffer arrives with 303 old bytes. The archive has to start at its front and keep count of
  // what it writes itself, or the two new bytes would be followed by 301 old "x".
  out.UseBuffer(std::move(buffer));
  out << static_cast<WORD>(0x0201);
  EXPECT_EQ(out.Bytes(), "\x01\x02"s);
  out << "あ" << static_cast<BYTE>(7);
  const std::string expected = "\x01\x02\x02\x82\xA0\x07"s;
  EXPECT_EQ(out.Bytes(), expected);
  EXPECT_EQ(out.TakeBytes(), expected);
  // Taking the bytes leaves the archive empty, so they are not handed out a second time.
  EXPECT_EQ(out.Bytes(), "");
}

TEST(ArchiveTest, MalformedObjectRecordsAreRefused) {
  const std::string a = NewClass(1, "A").i32(0);  // class A = 1, object = 2
  auto readObject = [](CArchive& ar) { ar.ReadObject(); };
  // The index table holds classes and objects together, so an index that exists can still be of
  // the wrong kind: after a, 0x8002 asks for a class where the object stands, and 1 asks for an
  // object where the class stands. The name of 64 characters is refused although all its bytes are
  // present.
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(CArchive&)> read;
    // A part of the exception's text. It ties each case to its own reason, so that a record
    // refused for something else does not pass.
    const char* message;
  } cases[] = {
      {"unknown class", NewClass(1, "Z").i32(0), readObject, "unknown class Z"},
      {"wrong schema", NewClass(2, "A").i32(0), readObject, "schema"},
      {"name of absurd length", NewClass(1, std::string(64, 'A')).i32(0), readObject, "class name too long"},
      {"name length past the end", Bytes().u16(0xFFFF).u16(1).u16(0xFFFF).raw("A"), readObject, "too long"},
      {"class tag of index 0", Bytes().u16(0x8000), readObject, "bad class index"},
      {"class tag of an unknown index", Bytes().u16(0x8005), readObject, "bad class index"},
      {"big class tag of an unknown index", Bytes().u16(0x7FFF).u32(0x80000005), readObject,
       "bad class index"},
      {"class tag naming an object", a + Bytes().u16(0x8002).i32(0).data(),
       [](CArchive& ar) {
         ar.ReadObject();
         ar.ReadObject();
       },
       "bad class index"},
      {"reference to a class", a + Bytes().u16(1).data(),
       [](CArchive& ar) {
         ar.ReadObject();
         ar.ReadObject();
       },
       "bad object index"},
      {"reference to an unknown index", Bytes().u16(7), readObject, "bad object index"},
      {"big reference to an unknown index", Bytes().u16(0x7FFF).u32(0x100), readObject, "bad object index"},
      {"owned object that is null", Bytes().u16(0), [](CArchive& ar) { ar.ReadOwnedObject<A>(); },
       "not a new object"},
      {"owned object that is a back-reference", a + Bytes().u16(2).data(),
       [](CArchive& ar) {
         // Held in a variable so that object 2 is still alive when the tag 2 is read; the refusal
         // is then due to the tag bringing no new object.
         auto first = ar.ReadObject();
         ar.ReadOwnedObject<A>();
       },
       "not a new object"},
      {"owned object of another class", a, [](CArchive& ar) { ar.ReadOwnedObject<B>(); },
       "unexpected class A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive in(c.bytes, Registry());
    // EXPECT_THROW would not show the message, hence the try block. The failure line is reached
    // when the read returns without throwing.
    try {
      c.read(in);
      ADD_FAILURE() << "not refused";
    } catch (const ArchiveException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ArchiveTest, ASkippedListKeepsTheIndexesOfWhatFollows) {
  Bytes bytes;
  bytes.u16(3);
  NewClass(bytes, 1, "A").i32(1);  // class A = 1, objects 2, 3, 4
  bytes.u16(0x8001).i32(2).u16(0x8001).i32(3);
  NewClass(bytes, 2, "B").str("\x82\x82");  // class B = 5, b = 6: "ｂ" in code page 932
  bytes.u16(0x8001).i32(4);                 // a new A after the list: object 7
  bytes.u16(6);                             // b again

  CArchive in(bytes.data(), Registry());
  // A skipped list still uses up its numbers, 1 for the class and 2 to 4 for the objects. If it
  // did not, class B would not become 5, and the later tags 0x8001 and 6 would point at the wrong
  // records or at none.
  in.SkipObjectList<A>();
  CArchive::ObjectRef b = in.ReadObject(), a = in.ReadObject(), back = in.ReadObject();
  ASSERT_TRUE(b.owned && a.owned);
  EXPECT_EQ(dynamic_cast<B&>(*b.ptr).text, "ｂ");  // texts after the list are read again
  EXPECT_EQ(dynamic_cast<A&>(*a.ptr).value, 4);
  EXPECT_EQ(back.ptr, b.ptr);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveTest, ASkippedListRefusesWhatAReadListRefuses) {
  const std::string a = NewClass(1, "A").i32(0);  // class A = 1, object = 2
  // The second case claims two elements: a becomes object 2, and the next tag is a reference to it
  // instead of a new object. The last case also claims two, but the bytes end after the first.
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"null element", Bytes().u16(1).u16(0).data(), "not a new object"},
      {"back-reference", Bytes().u16(2).data() + a + Bytes().u16(2).data(), "not a new object"},
      {"element of another class", Bytes().u16(1).data() + NewClass(2, "B").str("x").data(),
       "unexpected class"},
      {"element cut short", Bytes().u16(2).data() + a, "end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive in(c.bytes, Registry());
    try {
      in.SkipObjectList<A>();
      ADD_FAILURE() << "not refused";
    } catch (const ArchiveException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Objects read before a failure are freed, so the archive must not hand them out again.
TEST(ArchiveTest, AFailedReadLeavesNoObjectReachable) {
  Bytes list;
  list.u16(2);
  NewClass(list, 1, "A").i32(5);  // object 2
  list.u16(0x8009);               // bad second element
  list.u16(2);                    // the freed first element
  Bytes holder;
  NewClass(holder, 1, "Holder").u16(1);  // holder 2
  NewClass(holder, 1, "A").i32(5);       // child 4
  // Tag 0x8003 starts a new A, so Holder::Serialize finds an owner where it expects a
  // back-reference and throws, and the holder goes away with its child.
  holder.u16(0x8003).i32(6);             // a new object where a back-reference belongs
  holder.u16(4);                         // the freed child
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(CArchive&)> read;
  } cases[] = {
      {"list", list, [](CArchive& ar) { ar.ReadObjectList<A>(); }},
      {"object", holder, [](CArchive& ar) { ar.ReadObject(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive in(c.bytes, Registry());
    EXPECT_THROW(c.read(in), ArchiveException);
    // The next tag in each stream is the index of an object that the failure freed: 2 for the
    // list's first element, 4 for the holder's child. An archive that still kept its table would
    // return a dangling address.
    EXPECT_THROW(in.ReadObject(), ArchiveException);
  }
}

// One of each field and record, with a string longer than a small stream's buffer.
std::string EveryKindOfField() {
  // ReadEveryKind reads these fields in this very order and ExpectEveryKind knows their values, so
  // a change here has to be made in both.
  Bytes full;
  full.u16(1).i32(-7).u8(0x80).u32(0xDEADBEEF).f32(2.5f).f64(0.25).str("ab");
  full.u8(0xFF).u16(300).raw(std::string(300, 'x'));
  full.raw("\xFF\xFE\xFF\x01\x42\x30"s);  // "あ" as UTF-16
  full.date(-657434.0).i32(1).i32(2).i32(3).i32(4);
  full.u16(3);                         // an object list of three
  NewClass(full, 1, "Holder").u16(2);  // class Holder = 1, holder = 2
  NewClass(full, 1, "A").i32(1);       // class A = 3, child = 4
  full.u16(0x8003).i32(2).u16(5);      // child = 5, favourite
  NewClass(full, 2, "B").str("b");     // class B = 6, b = 7
  full.u16(0x8003).i32(9);             // a = 8
  full.u16(4).u16(0);                  // first child again, null
  return full;
}

// The parts belong together: back points at a child owned by the first element of list, so it is
// valid only as long as that list lives.
struct EveryKindRead {
  std::string s1, s2, s3;
  std::vector<std::unique_ptr<CObject>> list;
  CArchive::ObjectRef back, null;
};

EveryKindRead ReadEveryKind(CArchive& ar) {
  WORD w;
  std::int32_t i;
  BYTE b;
  DWORD d;
  float f;
  double g;
  COleDateTime dt;
  CRect r;
  EveryKindRead out;
  ar >> w >> i >> b >> d >> f >> g >> out.s1 >> out.s2 >> out.s3 >> dt >> r;
  // Reached only when all primitives could be read. On a shortened stream the chain above leaves
  // by an exception before this, or one of the object reads below does.
  if (w != 1 || i != -7 || b != 0x80 || d != 0xDEADBEEF || f != 2.5f || g != 0.25 ||
      dt.GetValue() != -657434.0 || r.left != 1 || r.bottom != 4)
    ADD_FAILURE() << "a primitive was read wrong";
  out.list = ar.ReadObjectList<CObject>();
  out.back = ar.ReadObject();
  out.null = ar.ReadObject();
  return out;
}

void ExpectEveryKind(const EveryKindRead& read) {
  EXPECT_EQ(read.s1, "ab");
  EXPECT_EQ(read.s2, std::string(300, 'x'));
  EXPECT_EQ(read.s3, "あ");
  // ASSERT returns from this helper alone and the calling test goes on. It is needed before the
  // elements are accessed, as a shorter list would be indexed past its end.
  ASSERT_EQ(read.list.size(), 3u);
  const Holder& holder = dynamic_cast<Holder&>(*read.list[0]);
  ASSERT_EQ(holder.children.size(), 2u);
  EXPECT_EQ(holder.children[1]->value, 2);
  EXPECT_EQ(holder.favourite, holder.children[1].get());
  EXPECT_EQ(dynamic_cast<B&>(*read.list[1]).text, "b");
  EXPECT_EQ(dynamic_cast<A&>(*read.list[2]).value, 9);
  EXPECT_EQ(read.back.ptr, holder.children[0].get());
  EXPECT_EQ(read.null.ptr, nullptr);
}

TEST(ArchiveTest, EveryTruncationOfAStreamIsRefused) {
  const std::string bytes = EveryKindOfField();
  CArchive whole(bytes, Registry());
  // The uncut stream is read first, to show that the exceptions below come from the cut and not
  // from a mistake in the bytes. A cut exactly between two fields must throw as well, because the
  // next field is then missing.
  ExpectEveryKind(ReadEveryKind(whole));
  EXPECT_EQ(whole.Remaining(), 0u);

  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CArchive in(std::string_view(bytes).substr(0, cut), Registry());
    EXPECT_THROW(ReadEveryKind(in), ArchiveException) << "cut at " << cut;
  }
}

// A file read piece by piece through a buffer of every size from the smallest to the whole file's: so
// every field and record is cut by the buffer's end at every place it can be.
TEST(ArchiveTest, AFileReadPieceByPieceReadsAsItsWholeBytesWhereverTheBufferEnds) {
  testenv::TempHome home;
  const std::string bytes = EveryKindOfField();
  testenv::WriteFile(home.Root() + "every.dat", bytes);
  for (std::size_t buffer = platform::FileStream::kMinBufferBytes; buffer <= bytes.size() + 1; ++buffer) {
    SCOPED_TRACE("buffer of " + std::to_string(buffer));
    platform::FileStream stream(buffer);
    ASSERT_EQ(stream.Open(home.Root() + "every.dat"), platform::ReadResult::ok);
    CArchive in(stream, Registry());
    // Counted over the file, not over the part in the buffer, which for the smaller sizes holds
    // just a fraction of it.
    EXPECT_EQ(in.Remaining(), bytes.size());
    ExpectEveryKind(ReadEveryKind(in));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_NO_THROW(in.ExpectEnd());
  }
  // Cut anywhere, through buffers of a few sizes.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    testenv::WriteFile(home.Root() + "cut.dat", bytes.substr(0, cut));
    // Gives buffers of 8 to 30 bytes that change with the cut: cut 0 gets 8, cut 22 gets 30, and
    // cut 23 starts again at 8.
    platform::FileStream stream(8 + cut % 23);
    ASSERT_EQ(stream.Open(home.Root() + "cut.dat"), platform::ReadResult::ok);
    CArchive in(stream, Registry());
    EXPECT_THROW(ReadEveryKind(in), ArchiveException) << "cut at " << cut;
    // A file that ends too early is not a failed read: the archive refuses the content while the
    // stream still reports ok.
    EXPECT_EQ(stream.Result(), platform::ReadResult::ok);
  }
}

TEST(ArchiveTest, RepeatedTextsReadPieceByPieceReadAsTheFirstTime) {
  // The reader keeps each short text's bytes for its next time; the buffer they came from is written
  // over by the pieces that follow.
  testenv::TempHome home;
  // Several texts have the same length and the same characters in another order, such as "あい" and
  // "いあ", so a reader that took one kept text for another would show it.
  const std::string texts[] = {"あ", "い", "車検", "あい", "いあ", "オイル交換", "い", "あ", "車検", "いあ"};
  Bytes bytes;
  for (int round = 0; round < 50; ++round)
    for (const std::string& t : texts) {
      CArchive out;
      out << t;
      bytes.raw(out.Bytes());
    }
  testenv::WriteFile(home.Root() + "texts.dat", bytes.data());
  // Nine bytes are fewer than the ten that "オイル交換" takes in code page 932, so that text cannot
  // come from one filling of the buffer.
  platform::FileStream stream(9);
  ASSERT_EQ(stream.Open(home.Root() + "texts.dat"), platform::ReadResult::ok);
  CArchive in(stream, Registry());
  std::string got;
  for (int round = 0; round < 50; ++round)
    for (const std::string& t : texts) {
      in >> got;
      ASSERT_EQ(got, t) << "round " << round;
    }
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveTest, AFileReadPieceByPieceCountsTheBytesLeftInTheFileNotInTheBuffer) {
  testenv::TempHome home;
  const std::string path = home.Root() + "f.dat";
  // A count of 20 two-byte elements, which only the whole file can hold.
  testenv::WriteFile(path, Bytes().u16(20).raw(std::string(40, 'e')).data());
  platform::FileStream stream(8);
  ASSERT_EQ(stream.Open(path), platform::ReadResult::ok);
  CArchive fits(stream, Registry());
  // The 20 elements need 40 bytes, which the file has left although the buffer holds eight at
  // most. With one byte less in the file, below, the same count is refused.
  EXPECT_EQ(fits.ReadCount(2), 20u);
  EXPECT_EQ(fits.Remaining(), 40u);
  EXPECT_THROW(fits.ExpectEnd(), ArchiveException);

  testenv::WriteFile(path, Bytes().u16(20).raw(std::string(39, 'e')).data());
  platform::FileStream shortStream(8);
  ASSERT_EQ(shortStream.Open(path), platform::ReadResult::ok);
  CArchive tooMany(shortStream, Registry());
  EXPECT_THROW(tooMany.ReadCount(2), ArchiveException);
}

TEST(ArchiveTest, AFileThatGrowsWhileReadHasBytesLeftAfterItsLastRecord) {
  testenv::TempHome home;
  const std::string path = home.Root() + "f.dat";
  testenv::WriteFile(path, Bytes().u16(7).i32(8).data());
  // The pass without growth must come first, because the byte added in the other one stays in the
  // file and would make ExpectEnd throw there too.
  for (const bool grows : {false, true}) {
    platform::FileStream stream;
    ASSERT_EQ(stream.Open(path), platform::ReadResult::ok);
    CArchive in(stream, Registry());
    WORD w;
    std::int32_t i;
    in >> w >> i;
    EXPECT_EQ(i, 8);
    // The temporary stream is closed at the end of the statement, so the byte is in the file
    // before ExpectEnd looks.
    if (grows) std::ofstream(path, std::ios::binary | std::ios::app) << "x";
    if (grows)
      EXPECT_THROW(in.ExpectEnd(), ArchiveException);
    else
      EXPECT_NO_THROW(in.ExpectEnd());
  }
}

TEST(ArchiveTest, AFileWhoseReadFailsIsRefusedAndToldApart) {
  platform::FileStream stream;
  // On Linux this file opens normally, but reading from its start fails because nothing is mapped
  // at address 0. That gives a read error after a successful Open.
  ASSERT_EQ(stream.Open("/proc/self/mem"), platform::ReadResult::ok);
  CArchive in(stream, Registry());
  WORD w;
  EXPECT_THROW(in >> w, ArchiveException);
  // The archive throws the same exception type as for a file cut short; the stream's result is
  // what tells the two apart.
  EXPECT_EQ(stream.Result(), platform::ReadResult::unreadable);
}

TEST(ArchiveTest, GlobalRegistryFindsAddedClassesByName) {
  ClassRegistry::Global().Add(A::StaticClassInfo());
  // Adding the same class again is allowed and leaves the lookup as it was. The registry is shared
  // by the whole process, so A stays in it for tests that run later.
  ClassRegistry::Global().Add(A::StaticClassInfo());
  EXPECT_EQ(ClassRegistry::Global().Find("A"), &A::StaticClassInfo());
  EXPECT_EQ(ClassRegistry::Global().Find("NoSuchClass"), nullptr);

  const std::string bytes = NewClass(1, "A").i32(3);
  // Without a registry argument the archive looks classes up in the global one, so this read
  // depends on A having been added above.
  CArchive in(bytes);
  EXPECT_EQ(in.ReadOwnedObject<A>()->value, 3);
}

}  // namespace
