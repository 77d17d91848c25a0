#pragma once
// The fuel-economy totals of one car: the rows, the ten user period slots and the detailed flag,
// stored inside the .car file and in the data folder as "<title>SyuukeiData1.dat" (standard totals) or
// "<title>SyuukeiData1Syousai.dat" (detailed totals).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/CNenpiSyuukeiData.h"
#include "document/ShiteiKikanSlots.h"
#include "document/SyuukeiFile.h"
#include "platform/Types.h"

class CArchive;

class CSyuukeiData1 : public ShiteiKikanSlots {
 public:
  static constexpr const char* kFileName = "SyuukeiData1.dat";
  static constexpr const char* kFileNameSyousai = "SyuukeiData1Syousai.dat";

  /// No rows, default slots, reserved value 1, the data folder (made when missing) and the detailed
  /// flag with its file name; a flag other than 0 or 1 is an internal error.
  explicit CSyuukeiData1(BOOL bNenpiSyuukeiSyousai);
  CSyuukeiData1(const CSyuukeiData1&) = delete;
  CSyuukeiData1& operator=(const CSyuukeiData1&) = delete;

  /// The data folder from the profile, made when missing (the title is the caller's, not the profile's).
  void ReadPath();
  /// Sets the detailed flag and the file name that goes with it; another value than 0 or 1 is an
  /// internal error.
  void SetSyuukeiSyousai(BOOL bNenpiSyuukeiSyousai);

  /// Writes the collection to the file of strTitle. False after the messages (old file kept).
  bool SaveSyuukeiData1File(std::string_view strTitle);
  /// Sets the flag as SetSyuukeiSyousai, then reads the file of strTitle. A missing file leaves no rows
  /// and is written at once; a damaged or unreadable one is told, changes nothing and is never written
  /// over by this collection. False after a failure message.
  bool LoadSyuukeiData1File(BOOL bNenpiSyuukeiSyousai, std::string_view strTitle);

  /// Stamps the row with the current local time and appends it; the collection owns it.
  CNenpiSyuukeiData* AddSyuukeiRecord(std::unique_ptr<CNenpiSyuukeiData> pData);
  /// Destroys every row.
  void RemoveAllNenpiSyuukeiData() { m_NenpiSyuukeiDataList.clear(); }

  /// The totals file of strTitle with the present flag and data folder.
  std::string FilePath(std::string_view strTitle) const {
    return SyuukeiFile::FilePath(m_strDataPath, strTitle, m_strFileName);
  }

  /// The rows (class-tagged), WORD 1, the detailed flag, the reserved value, the ten slots; the same in
  /// the .car file and the totals file. Loading changes nothing unless all was read; the file name
  /// stays as it is.
  void Serialize(CArchive& ar);
  /// Loads this collection's part of a .car file but reads past its rows: opening rebuilds them.
  void LoadWithoutRows(CArchive& ar) { Load(ar, false); }

  std::vector<std::unique_ptr<CNenpiSyuukeiData>> m_NenpiSyuukeiDataList;
  std::string m_strFileName;
  std::string m_strDataPath;  ///< ends with "/"
  int m_bNenpiSyuukeiSyousai = 0;
  int m_nSyuukeiData1Reserved = 1;
  std::string m_strTitle;  ///< of the last save or load

 private:
  void Load(CArchive& ar, bool bRows);
  SyuukeiFile m_file;
};
