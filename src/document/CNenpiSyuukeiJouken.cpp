/*
 * Holds the resetting, naming and archiving of a fuel-economy condition. The two naming methods
 * turn the stored codes into Japanese texts, and Serialize carries the codes themselves, so
 * renumbering a case would change the meaning of saved data. One list of transfers serves both
 * directions, and its order is the file format.
 */
#include "document/CNenpiSyuukeiJouken.h"

#include "document/SyuukeiArchive.h"
#include "platform/Seams.h"

namespace {
const char kReset[] = "リセット";
}  // namespace

void CNenpiSyuukeiJouken::Reset() {
  m_wJoukenReserved1 = 1000;
  m_wJoukenReserved2 = 1000;
  m_nSyuukeiKind = 0;
  m_strSyuukeiKikanName.clear();
  m_strJoukenReserved.clear();
  // None of the codes 0 to 4 that GetStrSoukouPatternGenteiSyuukei can name: asked before another
  // code is set, that method ends in FatalError.
  m_nSoukouPaternGenteiSyuukei = 5;
  m_strEventTitleJouken = kReset;
  m_strOilNameJouken = kReset;
  m_strOilNendoJouken = kReset;
  m_strNenryouSyuruiJouken = kReset;
  m_strNenryouBrandJouken = kReset;
  m_strEngineOilTenkazaiJouken = kReset;
  m_strNenryouTenkazaiJouken = kReset;
  m_nJoukenReserved = 0;
  m_timeKikanKaishi = COleDateTime();
  m_timeKikanSyuuryou = COleDateTime();
}

// Nothing is returned after the switch, so this relies on FatalError not coming back.
std::string CNenpiSyuukeiJouken::GetStrSoukouPatternGenteiSyuukei() const {
  switch (m_nSoukouPaternGenteiSyuukei) {
    case 0: return "複数パターン走行";
    case 1: return "標準走行のみ";
    case 2: return "高燃費走行のみ";
    case 3: return "低燃費走行のみ";
    case 4: return "走行パターンに関係なく集計";
  }
  platform::FatalError(
      "Bad  code m_nSoukouPaternGenteiSyuukei :CNenpiSyuukeiJouken::GetStrSoukouPatternGenteiSyuukei(void)");
}

// The choice without restriction is code 2 here but 4 for the driving pattern, so the two codes
// cannot be exchanged.
std::string CNenpiSyuukeiJouken::GetStrSoukouPatternAcOffGenteiSyuukei() const {
  switch (m_nSoukouPaternAcOffGenteiSyuukei) {
    case 0: return "複数パターン走行";
    case 1: return "エアコンオフ";
    case 2: return "エアコン使用に関係なく集計";
  }
  // The method named is the other one's, as the message has always read.
  platform::FatalError(
      "Bad  code m_nSoukouPaternAcOffGenteiSyuukei "
      ":CNenpiSyuukeiJouken::GetStrSoukouPatternGenteiSyuukei(void)");
}

void CNenpiSyuukeiJouken::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  CNenpiSyuukeiJouken read;
  // Storing works on the object itself, loading on the local copy that replaces it at the end.
  CNenpiSyuukeiJouken& c = ar.IsStoring() ? *this : read;
  syuukei::XferVersion(ar);
  Xfer(ar, c.m_wJoukenReserved1);
  Xfer(ar, c.m_wJoukenReserved2);
  Xfer(ar, c.m_nSyuukeiKind);
  Xfer(ar, c.m_strSyuukeiKikanName);
  Xfer(ar, c.m_strJoukenReserved);
  Xfer(ar, c.m_nSoukouPaternGenteiSyuukei);
  Xfer(ar, c.m_nSoukouPaternAcOffGenteiSyuukei);
  Xfer(ar, c.m_strEventTitleJouken);
  Xfer(ar, c.m_strOilNameJouken);
  Xfer(ar, c.m_strOilNendoJouken);
  Xfer(ar, c.m_strNenryouSyuruiJouken);
  Xfer(ar, c.m_strNenryouBrandJouken);
  Xfer(ar, c.m_strEngineOilTenkazaiJouken);
  Xfer(ar, c.m_strNenryouTenkazaiJouken);
  Xfer(ar, c.m_nJoukenReserved);
  Xfer(ar, c.m_timeKikanKaishi);
  Xfer(ar, c.m_timeKikanSyuuryou);
  if (ar.IsLoading()) *this = read;
}
