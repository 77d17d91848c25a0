/*
 * Ties the shop list to the shared store code: construction loads the file, and each record goes
 * through its field layout without a version word.
 */
#include "settings/CSetteiShopFile.h"

namespace {
const SetteiStoreTexts kShopTexts{"CSetteiShopFile", "CSetteiShopFile::RegRead()", "CTavimorDoc::RegRead()",
                                  "okiniiriShop"};
}

CSetteiShopFile::CSetteiShopFile() : CSetteiFileBase(kShopTexts, "okiniiriShop.dat") { LoadSetteiFile(); }

void CSetteiShopFile::Serialize(CArchive& ar) {
  SerializeRecordList(ar, m_SetteiShopDataList,
                      [](CArchive& a, CSetteiShopData& r) { r.SerializeFields(a); });
}
