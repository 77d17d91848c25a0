/*
 * Keeps the driving-totals rows of a car and moves them between memory, the totals file and the
 * .car archive. Saving and loading a file first settle the folder and the file name, then hand
 * SyuukeiFile a callback into Serialize, which takes its direction from the archive. Rows are
 * found or created by their four keys, and a load replaces the whole list at once.
 */
#include "document/CSyukeiData3Soukou.h"

#include "document/SyuukeiArchive.h"
#include "platform/Archive.h"
#include "platform/Seams.h"

namespace {
const SyuukeiFileTexts kTexts{"CSyukeiData3Soukou", "SaveSyukeiData3SoukouFile(void)",
                              "LoadSyukeiData3SoukouFile(void)", "SyukeiData3Soukou"};
}  // namespace

CSyukeiData3Soukou::CSyukeiData3Soukou(BOOL bSoukouSyuukeiSyousai) : m_file(kTexts) {
  ReadPath();
  SetSyuukeiSyousai(bSoukouSyuukeiSyousai);
}

void CSyukeiData3Soukou::ReadPath() { m_strDataPath = m_file.ReadPath(); }

void CSyukeiData3Soukou::SetSyuukeiSyousai(BOOL bSoukouSyuukeiSyousai) {
  if (bSoukouSyuukeiSyousai != 0 && bSoukouSyuukeiSyousai != 1)
    platform::FatalError(
        "Bad bSoukouSyuukeiSyousai :CSyukeiData3Soukou::CSyukeiData3Soukou( BOOL bSoukouSyuukeiSyousai )");
  m_bSoukouSyuukeiSyousai = bSoukouSyuukeiSyousai;
  m_strFileName = bSoukouSyuukeiSyousai ? kFileNameSyousai : kFileName;
}

// Searches in list order and appends on a miss, so a lookup never adds a second row with the same
// keys. The list holds pointers, so the returned row stays in place while others are appended;
// clearing or loading destroys it.
CSoukouSyuukeiData* CSyukeiData3Soukou::GetSoukouSyuukeiData(const std::string& strSyubetu,
                                                             const std::string& strKikanName,
                                                             const std::string& strEventTitle,
                                                             int nSyuukeiKind) {
  for (const auto& row : m_SoukouSyuukeiDataList)
    if (row->HasKeys(strSyubetu, strKikanName, strEventTitle, nSyuukeiKind)) return row.get();
  auto row = std::make_unique<CSoukouSyuukeiData>();
  row->m_strSyuukeiSyubetu = strSyubetu;
  row->m_strSyuukeiKikanName = strKikanName;
  row->m_strEventTitleJouken = strEventTitle;
  row->m_nSyuukeiKind = nSyuukeiKind;
  m_SoukouSyuukeiDataList.push_back(std::move(row));
  return m_SoukouSyuukeiDataList.back().get();
}

bool CSyukeiData3Soukou::SaveSyukeiData3SoukouFile(std::string_view strTitle) {
  ReadPath();
  m_strTitle = strTitle;
  return m_file.Save(m_strDataPath, FilePath(strTitle), [this](CArchive& ar) { Serialize(ar); });
}

bool CSyukeiData3Soukou::LoadSyukeiData3SoukouFile(BOOL bSoukouSyuukeiSyousai, std::string_view strTitle) {
  // The flag picks the file name and ReadPath sets the folder; FilePath below uses both, so they
  // come first.
  SetSyuukeiSyousai(bSoukouSyuukeiSyousai);
  ReadPath();
  m_strTitle = strTitle;
  return m_file.LoadOrWrite(m_strDataPath, FilePath(strTitle), [this](CArchive& ar) { Serialize(ar); });
}

void CSyukeiData3Soukou::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  if (ar.IsStoring()) {
    ar.WriteObjectList(m_SoukouSyuukeiDataList);
    syuukei::XferVersion(ar);
    Xfer(ar, m_bSoukouSyuukeiSyousai);
    SerializeShiteiKikan(ar);
    return;
  }
  Load(ar, true);
}

void CSyukeiData3Soukou::Load(CArchive& ar, bool bRows) {
  using syuukei::Xfer;
  // The rows come first in the archive, so they must be read past even when bRows is false: the
  // version, flag and slots follow them.
  auto rows = syuukei::ReadRows<CSoukouSyuukeiData>(ar, bRows);
  int bSyousai = 0;
  ShiteiKikanSlots slots;
  syuukei::XferVersion(ar);
  Xfer(ar, bSyousai);
  slots.SerializeShiteiKikan(ar);
  // Members change only from here on, so an exception from a read above leaves the collection as
  // it was.
  m_SoukouSyuukeiDataList = std::move(rows);
  m_bSoukouSyuukeiSyousai = bSyousai;
  static_cast<ShiteiKikanSlots&>(*this) = slots;
}
