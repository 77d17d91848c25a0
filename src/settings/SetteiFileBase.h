#pragma once
// Common machinery of the settings stores kept in the data folder.
//
// How a store uses it:
//   class CSetteiFooFile : public CSetteiFileBase {
//    public:
//     CSetteiFooFile() : CSetteiFileBase(kFooTexts, "Foo.dat") { LoadSetteiFile(); }
//     void Serialize(CArchive& ar) override {   // the file layout, both directions
//       SerializeRecordList(ar, m_SetteiFooDataList, [](CArchive& a, CSetteiFooData& r) {
//         settei::Xfer(a, r.m_strName); settei::Xfer(a, r.m_iValue); });
//     }
//     std::vector<std::unique_ptr<CSetteiFooData>> m_SetteiFooDataList;
//    protected:
//     void OnMissingFile() override;   // optional: default content, written by the save that follows
//   };
//   static const SetteiStoreTexts kFooTexts{"CSetteiFooFile", "CSetteiFooFile::RegRead()",
//                                           "CTavimorDoc::RegRead()", "Foo"};
// The derived constructor calls LoadSetteiFile() itself (the event stores leave it to their callers).
// A store's Serialize must read into locals and replace its members only at the end, so that a damaged
// file leaves nothing half-read (SerializeRecordList does so).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/ArchiveXfer.h"

/// The texts by which a store names itself in its failure messages.
struct SetteiStoreTexts {
  const char* className;     ///< "CSetteiAlarmFile": the folder-access texts name its Save/Load method
  const char* enoentMethod;  ///< method named when the folder's parent is missing
  const char* otherMethod;   ///< method named for any other folder-creation failure
  const char* saveWord;  ///< "AlarmData": the word in front of "ファイルの保存に失敗しました。 "
  bool folderTextNoBreak = false;  ///< the folder-access texts have no line break before the method
};

class CSetteiFileBase {
 public:
  virtual ~CSetteiFileBase() = default;
  CSetteiFileBase(const CSetteiFileBase&) = delete;
  CSetteiFileBase& operator=(const CSetteiFileBase&) = delete;

  /// Finds the data folder (profile "init"/"datapath") and creates its last level when missing.
  void RegRead();
  /// Writes the whole store atomically; false (after the messages) when nothing was written.
  bool SaveSetteiFile();
  /// Reads the file; a missing file is answered by OnMissingFile() and a save. False after a failure
  /// message; a file that could not be read is then never written over by this store.
  bool LoadSetteiFile();
  /// The file layout, in the direction of ar (m_nSerializeMode tells the same).
  virtual void Serialize(CArchive& ar) = 0;

  /// Full path of the store's file.
  std::string FilePath() const { return m_strDataPath + m_strFileName; }
  /// False after a load that failed (damaged or unreadable file, or no usable data folder).
  bool IsLoadedCleanly() const {
    return m_loadState != LoadState::failed && m_loadState != LoadState::noFolder;
  }

  int m_nSerializeMode = 0;  ///< 1 only while saving
  std::string m_strFileName;
  std::string m_strDataPath;  ///< ends with "/"

 protected:
  CSetteiFileBase(const SetteiStoreTexts& texts, std::string fileName);
  /// Fills the default content of a store whose file does not exist yet (before it is saved).
  virtual void OnMissingFile() {}

  /// A store the program rebuilds from other data on every change: written without waiting for the disk.
  bool m_bRebuildable = false;

 private:
  enum class LoadState { notLoaded, clean, noFolder, failed };
  bool FolderUsable() const;
  std::string FolderAccessText(const char* method) const;
  bool RefuseOverwrite();

  const SetteiStoreTexts& m_texts;
  LoadState m_loadState = LoadState::notLoaded;
  bool m_bFolderMessageShown = false;
  bool m_bRefusalShown = false;
};

namespace settei {

using archive::Xfer;

/// The 4-byte record count of a store file. A negative count is damage, not "no records": taking it as
/// none would let the next save wipe the records that follow.
inline std::int32_t ReadRecordCount(CArchive& ar) {
  std::int32_t count = 0;
  ar >> count;
  if (count < 0) throw ArchiveException("negative record count");
  return count;
}

}  // namespace settei

/// A list store's file: WORD 1, a 4-byte count, then each record by `fields(ar, record)`. On loading the
/// version is not tested, a count of 0 gives no records, a negative one is damage, and the list is
/// replaced only when every record was read and (endsFile) the file ends right after the last one.
template <class T, class Fields>
void SerializeRecordList(CArchive& ar, std::vector<std::unique_ptr<T>>& list, Fields&& fields,
                         bool endsFile = true) {
  if (ar.IsStoring()) {
    ar << static_cast<WORD>(1);
    ar << static_cast<std::int32_t>(list.size());
    for (const auto& rec : list) fields(ar, *rec);
    return;
  }
  WORD version = 0;
  ar >> version;
  const std::int32_t count = settei::ReadRecordCount(ar);
  std::vector<std::unique_ptr<T>> loaded;
  for (std::int32_t i = 0; i < count; ++i) {
    auto rec = std::make_unique<T>();
    fields(ar, *rec);
    loaded.push_back(std::move(rec));
  }
  if (endsFile) ar.ExpectEnd();
  list = std::move(loaded);
}

namespace settei {

/// Position of rec in list, or -1.
template <class T>
int IndexOf(const std::vector<std::unique_ptr<T>>& list, const T* rec) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == rec) return static_cast<int>(i);
  return -1;
}

/// Moves rec to the head, keeping the order of the others (most-recently-used order); false when absent.
template <class T>
bool MoveToFront(std::vector<std::unique_ptr<T>>& list, const T* rec) {
  int pos = IndexOf(list, rec);
  if (pos < 0) return false;
  auto first = list.begin();
  std::rotate(first, first + pos, first + pos + 1);
  return true;
}

/// Takes rec out of the list and hands it to the caller; null when absent.
template <class T>
std::unique_ptr<T> Remove(std::vector<std::unique_ptr<T>>& list, const T* rec) {
  int pos = IndexOf(list, rec);
  if (pos < 0) return nullptr;
  std::unique_ptr<T> taken = std::move(list[static_cast<std::size_t>(pos)]);
  list.erase(list.begin() + pos);
  return taken;
}

/// Puts rec at the head.
template <class T>
T* InsertHead(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> rec) {
  T* raw = rec.get();
  list.insert(list.begin(), std::move(rec));
  return raw;
}

}  // namespace settei
