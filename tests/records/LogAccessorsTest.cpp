// The getters and setters of the entry interface: each class answers from its own members and
// every other class keeps the base's answer.
#include <gtest/gtest.h>

#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

// V is the setter's argument type; the getter answers its value type; M is the member's type.
template <class V, class Owner, class M>
struct Pair {
  // Serves only as the label in failure messages.
  const char* name;
  // The pointers are to members of CLog, so a call goes through the base interface. The owner's
  // version is reached only if it overrides a virtual method with the same signature; one that
  // merely hides it would fail the test.
  void (CLog::*set)(V);
  // For a setter taking const std::string&, removing the reference and const makes this a getter
  // that returns std::string by value.
  std::remove_cvref_t<V> (CLog::*get)();
  // The member's type is a parameter of its own because it can differ from the setter's: the texts
  // are stored as EntryText but set from a std::string.
  M Owner::*member;
};

// Set through the interface, read the member and the getter; another class ignores both.
template <class V, class Owner, class Other, class M = std::remove_cvref_t<V>>
void ExpectPairs(std::initializer_list<Pair<V, Owner, M>> pairs, std::remove_cvref_t<V> value) {
  // The value passed in must differ from the type's empty value. Otherwise a setter that does
  // nothing would pass, and the check on the other class could not tell an ignored call from a
  // stored one.
  for (const auto& p : pairs) {
    // Each pair starts from a new owner, so a value left by an earlier pair cannot hide a setter
    // that writes to the wrong member.
    Owner owner;
    CLog& log = owner;
    (log.*p.set)(value);
    EXPECT_EQ(owner.*p.member, value) << p.name;
    EXPECT_EQ((log.*p.get)(), value) << p.name;
    // The other class must accept the setter call without effect and go on answering the empty
    // value: 0, 0.0 or an empty text.
    Other other;
    CLog& otherLog = other;
    (otherLog.*p.set)(value);
    EXPECT_EQ((otherLog.*p.get)(), std::remove_cvref_t<V>{}) << p.name;
  }
}

using K = CKyuuyu;
// Builds the label, setter, getter and member pointer of one row. It fits only where setter and
// getter share the same ending; the member is passed separately because its prefix varies with its
// type. K is looked up where the macro is used.
#define PAIR(Name, member) \
  { #Name, &CLog::Set##Name, &CLog::Get##Name, &K::member }

TEST(KyuuyuAccessors, GettersAndSettersPairedWithTheirMembers) {
  // The template arguments are spelled out because they cannot be deduced from nested braces.
  ExpectPairs<int, K, CSoukou>(
      {PAIR(NenpiSansyutuJogai, m_nNenpiSansyutuJogai),
       PAIR(SoukouKyoriMantanKyuuyuKukan, m_nSoukouKyoriMantanKyuuyuKukan),
       PAIR(SoukouKyoriZenkaiKyuuyu, m_nSoukouKyoriZenkaiKyuuyu),
       PAIR(SoukouKyoriRuikei, m_nSoukouKyoriRuikei),
       PAIR(NenryouhiMantanKyuuyuKukan, m_nNenryouhiMantanKyuuyuKukan),
       PAIR(NenryouhiRuikei, m_nNenryouhiRuikei), PAIR(EngineOilTenkazaiUmu, m_nEngineOilTenkazaiUmu),
       PAIR(EngineOilTenkazaiUmuZenkaiMantan, m_nEngineOilTenkazaiUmuZenkaiMantan)},
      17);
  // 2.5 and the 3.75f below have exact binary forms, and the values are only stored and returned,
  // so plain equality is enough.
  ExpectPairs<double, K, CTeikiOil>({PAIR(KyuuyuRyouMantanKyuuyuKukan, m_dKyuuyuRyouMantanKyuuyuKukan),
                                     PAIR(KyuuyuRyouRuikei, m_dKyuuyuRyouRuikei),
                                     PAIR(NenryouTankaHeikinZenkaiKukan, m_dNenryouTankaHeikinZenkaiKukan),
                                     PAIR(NenryouTankaHeikinKonkaiKukan, m_dNenryouTankaHeikinKonkaiKukan)},
                                    2.5);
  ExpectPairs<float, K, CTeikiSolid>(
      {PAIR(EngineOilRyou, m_fEngineOilRyou), PAIR(EngineOilRyouZenkaiMantan, m_fEngineOilRyouZenkaiMantan)},
      3.75f);
  // EntryText has to be named here, since the default for the member type would be std::string and
  // the member pointers would not match.
  ExpectPairs<const std::string&, K, CSoukou, EntryText>(
      {PAIR(NenryouSyuruiZenkaiMantan, m_strNenryouSyuruiZenkaiMantan),
       PAIR(NenryouBrandZenkaiMantan, m_strNenryouBrandZenkaiMantan),
       PAIR(NenryouTenkazaiNameZenkaiMantan, m_strNenryouTenkazaiNameZenkaiMantan),
       PAIR(EngineOilBrand, m_strEngineOilBrand), PAIR(EngineOilGradeAPI, m_strEngineOilGradeAPI),
       PAIR(EngineOilGradeGF, m_strEngineOilGradeGF), PAIR(EngineOilGradeJASO, m_strEngineOilGradeJASO),
       PAIR(EngineOilHinmei, m_strEngineOilHinmei), PAIR(EngineOilNendo1, m_strEngineOilNendo1),
       PAIR(EngineOilNendo2, m_strEngineOilNendo2), PAIR(EngineOilTenkazaiName, m_strEngineOilTenkazaiName),
       PAIR(EngineOilBrandZenkaiMantan, m_strEngineOilBrandZenkaiMantan),
       PAIR(EngineOilGradeAPIZenkaiMantan, m_strEngineOilGradeAPIZenkaiMantan),
       PAIR(EngineOilGradeGFZenkaiMantan, m_strEngineOilGradeGFZenkaiMantan),
       PAIR(EngineOilGradeJASOZenkaiMantan, m_strEngineOilGradeJASOZenkaiMantan),
       PAIR(EngineOilHinmeiZenkaiMantan, m_strEngineOilHinmeiZenkaiMantan),
       PAIR(EngineOilNendo1ZenkaiMantan, m_strEngineOilNendo1ZenkaiMantan),
       PAIR(EngineOilNendo2ZenkaiMantan, m_strEngineOilNendo2ZenkaiMantan),
       PAIR(EngineOilTenkazaiNameZenkaiMantan, m_strEngineOilTenkazaiNameZenkaiMantan)},
      "ＢＰ");
}

// Without a getter to ask, the member itself is read after the call through CLog.
TEST(KyuuyuAccessors, SettersWithoutGetters) {
  struct Case {
    const char* name;
    void (CLog::*set)(double);
    double K::*member;
  };
  // The labels are completed to SetNenpi plus the text in a failure message; a Z stands for the
  // Zenkai setters.
  const Case cases[] = {
      {"1", &CLog::SetNenpi1, &K::m_dNenpi1},
      {"2", &CLog::SetNenpi2, &K::m_dNenpi2},
      {"4", &CLog::SetNenpi4, &K::m_dNenpi4},
      {"5", &CLog::SetNenpi5, &K::m_dNenpi5},
      {"3Z", &CLog::SetNenpi3Zenkai, &K::m_dNenpi3Zenkai},
      {"6Z", &CLog::SetNenpi6Zenkai, &K::m_dNenpi6Zenkai},
      {"7Z", &CLog::SetNenpi7Zenkai, &K::m_dNenpi7Zenkai},
      {"8Z", &CLog::SetNenpi8Zenkai, &K::m_dNenpi8Zenkai},
      {"3", &CLog::SetNenpi3, &K::m_dNenpi3},
      {"6", &CLog::SetNenpi6, &K::m_dNenpi6},
      {"7", &CLog::SetNenpi7, &K::m_dNenpi7},
      {"8", &CLog::SetNenpi8, &K::m_dNenpi8},
  };
  for (const Case& c : cases) {
    // All rows pass the same 12.5, so only a fresh entry per row exposes a setter that writes into
    // the member of another row.
    K entry;
    (static_cast<CLog&>(entry).*c.set)(12.5);
    EXPECT_EQ(entry.*c.member, 12.5) << "SetNenpi" << c.name;
  }
  // This setter is called with an int and its member is compared with one, so it stays outside the
  // table of double setters.
  K entry;
  static_cast<CLog&>(entry).SetNenpiToukeiSansyutuJogai(1);
  EXPECT_EQ(entry.m_nNenpiToukeiSansyutuJogai, 1);
}

// The members are written directly and read back through CLog. The amounts need not add up,
// because each getter is expected to return its stored value as it is.
TEST(KyuuyuAccessors, GettersWithoutSetters) {
  K entry;
  entry.m_nMantan = 1;
  entry.m_dKyuuyuRyou = 35.2;
  entry.m_dKyuuyuRyouKasan = 0.5;
  entry.m_nNenryouGoukeiKingakuKonkai = 4500;
  entry.m_nNenryouAndTenkazaiKingaku = 4800;
  entry.m_strNenryouSyurui = "レギュラー";
  entry.m_strNenryouBrand = "出光";
  entry.m_strNenryouTenkazaiName = "add";
  CLog& log = entry;
  EXPECT_EQ(log.GetMantan(), 1);
  EXPECT_EQ(log.GetKyuuyuRyou(), 35.2);
  EXPECT_EQ(log.GetKyuuyuRyouKasan(), 0.5);
  EXPECT_EQ(log.GetNenryouGoukeiKingakuKonkai(), 4500);
  EXPECT_EQ(log.GetNenryouAndTenkazaiKingaku(), 4800);
  EXPECT_EQ(log.GetNenryouSyurui(), "レギュラー");
  EXPECT_EQ(log.GetNenryouBrand(), "出光");
  EXPECT_EQ(log.GetNenryouTenkazaiName(), "add");
}

#undef PAIR
using T = CTeiki;
// The same macro again, now for members declared in CTeiki. A pointer to a member of a base
// converts to one of the derived class, so these rows fit the CTeikiSolid owner used below.
#define PAIR(Name, member) \
  { #Name, &CLog::Set##Name, &CLog::Get##Name, &T::member }

TEST(TeikiAccessors, AlarmFlagsPairedWithTheirMembers) {
  ExpectPairs<int, CTeikiSolid, CKyuuyu>(
      {PAIR(AlarmKeihouFlg, m_nAlarmKeihouFlg), PAIR(AlarmChuuihouFlg, m_nAlarmChuuihouFlg),
       PAIR(AlarmKeihouKakuninFlg, m_nAlarmKeihouKakuninFlg),
       PAIR(AlarmChuuihouKakuninFlg, m_nAlarmChuuihouKakuninFlg)},
      1);
}
#undef PAIR

TEST(TeikiAccessors, AlarmSettingsAndCondition) {
  CTeikiOil oil;
  oil.m_iAlarmSyubetu = 2;
  // Whole day numbers are used so that m_dt can be compared exactly. The two dates lie ten days
  // apart, which shows up a getter that returns the other one.
  oil.m_dtAlarmKeihouSetteiHiduke = COleDateTime(40000.0);
  oil.m_dtAlarmChuuihouSetteiHiduke = COleDateTime(39990.0);
  oil.m_nAlarmKeihouSetteiKyori = 50000;
  oil.m_nAlarmChuuihouSetteiKyori = 49500;
  oil.m_iTeikiSyubetu = 0;
  CLog& log = oil;
  // The condition is the one value here that goes in through the interface and is checked on the
  // member; the others go the opposite way.
  log.SetAlarmHatureiJouken(3);
  EXPECT_EQ(oil.m_nAlarmHatureiJouken, 3);
  EXPECT_EQ(log.GetAlarmSyubetu(), 2);
  EXPECT_EQ(log.GetAlarmKeihouSetteiHiduke().m_dt, 40000.0);
  EXPECT_EQ(log.GetAlarmChuuihouSetteiHiduke().m_dt, 39990.0);
  EXPECT_EQ(log.GetAlarmKeihouSetteiKyori(), 50000);
  EXPECT_EQ(log.GetAlarmChuuihouSetteiKyori(), 49500);
}

// Two members with nearly the same name hold different values, and the getter must answer from
// m_iTeikiSyubetu. Reading m_wTeikiSyubetu by mistake would give 7.
TEST(TeikiAccessors, CarWashAnswersTwentyWhileItsWordKeepsTheWizardCategory) {
  CTeikiSolid wash;
  wash.m_iTeikiSyubetu = 20;
  wash.m_wTeikiSyubetu = 7;
  EXPECT_EQ(static_cast<CLog&>(wash).GetTeikiSyubetu(), 20);
}

TEST(OilAccessors, OilValuesThroughTheInterface) {
  CTeikiOil oil;
  // Each text is different, so the joined result further down shows which getter failed.
  oil.m_wOilSyurui = 3;
  oil.m_strBrand = "b";
  oil.m_strOilBikou1 = "r";
  oil.m_strOilGradeAPI = "SL";
  oil.m_strOilGradeGF = "GF-3";
  oil.m_strOilGradeJASO = "MA";
  oil.m_strHinmei = "h";
  oil.m_strOilNendo1 = "３０";
  oil.m_strOilNendo2 = "５";
  oil.m_strOilTenkazaiName = "t";
  oil.m_nOilTenkazaiUmu = 1;
  // Differs from the 4.0 a new oil entry starts with, so the getter cannot pass by returning the
  // starting amount.
  oil.m_fOilShiyouryou = 3.5f;
  CLog& log = oil;
  EXPECT_EQ(log.GetOilSyurui(), 3);
  // Joined in call order: b, r, SL, GF-3, MA, h, ３０, ５, t. A swapped pair of getters changes the
  // order of the pieces.
  EXPECT_EQ(log.GetBrand() + log.GetOilBikou1() + log.GetOilGradeAPI() + log.GetOilGradeGF() +
                log.GetOilGradeJASO() + log.GetHinmei() + log.GetOilNendo1() + log.GetOilNendo2() +
                log.GetOilTenkazaiName(),
            "brSLGF-3MAh３０５t");
  EXPECT_EQ(log.GetOilTenkazaiUmu(), 1);
  EXPECT_EQ(log.GetOilRyou(), 3.5f);
}

TEST(OilAccessors, OnlyAnOilEntryHasAnAmount) {
  CKyuuyu kyuuyu;
  CTeikiSolid solid;
  CSoukou soukou;
  // The casts give all elements one type, which a braced list in a range-for needs.
  for (CLog* log : {static_cast<CLog*>(&kyuuyu), static_cast<CLog*>(&solid), static_cast<CLog*>(&soukou)}) {
    EXPECT_EQ(log->GetOilRyou(), 0.0f);
  }
}

TEST(KirokuboAccessors, OdometerKindAndTimeRequired) {
  CSoukou entry;
  entry.m_nOdometer = 12345;
  entry.m_wLogSyubetu = 204;
  // Half a day, that is twelve hours; the span counts in days.
  entry.m_spanSyoyouJikan = COleDateTimeSpan(0.5);
  CLog& log = entry;
  EXPECT_EQ(log.GetOdometer(), 12345);
  EXPECT_EQ(log.GetLogSyubetu(), 204);
  EXPECT_EQ(log.GetSyoyouJikan().GetTotalDays(), 0.5);
}

TEST(SoukouAccessors, FuelPriceAndEconomyValues) {
  CSoukou entry;
  CLog& log = entry;
  // The whole-number price comes first and the average second.
  log.SetNenryouTanka(140, 138.5);
  // The first eight arguments rise by one from 1.5, so each position can be recognised after
  // storing.
  log.SetNenpiData(1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 900, 1000);
  EXPECT_EQ(entry.m_nNenryouTanka, 140);
  EXPECT_EQ(entry.m_dNenryouTankaKonkaiHeikinSoukou, 138.5);
  // Listed in the order of the arguments, so element i must be 1.5 + i; the last one is 8.5 at
  // index 7. Two arguments stored the wrong way round show up as two failing indexes.
  const double stored[] = {entry.m_dNenpiHeikin,
                           entry.m_dNenpiHeikinTougai,
                           entry.m_dNenpiSaikou,
                           entry.m_dNenpiSaiaku,
                           entry.m_dNenpiKasou,
                           entry.m_dNenpiKasouRituHeikinnenpi,
                           entry.m_dNenpiKasouRituKounenpi,
                           entry.m_dNenpiKasouRituTeinenpi};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(stored[i], 1.5 + i) << i;
  EXPECT_EQ(entry.m_nNenryouhiKintou, 900);
  EXPECT_EQ(entry.m_nNenryouhiKasou, 1000);
}

// The digits give the order in which each class joins its texts. Members holding x belong to the
// entry but must stay out of the memo.
TEST(EntryTexts, TitleBikouAndJoinedMemoByClass) {
  CTeikiOil oil;
  oil.m_strEventTitle = "E";
  oil.m_strOilBikou1 = "1";
  oil.m_strBrand = "2";
  oil.m_strHinmei = "3";
  oil.m_strOilGradeAPI = "4";
  oil.m_strTenkazaiBrand = "5";
  oil.m_strTenkazaiName = "6";
  oil.m_strOilGradeGF = "x";
  CTeikiSolid solid;
  solid.m_strEventTitle = "E";
  // The solid entry's remark is answered by GetBikou1 but is not part of its joined memo, hence a
  // letter and not a digit.
  solid.m_strBikou1 = "B";
  solid.m_strSagyouKiroku = "1";
  solid.m_strBrand = "2";
  solid.m_strHinmei = "3";
  solid.m_strShiyouryou = "4";
  solid.m_strSolidMemo = "x";
  CSoukou soukou;
  soukou.m_strEventTitle = "E";
  soukou.m_strMokutekichi = "1";
  soukou.m_strKeiro = "2";
  soukou.m_strSoukouJoukyouMemo = "3";
  soukou.m_strSoukouMemo = "4";
  CKyuuyu kyuuyu;
  kyuuyu.m_strEventTitle = "E";
  // This remark goes into the memo only; GetBikou1 still answers an empty text for a refuelling
  // entry.
  kyuuyu.m_strBikouKyuuyu = "1";
  kyuuyu.m_strMantanKyuuyuKukanSoukouJoukyou = "2";
  struct Case {
    CLog* log;
    const char* bikou;
    const char* memo;
  };
  for (const Case& c : {Case{&oil, "1", "123456"}, Case{&solid, "B", "1234"}, Case{&soukou, "", "1234"},
                        Case{&kyuuyu, "", "12"}}) {
    EXPECT_EQ(c.log->GetEventTitle(), "E");
    EXPECT_EQ(c.log->GetBikou1(), c.bikou);
    EXPECT_EQ(c.log->GetAllMemoData(), c.memo);
    // These four classes answer an empty text here, while the older ones in the next test answer
    // 未設定.
    EXPECT_EQ(c.log->GetStrMisettei(), "");
  }
}

TEST(EntryTexts, OlderClassesAnswerUnusedAndUnset) {
  CTeikiWater water;
  CTeikiAir air;
  CTeikiRubber rubber;
  CTeikiLight light;
  for (CTeiki* entry : {static_cast<CTeiki*>(&water), static_cast<CTeiki*>(&air),
                        static_cast<CTeiki*>(&rubber), static_cast<CTeiki*>(&light)}) {
    SCOPED_TRACE(entry->GetClassInfo().name);
    // The title is stored to show that these classes ignore it and answer the fixed text instead.
    entry->m_strEventTitle = "title";
    EXPECT_EQ(entry->GetEventTitle(), "未使用");
    EXPECT_EQ(entry->GetAllMemoData(), "未使用");
    EXPECT_EQ(entry->GetStrMisettei(), "未設定");
    EXPECT_EQ(entry->GetStrGaiyou(), "");
    EXPECT_EQ(entry->GetXmlLog(), "");
  }
  // The remark is a real value even in this older class, unlike its title and memo.
  light.m_strBikou1 = "only text";
  EXPECT_EQ(light.GetBikou1(), "only text");
}

}  // namespace
