// A refuelling entry and its transfer record.
#include "records/CKyuuyu.h"
#include "records/LogDataTransfer.h"

namespace {

// Lists once the refuelling fields that travel both ways. The functor x gets the entry's field
// first and the record's second, and its type decides which side is written: CreateLogData passes
// ToRecord, SetLogData passes ToEntry. One line added here therefore serves both directions. In
// SetLogData, R is deduced as const CLogData, so the record's fields are read-only there.
template <class X, class E, class R>
void KyuuyuFields(X x, E& e, R& d) {
  // Both arguments of a line must name the same field. Many neighbours share a type and differ
  // only by a suffix, so a mismatched pair would still compile and put a value in the wrong place.
  x(e.m_nMantan, d.m_nMantan);
  x(e.m_nKyuuyuYobi1, d.m_nKyuuyuYobi1);
  x(e.m_nKyuuyuYobi2, d.m_nKyuuyuYobi2);
  x(e.m_nNenpiSansyutuJogai, d.m_nNenpiSansyutuJogai);
  x(e.m_nMantanKyuuyuKukanSoukouPattern, d.m_nMantanKyuuyuKukanSoukouPattern);
  x(e.m_nMantanKyuuyuKukanSoukouAcOffGentei, d.m_nMantanKyuuyuKukanSoukouAcOffGentei);
  // The value 1 keeps the refuelling out of the totals: IsMatchJouken returns FALSE on it before
  // it looks at the period.
  x(e.m_nNenpiToukeiSansyutuJogai, d.m_nNenpiToukeiSansyutuJogai);
  x(e.m_nSoukouKyoriMantanKyuuyuKukan, d.m_nSoukouKyoriMantanKyuuyuKukan);
  x(e.m_dKyuuyuRyouMantanKyuuyuKukan, d.m_dKyuuyuRyouMantanKyuuyuKukan);
  x(e.m_nNenryouhiMantanKyuuyuKukan, d.m_nNenryouhiMantanKyuuyuKukan);
  x(e.m_nSoukouKyoriRuikei, d.m_nSoukouKyoriRuikei);
  x(e.m_dKyuuyuRyouRuikei, d.m_dKyuuyuRyouRuikei);
  x(e.m_nNenryouhiRuikei, d.m_nNenryouhiRuikei);
  x(e.m_dNenryouTankaHeikinZenkaiKukan, d.m_dNenryouTankaHeikinZenkaiKukan);
  x(e.m_dNenryouTankaHeikinKonkaiKukan, d.m_dNenryouTankaHeikinKonkaiKukan);
  x(e.m_nSoukouKyoriZenkaiKyuuyu, d.m_nSoukouKyoriZenkaiKyuuyu);
  x(e.m_dKyuuyuRyou, d.m_dKyuuyuRyou);
  x(e.m_nNenryouGoukeiKingakuKonkai, d.m_nNenryouGoukeiKingakuKonkai);
  x(e.m_nNenryouTankaKonkai, d.m_nNenryouTankaKonkai);
  x(e.m_nNenryouSyouhizei, d.m_nNenryouSyouhizei);
  x(e.m_nTenkazaiTanka, d.m_nTenkazaiTanka);
  x(e.m_dKyuuyuRyouKasan, d.m_dKyuuyuRyouKasan);
  x(e.m_nTenkazaiSyouhizei, d.m_nTenkazaiSyouhizei);
  x(e.m_dTenkazaiHonsuu, d.m_dTenkazaiHonsuu);
  x(e.m_nNenryouTenkazaiKingaku, d.m_nNenryouTenkazaiKingaku);
  x(e.m_nNenryouAndTenkazaiKingaku, d.m_nNenryouAndTenkazaiKingaku);
  x(e.m_nNenryouZeiMode, d.m_nNenryouZeiMode);
  x(e.m_strNenryouHinban, d.m_strNenryouHinban);
  x(e.m_nNenryouKeihiKonkai, d.m_nNenryouKeihiKonkai);
  x(e.m_nNenryouGoukeiKingakuKeihiKomiKonkai, d.m_nNenryouGoukeiKingakuKeihiKomiKonkai);
  x(e.m_nTenkazaiZeiMode, d.m_nTenkazaiZeiMode);
  x(e.m_strTenkazaiHinban, d.m_strTenkazaiHinban);
  x(e.m_nTenkazaiKeihi, d.m_nTenkazaiKeihi);
  x(e.m_nTenkazaiGoukeiKingakuKeihiKomi, d.m_nTenkazaiGoukeiKingakuKeihiKomi);
  x(e.m_strKyuuyuYobi1, d.m_strKyuuyuYobi1);
  x(e.m_strKyuuyuYobi2, d.m_strKyuuyuYobi2);
  x(e.m_strMantanKyuuyuKukanSoukouJoukyou, d.m_strMantanKyuuyuKukanSoukouJoukyou);
  x(e.m_strBikouKyuuyu, d.m_strBikouKyuuyu);
  x(e.m_nNenryouSyoukei, d.m_nNenryouSyoukei);
  x(e.m_nTenkazaiSyoukei, d.m_nTenkazaiSyoukei);
  x(e.m_dNenryouZeiritu, d.m_dNenryouZeiritu);
  x(e.m_dTenkazaiZeiritu, d.m_dTenkazaiZeiritu);
  x(e.m_nNenryouTenkazaiUmu, d.m_nNenryouTenkazaiUmu);
  x(e.m_wKyuuyuYobi, d.m_wKyuuyuYobi);
  // Figures 1, 2, 4 and 5 exist once, while 3, 6, 7 and 8 each have a Zenkai twin for the previous
  // interval. The mobile block prints both of a pair and the PC2 row only the Zenkai one, so
  // swapped twins would show there.
  x(e.m_dNenpi1, d.m_dNenpi1);
  x(e.m_dNenpi2, d.m_dNenpi2);
  x(e.m_dNenpi4, d.m_dNenpi4);
  x(e.m_dNenpi5, d.m_dNenpi5);
  x(e.m_dNenpi3Zenkai, d.m_dNenpi3Zenkai);
  x(e.m_dNenpi6Zenkai, d.m_dNenpi6Zenkai);
  x(e.m_dNenpi7Zenkai, d.m_dNenpi7Zenkai);
  x(e.m_dNenpi8Zenkai, d.m_dNenpi8Zenkai);
  x(e.m_dNenpi3, d.m_dNenpi3);
  x(e.m_dNenpi6, d.m_dNenpi6);
  x(e.m_dNenpi7, d.m_dNenpi7);
  x(e.m_dNenpi8, d.m_dNenpi8);
  x(e.m_strNenryouSyurui, d.m_strNenryouSyurui);
  x(e.m_strNenryouBrand, d.m_strNenryouBrand);
  x(e.m_strNenryouTenkazaiName, d.m_strNenryouTenkazaiName);
  // Unlike the oil texts in SnapshotFields, these three go both ways, so a record from
  // CreateLogData carries them. IsMatchJouken tests a total's fuel conditions against them, not
  // against the current fuel texts.
  x(e.m_strNenryouSyuruiZenkaiMantan, d.m_strNenryouSyuruiZenkaiMantan);
  x(e.m_strNenryouBrandZenkaiMantan, d.m_strNenryouBrandZenkaiMantan);
  x(e.m_strNenryouTenkazaiNameZenkaiMantan, d.m_strNenryouTenkazaiNameZenkaiMantan);
  x(e.m_nSelfKyuuyu, d.m_nSelfKyuuyu);
  x(e.m_strTenkazaiName, d.m_strTenkazaiName);
  x(e.m_strTenkazaiBrand, d.m_strTenkazaiBrand);
  x(e.m_strTenkazaiURL, d.m_strTenkazaiURL);
  x(e.m_strTenkazaiYobi, d.m_strTenkazaiYobi);
  x(e.m_iTenkazaiYobi, d.m_iTenkazaiYobi);
  x(e.m_dtTenkazaiTourokuNichiji, d.m_dtTenkazaiTourokuNichiji);
  x(e.m_dNenpikeiNenpi, d.m_dNenpikeiNenpi);
  x(e.m_dNenpikeiNenpiKanzan, d.m_dNenpikeiNenpiKanzan);
  x(e.m_nNenpikeiNyuuryoku, d.m_nNenpikeiNyuuryoku);
  x(e.m_strNenpikeiTanni, d.m_strNenpikeiTanni);
  x(e.m_nNenpikeiYuukou, d.m_nNenpikeiYuukou);
}

// The engine-oil snapshots: taken from a record, never given to one (the fuel-economy pass sets them
// again after every change, so an edit empties them until then).
template <class X, class E, class R>
void SnapshotFields(X x, E& e, R& d) {
  x(e.m_strEngineOilBrand, d.m_strEngineOilBrand);
  x(e.m_strEngineOilGradeAPI, d.m_strEngineOilGradeAPI);
  x(e.m_strEngineOilGradeGF, d.m_strEngineOilGradeGF);
  x(e.m_strEngineOilGradeJASO, d.m_strEngineOilGradeJASO);
  // IsMatchJouken needs this name to equal its ZenkaiMantan twin and the twin to equal the
  // condition. While both are empty, the first test passes but a condition naming an oil still
  // fails.
  x(e.m_strEngineOilHinmei, d.m_strEngineOilHinmei);
  x(e.m_strEngineOilNendo1, d.m_strEngineOilNendo1);
  x(e.m_strEngineOilNendo2, d.m_strEngineOilNendo2);
  x(e.m_strEngineOilTenkazaiName, d.m_strEngineOilTenkazaiName);
  x(e.m_nEngineOilTenkazaiUmu, d.m_nEngineOilTenkazaiUmu);
  x(e.m_fEngineOilRyou, d.m_fEngineOilRyou);
  x(e.m_strEngineOilBrandZenkaiMantan, d.m_strEngineOilBrandZenkaiMantan);
  x(e.m_strEngineOilGradeAPIZenkaiMantan, d.m_strEngineOilGradeAPIZenkaiMantan);
  x(e.m_strEngineOilGradeGFZenkaiMantan, d.m_strEngineOilGradeGFZenkaiMantan);
  x(e.m_strEngineOilGradeJASOZenkaiMantan, d.m_strEngineOilGradeJASOZenkaiMantan);
  x(e.m_strEngineOilHinmeiZenkaiMantan, d.m_strEngineOilHinmeiZenkaiMantan);
  x(e.m_strEngineOilNendo1ZenkaiMantan, d.m_strEngineOilNendo1ZenkaiMantan);
  x(e.m_strEngineOilNendo2ZenkaiMantan, d.m_strEngineOilNendo2ZenkaiMantan);
  x(e.m_strEngineOilTenkazaiNameZenkaiMantan, d.m_strEngineOilTenkazaiNameZenkaiMantan);
  x(e.m_nEngineOilTenkazaiUmuZenkaiMantan, d.m_nEngineOilTenkazaiUmuZenkaiMantan);
  x(e.m_fEngineOilRyouZenkaiMantan, d.m_fEngineOilRyouZenkaiMantan);
}

}  // namespace

// Delegates to the default constructor first, so a null record simply leaves a default entry.
CKyuuyu::CKyuuyu(const CLogData* pLogData) : CKyuuyu() { CKyuuyu::SetLogData(pLogData); }

// The caller owns the result. SnapshotFields is left out on purpose, so the record's oil snapshots
// stay as a new CLogData has them.
std::unique_ptr<CLogData> CKyuuyu::CreateLogData() {
  auto record = std::make_unique<CLogData>();
  logdata::GiveCommon(*this, *record);
  KyuuyuFields(logdata::ToRecord{}, *this, *record);
  return record;
}

void CKyuuyu::SetLogData(const CLogData* pLogData) {
  if (pLogData == nullptr) return;
  logdata::TakeCommon(*this, *pLogData);
  KyuuyuFields(logdata::ToEntry{}, *this, *pLogData);
  // Overwrites the entry's oil snapshots even when the record came from CreateLogData and holds
  // none, which is how an edit empties them.
  SnapshotFields(logdata::ToEntry{}, *this, *pLogData);
}
