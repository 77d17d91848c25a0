#include "settings/SetteiFileBase.h"

#include <cerrno>

#include "platform/ArchiveFile.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Profile.h"

CSetteiFileBase::CSetteiFileBase(const SetteiStoreTexts& texts, std::string fileName)
    : m_strFileName(std::move(fileName)), m_texts(texts) {
  RegRead();
}

void CSetteiFileBase::RegRead() {
  m_strDataPath = platform::Profile::Get().GetDataFolder();
  // Only the last level is made, as before: a missing parent is reported, not created.
  const int err = platform::MakeLastFolderLevel(m_strDataPath);
  if (err == 0 || m_bFolderMessageShown) return;
  m_bFolderMessageShown = true;  // one report per store, not one per save or load
  platform::TellFolderFault(m_strDataPath,
                            platform::kFolderCreateFailedText +
                                std::string(err == ENOENT ? m_texts.enoentMethod : m_texts.otherMethod) +
                                platform::FolderErrnoText(err));
}

bool CSetteiFileBase::FolderUsable() const { return platform::IsUsableFolder(m_strDataPath); }

std::string CSetteiFileBase::FolderAccessText(const char* method) const {
  return std::string(platform::kFolderAccessFailedText) + (m_texts.folderTextNoBreak ? "" : "\n") +
         m_texts.className + method;
}

bool CSetteiFileBase::RefuseOverwrite() {
  if (!m_bRefusalShown) {
    m_bRefusalShown = true;
    platform::TellFileKept(m_texts.saveWord, FilePath());
  }
  return false;
}

bool CSetteiFileBase::SaveSetteiFile() {
  RegRead();
  if (!FolderUsable()) {
    platform::TellFolderFault(m_strDataPath, FolderAccessText("::SaveSetteiFile()"));
    return false;
  }
  if (m_loadState == LoadState::failed) return RefuseOverwrite();
  // A file that appeared in a folder we could not read at load time was never read: keep it.
  if (m_loadState == LoadState::noFolder && platform::FileExists(FilePath())) return RefuseOverwrite();

  CArchive ar;
  m_nSerializeMode = 1;
  Serialize(ar);
  m_nSerializeMode = 0;
  // A file that already holds these bytes stays as it is: an OK or a close that changed nothing writes
  // nothing (a file that syncs elsewhere is not sent again).
  if (platform::FileHoldsBytes(FilePath(), ar.Bytes())) return true;
  const auto durability = m_bRebuildable ? platform::Durability::rebuildable : platform::Durability::durable;
  if (!platform::WriteFileAtomic(FilePath(), ar.Bytes(), durability)) {
    platform::TellSaveFailed(m_texts.saveWord, FilePath());
    return false;
  }
  if (m_loadState == LoadState::noFolder) m_loadState = LoadState::clean;
  return true;
}

bool CSetteiFileBase::LoadSetteiFile() {
  RegRead();
  if (!FolderUsable()) {
    platform::TellFolderFault(m_strDataPath, FolderAccessText("::LoadSetteiFile()"));
    m_loadState = LoadState::noFolder;
    return false;
  }
  m_nSerializeMode = 0;
  switch (platform::LoadArchiveFile(FilePath(), ClassRegistry::Global(),
                                    [this](CArchive& ar) { Serialize(ar); })) {
    case platform::ArchiveFileLoad::missing:
      m_loadState = LoadState::clean;
      OnMissingFile();
      SaveSetteiFile();
      return true;
    case platform::ArchiveFileLoad::failed: m_loadState = LoadState::failed; return false;
    case platform::ArchiveFileLoad::loaded: break;
  }
  m_loadState = LoadState::clean;
  return true;
}
