#pragma once
// The money totals of one car: one row per money line, the grand-total rows, the ten user period slots,
// the money category slots and the dates of the oldest and newest entry; stored inside the .car file
// and in the data folder as "<title>SyuukeiData2.dat" ("<title>SyuukeiData2Syousai.dat" for the
// detailed variant, which the system never builds).
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/CMoneySougouSyuukeiData.h"
#include "document/CMoneySyuukeiData.h"
#include "document/ShiteiKikanSlots.h"
#include "document/SyuukeiFile.h"
#include "platform/Types.h"

class CArchive;

/// The line rows of a record book, made again whenever they are walked, so that its thousands of rows
/// need not be kept.
class MoneyLineRowSource {
 public:
  virtual ~MoneyLineRowSource() = default;
  virtual std::size_t RowCount() const = 0;
  /// Every row in order, each made in one reused row and handed to visit.
  virtual void ForEachRow(const std::function<void(const CMoneySyuukeiData&)>& visit) const = 0;
  /// What the grand totals take of the rows of one entry, in order: the entry's date and title, and
  /// each row's category and total with expenses. Valid for the visit only.
  struct LineGroup {
    COleDateTime date;
    std::string_view title;
    std::vector<std::pair<std::string_view, int>> lines;
  };
  using GroupVisit = std::function<void(const LineGroup&)>;
  /// The rows as groups of one entry each (by default one group per row, from ForEachRow); a source
  /// may give them without making rows.
  virtual void ForEachLineGroup(const GroupVisit& visit) const;
  /// Every row as a new object record, the bytes that ForEachRow's rows write (by default from them);
  /// a source may write them without making rows.
  virtual void WriteRows(CArchive& ar) const;
};

class CSyuukeiData2Money : public ShiteiKikanSlots {
 public:
  static constexpr const char* kFileName = "SyuukeiData2.dat";
  static constexpr const char* kFileNameSyousai = "SyuukeiData2Syousai.dat";
  static constexpr int kSyumokuCount = CMoneySougouSyuukeiData::kSyumokuCount;

  /// Empty lists, default slots, both entry dates 0.0, the data folder (made when missing), the
  /// detailed flag (0 or 1, else an internal error) with its file name, and the category slots filled
  /// from the money-category store.
  explicit CSyuukeiData2Money(BOOL bMoneySyuukeiSyousai);
  CSyuukeiData2Money(const CSyuukeiData2Money&) = delete;
  CSyuukeiData2Money& operator=(const CSyuukeiData2Money&) = delete;

  /// The data folder from the profile, made when missing (the title is the caller's, not the profile's).
  void ReadPath();

  /// Slot 0 "一覧", then the tab categories of "MoneySyumokuData.dat" in their order (at most 30; each
  /// one more is told and left out), then "その他の種目", whose slot becomes m_nCountSyumoku.
  void InitMoneySyumoku();
  /// The slot of a tab category; any other category, the empty one and "一覧" included, gives the
  /// "その他の種目" slot.
  int GetMoneySyumokuIndex(const std::string& strSyumoku) const;

  /// The first grand-total row with these four keys, else a new one with the keys and a copy of the
  /// category slots, appended.
  CMoneySougouSyuukeiData* GetMoneySougouSyuukeiData(const std::string& strSyubetu,
                                                     const std::string& strKikanName,
                                                     const std::string& strEventTitle, int nSyuukeiKind);
  /// Refills the category slots and rebuilds the grand-total rows from the line rows: one row per
  /// period and event-title condition that a line meets, in the order of the condition series.
  void CalMoneySyuukeiData();
  /// Destroys every line row.
  void RemoveAllMoneySyuukeiData() {
    m_MoneySyuukeiDataList.clear();
    m_pLineRowSource.reset();
  }

  /// From now on the line rows come from source; the list is emptied. MakeLineRows, a load and
  /// RemoveAllMoneySyuukeiData end that.
  void SetLineRowSource(std::unique_ptr<MoneyLineRowSource> source);
  /// Fills m_MoneySyuukeiDataList when the rows come from a source (for those who list the rows).
  void MakeLineRows();
  /// The number of line rows, and each of them in order, from the list or from the source.
  std::size_t LineRowCount() const;
  void ForEachLineRow(const std::function<void(const CMoneySyuukeiData&)>& visit) const;
  /// The grand totals' part of the line rows in order, from the list (a group per row) or the source.
  void ForEachLineGroup(const MoneyLineRowSource::GroupVisit& visit) const;
  /// Destroys every grand-total row.
  void RemoveAllMoneySougouSyuukeiData() { m_MoneySougouSyuukeiDataList.clear(); }

  /// Writes the collection to the file of strTitle. False after the messages (old file kept).
  bool SaveSyuukeiData2File(std::string_view strTitle);
  /// Sets the flag and file name, then reads the file of strTitle. A missing file is written at once
  /// from the collection as it is; a damaged or unreadable one is told, changes nothing and is never
  /// written over by this collection. False after a failure message.
  bool LoadSyuukeiData2File(BOOL bMoneySyuukeiSyousai, std::string_view strTitle);

  /// The totals file of strTitle with the present flag and data folder.
  std::string FilePath(std::string_view strTitle) const {
    return SyuukeiFile::FilePath(m_strDataPath, strTitle, m_strFileName);
  }

  /// The line rows (the list's or the source's) and the grand-total rows (class-tagged), WORD 1, the detailed
  /// flag, the oldest and newest entry dates, the ten slots, the 32 category names and m_nCountSyumoku.
  /// Loading changes nothing unless all was read; a category count outside the slots is a damaged archive.
  void Serialize(CArchive& ar);
  /// Loads this collection's part of a .car file but reads past its rows: opening rebuilds them.
  void LoadWithoutRows(CArchive& ar) { Load(ar, false); }

  std::vector<std::unique_ptr<CMoneySyuukeiData>> m_MoneySyuukeiDataList;
  std::vector<std::unique_ptr<CMoneySougouSyuukeiData>> m_MoneySougouSyuukeiDataList;
  std::string m_strFileName;
  std::string m_strDataPath;  ///< ends with "/"
  int m_bMoneySyuukeiSyousai = 0;
  std::array<std::string, kSyumokuCount> m_strSyumokuName;
  int m_nCountSyumoku = 0;  ///< the slot of "その他の種目"
  std::string m_strTitle;   ///< of the last save or load
  COleDateTime m_dtOldestLog;
  COleDateTime m_dtNewestLog;

 private:
  void Load(CArchive& ar, bool bRows);
  void SetSyuukeiSyousai(BOOL bMoneySyuukeiSyousai);

  /// The category slots as the grand-total rows share them, made again when the slots change.
  const std::shared_ptr<const SyumokuNames::Names>& SharedSyumokuNames();

  SyuukeiFile m_file;
  std::unique_ptr<MoneyLineRowSource> m_pLineRowSource;
  std::shared_ptr<const SyumokuNames::Names> m_pSharedSyumokuNames;
};
