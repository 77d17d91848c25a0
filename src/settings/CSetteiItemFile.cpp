/*
 * Ties the favourite items to their file: the constructor loads at once, and Serialize passes
 * SerializeRecordList one function that moves a record's fields both when saving and when loading.
 */
#include "settings/CSetteiItemFile.h"

#include "platform/Seams.h"

namespace {
const SetteiStoreTexts kItemTexts{"CSetteiItemFile", "CTavimorDoc::RegRead()", "CTavimorDoc::RegRead()",
                                  "okiniiriItem"};
}

CSetteiItemFile::CSetteiItemFile() : CSetteiFileBase(kItemTexts, "okiniiriItem.dat") { LoadSetteiFile(); }

void CSetteiItemFile::Serialize(CArchive& ar) {
  using settei::Xfer;
  // The order of the calls is the file layout, so moving or inserting one makes files already
  // saved unreadable in the right fields.
  SerializeRecordList(ar, m_SetteiItemDataList, [](CArchive& a, CSetteiItemData& r) {
    Xfer(a, r.m_strBrand);
    Xfer(a, r.m_strHinmei);
    Xfer(a, r.m_strItemYobi[0]);
    Xfer(a, r.m_strTeikiSyumoku);
    Xfer(a, r.m_strURL);
    Xfer(a, r.m_strItemYobi[1]);
    Xfer(a, r.m_wItemYobi);
    Xfer(a, r.m_wRandomNo1);
    Xfer(a, r.m_wRandomNo2);
    Xfer(a, r.m_dtKoushinNichiji);
    Xfer(a, r.m_dtTourokuNichiji);
  });
}

// Told once per user action: a file that cannot be made stays missing for every store that follows.
void CSetteiItemFile::OnMissingFile() {
  platform::TellFault("made " + FilePath(), "設定ファイルを作成します。i");
}
