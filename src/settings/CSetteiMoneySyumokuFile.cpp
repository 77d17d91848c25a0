/*
 * Keeps two category lists in one file, the edit list's block followed by the tab list's. The
 * constructor loads both, and a missing file leads to OnMissingFile filling them with the built-in
 * categories. A record's m_iJunban is derived from its place in the vector, so code that reorders,
 * inserts or removes records must renumber that list afterwards.
 */
#include "settings/CSetteiMoneySyumokuFile.h"

#include "tables/ConstStrings.h"

namespace {

const SetteiStoreTexts kMoneyTexts{"CSetteiMoneySyumokuFile", "CSetteiMoneySyumokuData::RegRead()",
                                   "CSetteiMoneySyumokuData::RegRead()", "MoneySyumokuData"};

using List = CSetteiMoneySyumokuFile::List;

void RenumberList(List& list) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->m_iJunban = static_cast<int>(i);
}

// Each call makes records of its own, so the edit and tab lists share none and can be changed
// separately.
void MakeDefault(List& list) {
  list.clear();
  const COleDateTime now = COleDateTime::GetCurrentTime();
  for (int i = 0; i < INT_MONEY_SYUMOKU_NAME_COUNT; ++i) {
    auto rec = std::make_unique<CSetteiMoneySyumokuData>();
    rec->m_strSyumokuName = g_strMoneySyumokuName[i];
    // The number is the index in the name table, so reordering that table changes which number a
    // name gets.
    rec->m_iSyumokuNo = i;
    rec->m_bKitei = 1;
    rec->m_dtKoushinNichiji = now;
    rec->m_dtTourokuNichiji = now;
    list.push_back(std::move(rec));
  }
  RenumberList(list);
}

// endsFile is true only for the tab block, as more data follows the edit block.
void SerializeBlock(CArchive& ar, List& list, bool endsFile) {
  SerializeRecordList(
      ar, list, [](CArchive& a, CSetteiMoneySyumokuData& r) { r.Serialize(a); }, endsFile);
}

}  // namespace

CSetteiMoneySyumokuFile::CSetteiMoneySyumokuFile() : CSetteiFileBase(kMoneyTexts, "MoneySyumokuData.dat") {
  LoadSetteiFile();
}

void CSetteiMoneySyumokuFile::OnMissingFile() {
  MakeDefaultList();
  MakeDefaultTabList();
}

void CSetteiMoneySyumokuFile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SerializeBlock(ar, m_SetteiMoneySyumokuDataList, false);
    SerializeBlock(ar, m_SetteiMoneySyumokuTabDataList, true);
    return;
  }
  // Both blocks are read before either list changes; positions follow the file order.
  List edit, tab;
  SerializeBlock(ar, edit, false);
  SerializeBlock(ar, tab, true);
  // A position read from the file is overwritten: the third record gets 2 whatever was stored.
  RenumberList(edit);
  RenumberList(tab);
  m_SetteiMoneySyumokuDataList = std::move(edit);
  m_SetteiMoneySyumokuTabDataList = std::move(tab);
}

void CSetteiMoneySyumokuFile::MakeDefaultList() { MakeDefault(m_SetteiMoneySyumokuDataList); }
void CSetteiMoneySyumokuFile::MakeDefaultTabList() { MakeDefault(m_SetteiMoneySyumokuTabDataList); }
void CSetteiMoneySyumokuFile::Renumber() { RenumberList(m_SetteiMoneySyumokuDataList); }
void CSetteiMoneySyumokuFile::RenumberTab() { RenumberList(m_SetteiMoneySyumokuTabDataList); }
