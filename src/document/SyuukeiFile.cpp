#include "document/SyuukeiFile.h"

#include "document/SyuukeiClassRegistry.h"
#include "platform/Archive.h"
#include "platform/ArchiveFile.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/SaveRoom.h"

std::string SyuukeiFile::ReadPath() {
  std::string dataPath = platform::Profile::Get().GetDataFolder();
  // Only the last level is made: a missing parent is reported, not created.
  const int err = platform::MakeLastFolderLevel(dataPath);
  if (err == 0 || m_bFolderMessageShown) return dataPath;
  m_bFolderMessageShown = true;  // one report per collection, not one per save
  platform::TellFolderFault(dataPath, platform::kFolderCreateFailedText + std::string(m_texts.className) +
                                          "::ReadPath(void)" + platform::FolderErrnoText(err));
  return dataPath;
}

std::string SyuukeiFile::FilePath(const std::string& dataPath, std::string_view title,
                                  std::string_view fileName) {
  return dataPath + platform::DerivedFileName(title, fileName);
}

void SyuukeiFile::Refuse(const std::string& path, Refusal refusal) {
  m_strRefusedPath = path;
  m_refusal = refusal;
  m_bRefusalShown = false;  // each failed file is told once
}

std::string SyuukeiFile::FolderAccessText(const char* method) const {
  return platform::kFolderAccessFailedText + std::string("\n") + m_texts.className + "::" + method;
}

bool SyuukeiFile::Save(const std::string& dataPath, const std::string& path, const SerializeFn& serialize) {
  if (!platform::IsUsableFolder(dataPath)) {
    platform::TellFolderFault(dataPath, FolderAccessText(m_texts.saveMethod));
    return false;
  }
  // A file this collection could not read, or never got to read, keeps what it holds.
  const bool refused =
      path == m_strRefusedPath &&
      (m_refusal == Refusal::notRead || (m_refusal == Refusal::noFolder && platform::FileExists(path)));
  if (refused) {
    if (!m_bRefusalShown) {
      m_bRefusalShown = true;
      platform::TellFileKept(m_texts.saveWord, path);
    }
    return false;
  }
  CArchive ar;
  // Written at about the size of the last file: the bytes are not copied again and again as they grow.
  ar.UseBuffer(platform::RoomForFile(path));
  serialize(ar);
  // The totals are rebuilt from the entries on every open, so they need not wait for the disk, and a
  // file that already holds these bytes stays as it is.
  if (!platform::FileHoldsBytes(path, ar.Bytes()) &&
      !platform::WriteFileAtomic(path, ar.Bytes(), platform::Durability::rebuildable)) {
    platform::TellSaveFailed(m_texts.saveWord, path);
    return false;
  }
  if (path == m_strRefusedPath) m_refusal = Refusal::none;
  return true;
}

bool SyuukeiFile::LoadOrWrite(const std::string& dataPath, const std::string& path,
                              const SerializeFn& serialize, const std::function<void()>& beforeWrite) {
  switch (Load(dataPath, path, serialize)) {
    case LoadResult::loaded: return true;
    case LoadResult::failed: return false;
    case LoadResult::missing: break;
  }
  if (beforeWrite) beforeWrite();
  Save(dataPath, path, serialize);
  return true;
}

SyuukeiFile::LoadResult SyuukeiFile::Load(const std::string& dataPath, const std::string& path,
                                          const SerializeFn& serialize) {
  if (!platform::IsUsableFolder(dataPath)) {
    platform::TellFolderFault(dataPath, FolderAccessText(m_texts.loadMethod));
    Refuse(path, Refusal::noFolder);
    return LoadResult::failed;
  }
  switch (platform::LoadArchiveFile(path, SyuukeiFileRegistry(), serialize)) {
    case platform::ArchiveFileLoad::missing:
      if (path == m_strRefusedPath) m_refusal = Refusal::none;
      return LoadResult::missing;
    case platform::ArchiveFileLoad::failed: Refuse(path, Refusal::notRead); return LoadResult::failed;
    case platform::ArchiveFileLoad::loaded: break;
  }
  if (path == m_strRefusedPath) m_refusal = Refusal::none;
  return LoadResult::loaded;
}
