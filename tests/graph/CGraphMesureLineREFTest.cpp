// One graph axis: defaults by kind, the internal errors, the axis dialog and the stored bytes.
#include "graph/CGraphMesureLineREF.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GraphBytes.h"
#include "graph/CGraphREF.h"
#include "platform/Seams.h"

namespace {

using graphbytes::kAxisRows;

std::string Stored(CGraphMesureLineREF& a) {
  CArchive ar;
  a.Serialize(ar);
  return ar.Bytes();
}

TEST(CGraphMesureLineREF, DefaultsOfEveryKind) {
  for (const auto& row : kAxisRows) {
    SCOPED_TRACE(row.kind);
    CGraphMesureLineREF a(4);
    a.SetMesureLineRefDataMain(4, row.kind);
    EXPECT_EQ(a.m_nMesureLineType, row.kind);
    EXPECT_EQ(a.m_nGraphType, 4);
    EXPECT_EQ(a.m_colMesureLine, row.line);
    EXPECT_EQ(a.m_colMemori, row.memori);
    EXPECT_EQ(a.m_colMemoriText, row.text);
    EXPECT_EQ(a.m_colMesureLineName, row.name);
    EXPECT_EQ(a.m_dMin, row.min);
    EXPECT_EQ(a.m_dMiddle, row.middle);
    EXPECT_EQ(a.m_dMax, row.max);
    EXPECT_EQ(a.m_nMemoriTextHyoujiFlg, row.labelMode);
    EXPECT_EQ(a.m_nMemoriCount, row.memoriCount);
    EXPECT_EQ(a.m_nLogPitch, row.logPitch);
    EXPECT_EQ(a.m_sizeOffset, (CSize{0, row.offsetCy}));
    EXPECT_EQ(a.m_strMesureLineName, row.nameUtf8);
    EXPECT_EQ(a.m_strTanni, row.tanniUtf8);
    EXPECT_EQ(a.m_bHyouji, row.shownOn.count(4) ? 1 : 0);
    // shared by every kind
    EXPECT_EQ(a.m_nMemoriSubCount, 50);
    EXPECT_EQ(a.m_nMesureLineWidth, 2);
    EXPECT_EQ(a.m_nFontHeightName, 30);
    EXPECT_EQ(a.m_nReserved3, 25);
    EXPECT_EQ(a.m_strFontName, graphbytes::kFontUtf8);
  }
}

TEST(CGraphMesureLineREF, ResetBringsBackTheKindsDefaults) {
  CGraphMesureLineREF a(3);
  a.SetMesureLineRefDataMain(3, 7);
  a.m_dMin = 10;
  a.m_dMax = 90;
  a.m_bHyouji = 0;
  a.m_strTanni = "Km";
  a.SetMesureLineRefDataMain(3, 7);
  EXPECT_EQ(a.m_dMin, -500);
  EXPECT_EQ(a.m_dMiddle, 0);
  EXPECT_EQ(a.m_dMax, 500);
  EXPECT_EQ(a.m_bHyouji, 1);
  EXPECT_EQ(a.m_strTanni, "日");
}

TEST(CGraphMesureLineREF, LogBaseResetLeavesTheShownFlag) {
  CGraphMesureLineREF a(2);
  a.m_bHyouji = 1;
  a.SetMesureLineRefDataMain(2, 100);
  EXPECT_EQ(a.m_bHyouji, 1);
  EXPECT_EQ(a.m_nLogPitch, 60);
}

TEST(CGraphMesureLineREF, EventDateKindOnlyShowsItsMessage) {
  CGraphMesureLineREF a(1);
  a.SetMesureLineRefDataMain(1, 3);
  const std::string before = Stored(a);
  testenv::MessageRecorder rec;
  a.SetMesureLineRefDataMain(5, 101);
  EXPECT_EQ(rec.texts, std::vector<std::string>{"INT_MESURE_LINE_TYPE_V_EVENTDATE はまだコーディング中"});
  EXPECT_EQ(Stored(a), before);
}

TEST(CGraphMesureLineREF, InternalErrorsEndWithTheirTexts) {
  struct Case {
    std::function<void()> run;
    std::string text;
  };
  const Case cases[] = {
      {[] { CGraphMesureLineREF a; },
       "CGraphMesureLineREF::CGraphMesureLineREF()　このｺﾝｽﾄﾗｸﾀは使えませんCGraphMesureLineREF( int "
       "nGraphType "
       ")をお使いください"},
      {[] { CGraphREF r; },
       "CGraphREF::CGraphREF()　このｺﾝｽﾄﾗｸﾀは使えませんCGraphREF( int nGraphType )をお使いください"},
      {[] { CGraphMesureLineREF(0).SetMesureLineRefDataMain(0, 12); },
       "Bad  code nMesureLineType :  CGraphMesureLineREF::SetMesureLineRefDataMain"},
      {[] { CGraphMesureLineREF(0).SetMesureLineRefDataMain(0, 0); },
       "Bad  code nMesureLineType :  CGraphMesureLineREF::SetMesureLineRefDataMain"},
      {[] { CGraphMesureLineREF(7).SetMesureLineRefDataMain(7, 11); },
       "Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::SetMesureLineVRefDatanHTeiki"},
      {[] { CGraphMesureLineREF(7).SetMesureLineRefDataMain(7, 7); },
       "Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::SetMesureLineVRefDataHAlarmEventDate"},
      {[] { CGraphMesureLineREF(-1).SetMesureLineRefDataMain(-1, 1); },
       "Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::SetMesureLineVRefDataHKingaku"},
      {[] { CGraphMesureLineREF(7).GetGraphTypeName(); },
       "Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::GetGraphTypeName()"},
      {[] { CGraphREF r(9); },
       "Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::SetMesureLineVRefDatanHTeiki"},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << "no internal error for: " << c.text;
    } catch (const platform::FatalErrorException& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
  // The log base setter does not check the graph type.
  EXPECT_NO_THROW(CGraphMesureLineREF(7).SetMesureLineRefDataMain(7, 100));
}

TEST(CGraphMesureLineREF, GraphTypeNames) {
  const char* names[] = {"一覧", "走行", "給油", "洗車", "定期ｵｲﾙ", "その他整備", "ｱﾗｰﾑ"};
  for (int g = 0; g < 7; ++g) EXPECT_EQ(CGraphMesureLineREF(g).GetGraphTypeName(), names[g]);
}

TEST(CGraphMesureLineREF, AxisDialogStoresOnlyOnOk) {
  CGraphMesureLineREF a(4);
  a.SetMesureLineRefDataMain(4, 3);
  MesureLineDialogData shown;
  a.EditMesureLine([&shown](MesureLineDialogData& d) {
    shown = d;
    d.m_dMin = 20;
    d.m_dMax = 40;
    d.m_nMemoriTextHyoujiFlg = 2;
    return true;
  });
  EXPECT_EQ(shown.m_dMin, 0);
  EXPECT_EQ(shown.m_dMax, 100);
  EXPECT_EQ(shown.m_nMemoriTextHyoujiFlg, 1);
  EXPECT_EQ(shown.m_strTanni, "ﾘｯﾀｰ");
  EXPECT_EQ(shown.m_strMesureLineName, "グラフ軸名　：　給油");
  EXPECT_EQ(shown.m_strGraphTypeName, "グラフ種類　：　定期ｵｲﾙ");
  EXPECT_EQ(a.m_dMin, 20);
  EXPECT_EQ(a.m_dMax, 40);
  EXPECT_EQ(a.m_nMemoriTextHyoujiFlg, 2);

  const std::string before = Stored(a);
  a.EditMesureLine([](MesureLineDialogData& d) {
    d.m_dMin = -7;
    d.m_dMax = 7;
    d.m_nMemoriTextHyoujiFlg = 1;
    return false;
  });
  EXPECT_EQ(Stored(a), before);
}

// One axis with a value of its own in every field, texts in code page 932.
graphbytes::AxisFields DistinctAxis() {
  graphbytes::AxisFields a;
  a.colours = {0x00112233, 0x00445566, 0x00778899, 0x00AABBCC};
  a.values = {-12.5, 3.25, 1e6};
  a.labelMode = 2;
  a.reserved1 = 77;
  a.tanni = "\x89\x7e";                         // 円
  a.name = "\x94\x52\x97\xbf\x92\x50\x89\xbf";  // 燃料単価
  a.offsetCx = -3;
  a.offsetCy = 250;
  for (int i = 0; i < 13; ++i) a.ints[i] = 101 + i;
  a.font = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";  // ＭＳ 明朝
  a.shown = 1;
  a.graphType = 6;
  a.kind = 5;
  a.reserved4 = -9;
  return a;
}

TEST(CGraphMesureLineREF, BytesBothWays) {
  testenv::Bytes b;
  graphbytes::Append(b, DistinctAxis());
  // 2 + 16 + 24 + 8 + two strings + 8 + 52 + one string + 16
  ASSERT_EQ(b.data().size(), 126u + (1 + 2) + (1 + 8) + (1 + 9));

  CGraphMesureLineREF a(0);
  CArchive in(b.data());
  a.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(a.m_colMesureLine, 0x00112233u);
  EXPECT_EQ(a.m_colMemori, 0x00445566u);
  EXPECT_EQ(a.m_colMemoriText, 0x00778899u);
  EXPECT_EQ(a.m_colMesureLineName, 0x00AABBCCu);
  EXPECT_EQ(a.m_dMin, -12.5);
  EXPECT_EQ(a.m_dMiddle, 3.25);
  EXPECT_EQ(a.m_dMax, 1e6);
  EXPECT_EQ(a.m_nMemoriTextHyoujiFlg, 2);
  EXPECT_EQ(a.m_nReserved1, 77);
  EXPECT_EQ(a.m_strTanni, "円");
  EXPECT_EQ(a.m_strMesureLineName, "燃料単価");
  EXPECT_EQ(a.m_sizeOffset, (CSize{-3, 250}));
  const int CGraphMesureLineREF::*ints[] = {
      &CGraphMesureLineREF::m_nMemoriLength,    &CGraphMesureLineREF::m_nMemoriSubLength,
      &CGraphMesureLineREF::m_nReserved2,       &CGraphMesureLineREF::m_nMemoriCount,
      &CGraphMesureLineREF::m_nMemoriSubCount,  &CGraphMesureLineREF::m_nMemoriWidth,
      &CGraphMesureLineREF::m_nMemoriSubWidth,  &CGraphMesureLineREF::m_nMesureLineWidth,
      &CGraphMesureLineREF::m_nLogPitch,        &CGraphMesureLineREF::m_nMemoriDirection,
      &CGraphMesureLineREF::m_nFontHeightName,  &CGraphMesureLineREF::m_nReserved3,
      &CGraphMesureLineREF::m_nFontHeightMemori};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(a.*ints[i], 101 + i) << "int " << i;
  EXPECT_EQ(a.m_strFontName, "ＭＳ 明朝");
  EXPECT_EQ(a.m_bHyouji, 1);
  EXPECT_EQ(a.m_nGraphType, 6);
  EXPECT_EQ(a.m_nMesureLineType, 5);
  EXPECT_EQ(a.m_nReserved4, -9);

  EXPECT_EQ(Stored(a), b.data());
}

TEST(CGraphMesureLineREF, ShortDataIsRefusedAndTheAxisKept) {
  testenv::Bytes b;
  graphbytes::Append(b, DistinctAxis());
  CGraphMesureLineREF a(2);
  a.SetMesureLineRefDataMain(2, 4);
  const std::string before = Stored(a);
  for (std::size_t cut = 0; cut < b.data().size(); ++cut) {
    CArchive in(std::string_view(b.data()).substr(0, cut));
    EXPECT_THROW(a.Serialize(in), ArchiveException) << "cut at " << cut;
  }
  EXPECT_EQ(Stored(a), before);
}

}  // namespace
