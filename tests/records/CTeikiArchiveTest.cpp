// The periodic entries' bytes: oil, solid, the four older classes, and the category kept as a WORD.
#include <gtest/gtest.h>

#include "EntryParts.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

// The category goes into both teikiWord and teikiCategory, which agree for ordinary entries. The
// car-wash test overrides the word afterwards to make them differ.
PartOptions TeikiOptions(WORD elementType, WORD category) {
  PartOptions opt;
  opt.elementType = elementType;
  opt.logSyubetu = 200;
  opt.teikiWord = category;
  opt.teikiCategory = category;
  return opt;
}

// The default oil kind 14 is the highest that loads; 15 is refused in a test below.
Layout<CTeikiOil> OilLayout(WORD oilType = 14) {
  using O = CTeikiOil;
  Layout<O> L;
  const PartOptions opt = TeikiOptions(2, 0);
  AppendLogPart(L, opt);
  AppendKirokuboPart(L, opt);
  AppendTeikiPart(L, opt);
  // 3.5 is exact in a float, so it can be compared with == after loading, and it gives a
  // predictable amount text.
  L.i32(F(O::m_nOkiniiriOil)).f32(F(O::m_fOilShiyouryou), 3.5f).i32(F(O::m_nKoukanHojuu), 1);
  L.str(F(O::m_strBrand)).str(F(O::m_strOilBikou1)).str(F(O::m_strOilGradeAPI)).str(F(O::m_strOilGradeGF));
  L.str(F(O::m_strOilGradeJASO)).str(F(O::m_strHinmei)).str(F(O::m_strOilNendo1)).str(F(O::m_strOilNendo2));
  L.str(F(O::m_strShiyouOil))
      .str(F(O::m_strOilYobi1))
      .str(F(O::m_strOilYobi2))
      .str(F(O::m_strOilTenkazaiName));
  L.i32(F(O::m_nOilTenkazaiUmu)).f32(F(O::m_fOilTenkazaiRyou)).str(F(O::m_strTenkazaiBrand));
  L.str(F(O::m_strTenkazaiName)).str(F(O::m_strOilTenkazaiSonota)).i32(F(O::m_iTenkazaiYobi));
  L.str(F(O::m_strTenkazaiURL)).str(F(O::m_strTenkazaiYobi)).date(F(O::m_dtTenkazaiTourokuNichiji));
  L.u16(F(O::m_wOilSyurui), oilType).u16(F(O::m_wOilRandomNo1)).u16(F(O::m_wOilRandomNo2));
  return L;
}

// Options and work code come from the caller, because the same class is tested with ordinary
// entries, car washes and refused categories.
Layout<CTeikiSolid> SolidLayout(const PartOptions& opt, int sagyou) {
  using S = CTeikiSolid;
  Layout<S> L;
  AppendLogPart(L, opt);
  AppendKirokuboPart(L, opt);
  AppendTeikiPart(L, opt);
  L.str(F(S::m_strBikou1)).i32(F(S::m_nSolidYobi)).f32(F(S::m_fShiyouryou)).str(F(S::m_strShiyouryou));
  L.str(F(S::m_strBrand))
      .str(F(S::m_strHinmei))
      .str(F(S::m_strSolidMemo))
      .i32(F(S::m_nSagyouSyubetu), sagyou);
  // The unit text is a member of the base CTeiki, yet its bytes stand here among the solid fields
  // and not in the CTeiki part. That is why an oil entry does not keep its unit.
  L.str(F(S::m_strSagyouKiroku)).str(F(CTeiki::m_strSuuryouTanni)).u16(F(S::m_wSolid1)).u16(F(S::m_wSolid2));
  L.u16(F(S::m_wSolid3));
  return L;
}

TEST(CTeikiOilArchive, EveryFieldBothWays) { ExpectLayoutBothWays(OilLayout(), "CTeikiOil"); }

TEST(CTeikiOilArchive, AmountTextIsRebuiltAndTheUnstoredMembersStayEmpty) {
  CTeikiOil entry;
  OilLayout().ApplyTo(entry);
  // A stale text is planted on purpose. Loading must not bring it back but must build "3.50" from
  // the float amount 3.5, with two decimals.
  entry.m_strOilShiyouryou = "old";
  entry.m_strSuuryouTanni = "本";
  // These dates, like the unit above, get non-empty values first, so finding them empty after
  // loading proves that they were not stored.
  entry.m_dtOilTourokuNichiji = COleDateTime(40000.0);
  entry.m_dtAlarmKoushinNichiji = COleDateTime(40001.0);
  auto loaded = LoadOne<CTeikiOil>(StoreOne(entry));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_strOilShiyouryou, "3.50");
  EXPECT_EQ(loaded->m_strSuuryouTanni, "");
  EXPECT_EQ(loaded->m_dtOilTourokuNichiji.m_dt, 0.0);
  EXPECT_EQ(loaded->m_dtAlarmKoushinNichiji.m_dt, 0.0);
}

TEST(CTeikiSolidArchive, EveryFieldBothWays) {
  ExpectLayoutBothWays(SolidLayout(TeikiOptions(3, 1), 15), "CTeikiSolid");
}

TEST(CTeikiSolidArchive, CarWashKeepsTheWizardCategoryInTheWordAndTwentyInTheInt) {
  PartOptions opt = TeikiOptions(50, 20);
  opt.logSyubetu = 203;
  // The word is changed after TeikiOptions has set it to 20. With 7 in the word and 20 in the int,
  // the test shows that each is stored by itself and that GetTeikiSyubetu answers with 20.
  opt.teikiWord = 7;
  const Layout<CTeikiSolid> L = SolidLayout(opt, 6);
  ExpectLayoutBothWays(L, "CTeikiSolid");
  auto loaded = LoadOne<CTeikiSolid>(EntryBytes(L, "CTeikiSolid"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetTeikiSyubetu(), 20);
  EXPECT_EQ(loaded->m_wTeikiSyubetu, 7);
}

TEST(CTeikiSolidArchive, SolidDateIsNotStored) {
  CTeikiSolid entry;
  // A date other than zero is needed, since the loaded entry is expected to hold zero.
  entry.m_dtSolid = COleDateTime(40000.0);
  auto loaded = LoadOne<CTeikiSolid>(StoreOne(entry));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_dtSolid.m_dt, 0.0);
}

/// The older classes store the CTeiki part only.
template <class T>
void ExpectOlderClass(const std::string& name) {
  // The same lines run for four classes, so the trace tells which of them failed.
  SCOPED_TRACE(name);
  Layout<T> L;
  const PartOptions opt = TeikiOptions(4, 2);
  AppendLogPart(L, opt);
  AppendKirokuboPart(L, opt);
  AppendTeikiPart(L, opt);
  ExpectLayoutBothWays(L, name);
  auto loaded = LoadOne<T>(EntryBytes(L, name));
  ASSERT_TRUE(loaded);
  // The text member exists in these classes but has no bytes in the file, so it stays empty after
  // loading.
  EXPECT_EQ(loaded->m_strBikou1, "");
}

TEST(OlderTeikiArchive, EachReadsAndWritesItsCTeikiPartOnly) {
  // The type and the text must name the same class, because the record head carries the name and
  // the loader creates the object from it.
  ExpectOlderClass<CTeikiWater>("CTeikiWater");
  ExpectOlderClass<CTeikiAir>("CTeikiAir");
  ExpectOlderClass<CTeikiRubber>("CTeikiRubber");
  ExpectOlderClass<CTeikiLight>("CTeikiLight");
}

TEST(OlderTeikiArchive, TextIsNotStored) {
  CTeikiLight entry;
  entry.m_strBikou1 = "memo";
  const std::string bytes = StoreOne(entry);
  // The heads differ in length: three WORDs plus the name make 17 bytes for CTeikiLight and 12 for
  // CTeiki. Each record is therefore cut at the end of its own head before the rest is compared.
  CTeiki plain;
  // Same bytes as a bare CTeiki apart from the class name in the record head.
  EXPECT_EQ(bytes.substr(NewClassHead("CTeikiLight").size()),
            StoreOne(plain).substr(NewClassHead("CTeiki").size()));
}

TEST(CTeikiArchive, CategoryIsStoredAsItsLow16Bits) {
  CTeikiSolid entry;
  // 0x10005 loses its upper half and comes back as 5. The remainder has to be an accepted
  // category, or loading would throw instead.
  entry.m_iTeikiSyubetu = 0x10000 + 5;
  auto loaded = LoadOne<CTeikiSolid>(StoreOne(entry));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_iTeikiSyubetu, 5);
}

TEST(CTeikiOilArchive, OilKindWithoutANameIsRefused) {
  EXPECT_THROW(LoadOne<CTeikiOil>(EntryBytes(OilLayout(15), "CTeikiOil")), ArchiveException);
}

TEST(CTeikiArchive, CategoryWithoutANameIsRefused) {
  // The accepted categories are not one range: 0 and 7 are the ends of the first group, and 20
  // stands alone.
  for (WORD category : {0, 7, 20}) {
    EXPECT_NO_THROW(
        LoadOne<CTeikiSolid>(EntryBytes(SolidLayout(TeikiOptions(3, category), 0), "CTeikiSolid")))
        << category;
  }
  // 8 and 19 are the edges of the gap, 21 is just past the lone 20, and 0xFFFF is the largest
  // value a WORD can hold.
  for (WORD category : {8, 19, 21, 0xFFFF}) {
    EXPECT_THROW(LoadOne<CTeikiSolid>(EntryBytes(SolidLayout(TeikiOptions(3, category), 0), "CTeikiSolid")),
                 ArchiveException)
        << category;
  }
}

}  // namespace
