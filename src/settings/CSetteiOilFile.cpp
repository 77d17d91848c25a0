/*
 * Ties the favourite oils to their file, loading them on construction and using one field sequence
 * for both loading and saving. That sequence is the file layout and must stay as it is for saved
 * files to be read.
 */
#include "settings/CSetteiOilFile.h"

namespace {
const SetteiStoreTexts kOilTexts{"CSetteiOilFile", "CTavimorDoc::RegRead()", "CTavimorDoc::RegRead()",
                                 "okiniirioil"};
}

CSetteiOilFile::CSetteiOilFile() : CSetteiFileBase(kOilTexts, "okiniirioil.dat") { LoadSetteiFile(); }

void CSetteiOilFile::Serialize(CArchive& ar) {
  using settei::Xfer;
  SerializeRecordList(ar, m_SetteiOilDataList, [](CArchive& a, CSetteiOilData& r) {
    Xfer(a, r.m_strBrand);
    Xfer(a, r.m_strGrade);
    Xfer(a, r.m_strOilYobi[0]);
    Xfer(a, r.m_strOilYobi[1]);
    Xfer(a, r.m_strOilName);
    Xfer(a, r.m_strNendoHigh);
    Xfer(a, r.m_strNendoLow);
    Xfer(a, r.m_strOilSyurui);
    Xfer(a, r.m_strURL);
    Xfer(a, r.m_strOilYobi[2]);
    // The index and the type text are stored separately, and neither is derived from the other
    // here.
    Xfer(a, r.m_wOilType);
    Xfer(a, r.m_wRandomNo1);
    Xfer(a, r.m_wRandomNo2);
    Xfer(a, r.m_dtKoushinNichiji);
    Xfer(a, r.m_dtTourokuNichiji);
  });
}
