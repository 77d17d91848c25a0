#pragma once
// The transfer record's fields written down for the tests: each field's reset value, and for each entry
// class which record field carries which entry member. Every field gets its own distinct value (by a
// seed), so a field copied into its neighbour never passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "records/CKyuuyu.h"
#include "records/CLogData.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"

namespace ldf {

// ---- distinct values by seed ----
inline void Put(int& v, int seed) { v = 1000 + seed; }
inline void Put(WORD& v, int seed) { v = static_cast<WORD>(300 + seed); }
inline void Put(float& v, int seed) { v = static_cast<float>(seed) + 0.25f; }
inline void Put(double& v, int seed) { v = static_cast<double>(seed) + 0.125; }
inline void Put(std::string& v, int seed) { v = "値" + std::to_string(seed); }
inline void Put(EntryText& v, int seed) { v = "値" + std::to_string(seed); }
inline void Put(COleDateTime& v, int seed) { v = COleDateTime(39000.5 + seed); }
inline void Put(COleDateTimeSpan& v, int seed) { v = COleDateTimeSpan(seed + 0.25); }
inline void Put(CTimeSpan& v, int seed) { v = CTimeSpan(61 * seed + 7); }
template <std::size_t N>
void Put(std::array<int, N>& v, int seed) {
  for (std::size_t i = 0; i < N; ++i) v[i] = 100 * seed + static_cast<int>(i);
}
template <std::size_t N>
void Put(std::array<std::string, N>& v, int seed) {
  for (std::size_t i = 0; i < N; ++i) v[i] = "予備" + std::to_string(100 * seed + static_cast<int>(i));
}
/// Every field of every line, the lines past the count included.
template <std::size_t N>
void Put(std::array<CMoneyLineData, N>& lines, int seed) {
  for (std::size_t i = 0; i < N; ++i) {
    CMoneyLineData& l = lines[i];
    const int s = 100 * seed + static_cast<int>(i);
    l.m_dSuuryou = s + 0.5;
    l.m_dZeiritu = s + 0.75;
    l.m_nZeiMode = s;
    l.m_nSyoukei = s + 1;
    l.m_nTanka = s + 2;
    l.m_nSyouhizei = s + 3;
    l.m_nGoukeiKingaku = s + 4;
    l.m_nKeihi = s + 5;
    l.m_nGoukeiKingakuKeihiKomi = s + 6;
    l.m_strSyumoku = "種目" + std::to_string(s);
    l.m_strMemo = "memo" + std::to_string(s);
    l.m_strHinmei = "品名" + std::to_string(s);
    l.m_strHinban = "品番" + std::to_string(s);
    l.m_strTenmei = "店名" + std::to_string(s);
    l.m_dtShiharaibi = COleDateTime(38000.25 + s);
  }
}

template <class V>
bool Same(const V& a, const V& b) {
  return a == b;
}
inline bool Same(const COleDateTime& a, const COleDateTime& b) {
  return a.m_dt == b.m_dt && a.m_status == b.m_status;
}
inline bool Same(const CMoneyLineData& a, const CMoneyLineData& b) {
  return a.m_dSuuryou == b.m_dSuuryou && a.m_dZeiritu == b.m_dZeiritu && a.m_nZeiMode == b.m_nZeiMode &&
         a.m_nSyoukei == b.m_nSyoukei && a.m_nTanka == b.m_nTanka && a.m_nSyouhizei == b.m_nSyouhizei &&
         a.m_nGoukeiKingaku == b.m_nGoukeiKingaku && a.m_nKeihi == b.m_nKeihi &&
         a.m_nGoukeiKingakuKeihiKomi == b.m_nGoukeiKingakuKeihiKomi && a.m_strSyumoku == b.m_strSyumoku &&
         a.m_strMemo == b.m_strMemo && a.m_strHinmei == b.m_strHinmei && a.m_strHinban == b.m_strHinban &&
         a.m_strTenmei == b.m_strTenmei && Same(a.m_dtShiharaibi, b.m_dtShiharaibi);
}
template <std::size_t N>
bool Same(const std::array<CMoneyLineData, N>& a, const std::array<CMoneyLineData, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}
/// An entry's lines: the same values as a record's, all fifty kept.
inline void Put(MoneyLineArray& lines, int seed) {
  MoneyLineArray::Lines all;
  Put(all, seed);
  lines.Assign(all);
}
/// An entry's reserved row: the record's values, all of them kept.
template <class T, std::size_t N>
void Put(SparseArray<T, N>& row, int seed) {
  std::array<T, N> all;
  Put(all, seed);
  row.Assign(all);
}
template <class T, std::size_t N>
bool Same(const SparseArray<T, N>& a, const SparseArray<T, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
inline bool Same(const MoneyLineArray& a, const MoneyLineArray& b) {
  for (std::size_t i = 0; i < MoneyLineArray::kSize; ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

template <class V>
V Seeded(int seed) {
  V v{};
  Put(v, seed);
  return v;
}

// ---- reset values ----
struct ResetCase {
  std::string name;
  std::function<void(CLogData&, int)> put;
  std::function<bool(const CLogData&)> isReset;
};

template <class V>
ResetCase MakeReset(const char* name, V CLogData::*field, V value) {
  return {name, [field](CLogData& r, int seed) { Put(r.*field, seed); },
          [field, value](const CLogData& r) { return Same(r.*field, value); }};
}

/// Every field of the record except the mark, the element type and the money lines, with its reset value.
std::vector<ResetCase> ResetCases();

/// A money line as the reset record holds it: numbers 0, texts empty, ZeiMode 2, the empty payment date.
inline bool IsResetLine(const CMoneyLineData& l) {
  CMoneyLineData reset;
  reset.m_nZeiMode = 2;
  reset.m_dtShiharaibi = COleDateTime::EmptyDate();
  return Same(l, reset);
}

// ---- record field <-> entry member ----
template <class E>
struct Link {
  std::string field;  // the record field's name
  std::function<void(CLogData&, int)> putRecord;
  std::function<void(E&, int)> putEntry;
  std::function<bool(const CLogData&, int)> recordHas;
  std::function<bool(const E&, int)> entryHas;
};

/// The member's type may differ from the field's (the money lines), the seeded values may not.
template <class E, class V, class M, class Owner>
Link<E> MakeLink(const char* field, V CLogData::*rec, M Owner::*member) {
  return {field, [rec](CLogData& r, int seed) { Put(r.*rec, seed); },
          [member](E& e, int seed) { Put(e.*member, seed); },
          [rec](const CLogData& r, int seed) { return Same(r.*rec, Seeded<V>(seed)); },
          [member](const E& e, int seed) { return Same(e.*member, Seeded<M>(seed)); }};
}

/// Each link's record field gets the seed of its place in the list.
template <class E>
CLogData RecordFrom(const std::vector<Link<E>>& links) {
  CLogData r;
  for (std::size_t i = 0; i < links.size(); ++i) links[i].putRecord(r, static_cast<int>(i));
  return r;
}

template <class E>
void FillEntry(const std::vector<Link<E>>& links, E& e) {
  for (std::size_t i = 0; i < links.size(); ++i) links[i].putEntry(e, static_cast<int>(i));
}

template <class E>
void ExpectEntryHas(const std::vector<Link<E>>& links, const E& e) {
  for (std::size_t i = 0; i < links.size(); ++i) {
    EXPECT_TRUE(links[i].entryHas(e, static_cast<int>(i))) << "entry member for " << links[i].field;
  }
}

/// The record holds each linked field, and every other field at its reset value.
template <class E>
void ExpectRecordHas(const std::vector<Link<E>>& links, const CLogData& r) {
  std::vector<std::string> linked;
  for (std::size_t i = 0; i < links.size(); ++i) {
    EXPECT_TRUE(links[i].recordHas(r, static_cast<int>(i))) << links[i].field;
    linked.push_back(links[i].field);
  }
  for (const ResetCase& c : ResetCases()) {
    if (std::find(linked.begin(), linked.end(), c.name) != linked.end()) continue;
    EXPECT_TRUE(c.isReset(r)) << c.name << " is not at its reset value";
  }
}

// Every field each class carries both ways, the common ones included.
std::vector<Link<CTeikiOil>> OilLinks();
std::vector<Link<CTeikiSolid>> SolidLinks();
std::vector<Link<CSoukou>> SoukouLinks();
std::vector<Link<CKyuuyu>> KyuuyuLinks();
/// The twenty engine-oil snapshot values, which a refuelling entry takes but does not give.
std::vector<Link<CKyuuyu>> KyuuyuSnapshotLinks();

}  // namespace ldf
