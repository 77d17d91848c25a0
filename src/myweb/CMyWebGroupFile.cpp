#include "myweb/CMyWebGroupFile.h"

#include <cstdint>

#include "platform/ArchiveFile.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Profile.h"

TAV_IMPLEMENT_SERIAL(CMyWebGroupFile, 1)

namespace {

const char kFolderCreateMethod[] = "CMyWebGroupFile::ReadPath(void)";
const char kFolderAccessMethod[] = "\nCMyWebGroupFile::";

// Only the home-page records may appear in a site-structure file.
const ClassRegistry& MyWebRegistry() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    RegisterMyWebClasses(r);
    return r;
  }();
  return registry;
}

// The two working files, by CMyWebGroupFile::WorkingFile, and the texts by which their failures are told.
struct WorkingFileTexts {
  const char* name;
  const char* saveWord;
  const char* saveMethod;
};
const WorkingFileTexts kWorkingFiles[2] = {
    {CMyWebGroupFile::kExtractedFileName, "MyWebGroupFile", "SaveMyWebGroupFile(void)"},
    {CMyWebGroupFile::kTransferFileName, "MyWebGroupFileDefTmp", "SaveMyWebGroupFileDefInDoc(void)"},
};
const char kLoadMethod[] = "LoadSyuukeiData1File(void)";  // both loads have always named this one

}  // namespace

CMyWebGroupFile::CMyWebGroupFile() { ReadPath(); }

CMyWebGroupFile::CMyWebGroupFile(std::string_view strDocTitle) {
  UseDocTitle(strDocTitle);
  ReadPath();
}

void CMyWebGroupFile::UseDocTitle(std::string_view strDocTitle) {
  m_bDocTitleGiven = !strDocTitle.empty();
  if (m_bDocTitleGiven) m_strTitle = strDocTitle;
}

void CMyWebGroupFile::ReadPath() {
  platform::Profile& profile = platform::Profile::Get();
  // The profile names the book last opened, saved or activated: a book given its own title keeps it.
  if (!m_bDocTitleGiven) m_strTitle = profile.GetString("init", "title", "NoName");
  m_strDataPath = profile.GetDataFolder();
  // Only the last level is made: a missing parent is reported, not created.
  const int err = platform::MakeLastFolderLevel(m_strDataPath);
  if (err == 0 || m_bFolderMessageShown) return;
  m_bFolderMessageShown = true;  // one report per instance, not one per save or load
  platform::TellFolderFault(
      m_strDataPath,
      platform::kFolderCreateFailedText + std::string(kFolderCreateMethod) + platform::FolderErrnoText(err));
}

void CMyWebGroupFile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObjectList(m_MyWebGroupDataList);
    ar << static_cast<WORD>(1);
    ar << m_nSelectGroupIndex;
    for (int v : m_nYobi) ar << v;
    ar << m_strHomePageTitle << m_strTopPageFileName;
    return;
  }
  auto groups = ar.ReadObjectList<CMyWebGroupData>();
  WORD version = 0;
  int selectGroupIndex = 0;
  std::array<int, 3> yobi{};
  std::string homePageTitle, topPageFileName;
  ar >> version >> selectGroupIndex;
  for (int& v : yobi) ar >> v;
  ar >> homePageTitle >> topPageFileName;
  m_MyWebGroupDataList = std::move(groups);
  m_nSelectGroupIndex = selectGroupIndex;
  m_nYobi = yobi;
  m_strHomePageTitle = std::move(homePageTitle);
  m_strTopPageFileName = std::move(topPageFileName);
}

std::string CMyWebGroupFile::FilePath(std::string_view fileName) const {
  return m_strDataPath + platform::DerivedFileName(m_strTitle, fileName);
}

bool CMyWebGroupFile::FolderUsable() const { return platform::IsUsableFolder(m_strDataPath); }

bool CMyWebGroupFile::SaveMyWebGroupFile() { return Save(extractedFile); }
bool CMyWebGroupFile::SaveMyWebGroupFileDefInDoc() { return Save(transferFile); }
bool CMyWebGroupFile::LoadMyWebGroupFile() { return Load(extractedFile); }
bool CMyWebGroupFile::LoadMyWebGroupFileDefInDoc() { return Load(transferFile); }

bool CMyWebGroupFile::Save(WorkingFile file) {
  const WorkingFileTexts& texts = kWorkingFiles[file];
  Renumber();
  ReadPath();  // a book's own title, or the profile's (which the callers write first)
  if (!FolderUsable()) {
    platform::TellFolderFault(m_strDataPath, platform::kFolderAccessFailedText +
                                                 std::string(kFolderAccessMethod) + texts.saveMethod);
    return false;
  }
  m_strFileName = texts.name;
  const std::string path = FilePath(texts.name);
  FileState& state = m_fileState[file];
  // A file this instance could not read, or never got to read, keeps what it holds.
  if (state == FileState::failed || (state == FileState::noFolder && platform::FileExists(path))) {
    if (!m_refusalShown[file]) {
      m_refusalShown[file] = true;
      platform::TellFileKept(texts.saveWord, path);
    }
    return false;
  }
  CArchive ar;
  Serialize(ar);
  // The transfer file is written anew from the book at every open, so it need not wait for the disk,
  // and a file that already holds these bytes stays as it is (a read-only one is still told).
  const bool bRebuildable = file == transferFile;
  const bool bUnchanged =
      bRebuildable && platform::FileHoldsBytes(path, ar.Bytes()) && !platform::IsReadOnlyFile(path);
  const auto durability = bRebuildable ? platform::Durability::rebuildable : platform::Durability::durable;
  if (!bUnchanged && !platform::WriteFileAtomic(path, ar.Bytes(), durability)) {
    platform::TellSaveFailed(texts.saveWord, path);
    return false;
  }
  state = FileState::clean;
  return true;
}

bool CMyWebGroupFile::Load(WorkingFile file) {
  const WorkingFileTexts& texts = kWorkingFiles[file];
  FileState& state = m_fileState[file];
  ReadPath();
  if (!FolderUsable()) {
    platform::TellFolderFault(
        m_strDataPath, platform::kFolderAccessFailedText + std::string(kFolderAccessMethod) + kLoadMethod);
    state = FileState::noFolder;
    return false;
  }
  m_strFileName = texts.name;
  const std::string path = FilePath(texts.name);
  switch (platform::LoadArchiveFile(path, MyWebRegistry(), [this](CArchive& ar) { Serialize(ar); })) {
    case platform::ArchiveFileLoad::missing:
      // A first use: the file is made at once with no groups and the texts as they stand.
      DeleteAllGroups();
      state = FileState::clean;
      Save(file);
      return true;
    case platform::ArchiveFileLoad::failed: state = FileState::failed; return false;
    case platform::ArchiveFileLoad::loaded: break;
  }
  state = FileState::clean;
  return true;
}

void CMyWebGroupFile::Renumber() {
  int groupNo = 1;
  int pageNo = 1;
  for (auto& group : m_MyWebGroupDataList) {
    group->m_nGroupNo = groupNo;
    int pageNoInGroup = 1;
    for (auto& page : group->m_MyWebPageDataList) {
      page->m_nGroupNo = groupNo;
      page->m_nPageNo = pageNo++;
      page->m_nPageNoInGroup = pageNoInGroup++;
      page->m_strOyaGroupTitle = group->m_strGroupTitle;
      page->m_strOyaGroupFileName = group->m_strGroupFileName;
    }
    // The running page number, not the group's own page count: the stored files have always held it.
    group->m_nNextPageNo = pageNo;
    group->m_nPageCountNo = pageNo;
    ++groupNo;
  }
}

MyWebFindPageResult CMyWebGroupFile::FindPage(std::string& strTitle, std::string& strFileName, int& nGroupNo,
                                              int& nPageNo, int& nPageNoInGroup) const {
  for (const auto& group : m_MyWebGroupDataList) {
    for (const auto& page : group->m_MyWebPageDataList) {
      MyWebFindPageResult result;
      if (page->m_strPageTitle == strTitle) {
        result = kMyWebPageFound;
        if (page->m_strPageFileName != strFileName) {
          strFileName = page->m_strPageFileName;
          result = kMyWebPageFileNameTaken;
        }
      } else if (page->m_strPageFileName == strFileName) {
        strTitle = page->m_strPageTitle;
        result = kMyWebPageTitleTaken;
      } else {
        continue;
      }
      nPageNo = page->m_nPageNo;
      nPageNoInGroup = page->m_nPageNoInGroup;
      nGroupNo = page->m_nGroupNo;
      return result;
    }
  }
  nPageNo = -1;
  nGroupNo = -1;
  return kMyWebPageNotFound;
}

bool CMyWebGroupFile::IsGroupTitleUsed(std::string_view strTitle, const CMyWebGroupData* pExcept) const {
  for (const auto& group : m_MyWebGroupDataList)
    if (group.get() != pExcept && group->m_strGroupTitle == strTitle) return true;
  return false;
}

bool CMyWebGroupFile::IsGroupFileNameUsed(std::string_view strFileName,
                                          const CMyWebGroupData* pExcept) const {
  for (const auto& group : m_MyWebGroupDataList)
    if (group.get() != pExcept && group->m_strGroupFileName == strFileName) return true;
  return false;
}

bool CMyWebGroupFile::IsPageTitleUsed(std::string_view strTitle, const CMyWebPageData* pExcept) const {
  for (const auto& group : m_MyWebGroupDataList)
    if (group->IsPageTitleUsed(strTitle, pExcept)) return true;
  return false;
}

bool CMyWebGroupFile::IsPageFileNameUsed(std::string_view strFileName, const CMyWebPageData* pExcept) const {
  for (const auto& group : m_MyWebGroupDataList)
    if (group->IsPageFileNameUsed(strFileName, pExcept)) return true;
  return false;
}

void CMyWebGroupFile::AddGroup(std::unique_ptr<CMyWebGroupData> pGroup) {
  pGroup->m_dtKousinNichiji = COleDateTime::GetCurrentTime();
  m_MyWebGroupDataList.push_back(std::move(pGroup));
}
