/*
 * Provides one completely filled car record and the bytes it must turn into. FillCar and
 * CarMemberBytes each run a TextCounter of their own from zero, so a text's number is its place in
 * the file, and both must ask for texts in the same order. A field added to the record needs an
 * entry at the same place in both functions; the numbers of the later texts then move together.
 * FilledCarRecordBytes joins the pieces: the shop with its version word, then the car's version
 * word and members.
 */
#pragma once
// A car record filled in file order with distinct values, and the bytes of those values built by hand
// from the record's layout, so a misplaced or missing field shows in the byte comparison. Shared by
// the tests of the car record, the car list and the parts store, which all embed it.
#include <string>

#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopData.h"
#include "support/TestEnv.h"

namespace carfixture {

// The parts tests expect this same number in a date that Clear has reset.
constexpr double kEmptyDate = -657434.0;

// The texts get "t0", "t1", ... in the order the file holds them.
class TextCounter {
 public:
  // Returns the current number and then steps on, so the first text is "t0".
  std::string Next() { return "t" + std::to_string(m_n++); }
 private:
  int m_n = 0;
};

// The dates have fractions of a half and three quarters, which a double holds exactly, so they can
// be compared byte for byte.
inline void FillShop(CSetteiShopData& s) {
  s.m_strShopName = "shop";
  s.m_strJuusyo = "addr";
  s.m_strTel = "tel";
  s.m_strFax = "fax";
  s.m_strShopBrand = "brand";
  s.m_bShopSelf = 1;
  s.m_strYuubin = "zip";
  s.m_strURL = "url";
  s.m_strMail = "mail";
  s.m_strShopSyubetu = "kind";
  s.m_strBikou = "memo";
  s.m_iShopYobi = 77;
  s.m_dtTourokuNichiji = COleDateTime(100.5);
  s.m_dtKoushinNichiji = COleDateTime(200.75);
}

// The shop's own record: version word, then its fields in file order.
inline void ShopBytes(testenv::Bytes& b) {
  b.u16(1).str("shop").str("addr").str("tel").str("fax").str("brand").i32(1).str("zip").str("url");
  b.str("mail").str("kind").str("memo").i32(77).date(100.5).date(200.75);
}

// The order of the statements matters: each Next call takes the next number, so a text member
// moved to another place changes all the numbers after it. The car must already hold a shop, as
// the first line writes into it.
inline void FillCar(CSetteiCarData& c) {
  FillShop(*c.m_pSetteiShopData);
  TextCounter t;
  c.m_strCarFileName = t.Next();
  c.m_iYobi = 1001;
  c.m_dtYobi1 = COleDateTime(1.5);
  c.m_dtYobi2 = COleDateTime(2.5);
  c.m_strGendoukiSyurui = t.Next();
  // One flag is 1 and the next 0, so the two cannot be swapped unnoticed.
  c.m_bHaiokuSiyou = 1;
  c.m_bNenpikeiTuki = 0;
  c.m_strNenpikeiTanni = t.Next();
  // A 16-bit word in the file, unlike the flags before it, which take 32 bits each.
  c.m_wKyoriTanni = 1;
  // Lists of member pointers keep the texts in file order; these four get t3 to t6.
  for (auto m : {&CSetteiCarData::m_strSyameiTuusyou, &CSetteiCarData::m_strSyameiAisyou,
                 &CSetteiCarData::m_strMakerName, &CSetteiCarData::m_strGrade})
    c.*m = t.Next();
  c.m_dtYobi3 = COleDateTime(3.5);
  // Twenty-five texts, t7 to t31, written by CarMemberBytes as 5 + 20.
  for (auto m : {&CSetteiCarData::m_strNenshiki,        &CSetteiCarData::m_strTransmission,
                 &CSetteiCarData::m_strBodyColor,       &CSetteiCarData::m_strHandle,
                 &CSetteiCarData::m_strBikou,           &CSetteiCarData::m_strOrgaNo,
                 &CSetteiCarData::m_strOwnerName,       &CSetteiCarData::m_strOwnerId,
                 &CSetteiCarData::m_strOwnerAddress,    &CSetteiCarData::m_strOwnerTel,
                 &CSetteiCarData::m_strOwnerFax,        &CSetteiCarData::m_strOwnerKeitai,
                 &CSetteiCarData::m_strOwnerYuubin,     &CSetteiCarData::m_strOwnerMail,
                 &CSetteiCarData::m_strKinmusakiName,   &CSetteiCarData::m_strKinmusakiAddress,
                 &CSetteiCarData::m_strKinmusakiTel,    &CSetteiCarData::m_strKinmusakiFax,
                 &CSetteiCarData::m_strKinmusakiYuubin, &CSetteiCarData::m_strKinmusakiMail,
                 &CSetteiCarData::m_strOwnerBikou,      &CSetteiCarData::m_strKankatu,
                 &CSetteiCarData::m_strBunruiBangou,    &CSetteiCarData::m_strKana,
                 &CSetteiCarData::m_strTourokuBangou})
    c.*m = t.Next();
  c.m_dtTourokuNengappi = COleDateTime(40000.0);
  // Row i holds t(32 + i) and the ints 100 + i, 200 + i and 300 + i, so a value found in the wrong
  // place tells both its row and its column.
  for (int i = 0; i < 20; ++i) {
    c.m_aYobiHyou1.m_strYobi[i] = t.Next();
    c.m_aYobiHyou1.m_iYobi1[i] = 100 + i;
    c.m_aYobiHyou1.m_iYobi2[i] = 200 + i;
    c.m_aYobiHyou1.m_iYobi3[i] = 300 + i;
  }
  c.m_dtSyodoTourokuNengetu = COleDateTime(39000.0);
  c.m_aYobiGyou.m_strYobi = t.Next();
  c.m_aYobiGyou.m_iYobi1 = 7;
  c.m_aYobiGyou.m_iYobi2 = 8;
  c.m_aYobiGyou.m_iYobi3 = 9;
  // Twenty-eight texts, t53 to t80, matching texts(28) in CarMemberBytes.
  for (auto m : {&CSetteiCarData::m_strJidousyaSyubetu,
                 &CSetteiCarData::m_strYouto,
                 &CSetteiCarData::m_strJikayouJigyouyou,
                 &CSetteiCarData::m_strSyataiKeijou,
                 &CSetteiCarData::m_strSyamei,
                 &CSetteiCarData::m_strKatasiki,
                 &CSetteiCarData::m_strJousyaTeiin,
                 &CSetteiCarData::m_strSaidaiSekisairyou,
                 &CSetteiCarData::m_strSyaryouJuuryou,
                 &CSetteiCarData::m_strSyaryouSouJuuryou,
                 &CSetteiCarData::m_strSyadaiBangou,
                 &CSetteiCarData::m_strGendoukiKatasiki,
                 &CSetteiCarData::m_strNagasa,
                 &CSetteiCarData::m_strHaba,
                 &CSetteiCarData::m_strTakasa,
                 &CSetteiCarData::m_strSouHaikiryou,
                 &CSetteiCarData::m_strNenryouSyurui,
                 &CSetteiCarData::m_strKatasikiSiteiBangou,
                 &CSetteiCarData::m_strRuibetuKubunBangou,
                 &CSetteiCarData::m_strSyoyuusyaName,
                 &CSetteiCarData::m_strSyoyuusyaAddress,
                 &CSetteiCarData::m_strSiyousyaName,
                 &CSetteiCarData::m_strSiyousyaAddress,
                 &CSetteiCarData::m_strSiyouHonkyoIchi,
                 &CSetteiCarData::m_strZenzenJikujuu,
                 &CSetteiCarData::m_strZengoJikujuu,
                 &CSetteiCarData::m_strKouzenJikujuu,
                 &CSetteiCarData::m_strKougoJikujuu})
    c.*m = t.Next();
  c.m_dtYuukouKikanManryoubi = COleDateTime(41000.0);
  c.m_strSyakenBikou = t.Next();
  // Ten reserved texts, t82 to t91; with the note before them they make up texts(11) in
  // CarMemberBytes.
  for (auto& s : c.m_strYobi) s = t.Next();
  for (int i = 0; i < 15; ++i) c.m_iYobiArray[i] = 500 + i;
  // 0.5, 0.75, 1.0, 1.25 and 1.5, all exact in binary.
  for (int i = 0; i < 5; ++i) c.m_dYobiArray[i] = 0.5 + 0.25 * i;
  // Two texts per row here: row i holds t(92 + 2i) and t(93 + 2i), so the record ends with t131.
  for (int i = 0; i < 20; ++i) {
    c.m_aYobiHyou2.m_strYobi1[i] = t.Next();
    c.m_aYobiHyou2.m_strYobi2[i] = t.Next();
    c.m_aYobiHyou2.m_iYobi1[i] = 600 + i;
    c.m_aYobiHyou2.m_iYobi2[i] = 700 + i;
    c.m_aYobiHyou2.m_iYobi3[i] = 800 + i;
  }
}

// The members of a record filled by FillCar, from the car file name to the last reserved row.
inline void CarMemberBytes(testenv::Bytes& b) {
  TextCounter t;
  // Writes the next n texts. The counter is captured by reference, so the numbering runs on from
  // call to call.
  auto texts = [&](int n) {
    for (int i = 0; i < n; ++i) b.str(t.Next());
  };
  texts(1);
  b.i32(1001).date(1.5).date(2.5);
  texts(1);
  b.i32(1).i32(0);
  texts(1);
  b.u16(1);
  texts(4);
  b.date(3.5);
  texts(5 + 20);
  b.date(40000.0);
  for (int i = 0; i < 20; ++i) {
    texts(1);
    b.i32(100 + i).i32(200 + i).i32(300 + i);
  }
  b.date(39000.0);
  texts(1);
  b.i32(7).i32(8).i32(9);
  texts(28);
  b.date(41000.0);
  texts(11);
  for (int i = 0; i < 15; ++i) b.i32(500 + i);
  for (int i = 0; i < 5; ++i) b.f64(0.5 + 0.25 * i);
  for (int i = 0; i < 20; ++i) {
    texts(2);
    b.i32(600 + i).i32(700 + i).i32(800 + i);
  }
}

// A record filled by FillCar as a car document or a part holds it: shop, version word, members.
inline std::string FilledCarRecordBytes() {
  testenv::Bytes b;
  ShopBytes(b);
  b.u16(1);
  CarMemberBytes(b);
  return b.data();
}

}  // namespace carfixture
