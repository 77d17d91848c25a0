/*
 * Plain assignment from a shop record overwrites whatever the editor held, empty fields included;
 * the name and chain go to the caller's two strings, everything else to the block, and the shop
 * record itself is left unchanged.
 */
#include "dialogs/EditorShopBlockFill.h"

#include "settings/CSetteiShopData.h"

void ShopIntoBlock(const CSetteiShopData& shop, EditorShopBlock& block, std::string& strShopName,
                   std::string& strShopKeiretu) {
  strShopName = shop.m_strShopName;
  strShopKeiretu = shop.m_strShopBrand;
  block.m_strShopJyuusyo = shop.m_strJuusyo;
  block.m_strShopTel = shop.m_strTel;
  block.m_strShopFax = shop.m_strFax;
  block.m_bShopSelf = shop.m_bShopSelf;
  block.m_strShopYuubin = shop.m_strYuubin;
  block.m_strShopURL = shop.m_strURL;
  block.m_strShopMail = shop.m_strMail;
  block.m_strShopSyubetu = shop.m_strShopSyubetu;
  block.m_strShopBikou = shop.m_strBikou;
  block.m_nShopNo = shop.m_nShopNo;
  block.m_timeShop = shop.m_dtTourokuNichiji;
}
