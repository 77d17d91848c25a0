/*
 * Keeps the fuel-economy rows and carries them, with the flag, a reserved value and the user
 * periods, to and from the totals file or a .car archive. Both routes end in Serialize, which
 * writes the members directly when storing and goes through Load when reading. Setting the flag
 * also selects the file name, so it has to happen before FilePath is used.
 */
#include "document/CSyuukeiData1.h"

#include "document/SyuukeiArchive.h"
#include "platform/Archive.h"
#include "platform/Seams.h"

namespace {
const SyuukeiFileTexts kTexts{"CSyuukeiData1", "SaveSyuukeiData1File(void)", "LoadSyuukeiData1File(void)",
                              "SyuukeiData1"};
}  // namespace

CSyuukeiData1::CSyuukeiData1(BOOL bNenpiSyuukeiSyousai) : m_file(kTexts) {
  ReadPath();
  SetSyuukeiSyousai(bNenpiSyuukeiSyousai);
}

void CSyuukeiData1::ReadPath() { m_strDataPath = m_file.ReadPath(); }

void CSyuukeiData1::SetSyuukeiSyousai(BOOL bNenpiSyuukeiSyousai) {
  if (bNenpiSyuukeiSyousai != 0 && bNenpiSyuukeiSyousai != 1)
    platform::FatalError(
        "Bad bNenpiSyuukeiSyousai :CSyuukeiData1::CSyuukeiData1( BOOL bNenpiSyuukeiSyousai )");
  // The flag goes with the name, so that what is written says which totals the file holds.
  m_bNenpiSyuukeiSyousai = bNenpiSyuukeiSyousai;
  m_strFileName = bNenpiSyuukeiSyousai ? kFileNameSyousai : kFileName;
}

bool CSyuukeiData1::SaveSyuukeiData1File(std::string_view strTitle) {
  ReadPath();
  m_strTitle = strTitle;
  return m_file.Save(m_strDataPath, FilePath(strTitle), [this](CArchive& ar) { Serialize(ar); });
}

bool CSyuukeiData1::LoadSyuukeiData1File(BOOL bNenpiSyuukeiSyousai, std::string_view strTitle) {
  SetSyuukeiSyousai(bNenpiSyuukeiSyousai);
  ReadPath();
  m_strTitle = strTitle;
  // The second callback drops the rows when there is no file yet, so that the new file does not
  // receive rows left in memory from an earlier load.
  return m_file.LoadOrWrite(
      m_strDataPath, FilePath(strTitle), [this](CArchive& ar) { Serialize(ar); },
      [this] { RemoveAllNenpiSyuukeiData(); });
}

CNenpiSyuukeiData* CSyuukeiData1::AddSyuukeiRecord(std::unique_ptr<CNenpiSyuukeiData> pData) {
  // Replaces whatever time the row came with, so pData must not be null.
  pData->m_timeSakusei = COleDateTime::GetCurrentTime();
  m_NenpiSyuukeiDataList.push_back(std::move(pData));
  return m_NenpiSyuukeiDataList.back().get();
}

void CSyuukeiData1::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  if (ar.IsStoring()) {
    ar.WriteObjectList(m_NenpiSyuukeiDataList);
    syuukei::XferVersion(ar);
    Xfer(ar, m_bNenpiSyuukeiSyousai);
    Xfer(ar, m_nSyuukeiData1Reserved);
    SerializeShiteiKikan(ar);
    return;
  }
  Load(ar, true);
}

void CSyuukeiData1::Load(CArchive& ar, bool bRows) {
  using syuukei::Xfer;
  auto rows = syuukei::ReadRows<CNenpiSyuukeiData>(ar, bRows);
  int bSyousai = 0;
  int nReserved = 0;
  ShiteiKikanSlots slots;
  syuukei::XferVersion(ar);
  Xfer(ar, bSyousai);
  Xfer(ar, nReserved);
  slots.SerializeShiteiKikan(ar);
  // Everything has been read by here. The assignment destroys the old rows, and pointers returned
  // by AddSyuukeiRecord end with them.
  m_NenpiSyuukeiDataList = std::move(rows);
  m_bNenpiSyuukeiSyousai = bSyousai;
  m_nSyuukeiData1Reserved = nReserved;
  static_cast<ShiteiKikanSlots&>(*this) = slots;
}
