#pragma once
// What the three totals collections share about their files in the data folder: finding and making the
// folder, writing through a temporary file, reading, and refusing to write over a file that could not
// be read. The messages name the collection through its texts.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CArchive;

/// The names by which a collection's messages tell it.
struct SyuukeiFileTexts {
  const char* className;   ///< "CSyuukeiData1"
  const char* saveMethod;  ///< "SaveSyuukeiData1File(void)"
  const char* loadMethod;  ///< "LoadSyuukeiData1File(void)"
  const char* saveWord;  ///< "SyuukeiData1": the word in front of "ファイルの保存に失敗しました。 "
};

class SyuukeiFile {
 public:
  using SerializeFn = std::function<void(CArchive&)>;
  explicit SyuukeiFile(const SyuukeiFileTexts& texts) : m_texts(texts) {}

  /// The data folder of the profile ("/" at the end), its last level made when missing; a failure is
  /// told once and work goes on.
  std::string ReadPath();
  /// The file of a title in a data folder; the title cannot lead the name out of the folder.
  static std::string FilePath(const std::string& dataPath, std::string_view title, std::string_view fileName);

  /// Writes what serialize stores, through a temporary file. False after the messages: the folder is
  /// unusable, the file could not be read by this collection, or the write failed (old file kept).
  bool Save(const std::string& dataPath, const std::string& path, const SerializeFn& serialize);
  /// Reads the file through serialize; a missing file is written at once with what the collection holds
  /// (after beforeWrite, when given). False only when the read failed (see Load).
  bool LoadOrWrite(const std::string& dataPath, const std::string& path, const SerializeFn& serialize,
                   const std::function<void()>& beforeWrite = {});

 private:
  enum class LoadResult { loaded, missing, failed };
  /// Reads the file through serialize. Only a file that does not exist is missing; a damaged or
  /// unreadable file, or an unusable folder, is told and gives failed, and that file is not written
  /// over by this collection afterwards.
  LoadResult Load(const std::string& dataPath, const std::string& path, const SerializeFn& serialize);
  enum class Refusal { none, notRead, noFolder };
  void Refuse(const std::string& path, Refusal refusal);
  std::string FolderAccessText(const char* method) const;

  const SyuukeiFileTexts& m_texts;
  std::string m_strRefusedPath;  ///< the file that this collection failed to read
  Refusal m_refusal = Refusal::none;
  bool m_bFolderMessageShown = false;
  bool m_bRefusalShown = false;
};
