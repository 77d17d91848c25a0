/*
 * Loads the additive store on construction and lays out its records field by field, since the
 * record's own Serialize writes nothing.
 */
#include "settings/CSetteiTenkazaiFile.h"

namespace {
const SetteiStoreTexts kTenkazaiTexts{"CSetteiTenkazaiFile", "CTavimorDoc::RegRead()",
                                      "CTavimorDoc::RegRead()", "okiniiriTenkazai"};
}

CSetteiTenkazaiFile::CSetteiTenkazaiFile() : CSetteiFileBase(kTenkazaiTexts, "okiniiriTenkazai.dat") {
  // Called here, not in the base constructor, where the virtual Serialize would not yet reach this
  // class.
  LoadSetteiFile();
}

void CSetteiTenkazaiFile::Serialize(CArchive& ar) {
  using settei::Xfer;
  SerializeRecordList(ar, m_SetteiTenkazaiDataList, [](CArchive& a, CSetteiTenkazaiData& r) {
    // This order is the file layout in both directions.
    Xfer(a, r.m_strBrand);
    Xfer(a, r.m_strTenkazaiName);
    Xfer(a, r.m_strYouto);
    Xfer(a, r.m_strURL);
    Xfer(a, r.m_strTenkazaiYobi);
    Xfer(a, r.m_iTenkazaiYobi);
    Xfer(a, r.m_dtTourokuNichiji);
    Xfer(a, r.m_dtKoushinNichiji);
  });
}
