/*
 * Builds site-structure files byte by byte, so that tests can compare the program's reading and
 * writing with bytes it did not produce itself. The small writers append to one shared buffer and
 * must run in stream order: a class tag, the nested list, then the fields of the object holding
 * that list. TwoGroupsFixture chains them into a complete file, while AddGroup and AddPage build
 * the same structure as objects. The fixture class supplies a temporary home and the class
 * registry that loading needs.
 */
#pragma once
// Hand-built bytes of the site-structure file and small builders shared by its tests.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "myweb/CMyWebGroupFile.h"
#include "platform/Profile.h"
#include "support/TestEnv.h"

namespace groupfiletest {

namespace fs = std::filesystem;
using testenv::Bytes;

// あなたのホームページのタイトルを入力してください
inline const char kDefaultHomeTitle[] =
    "\x82\xa0\x82\xc8\x82\xbd\x82\xcc\x83\x7a\x81\x5b\x83\x80\x83\x79\x81\x5b\x83\x57\x82\xcc\x83\x5e\x83\x43"
    "\x83\x67\x83\x8b\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";
inline const char kKurumaNoPeeji[] = "\x8e\xd4\x82\xcc\x83\x79\x81\x5b\x83\x57";  // 車のページ

// A class met for the first time is written as the tag 0xFFFF, a schema number, the name's length
// in bytes and the name without a terminator. Later objects of the class use a short reference
// instead.
inline Bytes& NewClass(Bytes& b, const char* name) {
  return b.u16(0xFFFF).u16(1).u16(static_cast<std::uint16_t>(std::string(name).size())).raw(name);
}

// A page after its section list: the given texts and numbers, every other field at its default.
inline Bytes& PageFields(Bytes& b, const char* title, const char* file, int pageNo, int inGroup, int groupNo,
                         const char* oyaTitle, const char* oyaFile) {
  b.u16(1).str(title).str(file);
  for (int i = 0; i < 8; ++i) b.str("");
  // The three numbers are the page's number in the whole site, its number within the group and the
  // group's number: page C passes 3, 1, 2.
  b.i32(1).i32(0).i32(0).i32(pageNo).i32(inGroup).i32(groupNo).date(0.0).date(0.0).date(0.0);
  for (int i = 0; i < 12; ++i) b.i32(0);
  return b.str(oyaTitle).str(oyaFile).date(0.0);
}

// A group after its page list.
inline Bytes& GroupFields(Bytes& b, const char* title, const char* file, int nextPageNo, int groupNo,
                          int selectPage) {
  // nextPageNo is written twice, here and again just before the group number. G1 holds pages 1 and
  // 2 and so passes 3.
  b.u16(1).i32(nextPageNo).str(title).str(file);
  for (int i = 0; i < 7; ++i) b.str("");
  b.i32(1).i32(0).i32(0).i32(nextPageNo).i32(groupNo).date(0.0).date(0.0).date(0.0);
  for (int i = 0; i < 12; ++i) b.i32(0);
  return b.i32(selectPage).date(0.0);
}

// An extracted section for page A of group G1, every other field at its default.
inline Bytes& SectionFields(Bytes& b) {
  b.u16(1).str("sec").str("").str("").str("").i32(1).i32(0).i32(0).date(0.0).i32(0).i32(1);
  for (int i = 0; i < 5; ++i) b.str("").str("").i32(0);
  for (int i = 0; i < 5; ++i) b.i32(0);
  b.str("").date(0.0).i32(0).u16(0).i32(0).date(0.0);
  return b.str("G1").str("g1").str("A").str("a").i32(0).i32(0).i32(0).i32(0);
}

// What follows the group list: version, selection, the three reserved ints and the two texts.
inline Bytes& Tail(Bytes& b, int select, std::array<int, 3> yobi, const char* homeTitle,
                   const char* topPage) {
  return b.u16(1).i32(select).i32(yobi[0]).i32(yobi[1]).i32(yobi[2]).str(homeTitle).str(topPage);
}

// Group G1 (pages A with one section, and B) and group G2 (page C); the shared index map numbers
// classes 1, 3, 5 and objects 2, 4, 6, 7, 8, 9.
inline std::string TwoGroupsFixture() {
  Bytes b;
  b.u16(2);
  NewClass(b, "CMyWebGroupData").u16(2);
  NewClass(b, "CMyWebPageData").u16(1);
  SectionFields(NewClass(b, "CMyWebPageSectionData"));
  PageFields(b, "A", "a", 1, 1, 1, "G1", "g1");
  // 0x8003 is 0x8000 plus class index 3, the page class, and the zero after it is B's empty
  // section list. Classes and objects draw on one counter, so B becomes object 7 after section 6;
  // adding an object earlier would shift the later numbers.
  PageFields(b.u16(0x8003).u16(0), "B", "b", 2, 2, 1, "G1", "g1");
  GroupFields(b, "G1", "g1", 3, 1, 1);
  // 0x8001 refers back to the group class at index 1; the 1 after it is G2's page count.
  b.u16(0x8001).u16(1);
  PageFields(b.u16(0x8003).u16(0), "C", "c", 3, 1, 2, "G2", "g2");
  GroupFields(b, "G2", "g2", 4, 2, 0);
  return Tail(b, 1, {7, 8, 9}, kKurumaNoPeeji, "top.htm").data();
}

// An archive made without bytes stores, so the same Serialize serves both directions.
inline std::string Store(CMyWebGroupFile& f) {
  CArchive ar;
  f.Serialize(ar);
  return ar.Bytes();
}

inline CMyWebGroupData* AddGroup(CMyWebGroupFile& f, const char* title, const char* file) {
  auto g = std::make_unique<CMyWebGroupData>();
  g->m_strGroupTitle = title;
  g->m_strGroupFileName = file;
  f.m_MyWebGroupDataList.push_back(std::move(g));
  // g is empty after the move, so the pointer is taken from the list. The list keeps ownership,
  // and the pointer holds only while the group stays in it.
  return f.m_MyWebGroupDataList.back().get();
}

inline CMyWebPageData* AddPage(CMyWebGroupData& g, const char* title, const char* file) {
  auto p = std::make_unique<CMyWebPageData>();
  p->m_strPageTitle = title;
  p->m_strPageFileName = file;
  g.m_MyWebPageDataList.push_back(std::move(p));
  return g.m_MyWebPageDataList.back().get();
}

inline std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  // Subfolders are listed too, by name only, and a missing folder throws.
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

inline void SetTitle(const std::string& title) {
  platform::Profile::Get().WriteString("init", "title", title);
}

class MyWebGroupFileTest : public ::testing::Test {
 protected:
  MyWebGroupFileTest() { RegisterMyWebClasses(m_registry); }

  void Load(CMyWebGroupFile& f, std::string_view bytes) {
    CArchive ar(bytes, m_registry);
    f.Serialize(ar);
    // Leftover bytes would mean that reading stopped short of the end or lost its place.
    EXPECT_EQ(ar.Remaining(), 0u);
  }

  testenv::TempHome m_home;
  ClassRegistry m_registry;
};

struct WorkingFileCase {
  const char* name;
  const char* saveWord;
  // Member functions fit these types because std::function passes its first argument as the object
  // to call them on.
  std::function<bool(CMyWebGroupFile&)> save, load;
};
inline const WorkingFileCase kWorkingFiles[] = {
    {"MyWebGroup.dat", "MyWebGroupFile", &CMyWebGroupFile::SaveMyWebGroupFile,
     &CMyWebGroupFile::LoadMyWebGroupFile},
    {"MyWebGroupDefTmp.dat", "MyWebGroupFileDefTmp", &CMyWebGroupFile::SaveMyWebGroupFileDefInDoc,
     &CMyWebGroupFile::LoadMyWebGroupFileDefInDoc},
};

}  // namespace groupfiletest
