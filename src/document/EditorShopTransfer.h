#pragma once
// The shop fields of the transfer record to and from an editor's shop block (name and chain apart).
#include "document/DocEditorValues.h"
#include "records/CLogData.h"

namespace editor_shop {

inline void ToEditor(const CLogData& rec, EditorShopBlock& shop) {
  shop.m_strShopJyuusyo = rec.m_strShopJuusyo;
  shop.m_strShopTel = rec.m_strShopTel;
  shop.m_strShopFax = rec.m_strShopFax;
  shop.m_bShopSelf = rec.m_nShopSelf;
  shop.m_strShopYuubin = rec.m_strShopYuubinBangou;
  shop.m_strShopURL = rec.m_strShopURL;
  shop.m_strShopMail = rec.m_strShopMail;
  shop.m_strShopSyubetu = rec.m_strShopSyubetu;
  shop.m_strShopBikou = rec.m_strShopBikou;
  shop.m_nShopNo = rec.m_iShopYobi;
  shop.m_timeShop = rec.m_dtShopTourokuNichiji;
}

inline void FromEditor(const EditorShopBlock& shop, CLogData& rec) {
  rec.m_strShopJuusyo = shop.m_strShopJyuusyo;
  rec.m_strShopTel = shop.m_strShopTel;
  rec.m_strShopFax = shop.m_strShopFax;
  rec.m_nShopSelf = shop.m_bShopSelf;
  rec.m_strShopYuubinBangou = shop.m_strShopYuubin;
  rec.m_strShopURL = shop.m_strShopURL;
  rec.m_strShopMail = shop.m_strShopMail;
  rec.m_strShopSyubetu = shop.m_strShopSyubetu;
  rec.m_strShopBikou = shop.m_strShopBikou;
  rec.m_iShopYobi = shop.m_nShopNo;
  rec.m_dtShopTourokuNichiji = shop.m_timeShop;
}

}  // namespace editor_shop
