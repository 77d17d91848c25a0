#include "document/SyuukeiFile.h"

#include <cerrno>

#include "document/SyuukeiClassRegistry.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Seams.h"

namespace {

const char kFolderCreateText[] = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n";
const char kFolderAccessText[] = "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\n";
const char kSaveFailedText[] = "ファイルの保存に失敗しました。 ";
const char kCheckDestinationText[] = "ファイルの保存先が有効であるか確認してください。 ";

}  // namespace

std::string SyuukeiFile::ReadPath() {
  std::string dataPath = platform::Profile::Get().GetDataFolder();
  // Only the last level is made: a missing parent is reported, not created.
  const int err = platform::MakeLastFolderLevel(dataPath);
  if (err == 0 || m_bFolderMessageShown) return dataPath;
  m_bFolderMessageShown = true;  // one report per collection, not one per save
  platform::MessageBox(std::string(kFolderCreateText) + m_texts.className + "::ReadPath(void)" +
                       (err == ENOENT ? "(ENONT ==  errno)" : "(? ==  errno)"));
  return dataPath;
}

std::string SyuukeiFile::FilePath(const std::string& dataPath, std::string_view title, std::string_view fileName) {
  return dataPath + platform::SafeFileName(std::string(title) + std::string(fileName));
}

void SyuukeiFile::Refuse(const std::string& path, Refusal refusal) {
  m_strRefusedPath = path;
  m_refusal = refusal;
  m_bRefusalShown = false;  // each failed file is told once
}

std::string SyuukeiFile::FolderAccessText(const char* method) const {
  return std::string(kFolderAccessText) + m_texts.className + "::" + method;
}

bool SyuukeiFile::Save(const std::string& dataPath, const std::string& path, const SerializeFn& serialize) {
  if (!platform::IsUsableFolder(dataPath)) {
    platform::MessageBox(FolderAccessText(m_texts.saveMethod));
    return false;
  }
  // A file this collection could not read, or never got to read, keeps what it holds.
  const bool refused = path == m_strRefusedPath &&
                       (m_refusal == Refusal::notRead || (m_refusal == Refusal::noFolder && platform::FileExists(path)));
  if (refused) {
    if (!m_bRefusalShown) {
      m_bRefusalShown = true;
      platform::MessageBox(std::string(m_texts.saveWord) + kSaveFailedText + "\n" + path +
                           "\nは読み込めなかったため、上書きしません。");
    }
    return false;
  }
  CArchive ar;
  // Every recalculation writes the file anew at about the size of the last one: the last save's memory
  // serves again, already grown and paged in.
  ar.UseBuffer(std::move(m_buffer));
  serialize(ar);
  // A rename would replace a read-only file, which opening it for writing could not. Every
  // recalculation writes the totals anew from the entries, so they need not wait for the disk.
  if (platform::IsReadOnlyFile(path) || !platform::WriteFileAtomic(path, ar.Bytes(), platform::Durability::rebuildable)) {
    platform::MessageBox(std::string(m_texts.saveWord) + kSaveFailedText);
    platform::MessageBox(kCheckDestinationText);
    return false;
  }
  m_buffer = ar.TakeBytes();
  if (path == m_strRefusedPath) m_refusal = Refusal::none;
  return true;
}

bool SyuukeiFile::LoadOrWrite(const std::string& dataPath, const std::string& path, const SerializeFn& serialize,
                              const std::function<void()>& beforeWrite) {
  switch (Load(dataPath, path, serialize)) {
    case LoadResult::loaded:
      return true;
    case LoadResult::failed:
      return false;
    case LoadResult::missing:
      break;
  }
  if (beforeWrite) beforeWrite();
  Save(dataPath, path, serialize);
  return true;
}

SyuukeiFile::LoadResult SyuukeiFile::Load(const std::string& dataPath, const std::string& path,
                                          const SerializeFn& serialize) {
  if (!platform::IsUsableFolder(dataPath)) {
    platform::MessageBox(FolderAccessText(m_texts.loadMethod));
    Refuse(path, Refusal::noFolder);
    return LoadResult::failed;
  }
  std::string bytes;
  switch (platform::ReadWholeFile(path, bytes)) {
    case platform::ReadResult::missing:
      if (path == m_strRefusedPath) m_refusal = Refusal::none;
      return LoadResult::missing;
    case platform::ReadResult::unreadable:
      Refuse(path, Refusal::notRead);
      platform::MessageBox(path + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。");
      return LoadResult::failed;
    case platform::ReadResult::ok:
      break;
  }
  try {
    CArchive ar(bytes, SyuukeiFileRegistry());
    serialize(ar);
  } catch (const ArchiveException&) {
    Refuse(path, Refusal::notRead);
    platform::MessageBox(path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。");
    return LoadResult::failed;
  }
  if (path == m_strRefusedPath) m_refusal = Refusal::none;
  return LoadResult::loaded;
}
