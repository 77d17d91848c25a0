// The transfer record's reset values and the record field behind each entry member, written down from
// the record's description for the tests of LogDataFields.h.
#include "LogDataFields.h"

#include <type_traits>

namespace ldf {

namespace {

// Builds the tables that tests walk to check a transfer record: a row per field with its reset
// value, and for four entry classes the pairing of record field and entry member. The R and L
// macros turn a field name into a row that holds the name and closures to fill and compare that
// field. ExpectRecordHas joins both kinds of table by name: linked fields must hold their seeded
// value, the other fields listed in ResetCases their reset value. A link's seed is its place in
// the vector, so a record or entry must be filled and checked with the same list.
const COleDateTime kEmpty = COleDateTime::EmptyDate();

// Casts the value to the field's own type, because MakeReset deduces its V from both the member
// pointer and the value. Without the cast, a WORD field given a plain 0 would deduce WORD and int
// and not compile. #field spells the name exactly as L does, which is what lets ExpectRecordHas
// match a row with a link. A value with a comma in its template arguments, such as std::array<int,
// 23>{}, must stand in parentheses, or the preprocessor splits it into two macro arguments.
#define R(field, value) \
  MakeReset(#field, &CLogData::field, std::remove_cvref_t<decltype(CLogData::field)>(value))

}  // namespace

// Writes the reset values out as literals instead of reading them from a CLogData, so a changed
// reset in the record makes isReset fail. Most numbers are 0; the exceptions are m_wLogSyubetu
// 200, m_nOkiniiriOil 1, m_fOilShiyouryou 4.0, m_bSoukouPattern1 1, and m_nNenryouZeiMode and
// m_nTenkazaiZeiMode, both 2. A new record field needs a row here, since ExpectRecordHas cannot
// notice a stray write to an unlinked field that has no row. Row order does not matter to that
// check, which goes by name.
std::vector<ResetCase> ResetCases() {
  // Shared by the text rows. R makes a value of the field's type from it and the isReset closure
  // captures that value by copy, so the returned rows stay valid after this local is gone.
  const std::string e;
  // clang-format off
  return {
      R(m_strEventTitle, e), R(m_dtEventDate, kEmpty), R(m_dtSakusei, kEmpty), R(m_dtKoushin, kEmpty),
      R(m_wRansu1, 0), R(m_wRansu2, 0), R(m_nOdometer, 0), R(m_wLogSyubetu, 200), R(m_wTeikiSyubetu, 0),
      R(m_iTeikiSyubetu, 0), R(m_dtAlarmKeihouSetteiHiduke, kEmpty), R(m_iAlarmSyubetu, 0),
      R(m_nAlarmNen, 0), R(m_nAlarmTsuki, 0), R(m_nAlarmKyori, 0), R(m_nAlarmKeihouSetteiKyori, 0),
      R(m_nAlarmChuuihouSetteiKyori, 0), R(m_nAlarmChuuihouNissuu, 0),
      R(m_dtAlarmChuuihouSetteiHiduke, kEmpty), R(m_nAlarmChuuihouKyori, 0),
      R(m_nAlarmKeihouKakuninFlg, 0), R(m_nAlarmChuuihouKakuninFlg, 0), R(m_strAlarmItemName, e),
      R(m_dtLogDataYobi1, kEmpty), R(m_dtLogDataYobi2, kEmpty), R(m_nCount, 0), R(m_nCountALL, 0),
      R(m_nLogDataYobi1, 0), R(m_nLogDataYobi2, 0), R(m_nAlarmKeihouFlg, 0), R(m_nAlarmChuuihouFlg, 0),
      R(m_nAlarmHatureiJouken, 0),
      // oil
      R(m_nOkiniiriOil, 1), R(m_fOilShiyouryou, 4.0f), R(m_nKoukanHojuu, 0), R(m_strBrand, e),
      R(m_strOilBikou1, e), R(m_strOilGradeAPI, e), R(m_strOilGradeGF, e), R(m_strOilGradeJASO, e),
      R(m_strHinmei, e), R(m_strOilNendo1, e), R(m_strOilNendo2, e), R(m_strShiyouOil, e),
      R(m_wOilSyurui, 0), R(m_wOilRandomNo1, 0), R(m_wOilRandomNo2, 0), R(m_dtOilTourokuNichiji, kEmpty),
      R(m_strOilYobi1, e), R(m_strLogDataYobi1, e), R(m_strOilTenkazaiName, e), R(m_nOilTenkazaiUmu, 0),
      R(m_fOilTenkazaiRyou, 0.0f), R(m_strTenkazaiBrand, e), R(m_strTenkazaiName, e),
      R(m_strOilTenkazaiSonota, e), R(m_iTenkazaiYobi, 0), R(m_strTenkazaiURL, e), R(m_strTenkazaiYobi, e),
      R(m_dtTenkazaiTourokuNichiji, kEmpty),
      // shop and money
      R(m_strShopName, e), R(m_strShopJuusyo, e), R(m_strShopTel, e), R(m_strShopFax, e),
      R(m_strShopBrand, e), R(m_nShopSelf, 0), R(m_strShopYuubinBangou, e), R(m_strShopURL, e),
      R(m_strShopMail, e), R(m_strShopSyubetu, e), R(m_strShopBikou, e), R(m_dtShopTourokuNichiji, kEmpty),
      R(m_iShopYobi, 0), R(m_nMoneyLineCount, 0), R(m_strLogDataYobi2, e), R(m_nLogDataYobi3, 0),
      // other periodic entries
      R(m_fShiyouryou, 0.0f), R(m_strLogDataYobi3, e), R(m_strSolidBrand, e), R(m_strSolidHinmei, e),
      R(m_strSolidMemo, e), R(m_nSagyouSyubetu, 0), R(m_strSagyouKiroku, e), R(m_strSuuryouTanni, e),
      R(m_wSolid1, 0), R(m_wSolid2, 0), R(m_wSolid3, 0), R(m_dtSolid, kEmpty),
      // driving
      R(m_nSyukkoOdmeter, 0), R(m_dtSoukouYobi, kEmpty), R(m_dtSyukkoNichiji, kEmpty),
      R(m_dtNyuukoNichiji, kEmpty), R(m_iTenkou, 0), R(m_strMokutekichi, e), R(m_strKeiro, e),
      R(m_nSoukouSpan, 0), R(m_tsJitsuSoukouJikan, CTimeSpan()), R(m_bJitsuSoukouJikan, 0),
      R(m_dSoukouHeikinSokudo, 0.0), R(m_strSoukouJoukyouMemo, e), R(m_strSoukouMemo, e),
      R(m_nSoukouKounenpiKyori, 0), R(m_nSoukouHeikinKyori, 0), R(m_nSoukouTeinenpiKyori, 0),
      R(m_bSoukouPattern1, 1), R(m_bSoukouPattern2, 0), R(m_bSoukouPattern3, 0), R(m_dNenpiHeikin, 0.0),
      R(m_dNenpiHeikinTougai, 0.0), R(m_dNenpiSaikou, 0.0), R(m_dNenpiSaiaku, 0.0), R(m_dNenpiKasou, 0.0),
      R(m_dNenpiKasouRituHeikinnenpi, 0.0), R(m_dNenpiKasouRituKounenpi, 0.0),
      R(m_dNenpiKasouRituTeinenpi, 0.0), R(m_nNenryouhiKintou, 0), R(m_nNenryouhiKasou, 0),
      R(m_nNenryouTanka, 0), R(m_dNenryouTankaKonkaiHeikinSoukou, 0.0),
      R(m_nSoukouYobiA, (std::array<int, 23>{})), R(m_nSoukouYobiB, (std::array<int, 23>{})),
      R(m_nSoukouYobiC, (std::array<int, 23>{})), R(m_nSoukouYobiD, 0),
      // refuelling
      R(m_nMantan, 0), R(m_nKyuuyuYobi1, 0), R(m_nKyuuyuYobi2, 0), R(m_nNenpiSansyutuJogai, 0),
      R(m_nMantanKyuuyuKukanSoukouPattern, 0), R(m_nMantanKyuuyuKukanSoukouAcOffGentei, 0),
      R(m_nNenpiToukeiSansyutuJogai, 0), R(m_nSoukouKyoriMantanKyuuyuKukan, 0),
      R(m_dKyuuyuRyouMantanKyuuyuKukan, 0.0), R(m_nNenryouhiMantanKyuuyuKukan, 0),
      R(m_nSoukouKyoriRuikei, 0), R(m_dKyuuyuRyouRuikei, 0.0), R(m_nNenryouhiRuikei, 0),
      R(m_dNenryouTankaHeikinZenkaiKukan, 0.0), R(m_dNenryouTankaHeikinKonkaiKukan, 0.0),
      R(m_nSoukouKyoriZenkaiKyuuyu, 0), R(m_dKyuuyuRyou, 0.0), R(m_nNenryouGoukeiKingakuKonkai, 0),
      R(m_nNenryouTankaKonkai, 0), R(m_nNenryouSyouhizei, 0), R(m_nTenkazaiTanka, 0),
      R(m_dKyuuyuRyouKasan, 0.0), R(m_nTenkazaiSyouhizei, 0), R(m_dTenkazaiHonsuu, 0.0),
      R(m_nNenryouTenkazaiKingaku, 0), R(m_nNenryouAndTenkazaiKingaku, 0), R(m_nNenryouZeiMode, 2),
      R(m_strNenryouHinban, e), R(m_nNenryouKeihiKonkai, 0), R(m_nNenryouGoukeiKingakuKeihiKomiKonkai, 0),
      R(m_nTenkazaiZeiMode, 2), R(m_strTenkazaiHinban, e), R(m_nTenkazaiKeihi, 0),
      R(m_nTenkazaiGoukeiKingakuKeihiKomi, 0), R(m_strKyuuyuYobi1, e), R(m_strKyuuyuYobi2, e),
      R(m_strMantanKyuuyuKukanSoukouJoukyou, e), R(m_strBikouKyuuyu, e), R(m_nNenryouSyoukei, 0),
      R(m_nTenkazaiSyoukei, 0), R(m_dNenryouZeiritu, 0.0), R(m_dTenkazaiZeiritu, 0.0),
      R(m_nNenryouTenkazaiUmu, 0), R(m_wKyuuyuYobi, 0), R(m_dNenpi1, 0.0), R(m_dNenpi2, 0.0),
      R(m_dNenpi4, 0.0), R(m_dNenpi5, 0.0), R(m_dNenpi3Zenkai, 0.0), R(m_dNenpi6Zenkai, 0.0),
      R(m_dNenpi7Zenkai, 0.0), R(m_dNenpi8Zenkai, 0.0), R(m_dNenpi3, 0.0), R(m_dNenpi6, 0.0),
      R(m_dNenpi7, 0.0), R(m_dNenpi8, 0.0), R(m_strNenryouSyurui, e), R(m_strNenryouBrand, e),
      R(m_strNenryouTenkazaiName, e), R(m_strNenryouSyuruiZenkaiMantan, e),
      R(m_strNenryouBrandZenkaiMantan, e), R(m_strNenryouTenkazaiNameZenkaiMantan, e),
      R(m_strEngineOilBrand, e), R(m_strEngineOilGradeAPI, e), R(m_strEngineOilGradeGF, e),
      R(m_strEngineOilGradeJASO, e), R(m_strEngineOilHinmei, e), R(m_strEngineOilNendo1, e),
      R(m_strEngineOilNendo2, e), R(m_strEngineOilTenkazaiName, e), R(m_nEngineOilTenkazaiUmu, 0),
      R(m_fEngineOilRyou, 0.0f), R(m_strEngineOilBrandZenkaiMantan, e),
      R(m_strEngineOilGradeAPIZenkaiMantan, e), R(m_strEngineOilGradeGFZenkaiMantan, e),
      R(m_strEngineOilGradeJASOZenkaiMantan, e), R(m_strEngineOilHinmeiZenkaiMantan, e),
      R(m_strEngineOilNendo1ZenkaiMantan, e), R(m_strEngineOilNendo2ZenkaiMantan, e),
      R(m_strEngineOilTenkazaiNameZenkaiMantan, e), R(m_nEngineOilTenkazaiUmuZenkaiMantan, 0),
      R(m_fEngineOilRyouZenkaiMantan, 0.0f), R(m_nSelfKyuuyu, 0), R(m_dNenpikeiNenpi, 0.0),
      R(m_dNenpikeiNenpiKanzan, 0.0), R(m_nNenpikeiNyuuryoku, 0),
      // the rest
      R(m_wKyoriTanni, 0), R(m_strNenpikeiTanni, e), R(m_nNenpikeiYuukou, 0), R(m_nGoukeiKingaku, 0),
      R(m_strLogDataYobi, (std::array<std::string, 10>{})), R(m_spanSyoyouJikan, COleDateTimeSpan()),
  };
  // clang-format on
}

#undef R

namespace {

// Needs a type called E in scope: the template parameter in AddCommon and AddTeiki, a using alias
// in the list functions. Field and member are given separately because their names can differ, as
// with m_strSolidBrand and m_strBrand. &E::member may also name a member of a base class; its
// pointer type then names the base, which MakeLink accepts because it deduces Owner apart from E.
#define L(field, member) MakeLink<E>(#field, &CLogData::field, &E::member)

// Appends the thirty links that the four entry classes share. The list functions call it first, on
// an empty vector, so these links take places 0 to 29 and get the same seeds in all four lists. E
// is deduced from the vector, and a class that lacks one of the members fails to compile. The
// mark, the element type and the money lines have no row in ResetCases, so it is these links that
// make ExpectRecordHas look at them.
template <class E>
void AddCommon(std::vector<Link<E>>& v) {
  // Order sets the seeds: the dates at places 3, 4 and 5 become 39003.5, 39004.5 and 39005.5, so a
  // mix-up between neighbours shows. The money lines at place 25 count from 100 * 25 = 2500, which
  // gives m_nTanka 2502 in the first line and 2503 in the second. The line count right after them,
  // at place 26, gets 1026 as an int, more than the fifty lines. The lists therefore expect the
  // count copied as it stands, not clamped, and the lines kept whatever it says.
  v.insert(v.end(), {
                        L(m_wLogElementMark, m_wLogElementMark),
                        L(m_wLogElementType, m_wLogElementType),
                        L(m_strEventTitle, m_strEventTitle),
                        L(m_dtEventDate, m_dtEventDate),
                        L(m_dtSakusei, m_dtSakusei),
                        L(m_dtKoushin, m_dtKoushin),
                        L(m_wRansu1, m_wRansu1),
                        L(m_wRansu2, m_wRansu2),
                        L(m_nOdometer, m_nOdometer),
                        L(m_wLogSyubetu, m_wLogSyubetu),
                        L(m_nCount, m_nCount),
                        L(m_nCountALL, m_nCountALL),
                        L(m_strShopName, m_strShopName),
                        L(m_strShopJuusyo, m_strShopJuusyo),
                        L(m_strShopTel, m_strShopTel),
                        L(m_strShopFax, m_strShopFax),
                        L(m_strShopBrand, m_strShopBrand),
                        L(m_nShopSelf, m_nShopSelf),
                        L(m_strShopYuubinBangou, m_strShopYuubinBangou),
                        L(m_strShopURL, m_strShopURL),
                        L(m_strShopMail, m_strShopMail),
                        L(m_strShopSyubetu, m_strShopSyubetu),
                        L(m_strShopBikou, m_strShopBikou),
                        L(m_dtShopTourokuNichiji, m_dtShopTourokuNichiji),
                        L(m_iShopYobi, m_iShopYobi),
                        L(m_aMoneyLineData, m_aMoneyLineData),
                        L(m_nMoneyLineCount, m_nMoneyLineCount),
                        L(m_wKyoriTanni, m_wKyoriTanni),
                        L(m_nGoukeiKingaku, m_nGoukeiKingaku),
                        L(m_spanSyoyouJikan, m_spanSyoyouJikan),
                    });
}

// Appends the eighteen links that CTeikiOil and CTeikiSolid have beyond the common ones. Called
// straight after AddCommon, it fills places 30 to 47, so the links of the class itself begin at
// 48. The CSoukou and CKyuuyu lists do not call it, and ExpectRecordHas then requires these record
// fields at their reset values for those two classes.
template <class E>
void AddTeiki(std::vector<Link<E>>& v) {
  // Many of these fields have similar names and reset to the same 0, so the seeds are what tells
  // them apart. As ints, m_nAlarmKeihouSetteiKyori at place 37 gets 1037 and
  // m_nAlarmChuuihouSetteiKyori at place 38 gets 1038. The flags are seeded the same way,
  // m_nAlarmKeihouKakuninFlg at place 42 with 1042, so a copy that narrows a flag to 0 or 1 fails.
  v.insert(v.end(), {
                        L(m_wTeikiSyubetu, m_wTeikiSyubetu),
                        L(m_iTeikiSyubetu, m_iTeikiSyubetu),
                        L(m_dtAlarmKeihouSetteiHiduke, m_dtAlarmKeihouSetteiHiduke),
                        L(m_iAlarmSyubetu, m_iAlarmSyubetu),
                        L(m_nAlarmNen, m_nAlarmNen),
                        L(m_nAlarmTsuki, m_nAlarmTsuki),
                        L(m_nAlarmKyori, m_nAlarmKyori),
                        L(m_nAlarmKeihouSetteiKyori, m_nAlarmKeihouSetteiKyori),
                        L(m_nAlarmChuuihouSetteiKyori, m_nAlarmChuuihouSetteiKyori),
                        L(m_nAlarmChuuihouNissuu, m_nAlarmChuuihouNissuu),
                        L(m_dtAlarmChuuihouSetteiHiduke, m_dtAlarmChuuihouSetteiHiduke),
                        L(m_nAlarmChuuihouKyori, m_nAlarmChuuihouKyori),
                        L(m_nAlarmKeihouKakuninFlg, m_nAlarmKeihouKakuninFlg),
                        L(m_nAlarmChuuihouKakuninFlg, m_nAlarmChuuihouKakuninFlg),
                        L(m_strAlarmItemName, m_strAlarmItemName),
                        L(m_nAlarmKeihouFlg, m_nAlarmKeihouFlg),
                        L(m_nAlarmChuuihouFlg, m_nAlarmChuuihouFlg),
                        L(m_nAlarmHatureiJouken, m_nAlarmHatureiJouken),
                    });
}

}  // namespace

// Pairs the record with CTeikiOil in 75 links: thirty common ones, eighteen from AddTeiki and 27
// of its own. m_strLogDataYobi1 stands among the oil rows of ResetCases but has no link here, so
// ExpectRecordHas expects it at its reset value when given this list. If the class starts to carry
// another field, that field needs a link here, or the check reports it as not reset.
std::vector<Link<CTeikiOil>> OilLinks() {
  using E = CTeikiOil;
  std::vector<Link<E>> v;
  // The order of the two helpers decides which seeds the fields get, not which fields are linked.
  // Changing it does no harm while one list both fills and checks, because the places move
  // together on both sides.
  AddCommon(v);
  AddTeiki(v);
  // List a record field once per list: with two links RecordFrom would write it twice, the later
  // seed would win, and the earlier link's recordHas would fail. The two brand fields show how the
  // seeds work here: m_strBrand is at place 51 and m_strTenkazaiBrand at place 68, so their texts
  // end in 51 and 68. A float at place 49 gets 49.25, which binary holds exactly, so Same can
  // compare with a plain ==.
  v.insert(v.end(), {
                        L(m_nOkiniiriOil, m_nOkiniiriOil),
                        L(m_fOilShiyouryou, m_fOilShiyouryou),
                        L(m_nKoukanHojuu, m_nKoukanHojuu),
                        L(m_strBrand, m_strBrand),
                        L(m_strOilBikou1, m_strOilBikou1),
                        L(m_strOilGradeAPI, m_strOilGradeAPI),
                        L(m_strOilGradeGF, m_strOilGradeGF),
                        L(m_strOilGradeJASO, m_strOilGradeJASO),
                        L(m_strHinmei, m_strHinmei),
                        L(m_strOilNendo1, m_strOilNendo1),
                        L(m_strOilNendo2, m_strOilNendo2),
                        L(m_strShiyouOil, m_strShiyouOil),
                        L(m_wOilSyurui, m_wOilSyurui),
                        L(m_wOilRandomNo1, m_wOilRandomNo1),
                        L(m_wOilRandomNo2, m_wOilRandomNo2),
                        L(m_dtOilTourokuNichiji, m_dtOilTourokuNichiji),
                        L(m_strOilYobi1, m_strOilYobi1),
                        L(m_strOilTenkazaiName, m_strOilTenkazaiName),
                        L(m_nOilTenkazaiUmu, m_nOilTenkazaiUmu),
                        L(m_fOilTenkazaiRyou, m_fOilTenkazaiRyou),
                        L(m_strTenkazaiBrand, m_strTenkazaiBrand),
                        L(m_strTenkazaiName, m_strTenkazaiName),
                        L(m_strOilTenkazaiSonota, m_strOilTenkazaiSonota),
                        L(m_iTenkazaiYobi, m_iTenkazaiYobi),
                        L(m_strTenkazaiURL, m_strTenkazaiURL),
                        L(m_strTenkazaiYobi, m_strTenkazaiYobi),
                        L(m_dtTenkazaiTourokuNichiji, m_dtTenkazaiTourokuNichiji),
                    });
  return v;
}

// Pairs the record with CTeikiSolid in 59 links, eleven of them its own. The entry's m_strBrand
// and m_strHinmei go to the record's m_strSolidBrand and m_strSolidHinmei. The record also has an
// m_strBrand and an m_strHinmei, which OilLinks uses; they have no link here, so ExpectRecordHas
// fails if a solid entry writes its texts there.
std::vector<Link<CTeikiSolid>> SolidLinks() {
  using E = CTeikiSolid;
  std::vector<Link<E>> v;
  AddCommon(v);
  AddTeiki(v);
  // The two renamed pairs sit at places 49 and 50. Both ends of a pair get the same seed, so the
  // record's m_strSolidBrand and the entry's m_strBrand both end in 49, and swapping brand and
  // product name shows on either side.
  v.insert(v.end(), {
                        L(m_fShiyouryou, m_fShiyouryou),
                        L(m_strSolidBrand, m_strBrand),
                        L(m_strSolidHinmei, m_strHinmei),
                        L(m_strSolidMemo, m_strSolidMemo),
                        L(m_nSagyouSyubetu, m_nSagyouSyubetu),
                        L(m_strSagyouKiroku, m_strSagyouKiroku),
                        L(m_strSuuryouTanni, m_strSuuryouTanni),
                        L(m_wSolid1, m_wSolid1),
                        L(m_wSolid2, m_wSolid2),
                        L(m_wSolid3, m_wSolid3),
                        L(m_dtSolid, m_dtSolid),
                    });
  return v;
}

// Pairs the record with CSoukou in 65 links: the thirty common ones and 35 of its own, which start
// at place 30 because AddTeiki is not called. m_nSyukkoOdmeter is a different field from the
// common m_nOdometer. As ints they get 1030 and 1008, so filling one from the other is caught.
std::vector<Link<CSoukou>> SoukouLinks() {
  using E = CSoukou;
  std::vector<Link<E>> v;
  AddCommon(v);
  // m_nSoukouYobiA, m_nSoukouYobiB and m_nSoukouYobiC are at places 61, 62 and 63. An int array
  // element gets 100 * seed + index, so the first row runs from 6100 to 6122 and the second starts
  // at 6200. With 23 elements the rows cannot overlap, and a shifted or swapped row fails. The
  // CTimeSpan at place 38 gets 61 * 38 + 7 = 2325 seconds, or 38 minutes 45 seconds, so a copy
  // that drops the seconds fails too.
  v.insert(v.end(), {
                        L(m_nSyukkoOdmeter, m_nSyukkoOdmeter),
                        L(m_dtSoukouYobi, m_dtSoukouYobi),
                        L(m_dtSyukkoNichiji, m_dtSyukkoNichiji),
                        L(m_dtNyuukoNichiji, m_dtNyuukoNichiji),
                        L(m_iTenkou, m_iTenkou),
                        L(m_strMokutekichi, m_strMokutekichi),
                        L(m_strKeiro, m_strKeiro),
                        L(m_nSoukouSpan, m_nSoukouSpan),
                        L(m_tsJitsuSoukouJikan, m_tsJitsuSoukouJikan),
                        L(m_bJitsuSoukouJikan, m_bJitsuSoukouJikan),
                        L(m_dSoukouHeikinSokudo, m_dSoukouHeikinSokudo),
                        L(m_strSoukouJoukyouMemo, m_strSoukouJoukyouMemo),
                        L(m_strSoukouMemo, m_strSoukouMemo),
                        L(m_nSoukouKounenpiKyori, m_nSoukouKounenpiKyori),
                        L(m_nSoukouHeikinKyori, m_nSoukouHeikinKyori),
                        L(m_nSoukouTeinenpiKyori, m_nSoukouTeinenpiKyori),
                        L(m_bSoukouPattern1, m_bSoukouPattern1),
                        L(m_bSoukouPattern2, m_bSoukouPattern2),
                        L(m_bSoukouPattern3, m_bSoukouPattern3),
                        L(m_dNenpiHeikin, m_dNenpiHeikin),
                        L(m_dNenpiHeikinTougai, m_dNenpiHeikinTougai),
                        L(m_dNenpiSaikou, m_dNenpiSaikou),
                        L(m_dNenpiSaiaku, m_dNenpiSaiaku),
                        L(m_dNenpiKasou, m_dNenpiKasou),
                        L(m_dNenpiKasouRituHeikinnenpi, m_dNenpiKasouRituHeikinnenpi),
                        L(m_dNenpiKasouRituKounenpi, m_dNenpiKasouRituKounenpi),
                        L(m_dNenpiKasouRituTeinenpi, m_dNenpiKasouRituTeinenpi),
                        L(m_nNenryouhiKintou, m_nNenryouhiKintou),
                        L(m_nNenryouhiKasou, m_nNenryouhiKasou),
                        L(m_nNenryouTanka, m_nNenryouTanka),
                        L(m_dNenryouTankaKonkaiHeikinSoukou, m_dNenryouTankaKonkaiHeikinSoukou),
                        L(m_nSoukouYobiA, m_nSoukouYobiA),
                        L(m_nSoukouYobiB, m_nSoukouYobiB),
                        L(m_nSoukouYobiC, m_nSoukouYobiC),
                        L(m_nSoukouYobiD, m_nSoukouYobiD),
                    });
  return v;
}

// Pairs the record with CKyuuyu in 104 links, 74 of them its own. The twenty engine-oil fields are
// kept out on purpose of this list: they have rows in ResetCases, so ExpectRecordHas called with
// it demands that they stay at their reset values. Adding them here would turn that demand into
// its opposite.
std::vector<Link<CKyuuyu>> KyuuyuLinks() {
  using E = CKyuuyu;
  std::vector<Link<E>> v;
  AddCommon(v);
  // The m_dNenpi members are not in number order, and only their places count: as doubles,
  // m_dNenpi3Zenkai at place 78 gets 78.125 and m_dNenpi3 at place 82 gets 82.125. Six record
  // fields, from m_strTenkazaiName to m_dtTenkazaiTourokuNichiji, are also linked in OilLinks, so
  // both classes use the same storage in the record. Their seeds differ between the lists:
  // m_strTenkazaiName is at place 93 here and at 69 there.
  v.insert(v.end(), {
                        L(m_nMantan, m_nMantan),
                        L(m_nKyuuyuYobi1, m_nKyuuyuYobi1),
                        L(m_nKyuuyuYobi2, m_nKyuuyuYobi2),
                        L(m_nNenpiSansyutuJogai, m_nNenpiSansyutuJogai),
                        L(m_nMantanKyuuyuKukanSoukouPattern, m_nMantanKyuuyuKukanSoukouPattern),
                        L(m_nMantanKyuuyuKukanSoukouAcOffGentei, m_nMantanKyuuyuKukanSoukouAcOffGentei),
                        L(m_nNenpiToukeiSansyutuJogai, m_nNenpiToukeiSansyutuJogai),
                        L(m_nSoukouKyoriMantanKyuuyuKukan, m_nSoukouKyoriMantanKyuuyuKukan),
                        L(m_dKyuuyuRyouMantanKyuuyuKukan, m_dKyuuyuRyouMantanKyuuyuKukan),
                        L(m_nNenryouhiMantanKyuuyuKukan, m_nNenryouhiMantanKyuuyuKukan),
                        L(m_nSoukouKyoriRuikei, m_nSoukouKyoriRuikei),
                        L(m_dKyuuyuRyouRuikei, m_dKyuuyuRyouRuikei),
                        L(m_nNenryouhiRuikei, m_nNenryouhiRuikei),
                        L(m_dNenryouTankaHeikinZenkaiKukan, m_dNenryouTankaHeikinZenkaiKukan),
                        L(m_dNenryouTankaHeikinKonkaiKukan, m_dNenryouTankaHeikinKonkaiKukan),
                        L(m_nSoukouKyoriZenkaiKyuuyu, m_nSoukouKyoriZenkaiKyuuyu),
                        L(m_dKyuuyuRyou, m_dKyuuyuRyou),
                        L(m_nNenryouGoukeiKingakuKonkai, m_nNenryouGoukeiKingakuKonkai),
                        L(m_nNenryouTankaKonkai, m_nNenryouTankaKonkai),
                        L(m_nNenryouSyouhizei, m_nNenryouSyouhizei),
                        L(m_nTenkazaiTanka, m_nTenkazaiTanka),
                        L(m_dKyuuyuRyouKasan, m_dKyuuyuRyouKasan),
                        L(m_nTenkazaiSyouhizei, m_nTenkazaiSyouhizei),
                        L(m_dTenkazaiHonsuu, m_dTenkazaiHonsuu),
                        L(m_nNenryouTenkazaiKingaku, m_nNenryouTenkazaiKingaku),
                        L(m_nNenryouAndTenkazaiKingaku, m_nNenryouAndTenkazaiKingaku),
                        L(m_nNenryouZeiMode, m_nNenryouZeiMode),
                        L(m_strNenryouHinban, m_strNenryouHinban),
                        L(m_nNenryouKeihiKonkai, m_nNenryouKeihiKonkai),
                        L(m_nNenryouGoukeiKingakuKeihiKomiKonkai, m_nNenryouGoukeiKingakuKeihiKomiKonkai),
                        L(m_nTenkazaiZeiMode, m_nTenkazaiZeiMode),
                        L(m_strTenkazaiHinban, m_strTenkazaiHinban),
                        L(m_nTenkazaiKeihi, m_nTenkazaiKeihi),
                        L(m_nTenkazaiGoukeiKingakuKeihiKomi, m_nTenkazaiGoukeiKingakuKeihiKomi),
                        L(m_strKyuuyuYobi1, m_strKyuuyuYobi1),
                        L(m_strKyuuyuYobi2, m_strKyuuyuYobi2),
                        L(m_strMantanKyuuyuKukanSoukouJoukyou, m_strMantanKyuuyuKukanSoukouJoukyou),
                        L(m_strBikouKyuuyu, m_strBikouKyuuyu),
                        L(m_nNenryouSyoukei, m_nNenryouSyoukei),
                        L(m_nTenkazaiSyoukei, m_nTenkazaiSyoukei),
                        L(m_dNenryouZeiritu, m_dNenryouZeiritu),
                        L(m_dTenkazaiZeiritu, m_dTenkazaiZeiritu),
                        L(m_nNenryouTenkazaiUmu, m_nNenryouTenkazaiUmu),
                        L(m_wKyuuyuYobi, m_wKyuuyuYobi),
                        L(m_dNenpi1, m_dNenpi1),
                        L(m_dNenpi2, m_dNenpi2),
                        L(m_dNenpi4, m_dNenpi4),
                        L(m_dNenpi5, m_dNenpi5),
                        L(m_dNenpi3Zenkai, m_dNenpi3Zenkai),
                        L(m_dNenpi6Zenkai, m_dNenpi6Zenkai),
                        L(m_dNenpi7Zenkai, m_dNenpi7Zenkai),
                        L(m_dNenpi8Zenkai, m_dNenpi8Zenkai),
                        L(m_dNenpi3, m_dNenpi3),
                        L(m_dNenpi6, m_dNenpi6),
                        L(m_dNenpi7, m_dNenpi7),
                        L(m_dNenpi8, m_dNenpi8),
                        L(m_strNenryouSyurui, m_strNenryouSyurui),
                        L(m_strNenryouBrand, m_strNenryouBrand),
                        L(m_strNenryouTenkazaiName, m_strNenryouTenkazaiName),
                        L(m_strNenryouSyuruiZenkaiMantan, m_strNenryouSyuruiZenkaiMantan),
                        L(m_strNenryouBrandZenkaiMantan, m_strNenryouBrandZenkaiMantan),
                        L(m_strNenryouTenkazaiNameZenkaiMantan, m_strNenryouTenkazaiNameZenkaiMantan),
                        L(m_nSelfKyuuyu, m_nSelfKyuuyu),
                        L(m_strTenkazaiName, m_strTenkazaiName),
                        L(m_strTenkazaiBrand, m_strTenkazaiBrand),
                        L(m_strTenkazaiURL, m_strTenkazaiURL),
                        L(m_strTenkazaiYobi, m_strTenkazaiYobi),
                        L(m_iTenkazaiYobi, m_iTenkazaiYobi),
                        L(m_dtTenkazaiTourokuNichiji, m_dtTenkazaiTourokuNichiji),
                        L(m_dNenpikeiNenpi, m_dNenpikeiNenpi),
                        L(m_dNenpikeiNenpiKanzan, m_dNenpikeiNenpiKanzan),
                        L(m_nNenpikeiNyuuryoku, m_nNenpikeiNyuuryoku),
                        L(m_strNenpikeiTanni, m_strNenpikeiTanni),
                        L(m_nNenpikeiYuukou, m_nNenpikeiYuukou),
                    });
  return v;
}

// Kept apart from KyuuyuLinks so that a test can fill these record fields and check that the entry
// received them, without expecting them back. Places start again at 0, so seeds are distinct
// within this list but repeat those of KyuuyuLinks: m_strEngineOilGradeGF and the common
// m_strEventTitle both have seed 2. The common links are absent, so ExpectRecordHas with this list
// would expect the common fields that have a ResetCases row at their reset values.
std::vector<Link<CKyuuyu>> KyuuyuSnapshotLinks() {
  using E = CKyuuyu;
  // The second ten repeat the first ten in the same order with the ZenkaiMantan ending, so
  // partners are ten places apart. m_strEngineOilBrand has seed 0 and
  // m_strEngineOilBrandZenkaiMantan seed 10, which exposes a copy that fills both sets from one.
  // Keep both halves complete when a value is added.
  return {
      L(m_strEngineOilBrand, m_strEngineOilBrand),
      L(m_strEngineOilGradeAPI, m_strEngineOilGradeAPI),
      L(m_strEngineOilGradeGF, m_strEngineOilGradeGF),
      L(m_strEngineOilGradeJASO, m_strEngineOilGradeJASO),
      L(m_strEngineOilHinmei, m_strEngineOilHinmei),
      L(m_strEngineOilNendo1, m_strEngineOilNendo1),
      L(m_strEngineOilNendo2, m_strEngineOilNendo2),
      L(m_strEngineOilTenkazaiName, m_strEngineOilTenkazaiName),
      L(m_nEngineOilTenkazaiUmu, m_nEngineOilTenkazaiUmu),
      L(m_fEngineOilRyou, m_fEngineOilRyou),
      L(m_strEngineOilBrandZenkaiMantan, m_strEngineOilBrandZenkaiMantan),
      L(m_strEngineOilGradeAPIZenkaiMantan, m_strEngineOilGradeAPIZenkaiMantan),
      L(m_strEngineOilGradeGFZenkaiMantan, m_strEngineOilGradeGFZenkaiMantan),
      L(m_strEngineOilGradeJASOZenkaiMantan, m_strEngineOilGradeJASOZenkaiMantan),
      L(m_strEngineOilHinmeiZenkaiMantan, m_strEngineOilHinmeiZenkaiMantan),
      L(m_strEngineOilNendo1ZenkaiMantan, m_strEngineOilNendo1ZenkaiMantan),
      L(m_strEngineOilNendo2ZenkaiMantan, m_strEngineOilNendo2ZenkaiMantan),
      L(m_strEngineOilTenkazaiNameZenkaiMantan, m_strEngineOilTenkazaiNameZenkaiMantan),
      L(m_nEngineOilTenkazaiUmuZenkaiMantan, m_nEngineOilTenkazaiUmuZenkaiMantan),
      L(m_fEngineOilRyouZenkaiMantan, m_fEngineOilRyouZenkaiMantan),
  };
}

#undef L

}  // namespace ldf
