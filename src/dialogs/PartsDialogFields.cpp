/*
 * Copies a part record into the dialog's fields and back; only the quantity changes form on the
 * way, between the store's double and whole hundredths.
 */
#include "dialogs/PartsDialogFields.h"

#include "settings/CSetteiPartsData.h"

void PartsDialogFields::FromPartsFields(const CSetteiPartsData& part) {
  m_strBuhinMei = part.m_strHinmei;
  m_strHinban = part.m_strHinban;
  m_strBuhinMaker = part.m_strPartsMaker;
  m_strSankouJunseiBuban = part.m_strSankouJunseiBuban;
  m_strSyumoku = part.m_strSyubetu;
  // A stored 2.5 is held as 250.
  m_dSuuryou = dialogs::Quantity::FromStore(part.m_dSuuryou);
  m_strBikou = part.m_strBikou;
  m_nPartsNo = part.m_nPartsNo;
}

void PartsDialogFields::ToPartsFields(CSetteiPartsData& part) const {
  part.m_strHinmei = m_strBuhinMei;
  part.m_strHinban = m_strHinban;
  part.m_strPartsMaker = m_strBuhinMaker;
  part.m_strSankouJunseiBuban = m_strSankouJunseiBuban;
  part.m_strSyubetu = m_strSyumoku;
  part.m_dSuuryou = m_dSuuryou.ToStore();
  // One remarks text fills both members, so a different m_strBikou2 in the record is replaced.
  part.m_strBikou = part.m_strBikou2 = m_strBikou;
  part.m_nPartsNo = m_nPartsNo;
}
