// The driving entry's bytes, and its reserved ints of which the last is written twice.
#include <gtest/gtest.h>

#include "EntryParts.h"
#include "records/CSoukou.h"

namespace {

using S = CSoukou;

/// The fields after the CKirokubo part, with the reserved ints given by the caller.
Layout<S> SoukouLayout(int yobiD1, int yobiD2, int tenkou = 2) {
  // The two values of the doubled int are separate parameters, so a file can be built in which the
  // copies disagree. The weather code defaults to 2, which lies inside the accepted range of 0 to
  // 6.
  Layout<S> L;
  PartOptions opt;
  // The options must be set before the parts are appended, because a layout writes each field's
  // bytes at once and later changes to the options would have no effect.
  opt.elementType = 0;
  opt.logSyubetu = 204;
  AppendLogPart(L, opt);
  AppendKirokuboPart(L, opt);
  L.i32(F(S::m_nSyukkoOdmeter))
      .date(F(S::m_dtSoukouYobi))
      .date(F(S::m_dtSyukkoNichiji))
      .date(F(S::m_dtNyuukoNichiji));
  // The weather code can be chosen by the caller, so a refused code can sit in a record that is
  // otherwise correct.
  L.i32(F(S::m_iTenkou), tenkou).str(F(S::m_strMokutekichi)).str(F(S::m_strKeiro)).i32(F(S::m_nSoukouSpan));
  // The actual driving time: 4 bytes of seconds (2 hours 5 minutes 7 seconds).
  L.Field([](testenv::Bytes& b) { b.i32(7507); }, [](S& o) { o.m_tsJitsuSoukouJikan = CTimeSpan(7507); },
          [](const S& o) { EXPECT_EQ(o.m_tsJitsuSoukouJikan.GetTotalSeconds(), 7507); });
  L.i32(F(S::m_bJitsuSoukouJikan)).f64(F(S::m_dSoukouHeikinSokudo)).str(F(S::m_strSoukouJoukyouMemo));
  L.str(F(S::m_strSoukouMemo)).i32(F(S::m_nSoukouKounenpiKyori)).i32(F(S::m_nSoukouHeikinKyori));
  L.i32(F(S::m_nSoukouTeinenpiKyori)).i32(F(S::m_bSoukouPattern1)).i32(F(S::m_bSoukouPattern2));
  L.i32(F(S::m_bSoukouPattern3))
      .f64(F(S::m_dNenpiHeikin))
      .f64(F(S::m_dNenpiHeikinTougai))
      .f64(F(S::m_dNenpiSaikou));
  L.f64(F(S::m_dNenpiSaiaku)).f64(F(S::m_dNenpiKasou)).f64(F(S::m_dNenpiKasouRituHeikinnenpi));
  L.f64(F(S::m_dNenpiKasouRituKounenpi)).f64(F(S::m_dNenpiKasouRituTeinenpi)).i32(F(S::m_nNenryouhiKintou));
  L.i32(F(S::m_nNenryouhiKasou)).i32(F(S::m_nNenryouTanka)).f64(F(S::m_dNenryouTankaKonkaiHeikinSoukou));
  // Of the reserved arrays B and C only element 0 is in the file, and array A is not there at all.
  At(L, &S::m_nSoukouYobiB, 0, 5, "m_nSoukouYobiB", AppendI32);
  At(L, &S::m_nSoukouYobiC, 0, 6, "m_nSoukouYobiC", AppendI32);
  // m_nSoukouYobiD twice; the value that stays is the one read last.
  L.Field([yobiD1, yobiD2](testenv::Bytes& b) { b.i32(yobiD1).i32(yobiD2); },
          [yobiD2](S& o) { o.m_nSoukouYobiD = yobiD2; },
          [yobiD2](const S& o) { EXPECT_EQ(o.m_nSoukouYobiD, yobiD2); });
  return L;
}

// Both copies must be equal here. Storing writes the one member twice, so a record with differing
// copies could not come back as the same bytes.
TEST(CSoukouArchive, EveryFieldBothWays) { ExpectLayoutBothWays(SoukouLayout(7, 7), "CSoukou"); }

TEST(CSoukouArchive, TheSecondCopyOfTheLastReservedIntWins) {
  // This case is only loaded and not stored: after reading 8 and then 9 the member holds 9, and
  // writing it would give 9 twice.
  auto loaded = LoadOne<S>(EntryBytes(SoukouLayout(8, 9), "CSoukou"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_nSoukouYobiD, 9);
}

TEST(CSoukouArchive, OnlyTheFirstElementsOfTheReservedArraysTravel) {
  // Fills the whole array with one value, so an element that was not stored shows up as 0 after
  // loading.
  const auto all = [](int v) {
    std::array<int, S::kSoukouYobiCount> a;
    a.fill(v);
    return a;
  };
  S entry;
  entry.m_nSoukouYobiA.Assign(all(11));
  entry.m_nSoukouYobiB.Assign(all(12));
  entry.m_nSoukouYobiC.Assign(all(13));
  auto loaded = LoadOne<S>(StoreOne(entry));
  ASSERT_TRUE(loaded);
  // Array A comes back as 0 even in its first element, while B and C keep element 0 and lose the
  // others.
  EXPECT_EQ(loaded->m_nSoukouYobiA[0], 0);
  EXPECT_EQ(loaded->m_nSoukouYobiB[0], 12);
  EXPECT_EQ(loaded->m_nSoukouYobiB[1], 0);
  EXPECT_EQ(loaded->m_nSoukouYobiC[0], 13);
  EXPECT_EQ(loaded->m_nSoukouYobiC[22], 0);
}

TEST(CSoukouArchive, DrivingTimeKeepsTheLow32BitsOfItsSeconds) {
  S entry;
  // The span is 4294967236 seconds, or 0xFFFFFFC4 in 32 bits, which reads back as a signed -60.
  // Spans that do not fit a signed 32-bit int therefore change their value when stored.
  entry.m_tsJitsuSoukouJikan = CTimeSpan((std::int64_t{1} << 32) - 60);  // stored as -60
  auto loaded = LoadOne<S>(StoreOne(entry));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_tsJitsuSoukouJikan.GetTotalSeconds(), -60);
}

TEST(CSoukouArchive, WeatherCodeWithoutAWordIsRefused) {
  // 0 and 6 are the two ends of the accepted range, and 7 and -1 below are their nearest
  // neighbours outside it. The code is signed, so the lower end needs a check too.
  for (int tenkou : {0, 6})
    EXPECT_NO_THROW(LoadOne<S>(EntryBytes(SoukouLayout(0, 0, tenkou), "CSoukou"))) << tenkou;
  for (int tenkou : {7, -1}) {
    EXPECT_THROW(LoadOne<S>(EntryBytes(SoukouLayout(0, 0, tenkou), "CSoukou")), ArchiveException) << tenkou;
  }
}

}  // namespace
