#pragma once
// The shop fields of the transfer record to and from an editor's shop block (name and chain apart).
#include "document/DocEditorValues.h"
#include "document/EditorFieldTransfer.h"
#include "records/CLogData.h"

namespace editor_shop {

/// The shop block's fields, editor value first.
template <class X, class S, class R>
void Fields(X x, S& shop, R& rec) {
  x(shop.m_strShopJyuusyo, rec.m_strShopJuusyo);
  x(shop.m_strShopTel, rec.m_strShopTel);
  x(shop.m_strShopFax, rec.m_strShopFax);
  x(shop.m_bShopSelf, rec.m_nShopSelf);
  x(shop.m_strShopYuubin, rec.m_strShopYuubinBangou);
  x(shop.m_strShopURL, rec.m_strShopURL);
  x(shop.m_strShopMail, rec.m_strShopMail);
  x(shop.m_strShopSyubetu, rec.m_strShopSyubetu);
  x(shop.m_strShopBikou, rec.m_strShopBikou);
  x(shop.m_nShopNo, rec.m_iShopYobi);
  x(shop.m_timeShop, rec.m_dtShopTourokuNichiji);
}

inline void ToEditor(const CLogData& rec, EditorShopBlock& shop) {
  Fields(editor_fields::ToEditor{}, shop, rec);
}

inline void FromEditor(const EditorShopBlock& shop, CLogData& rec) {
  Fields(editor_fields::ToRecord{}, shop, rec);
}

}  // namespace editor_shop
