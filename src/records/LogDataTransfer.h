#pragma once
// The field lists shared by the entries' CreateLogData and SetLogData. Each list is written once and run
// in either direction, so what an entry gives to a record and what it takes back cannot drift apart.
#include "records/CKirokubo.h"
#include "records/CLogData.h"
#include "records/CTeiki.h"

namespace logdata {

/// Copies an entry member into its record field.
struct ToRecord {
  template <class V>
  void operator()(const V& entry, V& record) const {
    record = entry;
  }
  void operator()(const MoneyLineArray& entry, MoneyLineArray::Lines& record) const { entry.CopyTo(record); }
  void operator()(const EntryText& entry, std::string& record) const { record = entry.view(); }
  template <class T, std::size_t N>
  void operator()(const SparseArray<T, N>& entry, std::array<T, N>& record) const {
    entry.CopyTo(record);
  }
};

/// Copies a record field into its entry member.
struct ToEntry {
  template <class V>
  void operator()(V& entry, const V& record) const {
    entry = record;
  }
  void operator()(MoneyLineArray& entry, const MoneyLineArray::Lines& record) const { entry.Assign(record); }
  void operator()(EntryText& entry, const std::string& record) const { entry = record; }
  template <class T, std::size_t N>
  void operator()(SparseArray<T, N>& entry, const std::array<T, N>& record) const {
    entry.Assign(record);
  }
};

/// What every entry carries: identity, time stamps, tags, odometer, kind, unit, counts, total, shop and
/// all 50 money lines. The time required is not here: only periodic entries take it back.
template <class X, class E, class R>
void CommonFields(X x, E& e, R& d) {
  x(e.m_wLogElementMark, d.m_wLogElementMark);
  x(e.m_wLogElementType, d.m_wLogElementType);
  x(e.m_dtEventDate, d.m_dtEventDate);
  x(e.m_strEventTitle, d.m_strEventTitle);
  x(e.m_dtSakusei, d.m_dtSakusei);
  x(e.m_dtKoushin, d.m_dtKoushin);
  x(e.m_wRansu1, d.m_wRansu1);
  x(e.m_wRansu2, d.m_wRansu2);
  x(e.m_nGoukeiKingaku, d.m_nGoukeiKingaku);
  x(e.m_nOdometer, d.m_nOdometer);
  x(e.m_wLogSyubetu, d.m_wLogSyubetu);
  x(e.m_wKyoriTanni, d.m_wKyoriTanni);
  x(e.m_nCount, d.m_nCount);
  x(e.m_nCountALL, d.m_nCountALL);
  x(e.m_strShopName, d.m_strShopName);
  x(e.m_strShopJuusyo, d.m_strShopJuusyo);
  x(e.m_strShopTel, d.m_strShopTel);
  x(e.m_strShopFax, d.m_strShopFax);
  x(e.m_strShopBrand, d.m_strShopBrand);
  x(e.m_nShopSelf, d.m_nShopSelf);
  x(e.m_strShopYuubinBangou, d.m_strShopYuubinBangou);
  x(e.m_strShopURL, d.m_strShopURL);
  x(e.m_strShopMail, d.m_strShopMail);
  x(e.m_strShopSyubetu, d.m_strShopSyubetu);
  x(e.m_strShopBikou, d.m_strShopBikou);
  x(e.m_dtShopTourokuNichiji, d.m_dtShopTourokuNichiji);
  x(e.m_iShopYobi, d.m_iShopYobi);
  x(e.m_aMoneyLineData, d.m_aMoneyLineData);  // all 50 lines, not only those in use
  x(e.m_nMoneyLineCount, d.m_nMoneyLineCount);
}

/// What every periodic entry carries besides the common fields: category, alarm settings and state.
/// The spot's unit and the alarm record's two dates are not here (see CTeikiSolid and CreateSetteiAlarmData).
template <class X, class E, class R>
void TeikiFields(X x, E& e, R& d) {
  x(e.m_wTeikiSyubetu, d.m_wTeikiSyubetu);
  x(e.m_iTeikiSyubetu, d.m_iTeikiSyubetu);
  x(e.m_dtAlarmKeihouSetteiHiduke, d.m_dtAlarmKeihouSetteiHiduke);
  x(e.m_iAlarmSyubetu, d.m_iAlarmSyubetu);
  x(e.m_nAlarmNen, d.m_nAlarmNen);
  x(e.m_nAlarmTsuki, d.m_nAlarmTsuki);
  x(e.m_nAlarmKyori, d.m_nAlarmKyori);
  x(e.m_nAlarmKeihouSetteiKyori, d.m_nAlarmKeihouSetteiKyori);
  x(e.m_nAlarmChuuihouSetteiKyori, d.m_nAlarmChuuihouSetteiKyori);
  x(e.m_nAlarmChuuihouNissuu, d.m_nAlarmChuuihouNissuu);
  x(e.m_dtAlarmChuuihouSetteiHiduke, d.m_dtAlarmChuuihouSetteiHiduke);
  x(e.m_nAlarmChuuihouKyori, d.m_nAlarmChuuihouKyori);
  x(e.m_nAlarmKeihouKakuninFlg, d.m_nAlarmKeihouKakuninFlg);
  x(e.m_nAlarmChuuihouKakuninFlg, d.m_nAlarmChuuihouKakuninFlg);
  x(e.m_strAlarmItemName, d.m_strAlarmItemName);
  x(e.m_nAlarmKeihouFlg, d.m_nAlarmKeihouFlg);
  x(e.m_nAlarmChuuihouFlg, d.m_nAlarmChuuihouFlg);
  x(e.m_nAlarmHatureiJouken, d.m_nAlarmHatureiJouken);
}

/// Periodic entries take the time required back; driving and refuelling entries keep theirs.
inline void TakeSyoyouJikan(CTeiki& e, const CLogData& d) { e.m_spanSyoyouJikan = d.m_spanSyoyouJikan; }

/// The record filled from the common part of an entry; the time required travels for every class.
inline void GiveCommon(const CKirokubo& e, CLogData& d) {
  CommonFields(ToRecord{}, e, d);
  d.m_spanSyoyouJikan = e.m_spanSyoyouJikan;
}

/// The common part of an entry taken from a record; the odometer text follows the odometer.
inline void TakeCommon(CKirokubo& e, const CLogData& d) {
  CommonFields(ToEntry{}, e, d);
  e.m_strOdometer = CLog::IntToStr(d.m_nOdometer);
}

}  // namespace logdata
