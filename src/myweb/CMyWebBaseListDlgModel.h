#pragma once
// The headless half of the extracted-data list: its column tables at the three display levels, the rows
// of a tab with their icons over the extracted structure, and the output run that writes the home page.
// The dialog fills the public members, as the list dialog's caller does, and calls these.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Types.h"

class CMyWebGroupData;
class CMyWebGroupFile;
class CMyWebPageData;
class CMyWebPageSectionData;

class CMyWebBaseListDlgModel {
 public:
  /// One row of the list: one extracted section with its page and group, and its icon.
  struct Row {
    const CMyWebGroupData* pGroup;
    const CMyWebPageData* pPage;
    const CMyWebPageSectionData* pSection;
    int nIcon;  ///< index into the row icon strip: 0 crossed out, 1 to 121 by colour and page number
  };

  CMyWebBaseListDlgModel();
  ~CMyWebBaseListDlgModel();
  CMyWebBaseListDlgModel(const CMyWebBaseListDlgModel&) = delete;
  CMyWebBaseListDlgModel& operator=(const CMyWebBaseListDlgModel&) = delete;

  /// Loads the extracted structure ("MyWebGroup.dat") that the rows and the run read.
  void LoadExtractedStructure();
  /// "一覧", then the group titles of the transfer file.
  std::vector<std::string> GetTabNames() const;

  /// The group, page and section column counts of the level; another level is reported and changes nothing.
  void GetCountColumnForBaseInDlg(int nHyoujiLevel);
  int GetColumnCount() const { return m_nCountColumnGroup + m_nCountColumnPage + m_nCountColumnSection; }
  /// Title of column nSubItem at the level: group columns, then page columns, then section columns.
  std::string GetListColumnDataInDlg(int nSubItem, int nHyoujiLevel) const;
  /// Width in pixels of the column with this title.
  static int GetColumnWide(std::string_view strColumnData);
  /// The rows of the tab (0 all groups, else the groups titled as the tab), one per section.
  std::vector<Row> GetRows(int iTab) const;
  /// Cell nSubItem of a row at the level.
  std::string GetCell(const Row& row, int nSubItem, int nHyoujiLevel) const;
  /// The row icon for a section listed under a group numbered nRowGroupNo.
  static int GetRowIcon(const CMyWebPageSectionData& section, int nRowGroupNo);

  /// Steps 2 to 7 of the output run: pages, group pages, site map, style sheets, then the opening.
  /// False when a name refused the run or a writer stopped (nothing further written, nothing opened),
  /// or when a file could not be created (the others are written, nothing is opened).
  bool RunOutput();
  bool OutputPages();
  bool OutputGroups();
  bool OutputIndexMap();
  bool OutputCss();
  void OpenOutput();
  /// The output folder: program folder + the home-page folder with "\" read as "/".
  std::string OutputFolder() const;

  std::unique_ptr<CMyWebGroupFile> m_pMyWebGroupFile;
  std::vector<std::string> m_tabNames;
  int m_iTab = 0;
  int m_nHyoujiLevel = 0;
  int m_nCountColumnGroup = 1;
  int m_nCountColumnPage = 1;
  int m_nCountColumnSection = 33;
  int m_bMyWebOpenBrowser = 0;
  int m_bMyWebOpenFolder = 0;
  std::string m_strProgramFolder;
  std::string m_strMyWebDataFolder;
  std::string m_strCarNameForMyWeb;
  /// The title of the book whose home page this is: its working files are read (empty: the profile's).
  std::string m_strDocTitle;
  int m_nMyWebDesignType = 0;
  int m_nMyWebCSSType = 0;
  WORD m_wKyoriTanni = 0;
  int m_bMyWebEntityFlg = 1;
  CRect m_rectMyWebBaseListDlg;  ///< the window's normal rectangle, in from and out to the document

 private:
  /// Checks the names and lists the files before anything is written; false when the run cannot go on.
  bool PlanOutput();
  bool IsWritten(const CMyWebGroupData& group) const;
  bool IsWritten(const CMyWebPageData& page) const;
  /// After a writer's file: notes a file that could not be created; false when the writer stopped.
  template <class Writer>
  bool Finished(const Writer& writer);

  std::unordered_set<const void*> m_leftOut;  // groups and pages whose files the plan refused
  bool m_bFileNotCreated = false;
};
