#include "settings/SetteiFileBase.h"

#include <cerrno>

#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Seams.h"

namespace {

const char kFolderCreateText[] = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n";
const char kFolderAccessText[] = "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。";
const char kSaveFailedText[] = "ファイルの保存に失敗しました。 ";
const char kCheckDestinationText[] = "ファイルの保存先が有効であるか確認してください。 ";

}  // namespace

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
  std::string text = kFolderCreateText;
  if (err == ENOENT)
    text += std::string(m_texts.enoentMethod) + "(ENONT ==  errno)";
  else
    text += std::string(m_texts.otherMethod) + "(? ==  errno)";
  platform::MessageBox(text);
}

bool CSetteiFileBase::FolderUsable() const { return platform::IsUsableFolder(m_strDataPath); }

std::string CSetteiFileBase::FolderAccessText(const char* method) const {
  return std::string(kFolderAccessText) + (m_texts.folderTextNoBreak ? "" : "\n") + m_texts.className + method;
}

bool CSetteiFileBase::RefuseOverwrite() {
  if (!m_bRefusalShown) {
    m_bRefusalShown = true;
    platform::MessageBox(std::string(m_texts.saveWord) + kSaveFailedText + "\n" + FilePath() +
                         "\nは読み込めなかったため、上書きしません。");
  }
  return false;
}

bool CSetteiFileBase::SaveSetteiFile() {
  RegRead();
  if (!FolderUsable()) {
    platform::MessageBox(FolderAccessText("::SaveSetteiFile()"));
    return false;
  }
  if (m_loadState == LoadState::failed) return RefuseOverwrite();
  // A file that appeared in a folder we could not read at load time was never read: keep it.
  if (m_loadState == LoadState::noFolder && platform::FileExists(FilePath())) return RefuseOverwrite();

  CArchive ar;
  m_nSerializeMode = 1;
  Serialize(ar);
  m_nSerializeMode = 0;
  // A rename would replace a read-only file; it is kept, as opening it for writing would have failed.
  if (platform::IsReadOnlyFile(FilePath()) || !platform::WriteFileAtomic(FilePath(), ar.Bytes())) {
    platform::MessageBox(std::string(m_texts.saveWord) + kSaveFailedText);
    platform::MessageBox(kCheckDestinationText);
    return false;
  }
  if (m_loadState == LoadState::noFolder) m_loadState = LoadState::clean;
  return true;
}

bool CSetteiFileBase::LoadSetteiFile() {
  RegRead();
  if (!FolderUsable()) {
    platform::MessageBox(FolderAccessText("::LoadSetteiFile()"));
    m_loadState = LoadState::noFolder;
    return false;
  }
  std::string bytes;
  switch (platform::ReadWholeFile(FilePath(), bytes)) {
    case platform::ReadResult::missing:
      m_loadState = LoadState::clean;
      OnMissingFile();
      SaveSetteiFile();
      return true;
    case platform::ReadResult::unreadable:
      m_loadState = LoadState::failed;
      platform::MessageBox(FilePath() + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。");
      return false;
    case platform::ReadResult::ok:
      break;
  }
  try {
    CArchive ar(bytes);
    m_nSerializeMode = 0;
    Serialize(ar);
  } catch (const ArchiveException&) {
    m_loadState = LoadState::failed;
    platform::MessageBox(FilePath() +
                         "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。");
    return false;
  }
  m_loadState = LoadState::clean;
  return true;
}
