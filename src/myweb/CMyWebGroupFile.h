#pragma once
// The site structure of one car's home page: its groups (each with its pages), the home-page title and
// the top page. The document keeps one inside the .car file; other instances live for one operation
// and read or write one of the two working files of the data folder, named by the document title:
// "<title>MyWebGroupDefTmp.dat" (the transfer copy of the document's structure) and
// "<title>MyWebGroup.dat" (the structure with the extracted page sections).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "myweb/CMyWebGroupData.h"
#include "platform/Archive.h"

/// How FindPage matched a section's target page.
enum MyWebFindPageResult : int {
  kMyWebPageNotFound = -1,
  kMyWebPageFound = 1,          ///< title and file name both matched
  kMyWebPageFileNameTaken = 2,  ///< found by title; the file name was taken over from the page
  kMyWebPageTitleTaken = 3,     ///< found by file name; the title was taken over from the page
};

class CMyWebGroupFile : public CObject {
  TAV_DECLARE_SERIAL(CMyWebGroupFile)

 public:
  static constexpr const char* kExtractedFileName = "MyWebGroup.dat";
  static constexpr const char* kTransferFileName = "MyWebGroupDefTmp.dat";

  /// The defaults, then ReadPath (which creates the data folder when missing).
  CMyWebGroupFile();
  /// The same for the book titled strDocTitle: its working files are named by that title whatever the
  /// profile names meanwhile (an empty title follows the profile).
  explicit CMyWebGroupFile(std::string_view strDocTitle);
  CMyWebGroupFile(const CMyWebGroupFile&) = delete;
  CMyWebGroupFile& operator=(const CMyWebGroupFile&) = delete;

  /// Takes the document title ("init"/"title", default "NoName", unless a book's title was given) and the
  /// data folder from the profile and makes the folder's last level when missing (a failure is reported
  /// once; work goes on).
  void ReadPath();
  /// Names the working files by this book's title from now on (an empty title: by the profile's).
  void UseDocTitle(std::string_view strDocTitle);

  /// The group list, WORD 1, the selection, 3 reserved ints, the home-page title and the top page.
  /// Loading replaces the structure only when everything was read.
  void Serialize(CArchive& ar) override;

  /// Renumbers, then writes "<title>MyWebGroup.dat"; false (after the messages) when nothing was written.
  bool SaveMyWebGroupFile();
  /// Renumbers, then writes "<title>MyWebGroupDefTmp.dat"; false (after the messages) when nothing was
  /// written.
  bool SaveMyWebGroupFileDefInDoc();
  /// Replaces the structure by "<title>MyWebGroup.dat". A missing file empties the group list and is
  /// written at once; a damaged or unreadable one is reported, changes nothing and is never written over
  /// by this instance. False after a failure message.
  bool LoadMyWebGroupFile();
  /// The same with "<title>MyWebGroupDefTmp.dat".
  bool LoadMyWebGroupFileDefInDoc();

  /// Numbers groups and pages (from 1) and gives each page its group's title and file name.
  void Renumber();

  /// Finds the page a section targets, page by page in order, by title or else by file name, and
  /// repairs the other text of the section. On a miss the page and group numbers become -1 and
  /// nPageNoInGroup is left alone.
  MyWebFindPageResult FindPage(std::string& strTitle, std::string& strFileName, int& nGroupNo, int& nPageNo,
                               int& nPageNoInGroup) const;

  /// True when a group other than pExcept has exactly this title.
  bool IsGroupTitleUsed(std::string_view strTitle, const CMyWebGroupData* pExcept) const;
  /// True when a group other than pExcept has exactly this file name.
  bool IsGroupFileNameUsed(std::string_view strFileName, const CMyWebGroupData* pExcept) const;
  /// True when a page of any group other than pExcept has exactly this title.
  bool IsPageTitleUsed(std::string_view strTitle, const CMyWebPageData* pExcept) const;
  /// True when a page of any group other than pExcept has exactly this file name.
  bool IsPageFileNameUsed(std::string_view strFileName, const CMyWebPageData* pExcept) const;

  /// Stamps the group with the current local time and appends it.
  void AddGroup(std::unique_ptr<CMyWebGroupData> pGroup);
  /// Destroys every group.
  void DeleteAllGroups() { m_MyWebGroupDataList.clear(); }

  /// Full path of a working file for the current title and data folder; the title cannot lead the
  /// name out of the data folder.
  std::string FilePath(std::string_view fileName) const;

  std::vector<std::unique_ptr<CMyWebGroupData>> m_MyWebGroupDataList;
  std::string m_strFileName = kExtractedFileName;  ///< of the last save or load; not stored
  std::string m_strDataPath;                       ///< ends with "/"; not stored
  std::string m_strHomePageTitle = "あなたのホームページのタイトルを入力してください";
  std::string m_strTopPageFileName = "index.html";  ///< with its extension
  std::string m_strTitle;                           ///< the document title; not stored
  int m_nSelectGroupIndex = 0;
  std::array<int, 3> m_nYobi{};

 private:
  enum class FileState { notLoaded, clean, failed, noFolder };
  enum WorkingFile : std::size_t { extractedFile = 0, transferFile = 1 };
  bool Save(WorkingFile file);
  bool Load(WorkingFile file);
  bool FolderUsable() const;

  std::array<FileState, 2> m_fileState{FileState::notLoaded, FileState::notLoaded};
  std::array<bool, 2> m_refusalShown{false, false};
  bool m_bFolderMessageShown = false;
  bool m_bDocTitleGiven = false;
};
