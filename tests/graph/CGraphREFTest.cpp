// The settings of one graph type: defaults by graph type, stored bytes, damaged data, copy and reset.
#include "graph/CGraphREF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "GraphBytes.h"

namespace {

using graphbytes::AxisFields;
using graphbytes::RecordFields;

// Checks CGraphREF against bytes put together by hand in graphbytes, so a layout change made alike
// in reading and writing still fails. Stored() serializes a record into an empty archive and
// Load() serializes it from an archive built over given bytes, so the way the archive is
// constructed sets the direction. Several tests take a Stored() snapshot, act on the record and
// compare a second snapshot. A snapshot covers the stored fields alone, so run-time members such
// as m_nWork need expectations of their own.
std::string Stored(CGraphREF& r) {
  CArchive ar;
  r.Serialize(ar);
  return ar.Bytes();
}

// The remaining count must be 0: a read that stopped short of the record's end could still fill
// the fields a test looks at.
void Load(CGraphREF& r, const std::string& bytes) {
  CArchive ar(bytes);
  r.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(CGraphREF, DefaultsPerGraphType) {
  struct Case {
    int graphType;
    // Axis kinds visible by default, written out here separately from AxisRow::shownOn so that the
    // two tables check each other.
    std::set<int> shownKinds;
  };
  const Case cases[] = {
      {0, {1, 8, 2, 3, 4, 5}}, {1, {1, 8, 2, 9}},        {2, {1, 8, 3, 4, 5, 11}}, {3, {1, 8, 9, 6, 7}},
      {4, {1, 8, 9, 6, 7}},    {5, {1, 8, 9, 10, 6, 7}}, {6, {1, 8, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.graphType);
    CGraphREF r(c.graphType);
    EXPECT_EQ(r.m_nGraphType, c.graphType);
    EXPECT_EQ(r.m_nBairituYoko, 10);
    EXPECT_EQ(r.m_nBairituTate, 10);
    EXPECT_EQ(r.m_sizePaper, (CSize{2100, 2970}));
    EXPECT_EQ(r.m_rectPaper, (CRect{0, 0, 2100, -2970}));
    EXPECT_EQ(r.m_colGaiyou, 0x00665100u);
    EXPECT_EQ(r.m_nFontHeightProtCaption, 36);
    EXPECT_EQ(r.m_bLogTextHyouji, 0);
    EXPECT_EQ(r.m_bProtHyouji, 1);
    const auto axes = r.GetMesureLines();
    for (std::size_t i = 0; i < axes.size(); ++i) {
      // The position is not the kind: positions 0, 1, 2, 3 hold kinds 100, 2, 3, 11.
      // GetMesureLines() must therefore keep the order of kAxisRows, which is also the file order.
      const int kind = graphbytes::kAxisRows[i].kind;
      EXPECT_EQ(axes[i]->m_nMesureLineType, kind);
      EXPECT_EQ(axes[i]->m_nGraphType, c.graphType);
      // On graph type 2, kind 11 is in the set and expects 1, while kind 2 is absent and expects
      // 0. Kind 100 is in none of the sets.
      EXPECT_EQ(axes[i]->m_bHyouji, c.shownKinds.count(kind) ? 1 : 0) << "kind " << kind;
      // Lookup by kind must lead to the very same object as the ordered list, not to an equal one.
      EXPECT_EQ(r.GetMesureLineREF(kind), axes[i]);
    }
  }
  // The kinds in use are 1 to 11 and 100, so 101 matches no axis and gives a null pointer that
  // callers have to expect.
  EXPECT_EQ(CGraphREF(0).GetMesureLineREF(101), nullptr);
}

TEST(CGraphREF, DefaultBytesOfEveryGraphType) {
  testenv::Bytes own;
  // Pins the helper's own layout before it serves as the yardstick: the sum below comes to 351
  // bytes, where an empty string takes one byte and the font name one byte plus its 13.
  graphbytes::Append(own, graphbytes::DefaultRecord(0));
  // 2 + 4 + 16 + one string + 12 + 32 + 8 + one string + 192 + ten strings + 4 + 56
  ASSERT_EQ(own.data().size(), 2u + 4 + 16 + 1 + 12 + 32 + 8 + (1 + 13) + 192 + 10 + 4 + 56);
  for (int g = 0; g < 7; ++g) {
    CGraphREF r(g);
    EXPECT_EQ(Stored(r), graphbytes::RecordBytes(graphbytes::DefaultAxes(g), graphbytes::DefaultRecord(g)))
        << "graph type " << g;
  }
}

// The record's own part with a value of its own in every field.
RecordFields DistinctRecord(int graphType) {
  RecordFields r;
  r.graphType = graphType;
  r.head = {-1, -2, -3, -4};
  r.reserved = "\x83\x65\x83\x58\x83\x67";  // テスト
  // The scales have to stay within 5 to 20, or the load is refused; they differ from each other so
  // that swapped fields show up.
  r.yoko = 7;
  r.tate = 13;
  r.reserved5 = 55;
  r.paperCx = 2970;
  r.paperCy = 4200;
  r.rectPaper = {1, 2, 2970, -4200};
  r.sizeReservedCx = 31;
  r.sizeReservedCy = 32;
  r.reserved6 = 66;
  r.graphRefMode = 2;
  r.font = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";  // ＭＳ 明朝
  // Gives 500 to 547 in file order: 500-506 are the colours, 507-527 the single ints, 528-537 the
  // reserved flags and 538-547 the reserved ints.
  for (int i = 0; i < 48; ++i) r.ints[i] = 500 + i;
  for (int i = 0; i < 10; ++i) r.texts[i] = "s" + std::to_string(i);
  r.reserved10 = 1010;
  for (int i = 0; i < 14; ++i) r.tail[i] = 900 + i;
  return r;
}

TEST(CGraphREF, OwnPartBothWaysAndRuntimeMembersKept) {
  auto axes = graphbytes::DefaultAxes(5);
  axes[2].values = {7, 8, 9};  // the refuelled-litres axis
  // Kind 3 is hidden by default on graph type 5, so a 1 after loading can only have come from the
  // bytes.
  axes[2].shown = 1;
  const std::string bytes = graphbytes::RecordBytes(axes, DistinctRecord(5));

  CGraphREF r(5);
  // Taken before the load to prove that loading fills the existing axis object; replacing it would
  // leave pointers held elsewhere dangling.
  CGraphMesureLineREF* const kyuuyu = r.m_pMesureLineKyuuyu.get();
  // The members set from here to the selection flag are not part of the stored bytes, and loading
  // must leave them alone.
  r.m_nWork = 41;
  r.m_nProtCountInPage = 42;
  r.m_nLogCount = 43;
  r.m_nPageLayout = 44;
  r.m_ptLastProt[79] = CPoint{45, -46};
  r.m_nSelectMesureLineType = 4;
  r.m_bSelectMesureLine = 1;
  Load(r, bytes);

  EXPECT_EQ(r.m_pMesureLineKyuuyu.get(), kyuuyu);
  EXPECT_EQ(kyuuyu->m_dMin, 7);
  EXPECT_EQ(kyuuyu->m_dMax, 9);
  EXPECT_EQ(kyuuyu->m_bHyouji, 1);
  EXPECT_EQ(r.m_nGraphType, 5);
  EXPECT_EQ(r.m_nReservedHead, (std::array<int, 4>{-1, -2, -3, -4}));
  EXPECT_EQ(r.m_strReserved, "テスト");
  EXPECT_EQ(r.m_nBairituYoko, 7);
  EXPECT_EQ(r.m_nBairituTate, 13);
  EXPECT_EQ(r.m_nReserved5, 55);
  EXPECT_EQ(r.m_sizePaper, (CSize{2970, 4200}));
  EXPECT_EQ(r.m_rectPaper, (CRect{1, 2, 2970, -4200}));
  EXPECT_EQ(r.m_sizeReserved, (CSize{31, 32}));
  EXPECT_EQ(r.m_nReserved6, 66);
  EXPECT_EQ(r.m_nGraphRefMode, 2);
  EXPECT_EQ(r.m_strFontName, "ＭＳ 明朝");
  // The order of this list is the file order, as the expected value is computed from the index:
  // m_colHide at index 6 must read 506.
  const COLORREF CGraphREF::*colours[] = {&CGraphREF::m_colLogDate,   &CGraphREF::m_colOdometer,
                                          &CGraphREF::m_colGaiyou,    &CGraphREF::m_colLogDateSelected,
                                          &CGraphREF::m_colReserved1, &CGraphREF::m_colReserved2,
                                          &CGraphREF::m_colHide};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.*colours[i], static_cast<COLORREF>(500 + i)) << "colour " << i;
  const int CGraphREF::*ints[] = {&CGraphREF::m_nFontSizeType,
                                  &CGraphREF::m_nFontHeightLogDate,
                                  &CGraphREF::m_nFontHeightOdometer,
                                  &CGraphREF::m_nFontHeightGaiyou,
                                  &CGraphREF::m_nFontHeightProtCaption,
                                  &CGraphREF::m_bLogTextHyouji,
                                  &CGraphREF::m_bProtHyouji,
                                  &CGraphREF::m_bLogColorHyouji,
                                  &CGraphREF::m_bHyoujiHeikinNenpi,
                                  &CGraphREF::m_bHyoujiSaiteiNenpi,
                                  &CGraphREF::m_bHyoujiSaikouNenpi,
                                  &CGraphREF::m_bHyoujiSoukouHeikin,
                                  &CGraphREF::m_nReserved7,
                                  &CGraphREF::m_nReserved8,
                                  &CGraphREF::m_bHyoujiSyamei,
                                  &CGraphREF::m_bHyoujiLogKikan,
                                  &CGraphREF::m_bHyoujiLogKensuu,
                                  &CGraphREF::m_bHyoujiGoukeiKingaku,
                                  &CGraphREF::m_bHyoujiKyounoHiduke,
                                  &CGraphREF::m_nReserved9,
                                  &CGraphREF::m_bHyoujiPageNo};
  // Counting starts at 507 because the seven colours take 500 to 506; m_bHyoujiPageNo at index 20
  // must read 527.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(r.*ints[i], 507 + i) << "int " << i;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(r.m_nReservedFlags[i], 528 + i);
    EXPECT_EQ(r.m_nReservedInts[i], 538 + i);
    EXPECT_EQ(r.m_strReservedTexts[i], "s" + std::to_string(i));
  }
  EXPECT_EQ(r.m_nReserved10, 1010);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(r.m_nReservedTail[i], 900 + i);
  // not stored
  EXPECT_EQ(r.m_nWork, 41);
  EXPECT_EQ(r.m_nProtCountInPage, 42);
  EXPECT_EQ(r.m_nLogCount, 43);
  EXPECT_EQ(r.m_nPageLayout, 44);
  EXPECT_EQ(r.m_ptLastProt[79], (CPoint{45, -46}));
  EXPECT_EQ(r.m_nSelectMesureLineType, 4);
  EXPECT_EQ(r.m_bSelectMesureLine, 1);

  // Writing back must reproduce the input byte for byte, which also proves that the texts return
  // to code page 932 from the UTF-8 held in memory.
  EXPECT_EQ(Stored(r), bytes);
}

TEST(CGraphREF, ChangedSettingsRoundTrip) {
  CGraphREF r(1);
  r.ZoomInH();
  r.m_bLogTextHyouji = 1;
  // The last of the ten texts, and not ASCII, so both the end of the array and the code page
  // conversion are exercised.
  r.m_strReservedTexts[9] = "末尾";
  r.m_pMesureLineOdometer->m_strTanni = "Mile";
  r.m_pMesureLineOdometer->m_sizeOffset = CSize{0, -350};
  const std::string bytes = Stored(r);
  // The receiver needs the same graph type, since a record refuses bytes stored for another one.
  CGraphREF back(1);
  Load(back, bytes);
  EXPECT_EQ(back.m_nBairituYoko, 11);
  EXPECT_EQ(back.m_pMesureLineOdometer->m_strTanni, "Mile");
  EXPECT_EQ(Stored(back), bytes);
}

TEST(CGraphREF, DamagedSettingsAreRefusedAndTheRecordKept) {
  struct Case {
    const char* what;
    // Receives fresh defaults for graph type 3 and spoils one thing, so a refusal can be traced to
    // that change.
    std::function<void(std::array<AxisFields, 12>&, RecordFields&)> damage;
  };
  // Axis entries go by position: in ints, 3 is the count, 4 the sub count and 8 the pitch. Pitch 0
  // is an error on axes[0], the log base; the other axes have pitch 0 by default and load.
  const Case cases[] = {
      {"another graph type", [](auto&, RecordFields& own) { own.graphType = 4; }},
      {"graph type beyond the table", [](auto&, RecordFields& own) { own.graphType = 9; }},
      {"axes swapped", [](auto& axes, RecordFields&) { std::swap(axes[1], axes[2]); }},
      {"axis of another graph type", [](auto& axes, RecordFields&) { axes[7].graphType = 4; }},
      {"horizontal scale 4", [](auto&, RecordFields& own) { own.yoko = 4; }},
      {"vertical scale 21", [](auto&, RecordFields& own) { own.tate = 21; }},
      {"paper width 0", [](auto&, RecordFields& own) { own.paperCx = 0; }},
      {"row pitch 0", [](auto& axes, RecordFields&) { axes[0].ints[8] = 0; }},
      {"no major intervals", [](auto& axes, RecordFields&) { axes[10].ints[3] = 0; }},
      {"no minor intervals", [](auto& axes, RecordFields&) { axes[4].ints[4] = -1; }},
      {"maximum not a number",
       [](auto& axes, RecordFields&) { axes[3].values[2] = std::numeric_limits<double>::quiet_NaN(); }},
  };
  for (const Case& c : cases) {
    auto axes = graphbytes::DefaultAxes(3);
    RecordFields own = graphbytes::DefaultRecord(3);
    c.damage(axes, own);
    CGraphREF r(3);
    // Moves both scales from 10 to 11, so a refused load that fell back to the defaults would not
    // pass for an untouched record.
    r.ZoomIn();
    const std::string before = Stored(r);
    const std::string damaged = graphbytes::RecordBytes(axes, own);
    CArchive ar(damaged);
    EXPECT_THROW(r.Serialize(ar), ArchiveException) << c.what;
    // The record's own part follows the twelve axes, so a bad scale is found after the axes have
    // been read. Nothing may be taken over until the whole record has been checked.
    EXPECT_EQ(Stored(r), before) << c.what;
  }
}

TEST(CGraphREF, ShortDataIsRefusedAtEveryCut) {
  const std::string bytes = graphbytes::RecordBytes(graphbytes::DefaultAxes(6), DistinctRecord(6));
  CGraphREF r(6);
  r.ZoomOutV();
  // Marks an axis with a value that differs from both its default of 100000 and the stored bytes.
  r.m_pMesureLineKingaku->m_dMax = 123;
  const std::string before = Stored(r);
  // Runs from no bytes at all to one byte short of the full record. The same object takes every
  // failed load, so one comparison afterwards is enough to reveal a partial change.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CArchive ar(std::string_view(bytes).substr(0, cut));
    EXPECT_THROW(r.Serialize(ar), ArchiveException) << "cut at " << cut;
  }
  EXPECT_EQ(Stored(r), before);
}

TEST(CGraphREF, CopyIsDeep) {
  CGraphREF a(3);
  a.ZoomIn();
  a.m_nPageLayout = 2;
  CGraphREF b(a);
  EXPECT_NE(b.m_pMesureLineNenpi.get(), a.m_pMesureLineNenpi.get());
  EXPECT_EQ(Stored(b), Stored(a));
  // The page layout is not stored, so the byte comparison cannot show that the copy constructor
  // carries it over.
  EXPECT_EQ(b.m_nPageLayout, 2);
  b.m_pMesureLineNenpi->m_dMax = 99;
  // 20 is the default maximum of this axis; a shared axis would read 99 here.
  EXPECT_EQ(a.m_pMesureLineNenpi->m_dMax, 20);
}

TEST(CGraphREF, AssignmentCopiesIntoTheAxesHeld) {
  CGraphREF a(2);
  a.m_pMesureLineNenpi->m_dMax = 30;
  CGraphREF c(0);
  CGraphMesureLineREF* const held = c.m_pMesureLineNenpi.get();
  c = a;
  // Assignment must copy values into the axes c already owns, so that pointers taken earlier stay
  // valid and see the new values.
  EXPECT_EQ(c.m_pMesureLineNenpi.get(), held);
  EXPECT_EQ(held->m_dMax, 30);
  // Unlike loading, assignment accepts another graph type and takes it over: c was built with type
  // 0.
  EXPECT_EQ(c.m_nGraphType, 2);
  EXPECT_EQ(Stored(c), Stored(a));
}

TEST(CGraphREF, SetDefaultRestoresSettingsAndKeepsTypeAndCounters) {
  CGraphREF r(4);
  // The yardstick is a new record of the same type 4, because the default axis visibility depends
  // on the graph type.
  const std::string fresh = Stored(r);
  r.ZoomIn();
  r.m_nReservedFlags[3] = 0;
  r.m_strReserved = "x";
  r.m_pMesureLineAlarmEventDate->m_dMin = 3;
  r.m_pMesureLineSyoyouJikan->m_bHyouji = 0;
  r.m_nWork = 8;
  r.m_nSelectMesureLineType = 7;
  r.m_bSelectMesureLine = 1;
  r.m_ptLastProt[12] = CPoint{5, -5};
  r.m_nProtCountInPage = 3;
  r.m_nLogCount = 9;
  r.m_nPageLayout = 2;
  r.SetDefault();
  EXPECT_EQ(Stored(r), fresh);
  // The work value, selection and last positions go back to zero with the settings, although they
  // are not stored.
  EXPECT_EQ(r.m_nWork, 0);
  EXPECT_EQ(r.m_nSelectMesureLineType, 0);
  EXPECT_EQ(r.m_bSelectMesureLine, 0);
  EXPECT_EQ(r.m_ptLastProt[12], CPoint{});
  // The two counts and the page layout survive the reset.
  EXPECT_EQ(r.m_nProtCountInPage, 3);
  EXPECT_EQ(r.m_nLogCount, 9);
  EXPECT_EQ(r.m_nPageLayout, 2);
}

TEST(CGraphREF, ClearProtSlots) {
  CGraphREF r(0);
  r.m_ptLastProt[0] = CPoint{1, -1};
  r.m_ptLastProt[79] = CPoint{2, -2};
  r.ClearProtSlots();
  for (const CPoint& p : r.m_ptLastProt) EXPECT_EQ(p, CPoint{});
}

}  // namespace
