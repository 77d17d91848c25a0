// The refuelling entry's bytes, field by field in the file's order.
#include <gtest/gtest.h>

#include "EntryParts.h"
#include "records/CKyuuyu.h"

namespace {

using K = CKyuuyu;

// Appends one of the two engine-oil snapshots; the flag picks the plain members or the ones ending
// in ZenkaiMantan. Both branches list the same ten fields in the same order: eight texts, an int
// and a float. A change to one branch must be weighed against the other, because the two blocks
// have the same shape in the file.
void AppendEngineOil(Layout<K>& L, bool zenkai) {
  if (!zenkai) {
    L.str(F(K::m_strEngineOilBrand)).str(F(K::m_strEngineOilGradeAPI)).str(F(K::m_strEngineOilGradeGF));
    L.str(F(K::m_strEngineOilGradeJASO)).str(F(K::m_strEngineOilHinmei)).str(F(K::m_strEngineOilNendo1));
    L.str(F(K::m_strEngineOilNendo2)).str(F(K::m_strEngineOilTenkazaiName));
    // The oil amount is a 4-byte float, unlike the fuel amounts, which are 8-byte doubles.
    // Appending it as a double would shift everything after it by four bytes.
    L.i32(F(K::m_nEngineOilTenkazaiUmu)).f32(F(K::m_fEngineOilRyou));
  } else {
    L.str(F(K::m_strEngineOilBrandZenkaiMantan)).str(F(K::m_strEngineOilGradeAPIZenkaiMantan));
    L.str(F(K::m_strEngineOilGradeGFZenkaiMantan)).str(F(K::m_strEngineOilGradeJASOZenkaiMantan));
    L.str(F(K::m_strEngineOilHinmeiZenkaiMantan)).str(F(K::m_strEngineOilNendo1ZenkaiMantan));
    L.str(F(K::m_strEngineOilNendo2ZenkaiMantan)).str(F(K::m_strEngineOilTenkazaiNameZenkaiMantan));
    L.i32(F(K::m_nEngineOilTenkazaiUmuZenkaiMantan)).f32(F(K::m_fEngineOilRyouZenkaiMantan));
  }
}

// The order of the calls is the order of the bytes, so no call may move unless the class reads and
// writes in the new order too. Fields without a given value take one from the layout's counter: an
// int gets 1000 + 7 * n, so the third field of a fresh layout would hold 1021. Inserting a field
// changes the later values, but bytes and checks change together.
Layout<K> KyuuyuLayout() {
  Layout<K> L;
  PartOptions opt;
  // The inherited parts come before the fields of the class itself. Both get the same options, so
  // they describe one and the same entry.
  AppendLogPart(L, opt);
  AppendKirokuboPart(L, opt);
  // 1. flags and the interval distance
  L.i32(F(K::m_nMantan), 1)
      .i32(F(K::m_nKyuuyuYobi1))
      .i32(F(K::m_nKyuuyuYobi2))
      .i32(F(K::m_nNenpiSansyutuJogai));
  L.i32(F(K::m_nMantanKyuuyuKukanSoukouPattern)).i32(F(K::m_nMantanKyuuyuKukanSoukouAcOffGentei));
  L.i32(F(K::m_nNenpiToukeiSansyutuJogai)).i32(F(K::m_nSoukouKyoriMantanKyuuyuKukan));
  // 2. interval values and running sums
  L.f64(F(K::m_dKyuuyuRyouMantanKyuuyuKukan)).i32(F(K::m_nNenryouhiMantanKyuuyuKukan));
  // Ints and doubles alternate here, taking 4, 8 and 4 bytes, so a wrong type disturbs the rest of
  // the record and not just its own field.
  L.i32(F(K::m_nSoukouKyoriRuikei)).f64(F(K::m_dKyuuyuRyouRuikei)).i32(F(K::m_nNenryouhiRuikei));
  L.f64(F(K::m_dNenryouTankaHeikinZenkaiKukan)).f64(F(K::m_dNenryouTankaHeikinKonkaiKukan));
  L.i32(F(K::m_nSoukouKyoriZenkaiKyuuyu)).f64(F(K::m_dKyuuyuRyou));
  // 3. prices and taxes
  L.i32(F(K::m_nNenryouGoukeiKingakuKonkai)).i32(F(K::m_nNenryouTankaKonkai)).i32(F(K::m_nNenryouSyouhizei));
  L.i32(F(K::m_nTenkazaiTanka)).f64(F(K::m_dKyuuyuRyouKasan)).i32(F(K::m_nTenkazaiSyouhizei));
  L.f64(F(K::m_dTenkazaiHonsuu)).i32(F(K::m_nNenryouTenkazaiKingaku)).i32(F(K::m_nNenryouAndTenkazaiKingaku));
  L.i32(F(K::m_nNenryouZeiMode));
  // 4. part numbers and expenses
  L.str(F(K::m_strNenryouHinban))
      .i32(F(K::m_nNenryouKeihiKonkai))
      .i32(F(K::m_nNenryouGoukeiKingakuKeihiKomiKonkai));
  L.i32(F(K::m_nTenkazaiZeiMode)).str(F(K::m_strTenkazaiHinban)).i32(F(K::m_nTenkazaiKeihi));
  L.i32(F(K::m_nTenkazaiGoukeiKingakuKeihiKomi));
  // 5. texts
  L.str(F(K::m_strKyuuyuYobi1)).str(F(K::m_strKyuuyuYobi2)).str(F(K::m_strMantanKyuuyuKukanSoukouJoukyou));
  L.str(F(K::m_strBikouKyuuyu));
  // 6. subtotals and rates
  L.i32(F(K::m_nNenryouSyoukei)).i32(F(K::m_nTenkazaiSyoukei)).f64(F(K::m_dNenryouZeiritu));
  // The last field of this group is a WORD of two bytes. Its generated value is 200 plus the
  // counter, which keeps it well inside 16 bits.
  L.f64(F(K::m_dTenkazaiZeiritu)).i32(F(K::m_nNenryouTenkazaiUmu)).u16(F(K::m_wKyuuyuYobi));
  // 7. the twelve figures, in the file's own order
  L.f64(F(K::m_dNenpi1)).f64(F(K::m_dNenpi2)).f64(F(K::m_dNenpi4)).f64(F(K::m_dNenpi5));
  // The order is not numeric: 1, 2, 4, 5 come first, then 3, 6, 7, 8 with the Zenkai ending, then
  // 3, 6, 7, 8 without it. All twelve are doubles, so swapping two would leave the length
  // unchanged; only their distinct values reveal it.
  L.f64(F(K::m_dNenpi3Zenkai))
      .f64(F(K::m_dNenpi6Zenkai))
      .f64(F(K::m_dNenpi7Zenkai))
      .f64(F(K::m_dNenpi8Zenkai));
  L.f64(F(K::m_dNenpi3)).f64(F(K::m_dNenpi6)).f64(F(K::m_dNenpi7)).f64(F(K::m_dNenpi8));
  // 8. fuel texts
  L.str(F(K::m_strNenryouSyurui)).str(F(K::m_strNenryouBrand)).str(F(K::m_strNenryouTenkazaiName));
  L.str(F(K::m_strNenryouSyuruiZenkaiMantan)).str(F(K::m_strNenryouBrandZenkaiMantan));
  L.str(F(K::m_strNenryouTenkazaiNameZenkaiMantan));
  // 9., 10. engine-oil snapshots
  AppendEngineOil(L, false);
  AppendEngineOil(L, true);
  // 11., 12. self service and the favourite additive
  L.i32(F(K::m_nSelfKyuuyu)).str(F(K::m_strTenkazaiName)).str(F(K::m_strTenkazaiBrand));
  L.str(F(K::m_strTenkazaiURL)).str(F(K::m_strTenkazaiYobi)).i32(F(K::m_iTenkazaiYobi));
  // The date check compares the status as well as the day value, so both have to survive the trip.
  L.date(F(K::m_dtTenkazaiTourokuNichiji));
  // 13. the on-board meter
  L.f64(F(K::m_dNenpikeiNenpi)).f64(F(K::m_dNenpikeiNenpiKanzan)).i32(F(K::m_nNenpikeiNyuuryoku));
  L.str(F(K::m_strNenpikeiTanni), "Km/L").i32(F(K::m_nNenpikeiYuukou));
  return L;
}

TEST(CKyuuyuArchive, EveryFieldBothWays) { ExpectLayoutBothWays(KyuuyuLayout(), "CKyuuyu"); }

}  // namespace
