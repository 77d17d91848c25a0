#pragma once
// The driving totals of one car: the rows, the ten user period slots and the detailed flag, stored
// inside the .car file and in the data folder as "<title>SyukeiData3Soukou.dat"
// ("<title>SyukeiData3SoukouSyousai.dat" for the detailed variant, which the system never builds).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/CSoukouSyuukeiData.h"
#include "document/ShiteiKikanSlots.h"
#include "document/SyuukeiFile.h"
#include "platform/Types.h"

class CArchive;

class CSyukeiData3Soukou : public ShiteiKikanSlots {
 public:
  static constexpr const char* kFileName = "SyukeiData3Soukou.dat";
  static constexpr const char* kFileNameSyousai = "SyukeiData3SoukouSyousai.dat";

  /// Empty list, default slots, both entry dates 0.0, the data folder (made when missing) and the
  /// detailed flag (0 or 1, else an internal error) with its file name.
  explicit CSyukeiData3Soukou(BOOL bSoukouSyuukeiSyousai);
  CSyukeiData3Soukou(const CSyukeiData3Soukou&) = delete;
  CSyukeiData3Soukou& operator=(const CSyukeiData3Soukou&) = delete;

  /// The data folder from the profile, made when missing (the title is the caller's, not the profile's).
  void ReadPath();

  /// The first row with these four keys, else a new one with the keys, appended.
  CSoukouSyuukeiData* GetSoukouSyuukeiData(const std::string& strSyubetu, const std::string& strKikanName,
                                           const std::string& strEventTitle, int nSyuukeiKind);
  /// Destroys every row.
  void RemoveAllSoukouSyuukeiData() { m_SoukouSyuukeiDataList.clear(); }

  /// Writes the collection to the file of strTitle. False after the messages (old file kept).
  bool SaveSyukeiData3SoukouFile(std::string_view strTitle);
  /// Sets the flag and file name, then reads the file of strTitle. A missing file is written at once
  /// from the collection as it is; a damaged or unreadable one is told, changes nothing and is never
  /// written over by this collection. False after a failure message.
  bool LoadSyukeiData3SoukouFile(BOOL bSoukouSyuukeiSyousai, std::string_view strTitle);

  /// The totals file of strTitle with the present flag and data folder.
  std::string FilePath(std::string_view strTitle) const {
    return SyuukeiFile::FilePath(m_strDataPath, strTitle, m_strFileName);
  }

  /// The rows (class-tagged), WORD 1, the detailed flag and the ten slots; the entry dates are not
  /// stored. Loading changes nothing unless all was read.
  void Serialize(CArchive& ar);
  /// Loads this collection's part of a .car file but reads past its rows: opening rebuilds them.
  void LoadWithoutRows(CArchive& ar) { Load(ar, false); }

  std::vector<std::unique_ptr<CSoukouSyuukeiData>> m_SoukouSyuukeiDataList;
  std::string m_strFileName;
  std::string m_strDataPath;  ///< ends with "/"
  int m_bSoukouSyuukeiSyousai = 0;
  std::string m_strTitle;      ///< of the last save or load
  COleDateTime m_dtOldestLog;  ///< held in memory only
  COleDateTime m_dtNewestLog;  ///< held in memory only

 private:
  void Load(CArchive& ar, bool bRows);
  void SetSyuukeiSyousai(BOOL bSoukouSyuukeiSyousai);

  SyuukeiFile m_file;
};
