// The refuelling path: the working record into the refuelling editor and back, the fuel and additive
// money lines, and the on-board meter reading in Km/L.
#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/DocHost.h"
#include "document/EditorFieldTransfer.h"
#include "document/EditorShopTransfer.h"
#include "platform/Seams.h"
#include "records/CLogData.h"
#include "records/NenpiFigures.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiDefFile.h"

namespace {

// Written as the item on both money lines of a refuelling, the additive's as well as the fuel's.
const char kSyumokuNenryou[] = "燃料";

/// The fields the refuelling editor shows and gives back as they are, editor value first. The chain is
/// shown from the shop and then from the fuel brand (the second wins) and given back to both.
template <class X, class V, class R>
void KyuuyuFields(X x, V& v, R& r) {
  // One list serves both directions: x decides which side is written, and the side that is only
  // read arrives as const. A field added here is therefore both shown and taken back; one that
  // must go a single way belongs in FillKyuuyuValues or TakeKyuuyuValues instead.
  x(v.m_timeHiduke, r.m_dtEventDate);
  x(v.m_strEventTitle, r.m_strEventTitle);
  x(v.m_nOdometer, r.m_nOdometer);
  x(v.m_strShopName, r.m_strShopName);
  x(v.m_strShopKeiretu, r.m_strShopBrand);
  x(v.m_strShopKeiretu, r.m_strNenryouBrand);
  x(v.m_bMantan, r.m_nMantan);
  x(v.m_bNenpiSansyutuJogai, r.m_nNenpiSansyutuJogai);
  x(v.m_nSoukouPattern, r.m_nMantanKyuuyuKukanSoukouPattern);
  x(v.m_bAirconOff, r.m_nMantanKyuuyuKukanSoukouAcOffGentei);
  x(v.m_bNenpiToukeiSansyutuJogai, r.m_nNenpiToukeiSansyutuJogai);
  x(v.m_dKyuuyuRyou, r.m_dKyuuyuRyou);
  x(v.m_nNenryouKingaku, r.m_nNenryouGoukeiKingakuKonkai);
  x(v.m_nNenryouKingakuKeihiKomi, r.m_nNenryouGoukeiKingakuKeihiKomiKonkai);
  x(v.m_nSonotaKeihi, r.m_nNenryouKeihiKonkai);
  x(v.m_nNenryouTanka, r.m_nNenryouTankaKonkai);
  x(v.m_nSyouhizei, r.m_nNenryouSyouhizei);
  x(v.m_nTenkazaiTanka, r.m_nTenkazaiTanka);
  x(v.m_dTenkazaiRyou, r.m_dKyuuyuRyouKasan);
  x(v.m_nTenkazaiSyouhizei, r.m_nTenkazaiSyouhizei);
  x(v.m_dTenkazaiHonsuu, r.m_dTenkazaiHonsuu);
  x(v.m_nTenkazaiKingaku, r.m_nNenryouTenkazaiKingaku);
  x(v.m_nGoukeiKingaku, r.m_nNenryouAndTenkazaiKingaku);
  x(v.m_nSyoukei, r.m_nNenryouSyoukei);
  x(v.m_nTenkazaiSyoukei, r.m_nTenkazaiSyoukei);
  x(v.m_bTenkazaiUmu, r.m_nNenryouTenkazaiUmu);
  x(v.m_nZeiModeNenryou, r.m_nNenryouZeiMode);
  x(v.m_nZeiModeTenkazai, r.m_nTenkazaiZeiMode);
  x(v.m_strMantanKukanSoukouJoukyou, r.m_strMantanKyuuyuKukanSoukouJoukyou);
  x(v.m_strBikou, r.m_strBikouKyuuyu);
  x(v.m_strNenryouSyurui, r.m_strNenryouSyurui);
  x(v.m_strTenkazaiName, r.m_strNenryouTenkazaiName);
  x(v.m_dNenpikei, r.m_dNenpikeiNenpi);
  x(v.m_bNenpikeiNyuuryoku, r.m_nNenpikeiNyuuryoku);
  x(v.m_strTenkazaiHinmei, r.m_strTenkazaiName);
  x(v.m_strTenkazaiBrand, r.m_strTenkazaiBrand);
  x(v.m_strTenkazaiURL, r.m_strTenkazaiURL);
  x(v.m_strTenkazaiSonota, r.m_strTenkazaiYobi);
  x(v.m_nTenkazaiNo, r.m_iTenkazaiYobi);
  x(v.m_timeTenkazai, r.m_dtTenkazaiTourokuNichiji);
  x(v.m_bSelf, r.m_nSelfKyuuyu);
}

}  // namespace

// Works on m_pLogData throughout: PrepareLogData sets it up, FillKyuuyuValues copies it into the
// editor's values, and after OK TakeKyuuyuValues writes them back. A cancelled editor stores
// nothing, yet the views are refreshed on every way out.
void CTavimorDoc::EditKyuuyu(BOOL bShinki, LogPos aLogListPos) {
  AddEventTitle();
  if (!PrepareLogData(bShinki, aLogListPos)) {
    UpdateAllViews();
    return;
  }
  // Must come before FillKyuuyuValues, which copies this date into the editor.
  if (bShinki) m_pLogData->m_dtEventDate = GetDateOnly(platform::Now());
  EditKyuuyuValues values;
  FillKyuuyuValues(values, bShinki);
  if (m_host.RunKyuuyuEditor(values)) {
    // Drawn only once a new entry is accepted; a cancelled one or an edit of an existing entry
    // draws none.
    if (bShinki) DrawRandomTags();
    // The lambda reads the same values object whose date is handed over by address, so the record
    // gets the date as it stands when the lambda runs. StoreLogData follows only if the call
    // returns true.
    if (TakeEditedEntry(bShinki, aLogListPos, {{&values.m_timeHiduke, m_pLogData->m_dtEventDate}},
                        [&] { TakeKyuuyuValues(values); }))
      StoreLogData(bShinki, aLogListPos);
  }
  UpdateAllViews();
}

// The distance unit, engine kind and fuel setting come from the car every time. The meter's unit
// and the tax rates come from the settings only for a new entry; an edited one shows what it was
// stored with, so a later change of the tax rate does not alter old entries.
void CTavimorDoc::FillKyuuyuValues(EditKyuuyuValues& v, BOOL bShinki) const {
  const CLogData& r = *m_pLogData;
  const CSetteiCarData& car = *m_pSetteiCarData;
  v.m_bShinki = bShinki ? 1 : 0;
  v.m_KyoriTanni = car.m_wKyoriTanni;
  v.m_strGendoukiSyurui = car.m_strGendoukiSyurui;
  v.m_nHaiokuSitei = car.m_bHaiokuSiyou;
  if (bShinki) {
    v.m_strNenpikeiTanni = car.m_strNenpikeiTanni;
    v.m_bNenpikeiAri = car.m_bNenpikeiTuki;
    CSetteiDefFile defFile;
    // A new entry starts with the one default rate for fuel and additive alike; from then on the
    // record keeps the two separately.
    v.m_dSyouhizeiritu = defFile.m_pSetteiDefData->m_dSyouhizeiritu;
    v.m_dTenkazaiSyouhizeiritu = defFile.m_pSetteiDefData->m_dSyouhizeiritu;
  } else {
    v.m_strNenpikeiTanni = r.m_strNenpikeiTanni;
    v.m_bNenpikeiAri = r.m_nNenpikeiYuukou;
    v.m_dSyouhizeiritu = r.m_dNenryouZeiritu;
    v.m_dTenkazaiSyouhizeiritu = r.m_dTenkazaiZeiritu;
  }
  KyuuyuFields(editor_fields::ToEditor{}, v, r);
  editor_shop::ToEditor(r, v.m_aShop);
}

// KyuuyuFields has to run first: the amounts and money lines further down are built from the
// record's fields, not from the editor's values.
void CTavimorDoc::TakeKyuuyuValues(const EditKyuuyuValues& v) {
  CLogData& r = *m_pLogData;
  KyuuyuFields(editor_fields::ToRecord{}, v, r);
  editor_shop::FromEditor(v.m_aShop, r);
  // What the editor does not show, or shows from elsewhere.
  r.m_wLogElementMark = 100;
  // 202 is the kind of a refuelling, where a driving entry has 204. Set on every take, for new and
  // edited entries alike.
  r.m_wLogSyubetu = 202;
  r.m_wLogElementType = 1;
  r.m_wKyoriTanni = v.m_KyoriTanni;
  r.m_dNenryouZeiritu = v.m_dSyouhizeiritu;
  r.m_dTenkazaiZeiritu = v.m_dTenkazaiSyouhizeiritu;
  r.m_strNenpikeiTanni = v.m_strNenpikeiTanni;
  r.m_nNenpikeiYuukou = v.m_bNenpikeiAri;
  // The reading is kept as typed in m_dNenpikeiNenpi; this second field holds it in Km/L, or 0
  // when there is none.
  r.m_dNenpikeiNenpiKanzan = ConvertNenpiUnit(v.m_dNenpikei, v.m_bNenpikeiAri);
  r.m_nGoukeiKingaku = v.m_nGoukeiKingaku;
  r.m_nTenkazaiKeihi = 0;
  // The additive's expenses are fixed at 0, so its total including expenses equals its plain
  // amount.
  r.m_nTenkazaiGoukeiKingakuKeihiKomi = r.m_nNenryouTenkazaiKingaku;
  // Cleared before the money lines are built, because those copy both product numbers.
  r.m_strNenryouHinban.clear();
  r.m_strTenkazaiHinban.clear();
  r.m_strKyuuyuYobi1.clear();
  r.m_strKyuuyuYobi2.clear();

  CMoneyLineData& fuel = r.m_aMoneyLineData[0];
  fuel.m_dSuuryou = r.m_dKyuuyuRyou;
  fuel.m_dZeiritu = r.m_dNenryouZeiritu;
  fuel.m_nZeiMode = r.m_nNenryouZeiMode;
  fuel.m_nSyoukei = r.m_nNenryouSyoukei;
  fuel.m_nTanka = r.m_nNenryouTankaKonkai;
  fuel.m_nSyouhizei = r.m_nNenryouSyouhizei;
  fuel.m_nGoukeiKingaku = r.m_nNenryouGoukeiKingakuKonkai;
  fuel.m_nKeihi = r.m_nNenryouKeihiKonkai;
  fuel.m_nGoukeiKingakuKeihiKomi = r.m_nNenryouGoukeiKingakuKeihiKomiKonkai;
  fuel.m_strSyumoku = kSyumokuNenryou;
  fuel.m_strMemo.clear();
  fuel.m_strHinmei = r.m_strNenryouSyurui;
  fuel.m_strHinban = r.m_strNenryouHinban;
  fuel.m_strTenmei = r.m_strShopName;
  fuel.m_dtShiharaibi = r.m_dtEventDate;

  CMoneyLineData& additive = r.m_aMoneyLineData[1];
  // Exactly 1 means an additive was used; any other value takes the branch that empties the line.
  if (r.m_nNenryouTenkazaiUmu == 1) {
    // The bottle count is not the quantity: the line counts the litres put in.
    additive.m_dSuuryou = r.m_dKyuuyuRyouKasan;
    additive.m_dZeiritu = r.m_dTenkazaiZeiritu;
    additive.m_nZeiMode = r.m_nTenkazaiZeiMode;
    additive.m_nSyoukei = r.m_nNenryouTenkazaiKingaku;
    additive.m_nTanka = r.m_nTenkazaiTanka;
    additive.m_nSyouhizei = r.m_nTenkazaiSyouhizei;
    additive.m_nGoukeiKingaku = r.m_nNenryouTenkazaiKingaku;
    additive.m_nKeihi = 0;
    additive.m_nGoukeiKingakuKeihiKomi = r.m_nNenryouTenkazaiKingaku;
    additive.m_strSyumoku = kSyumokuNenryou;
    additive.m_strMemo.clear();
    additive.m_strHinmei = r.m_strNenryouTenkazaiName;
    additive.m_strHinban = r.m_strTenkazaiHinban;
    additive.m_strTenmei.clear();
    additive.m_dtShiharaibi = r.m_dtEventDate;
    r.m_nMoneyLineCount = 2;
  } else {
    // The whole line is reset, since an edit that removes the additive would otherwise leave its
    // old amounts in the record behind a count of 1.
    additive = CMoneyLineData();
    additive.m_nZeiMode = 2;
    additive.m_strHinban = r.m_strTenkazaiHinban;
    additive.m_dtShiharaibi = COleDateTime::EmptyDate();
    r.m_nMoneyLineCount = 1;
  }
}

// Turns a meter reading into Km/L. The L/100Km and L/100Mile units count fuel per distance and are
// inverted: 8 L/100Km gives 100 / 8 = 12.5 Km/L. Mile/L is only scaled: 10 Mile/L gives about
// 16.09 Km/L.
double CTavimorDoc::ConvertNenpiUnit(double dNenpi, BOOL bValid) const {
  // The zero test also protects the divisions below. An unknown unit text gives 0.0 as well, so a
  // caller cannot tell it from a missing reading.
  if (!bValid || dNenpi == 0.0) return 0.0;
  const std::string& unit = m_pSetteiCarData->m_strNenpikeiTanni;
  if (unit == "Km/L") return dNenpi;
  if (unit == "L/100Km") return 100.0 / dNenpi;
  // A mile is 1.6093 km, the factor the record book uses everywhere.
  if (unit == "Mile/L") return dNenpi * kKmPerMile;
  if (unit == "L/100Mile") return kKmPer100Mile / dNenpi;
  return 0.0;
}
