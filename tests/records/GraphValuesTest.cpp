// The entries' graph values by number, the two economy predicates, and the caption and class colours.
#include "GraphFixture.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"

namespace {

// Reads entry values back through getters that take a number, and checks which member each number
// stands for. FatalText runs a call and turns the fatal error exception into its message, so a
// number that a class does not list can be tested by comparing text. The value tests give each
// member a different value, which makes a swapped number visible. The colour test uses the graph
// fixture instead, because those getters depend on the current axis in the settings.
std::string FatalText(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::FatalErrorException& e) {
    // Only this exception type is caught; any other passes through and fails the test.
    return e.what();
  }
  return "no fatal error";
}

TEST(GraphValuesTest, DrivingValuesByNumber) {
  CSoukou s;
  s.m_dtEventDate = COleDateTime(2007, 3, 9, 0, 0, 0);
  // Each member gets its number plus one, from 1 for number 0 to 9 for number 8, so the loop below
  // can expect i + 1.
  s.m_nOdometer = 1;
  s.m_nSoukouSpan = 2;
  s.m_nSoukouHeikinKyori = 3;
  s.m_nSoukouKounenpiKyori = 4;
  s.m_nSoukouTeinenpiKyori = 5;
  s.m_iTenkou = 6;
  s.m_nNenryouTanka = 7;
  s.m_nNenryouhiKintou = 8;
  s.m_nNenryouhiKasou = 9;
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(s.GetGraphLongData(i), i + 1);
  // Year, month and day come as separate texts, with month and day padded to two digits.
  EXPECT_EQ(s.GetGraphStringData(0), "2007");
  EXPECT_EQ(s.GetGraphStringData(1), "03");
  EXPECT_EQ(s.GetGraphStringData(2), "09");
  s.m_bJitsuSoukouJikan = 1;
  s.m_bSoukouPattern2 = 1;
  EXPECT_EQ(s.GetGraphBOOLData(0), 1);
  // Number 1 belongs to a flag left untouched, so it must stay 0 between the two that were set.
  EXPECT_EQ(s.GetGraphBOOLData(1), 0);
  EXPECT_EQ(s.GetGraphBOOLData(2), 1);
  s.m_dSoukouHeikinSokudo = 42.5;
  s.m_dNenryouTankaKonkaiHeikinSoukou = 141.2;
  EXPECT_DOUBLE_EQ(s.GetGraphDoubleData(0), 42.5);
  EXPECT_DOUBLE_EQ(s.GetGraphDoubleData(1), 141.2);
  // Return before departure: a negative span, still valid.
  s.m_dtSyukkoNichiji = COleDateTime(2007, 3, 9, 12, 0, 0);
  s.m_dtNyuukoNichiji = COleDateTime(2007, 3, 9, 6, 0, 0);
  // The span is return minus departure: 6:00 less 12:00 gives -6 hours.
  const COleDateTimeSpan span = s.GetGraphTimeData(0);
  EXPECT_DOUBLE_EQ(span.GetTotalHours(), -6.0);
  EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::valid);
}

TEST(GraphValuesTest, RefuellingValuesByNumberAndPredicates) {
  CKyuuyu k;
  k.m_nOdometer = 100;
  k.m_nSoukouKyoriMantanKyuuyuKukan = 400;
  k.m_nNenryouhiMantanKyuuyuKukan = 5000;
  k.m_nNenryouTankaKonkai = 140;
  EXPECT_EQ(k.GetGraphLongData(0), 100);
  EXPECT_EQ(k.GetGraphLongData(1), 400);
  EXPECT_EQ(k.GetGraphLongData(2), 5000);
  EXPECT_EQ(k.GetGraphLongData(3), 140);
  // The position in this array is the number passed to the getter. The order does not follow the
  // names: the four Zenkai members take 4 to 7, ahead of their counterparts at 8 to 11.
  double* members[] = {&k.m_dNenpi1,
                       &k.m_dNenpi2,
                       &k.m_dNenpi4,
                       &k.m_dNenpi5,
                       &k.m_dNenpi3Zenkai,
                       &k.m_dNenpi6Zenkai,
                       &k.m_dNenpi7Zenkai,
                       &k.m_dNenpi8Zenkai,
                       &k.m_dNenpi3,
                       &k.m_dNenpi6,
                       &k.m_dNenpi7,
                       &k.m_dNenpi8,
                       &k.m_dKyuuyuRyouMantanKyuuyuKukan,
                       &k.m_dNenryouTankaHeikinKonkaiKukan};
  // All members are written before the first is read, with values from 0.5 to 13.5, so a getter
  // that returns a neighbour gives a wrong number.
  for (int i = 0; i < 14; ++i) *members[i] = i + 0.5;
  for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(k.GetGraphDoubleData(i), i + 0.5) << i;

  const std::array<int, 4> cases[] = {// full tank, excluded, excluded from statistics, expected pair
                                      {1, 0, 0, 11},
                                      {1, 0, 1, 10},
                                      {1, 1, 0, 0},
                                      {2, 0, 0, 0},
                                      {0, 0, 0, 0}};
  for (const auto& c : cases) {
    // The same entry serves all cases; every case writes all three fields, so nothing carries over
    // from the one before.
    k.m_nMantan = c[0];
    k.m_nNenpiSansyutuJogai = c[1];
    k.m_nNenpiToukeiSansyutuJogai = c[2];
    // Packs both predicates into one number, the first as tens. A full tank excluded from the
    // statistics only gives 1 x 10 + 0 = 10. A full tank field of 2 counts as not full, just like
    // 0.
    EXPECT_EQ(k.IsNenpiSansyutuTaisyou() * 10 + k.IsNenpiToukeiSansyutuTaisyou(), c[3]);
  }
}

TEST(GraphValuesTest, NumbersAClassDoesNotListEndTheProgramWithItsMessage) {
  CSoukou s;
  CKyuuyu k;
  CTeikiOil oil;
  // An oil entry answers 0 for number 7, where the refuelling entry below ends with a message.
  EXPECT_EQ(oil.GetGraphLongData(7), 0);
  EXPECT_EQ(FatalText([&] { k.GetGraphLongData(7); }),
            "Bad nSubItem code:CKyuuyu::GetGraphLongData(int nSubItem) ");
  // The listed numbers run from 0 to 13, so 14 is the first one past the end.
  EXPECT_EQ(FatalText([&] { k.GetGraphDoubleData(14); }),
            "Bad nSubItem code:CKyuuyu::GetGraphDoubleData(int nSubItem) ");
  EXPECT_EQ(FatalText([&] { k.GetGraphStringData(3); }),
            "Bad nSubItem code:CKyuuyu::GetGraphStringData(int nSubItem) ");
  EXPECT_EQ(FatalText([&] { s.GetGraphTimeData(1); }),
            "Bad nSubItem code:CSoukou::GetGraphTimeData(int nSubItem) ");
  EXPECT_EQ(FatalText([&] { s.GetGraphBOOLData(4); }),
            "Bad nSubItem code:CSoukou::GetGraphBOOLData(int nSubItem) ");
  // A negative number is treated like any other unlisted one.
  EXPECT_EQ(FatalText([&] { s.GetGraphLongData(-1); }),
            "Bad nSubItem code:CSoukou::GetGraphLongData(int nSubItem) ");
  EXPECT_EQ(FatalText([&] { s.GetGraphDoubleData(2); }),
            "Bad nSubItem code:CSoukou::GetGraphDoubleData(int nSubItem) ");
}

// Takes the fixture as it is, with graph type 0, and gives the suite its own name.
struct GraphColourTest : GraphFixture {};

TEST_F(GraphColourTest, CaptionColourFollowsTheCurrentAxisAndClassColourTheClass) {
  CSoukou s;
  CKyuuyu k;
  CTeikiSolid t;
  // Axis kind -> expected colours for driving, refuelling, maintenance (0 = black).
  const COLORREF soukou = RGB(104, 153, 204), kyuuyu = RGB(204, 0, 51), enKm = RGB(102, 51, 204),
                 kingaku = RGB(204, 204, 0), nenpi = RGB(255, 102, 0), alarm = RGB(255, 51, 102),
                 odo = RGB(0, 153, 102), jikan = RGB(102, 153, 204), tanka = RGB(0, 220, 0);
  // On axis 0 the caption takes the colour of the entry's class. Axes 2 and 3 give one colour to
  // all three classes, even to those whose caption there is blank. A kind that is not listed, such
  // as 100, gives black.
  const std::array<COLORREF, 4> cases[] = {{0, soukou, kyuuyu, enKm},
                                           {1, kingaku, kingaku, kingaku},
                                           {2, soukou, soukou, soukou},
                                           {3, kyuuyu, kyuuyu, kyuuyu},
                                           {4, 0, nenpi, 0},
                                           {5, 0, tanka, 0},
                                           {6, 0, 0, alarm},
                                           {7, 0, 0, alarm},
                                           {8, odo, odo, odo},
                                           {9, jikan, 0, jikan},
                                           {10, 0, 0, 0},
                                           {11, 0, enKm, 0},
                                           {100, 0, 0, 0}};
  for (const auto& c : cases) {
    // The axis kind shares an array with the colours and so has their type; it is converted back
    // here.
    ref.m_nSelectMesureLineType = static_cast<int>(c[0]);
    EXPECT_EQ(s.GetGraphProtColor(&ref, &graph), c[1]) << c[0];
    EXPECT_EQ(k.GetGraphProtColor(&ref, &graph), c[2]) << c[0];
    EXPECT_EQ(t.GetGraphProtColor(&ref, &graph), c[3]) << c[0];
    // These three are expected to be the same on every pass, which shows that the class colour
    // does not depend on the axis.
    EXPECT_EQ(s.GetGraphLogColor(&ref, &graph), soukou);
    EXPECT_EQ(k.GetGraphLogColor(&ref, &graph), kyuuyu);
    EXPECT_EQ(t.GetGraphLogColor(&ref, &graph), enKm);
  }
}

}  // namespace
