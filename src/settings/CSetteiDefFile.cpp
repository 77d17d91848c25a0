/*
 * Stores the defaults record, followed by a version word of its own.
 */
#include "settings/CSetteiDefFile.h"

namespace {
const SetteiStoreTexts kDefTexts{"CSetteiDefFile", "CSetteiDefFile::RegRead()", "CTavimorDoc::RegRead()",
                                 "SetteiDef"};
}

CSetteiDefFile::CSetteiDefFile()
    : CSetteiFileBase(kDefTexts, "TavimorHtml.dat"), m_pSetteiDefData(std::make_unique<CSetteiDefData>()) {
  // The record must exist by now, because saving dereferences it.
  LoadSetteiFile();
}

void CSetteiDefFile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    m_pSetteiDefData->Serialize(ar);
    ar << static_cast<WORD>(1);
    return;
  }
  auto loaded = std::make_unique<CSetteiDefData>();
  loaded->Serialize(ar);
  WORD version = 0;
  ar >> version;
  ar.ExpectEnd();
  // Swapped in only after a complete read; pointers to the earlier record become invalid here.
  m_pSetteiDefData = std::move(loaded);
}
