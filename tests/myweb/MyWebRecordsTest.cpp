// The home-page records: their archive layout read and written byte for byte, copy rules, defaults,
// lookups and refusal of cut data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "myweb/CMyWebGroupData.h"
#include "support/TestEnv.h"

namespace {

using testenv::Bytes;

// The archive holds its texts in code page 932, while the loaded members are compared with UTF-8
// literals. The bytes are escaped so that they do not depend on the encoding of this source.
const char kTesuto[] = "\x83\x65\x83\x58\x83\x67";           // テスト
const char kPeeji[] = "\x83\x79\x81\x5b\x83\x57";            // ページ
const char kGuruupu[] = "\x83\x4f\x83\x8b\x81\x5b\x83\x76";  // グループ

// Writes the tag of a class that appears for the first time in an archive: 0xFFFF, schema 1, the
// length of the name and the name without a closing zero. "CMyWebPageData" gives length 14.
// Returns the buffer, so the fields can be chained on.
Bytes& NewClass(Bytes& b, const char* name) {
  return b.u16(0xFFFF).u16(1).u16(static_cast<std::uint16_t>(std::string(name).size())).raw(name);
}

// A section with a distinct value in every field, in the order of the layout.
Bytes& FullSectionFields(Bytes& b) {
  // The first word is the version of the section layout; the title follows directly.
  b.u16(1).str(kTesuto).str("gazou title").str("pic.jpg").str(kPeeji);
  b.i32(0).i32(1).i32(1);
  b.date(0.5);  // span: status, days
  // The 7 belongs to m_nYobi2. m_nYobi1 does not stand beside it but is the last int of the
  // layout, the 23 below.
  b.i32(1).i32(7);
  const char* urls[] = {"u1", "u2", "u3", "u4", "u5"};
  const char* titles[] = {"t1", "t2", "t3", "t4", "t5"};
  const int flags[] = {1, 0, 1, 1, 0};
  // The links are interleaved, URL, title and flag for one link and then the next, and five are
  // written although the link count that follows says 3. The count does not shorten the data.
  for (int i = 0; i < 5; ++i) b.str(urls[i]).str(titles[i]).i32(flags[i]);
  b.i32(3).i32(11).i32(12).i32(13).i32(14);
  // m_wYobi takes two bytes, not four. 0x0102 has two different bytes, so a swapped order would
  // show.
  b.str("log title").date(40000.25).i32(123456).u16(0x0102).i32(15);
  b.date(40001.5);
  b.str("g").str("gf").str("p").str("pf");
  return b.i32(-1).i32(21).i32(22).i32(23);
}

// The status is compared as well as the value, since a date can carry the right number and a wrong
// status. Exact comparison of the doubles works because the fractions used, such as .5, .25 and
// .125, have an exact binary form.
void ExpectDate(const COleDateTime& d, double value, int status = 0) {
  EXPECT_EQ(d.m_dt, value);
  EXPECT_EQ(d.m_status, status);
}

void ExpectSpan(const COleDateTimeSpan& s, double value, int status = 0) {
  EXPECT_EQ(s.m_span, value);
  EXPECT_EQ(s.m_status, status);
}

// The counterpart of FullSectionFields: a literal changed there has to be changed here. The copy
// tests use it too, to show that nothing was lost on the way.
void ExpectFullSection(const CMyWebPageSectionData& s) {
  EXPECT_EQ(s.m_strSectionTitle, "テスト");
  EXPECT_EQ(s.m_strGazouTitle, "gazou title");
  EXPECT_EQ(s.m_strGazouFileName, "pic.jpg");
  EXPECT_EQ(s.m_strSectionReport, "ページ");
  // The flags 0, 1, 1 are the reverse of a new section's 1, 0, 0, so a flag that was not read
  // would keep its default and fail.
  EXPECT_EQ(s.m_bYuukou, 0);
  EXPECT_EQ(s.m_bNewMark, 1);
  EXPECT_EQ(s.m_bGazouAri, 1);
  ExpectSpan(s.m_spanSyoyouJikan, 0.5);
  EXPECT_EQ(s.m_bJikanSyuukeiJogai, 1);
  EXPECT_EQ(s.m_nYobi2, 7);
  const char* urls[] = {"u1", "u2", "u3", "u4", "u5"};
  const char* titles[] = {"t1", "t2", "t3", "t4", "t5"};
  const int flags[] = {1, 0, 1, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.m_strLinkURL[i], urls[i]);
    EXPECT_EQ(s.m_strLinkTitle[i], titles[i]);
    EXPECT_EQ(s.m_bLinkYuukou[i], flags[i]);
  }
  EXPECT_EQ(s.m_nLinkCount, 3);
  EXPECT_EQ(s.m_nCountInPage, 11);
  EXPECT_EQ(s.m_nCountInGroup, 12);
  EXPECT_EQ(s.m_nCountInLog, 13);
  EXPECT_EQ(s.m_nCountAll, 14);
  EXPECT_EQ(s.m_strLogEventTitle, "log title");
  ExpectDate(s.m_dtLogEventDate, 40000.25);
  EXPECT_EQ(s.m_lLogOdometer, 123456);
  EXPECT_EQ(s.m_wYobi, 0x0102);
  EXPECT_EQ(s.m_nLogCountALL, 15);
  ExpectDate(s.m_dtKousinNichiji, 40001.5);
  EXPECT_EQ(s.m_strGroupTitleInPageSection, "g");
  EXPECT_EQ(s.m_strGroupFileNameInPageSection, "gf");
  EXPECT_EQ(s.m_strWebPageTitleInPageSection, "p");
  EXPECT_EQ(s.m_strWebPageFileNameInPageSection, "pf");
  EXPECT_EQ(s.m_nPageNoInPageSection, -1);
  EXPECT_EQ(s.m_nPageNoInGroupInPageSection, 21);
  EXPECT_EQ(s.m_nGroupNoInPageSection, 22);
  EXPECT_EQ(s.m_nYobi1, 23);
}

// A new section as the layout writes it.
Bytes& DefaultSectionFields(Bytes& b, std::uint16_t version = 1) {
  b.u16(version).str("").str("").str("").str("");
  // Apart from the version, the two ones here are the only values that are not zero or empty:
  // m_bYuukou at the start and m_nYobi2 at the end of the line.
  b.i32(1).i32(0).i32(0).date(0.0).i32(0).i32(1);
  for (int i = 0; i < 5; ++i) b.str("").str("").i32(0);
  b.i32(0).i32(0).i32(0).i32(0).i32(0);
  b.str("").date(0.0).i32(0).u16(0).i32(0).date(0.0);
  b.str("").str("").str("").str("");
  return b.i32(0).i32(0).i32(0).i32(0);
}

// A group (class 1, object 2) holding one page (class 3, object 4) with a full section (class 5,
// object 6) and a new one (object 7).
std::string GroupFixture() {
  Bytes b;
  // Children come before the record's own fields. The word after the class tag is the number of
  // pages; the page then gives its number of sections, and only after those sections do the page's
  // version and texts follow.
  NewClass(b, "CMyWebGroupData").u16(1);
  NewClass(b, "CMyWebPageData").u16(2);
  FullSectionFields(NewClass(b, "CMyWebPageSectionData"));
  // The class is known by now, so the tag is 0x8000 plus its number, 5, instead of the name.
  // Classes and objects share one numbering from 1, so an additional object ahead of this one
  // changes the tag.
  DefaultSectionFields(b.u16(0x8005));
  b.u16(1).str("Page1").str("page1").str("y1").str("y2").str("y3").str("y4");
  b.str("pg").str("pg.png").str("comment").str("report");
  b.i32(0).i32(1).i32(1).i32(31).i32(32).i32(33);
  // The second argument is the status. A span of 1.25 with status 2 has to survive as it is,
  // without being reset on reading.
  b.date(39000.0).date(39500.0).date(1.25, 2);
  b.i32(1).i32(1);
  for (int i = 0; i < 10; ++i) b.i32(40 + i);
  b.str("oya").str("oyaf").date(40100.75);
  // The group's own part starts here, after its page: version, then m_nNextPageNo ahead of the
  // texts.
  b.u16(1).i32(51);
  b.str("Group1").str("group1").str("a").str("b").str("c").str("d").str("gt").str("g.gif").str(kGuruupu);
  b.i32(0).i32(1).i32(1).i32(52).i32(53);
  b.date(38000.5).date(38100.5, 1).date(2.5);
  b.i32(1).i32(1);
  for (int i = 0; i < 10; ++i) b.i32(60 + i);
  return b.i32(54).date(41000.125);
}

// The tests work on whole archives: Load turns bytes into records and Store turns a record back
// into bytes. Comparing two Store results compares every field the layout writes in one go, which
// the copy, default and Init tests rely on.
class MyWebRecordsTest : public ::testing::Test {
 protected:
  // Reading creates objects by the class name in the data, so the classes must be registered
  // before the first Load.
  MyWebRecordsTest() { RegisterMyWebClasses(m_registry); }

  template <class T>
  std::unique_ptr<T> Load(const std::string& bytes) {
    CArchive ar(bytes, m_registry);
    auto obj = ar.ReadOwnedObject<T>();
    // Nothing may be left over; a reader that stops too early would otherwise pass whenever the
    // fields it did read are right.
    EXPECT_EQ(ar.Remaining(), 0u);
    return obj;
  }
  // Each call uses an archive of its own, so the numbering starts again and the class is written
  // by name. That makes results comparable even for objects that came from different places in a
  // larger archive.
  static std::string Store(const CObject& obj) {
    CArchive ar;
    ar.WriteObject(&obj);
    return ar.Bytes();
  }

  ClassRegistry m_registry;
};

TEST_F(MyWebRecordsTest, GroupPageAndSectionsReadEveryFieldAndWriteBackByteForByte) {
  const std::string bytes = GroupFixture();
  auto group = Load<CMyWebGroupData>(bytes);
  ASSERT_TRUE(group);

  EXPECT_EQ(group->m_nNextPageNo, 51);
  EXPECT_EQ(group->m_strGroupTitle, "Group1");
  EXPECT_EQ(group->m_strGroupFileName, "group1");
  EXPECT_EQ(group->m_strYobi1, "a");
  EXPECT_EQ(group->m_strYobi2, "b");
  EXPECT_EQ(group->m_strYobi3, "c");
  EXPECT_EQ(group->m_strYobi4, "d");
  EXPECT_EQ(group->m_strGazouTitle, "gt");
  EXPECT_EQ(group->m_strGazouFileName, "g.gif");
  EXPECT_EQ(group->m_strComment, "グループ");
  EXPECT_EQ(group->m_bYuukou, 0);
  EXPECT_EQ(group->m_bNewMark, 1);
  EXPECT_EQ(group->m_bGazouAri, 1);
  EXPECT_EQ(group->m_nPageCountNo, 52);
  EXPECT_EQ(group->m_nGroupNo, 53);
  ExpectDate(group->m_dtKikanStart, 38000.5);
  ExpectDate(group->m_dtKikanEnd, 38100.5, 1);
  ExpectSpan(group->m_spanGoukeiJikan, 2.5);
  EXPECT_EQ(group->m_bJikanSyuukeiJogai, 1);
  EXPECT_EQ(group->m_bHidukeHyoujiJogai, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(group->m_nYobi[i], 60 + i);
  EXPECT_EQ(group->m_nSelectPageIndex, 54);
  ExpectDate(group->m_dtKousinNichiji, 41000.125);

  ASSERT_EQ(group->m_MyWebPageDataList.size(), 1u);
  const CMyWebPageData& page = *group->m_MyWebPageDataList[0];
  EXPECT_EQ(page.m_strPageTitle, "Page1");
  EXPECT_EQ(page.m_strPageFileName, "page1");
  EXPECT_EQ(page.m_strYobi1, "y1");
  EXPECT_EQ(page.m_strYobi2, "y2");
  EXPECT_EQ(page.m_strYobi3, "y3");
  EXPECT_EQ(page.m_strYobi4, "y4");
  EXPECT_EQ(page.m_strGazouTitle, "pg");
  EXPECT_EQ(page.m_strGazouFileName, "pg.png");
  EXPECT_EQ(page.m_strPageComment, "comment");
  EXPECT_EQ(page.m_strPageReport, "report");
  EXPECT_EQ(page.m_bYuukou, 0);
  EXPECT_EQ(page.m_bNewMark, 1);
  EXPECT_EQ(page.m_bGazouAri, 1);
  EXPECT_EQ(page.m_nPageNo, 31);
  EXPECT_EQ(page.m_nPageNoInGroup, 32);
  EXPECT_EQ(page.m_nGroupNo, 33);
  ExpectDate(page.m_dtKikanStart, 39000.0);
  ExpectDate(page.m_dtKikanEnd, 39500.0);
  ExpectSpan(page.m_spanGoukeiJikan, 1.25, 2);
  EXPECT_EQ(page.m_bJikanSyuukeiJogai, 1);
  EXPECT_EQ(page.m_bHidukeHyoujiJogai, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(page.m_nYobi[i], 40 + i);
  EXPECT_EQ(page.m_strOyaGroupTitle, "oya");
  EXPECT_EQ(page.m_strOyaGroupFileName, "oyaf");
  ExpectDate(page.m_dtKousinNichiji, 40100.75);

  ASSERT_EQ(page.m_MyWebPageSectionDataList.size(), 2u);
  ExpectFullSection(*page.m_MyWebPageSectionDataList[0]);
  // The second section came in through the short class tag; stored alone it must give the same
  // bytes as a newly made one.
  EXPECT_EQ(Store(*page.m_MyWebPageSectionDataList[1]), Store(CMyWebPageSectionData()));

  // The tags count as well as the fields: the second section must again be written with the short
  // tag and the children ahead of their parents' fields.
  EXPECT_EQ(Store(*group), bytes);
}

TEST_F(MyWebRecordsTest, NewRecordsHaveTheirDefaults) {
  CMyWebPageSectionData section;
  Bytes expected;
  DefaultSectionFields(NewClass(expected, "CMyWebPageSectionData"));
  EXPECT_EQ(Store(section), expected.data());

  // A new group: empty page list, version 1, m_nNextPageNo 0, nine empty strings, 1 0 0 0 0, three
  // zero dates, twelve zero ints, m_nSelectPageIndex 0 and a zero date.
  CMyWebGroupData group;
  Bytes g;
  NewClass(g, "CMyWebGroupData").u16(0).u16(1).i32(0);
  for (int i = 0; i < 9; ++i) g.str("");
  g.i32(1).i32(0).i32(0).i32(0).i32(0).date(0.0).date(0.0).date(0.0);
  // The twelve ints are the two exclusion flags and the ten m_nYobi values.
  for (int i = 0; i < 12; ++i) g.i32(0);
  g.i32(0).date(0.0);
  EXPECT_EQ(Store(group), g.data());

  CMyWebPageData page;
  Bytes p;
  NewClass(p, "CMyWebPageData").u16(0).u16(1);
  for (int i = 0; i < 10; ++i) p.str("");
  // The 1 is m_bYuukou; the five zeros after it are two flags and the three page and group
  // numbers. The times are zero too, so a new page does not carry the time it was made.
  p.i32(1).i32(0).i32(0).i32(0).i32(0).i32(0).date(0.0).date(0.0).date(0.0);
  for (int i = 0; i < 12; ++i) p.i32(0);
  p.str("").str("").date(0.0);
  EXPECT_EQ(Store(page), p.data());
}

TEST_F(MyWebRecordsTest, OtherVersionWordIsReadAndIgnored) {
  Bytes b;
  // Version 9 with normal fields: the word takes its two bytes and changes nothing else.
  DefaultSectionFields(NewClass(b, "CMyWebPageSectionData"), 9);
  auto section = Load<CMyWebPageSectionData>(b.data());
  ASSERT_TRUE(section);
  EXPECT_EQ(section->m_bYuukou, 1);
  EXPECT_EQ(section->m_nYobi2, 1);
  Bytes written;
  // Written back it is 1, so the word that was read is not kept in the record.
  DefaultSectionFields(NewClass(written, "CMyWebPageSectionData"), 1);
  EXPECT_EQ(Store(*section), written.data());
}

TEST_F(MyWebRecordsTest, CutDataIsRefusedAtEveryLength) {
  const std::string bytes = GroupFixture();
  // Runs over every proper prefix, from no bytes at all to one byte short. Cuts that fall exactly
  // between two fields or two objects are among them and must throw too, instead of giving a
  // half-filled record.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CArchive ar(std::string_view(bytes).substr(0, cut), m_registry);
    EXPECT_THROW(ar.ReadObject(), ArchiveException) << "cut at " << cut;
  }
}

TEST_F(MyWebRecordsTest, UnregisteredRecordsAreRefused) {
  // The bytes are the same that load elsewhere in this file, so the refusal can come from nothing
  // but the empty registry.
  ClassRegistry empty;
  const std::string bytes = GroupFixture();
  CArchive ar(bytes, empty);
  EXPECT_THROW(ar.ReadObject(), ArchiveException);
}

TEST_F(MyWebRecordsTest, SectionCopiesEveryField) {
  auto group = Load<CMyWebGroupData>(GroupFixture());
  const CMyWebPageSectionData& full = *group->m_MyWebPageDataList[0]->m_MyWebPageSectionDataList[0];
  // Construction and assignment are checked separately, since one can miss a field that the other
  // copies.
  CMyWebPageSectionData copied(full);
  ExpectFullSection(copied);
  CMyWebPageSectionData assigned;
  assigned = full;
  ExpectFullSection(assigned);
}

TEST_F(MyWebRecordsTest, PageCopyLeavesSectionsAndUpdateTimeAlone) {
  auto group = Load<CMyWebGroupData>(GroupFixture());
  CMyWebPageData& src = *group->m_MyWebPageDataList[0];
  CMyWebPageData dst;
  auto own = std::make_unique<CMyWebPageSectionData>();
  // The address is kept before ownership moves into the list. Comparing it later shows that the
  // section is the very same object and not an equal one put in its place.
  const CMyWebPageSectionData* ownPtr = own.get();
  dst.m_MyWebPageSectionDataList.push_back(std::move(own));
  dst.m_dtKousinNichiji = COleDateTime(12345.0);

  dst = src;

  // The source has two sections and the target one, so a count of 1 means that nothing was added
  // or taken over.
  ASSERT_EQ(dst.m_MyWebPageSectionDataList.size(), 1u);
  EXPECT_EQ(dst.m_MyWebPageSectionDataList[0].get(), ownPtr);
  ExpectDate(dst.m_dtKousinNichiji, 12345.0);
  // Every other field came across: with lists and time made equal, both write the same bytes.
  dst.m_MyWebPageSectionDataList.clear();
  src.m_MyWebPageSectionDataList.clear();
  dst.m_dtKousinNichiji = src.m_dtKousinNichiji;
  EXPECT_EQ(Store(dst), Store(src));
}

TEST_F(MyWebRecordsTest, GroupCopyLeavesPagesAlone) {
  auto src = Load<CMyWebGroupData>(GroupFixture());
  CMyWebGroupData dst;
  // Two empty pages against the source's one, so the counts tell a kept list from a copied one.
  dst.m_MyWebPageDataList.push_back(std::make_unique<CMyWebPageData>());
  dst.m_MyWebPageDataList.push_back(std::make_unique<CMyWebPageData>());

  dst = *src;

  EXPECT_EQ(dst.m_MyWebPageDataList.size(), 2u);
  EXPECT_EQ(src->m_MyWebPageDataList.size(), 1u);
  dst.m_MyWebPageDataList.clear();
  src->m_MyWebPageDataList.clear();
  // The update time is not made equal first, unlike in the page test: the group's assignment
  // carries it over, or the target would still write zero here.
  EXPECT_EQ(Store(dst), Store(*src));
}

TEST_F(MyWebRecordsTest, InitResetsFieldsAndKeepsChildren) {
  auto group = Load<CMyWebGroupData>(GroupFixture());
  CMyWebPageData& page = *group->m_MyWebPageDataList[0];
  CMyWebPageSectionData& section = *page.m_MyWebPageSectionDataList[0];

  section.Init();
  EXPECT_EQ(Store(section), Store(CMyWebPageSectionData()));

  page.Init();
  // Checked before the list is cleared, because the clearing would hide it if Init had dropped the
  // sections.
  ASSERT_EQ(page.m_MyWebPageSectionDataList.size(), 2u);
  // Emptied so that the bytes can match a new page, which writes a count of 0. The reference to
  // the section taken above must not be used from here on.
  page.m_MyWebPageSectionDataList.clear();
  EXPECT_EQ(Store(page), Store(CMyWebPageData()));

  group->Init();
  ASSERT_EQ(group->m_MyWebPageDataList.size(), 1u);
  group->m_MyWebPageDataList.clear();
  EXPECT_EQ(Store(*group), Store(CMyWebGroupData()));
}

TEST_F(MyWebRecordsTest, PageLookupsCompareWholeTextsAndSkipTheGivenPage) {
  CMyWebGroupData group;
  // Hands back a plain pointer while the group owns the page. It stays valid when more pages are
  // added, since the growing list moves the owning pointers and not the pages.
  auto addPage = [&](const char* title, const char* file) {
    auto p = std::make_unique<CMyWebPageData>();
    p->m_strPageTitle = title;
    p->m_strPageFileName = file;
    group.m_MyWebPageDataList.push_back(std::move(p));
    return group.m_MyWebPageDataList.back().get();
  };
  CMyWebPageData* first = addPage("Oil", "oil");
  addPage("ＡＢＣ", "abc");

  // The second argument is the page to leave out of the search; nullptr searches them all, as for
  // a page about to be added.
  EXPECT_TRUE(group.IsPageTitleUsed("Oil", nullptr));
  EXPECT_FALSE(group.IsPageTitleUsed("Oil", first));
  // The next three texts are near misses that must stay distinct: another case, a shorter
  // beginning and the half-width form of a full-width title.
  EXPECT_FALSE(group.IsPageTitleUsed("oil", nullptr));
  EXPECT_FALSE(group.IsPageTitleUsed("Oi", nullptr));
  EXPECT_FALSE(group.IsPageTitleUsed("ABC", nullptr));
  EXPECT_TRUE(group.IsPageTitleUsed("ＡＢＣ", first));

  EXPECT_TRUE(group.IsPageFileNameUsed("oil", nullptr));
  EXPECT_FALSE(group.IsPageFileNameUsed("oil", first));
  EXPECT_FALSE(group.IsPageFileNameUsed("OIL", nullptr));
  EXPECT_TRUE(group.IsPageFileNameUsed("abc", first));
  // A copy with the same title is still another page.
  CMyWebPageData same;
  // The search skips by address and not by content: this copy is equal to the first page but is
  // not in the list, so the first page still counts as a user of "Oil".
  same = *first;
  EXPECT_TRUE(group.IsPageTitleUsed("Oil", &same));
}

TEST_F(MyWebRecordsTest, AddPageStampsTheCurrentTimeAndAppends) {
  testenv::FixedClock clock(COleDateTime(2024, 5, 6, 7, 8, 9));
  CMyWebGroupData group;
  // An older page is already there, so the test can show that the new one goes behind it and that
  // the older one's time stays zero.
  group.m_MyWebPageDataList.push_back(std::make_unique<CMyWebPageData>());
  auto page = std::make_unique<CMyWebPageData>();
  const CMyWebPageData* added = page.get();

  group.AddPage(std::move(page));

  ASSERT_EQ(group.m_MyWebPageDataList.size(), 2u);
  EXPECT_EQ(group.m_MyWebPageDataList[1].get(), added);
  EXPECT_EQ(added->m_dtKousinNichiji, COleDateTime(2024, 5, 6, 7, 8, 9));
  ExpectDate(group.m_MyWebPageDataList[0]->m_dtKousinNichiji, 0.0);
}

}  // namespace
