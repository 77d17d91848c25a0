// The output run of the extracted-data list: the names are checked and the file set listed first, then
// the pages, the group pages, the site map and the two style sheets are written and the result opened.
#include <map>

#include "myweb/CCSSFileMyWebPage.h"
#include "myweb/CHTMLFileMyWebGroup.h"
#include "myweb/CHTMLFileMyWebIndexMap.h"
#include "myweb/CHTMLFileMyWebPage.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/WebFileName.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "platform/ShellOpenReporting.h"
#include "tables/ConstStrings.h"

namespace {

// The plan, the writer and the opening step all take the name from here, so the file reserved,
// written and opened is the same one.
std::string SiteMapName(const std::string& carName) { return "indexmap-" + carName; }

std::string PageLabel(const CMyWebPageData& page) { return "ページ「" + page.m_strPageTitle + "」"; }
std::string GroupLabel(const CMyWebGroupData& group) { return "グループ「" + group.m_strGroupTitle + "」"; }

// A relative folder below the program folder: no leading "/" and no ".." level.
bool IsSafeSubfolder(const std::string& folder) {
  // The folder must be normalised beforehand, since "/" is the one separator looked for.
  if (folder.empty() || folder.front() == '/') return false;
  std::size_t start = 0;
  while (start < folder.size()) {
    std::size_t end = folder.find('/', start);
    if (end == std::string::npos) end = folder.size();
    // Compares whole levels: "a/../b" is refused at its second level, while "a..b" passes because
    // the dots are part of a longer name.
    if (folder.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string CMyWebBaseListDlgModel::OutputFolder() const {
  // Joined without a separator, so m_strProgramFolder must end with one.
  return m_strProgramFolder + platform::NormaliseFolder(m_strMyWebDataFolder);
}

// Relies on the m_leftOut of the latest PlanOutput, where records are known by their address.
bool CMyWebBaseListDlgModel::IsWritten(const CMyWebGroupData& group) const {
  return group.m_bYuukou == 1 && !m_leftOut.contains(&group);
}

// Looks at the page alone. A page of a refused group can still pass, so callers test the group
// first.
bool CMyWebBaseListDlgModel::IsWritten(const CMyWebPageData& page) const {
  return page.m_bYuukou == 1 && !m_leftOut.contains(&page);
}

// Returns false for faults that spoil the whole run, a bad folder or car name. A fault in a single
// page or group is reported and put into m_leftOut, and the run goes on without it.
// m_pMyWebGroupFile must be loaded.
bool CMyWebBaseListDlgModel::PlanOutput() {
  // Without this, records refused in an earlier run would stay out after their names were
  // corrected.
  m_leftOut.clear();
  if (!IsSafeSubfolder(platform::NormaliseFolder(m_strMyWebDataFolder))) {
    platform::MessageBox("ﾏｲｳｪﾌﾞﾃﾞｰﾀﾌｫﾙﾀﾞ：" + m_strMyWebDataFolder +
                         "　はﾌﾟﾛｸﾞﾗﾑﾌｫﾙﾀﾞの中のﾌｫﾙﾀﾞではありません。\n\nホームページを出力できません。");
    return false;
  }
  // The car name is part of the site map's file name, so the run cannot do without a usable one.
  if (m_strCarNameForMyWeb.empty() || !CheckWebCarName(m_strCarNameForMyWeb)) {
    platform::MessageBox(
        "CarName：" + WebFileNameForMessage(m_strCarNameForMyWeb) +
        "　はファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n\n"
        "ホームページを出力できません。");
    return false;
  }
  // Every file the run writes, by name, with what it belongs to; a later claim on a name is refused.
  std::map<std::string, std::string> files{{SiteMapName(m_strCarNameForMyWeb) + g_strHtmlExt, "サイトマップ"},
                                           {m_pMyWebGroupFile->m_strTopPageFileName, "トップページ"}};
  // Reserves the file name of one page or group, or leaves that record out. With two pages named
  // "oil", the first gets "oil.html" and the second is refused with a message naming the first.
  const auto claim = [&](const void* record, const std::string& name, const std::string& label,
                         const char* nameWord, const char* whatWord) {
    if (name.empty() || !CheckWebFileName(name)) {
      platform::MessageBox(
          label + "の" + nameWord + "：" + WebFileNameForMessage(name) +
          "　は使用できない文字列であるか、または使用できない文字が含まれています。\n\nこの" + whatWord +
          "は出力しません。");
      m_leftOut.insert(record);
      return;
    }
    const std::string file = name + g_strHtmlExt;
    // emplace keeps an existing entry, so on a clash the iterator leads to the label of the record
    // that holds the name.
    const auto [it, added] = files.emplace(file, label);
    if (!added) {
      platform::MessageBox(label + "のファイル：" + file + "　は" + it->second +
                           "のファイルと同じ名前です。\n\nこの" + whatWord + "は出力しません。");
      m_leftOut.insert(record);
    }
  };
  // Pages claim their names before the groups do, so a page wins over a group of the same name.
  // Pages in a disabled group claim nothing, as they are not written.
  for (const auto& group : m_pMyWebGroupFile->m_MyWebGroupDataList) {
    if (group->m_bYuukou != 1) continue;
    for (const auto& page : group->m_MyWebPageDataList)
      if (page->m_bYuukou == 1)
        claim(page.get(), page->m_strPageFileName, PageLabel(*page), "ページファイル名", "ページ");
  }
  // A group refused here takes its pages out of the output too, although the names they claimed
  // stay reserved.
  for (const auto& group : m_pMyWebGroupFile->m_MyWebGroupDataList)
    if (group->m_bYuukou == 1)
      claim(group.get(), group->m_strGroupFileName, GroupLabel(*group), "グループファイル名",
            "グループとそのページ");
  return true;
}

bool CMyWebBaseListDlgModel::RunOutput() {
  // A folder that takes no files fails every file alike: told once, not once per file.
  const platform::MessageScope oneBoxPerFault;
  // The null test must come first, because PlanOutput reads the structure.
  if (!m_pMyWebGroupFile || !PlanOutput()) return false;
  m_bFileNotCreated = false;
  // A writer that stopped ends the run at once through the short circuit. A file that could not be
  // created does not; it sets m_bFileNotCreated, which is looked at after the last step.
  if (!OutputPages() || !OutputGroups() || !OutputIndexMap() || !OutputCss()) return false;
  // The browser would show a site with a file missing, or an old site map in place of the new one.
  if (m_bFileNotCreated) return false;
  OpenOutput();
  return true;
}

// Separates the two kinds of failure: an uncreated file is remembered for RunOutput, while the
// return value tells just whether the writer may go on.
template <class Writer>
bool CMyWebBaseListDlgModel::Finished(const Writer& writer) {
  if (writer.OpenFailed()) m_bFileNotCreated = true;
  return !writer.IsStopped();
}

// Writes one file per page with a fresh writer. The page, its group and the group list are handed
// over before the head is written, then come the enabled sections, then the end of the file.
bool CMyWebBaseListDlgModel::OutputPages() {
  const std::string folder = OutputFolder();
  for (const auto& group : m_pMyWebGroupFile->m_MyWebGroupDataList) {
    if (!IsWritten(*group)) continue;
    for (const auto& page : group->m_MyWebPageDataList) {
      if (!IsWritten(*page)) continue;
      CHTMLFileMyWebPage writer(folder, page->m_strPageFileName, m_strCarNameForMyWeb, m_nMyWebDesignType,
                                m_bMyWebEntityFlg);
      writer.SetKyoriTanni(m_wKyoriTanni);
      writer.SetPageData(*page);
      writer.SetGroupData(*group);
      writer.SetGroupFileInfo(*m_pMyWebGroupFile);
      writer.SetFileOutHtmlSengen();
      for (const auto& section : page->m_MyWebPageSectionDataList) {
        if (section->m_bYuukou != 1) continue;
        // The section must be set before its title and data are written; the writer keeps the
        // former one until then.
        writer.SetPageSectionData(*section);
        writer.SetFileOutHtmlSectionTitle();
        writer.SetFileOutHtmlSectionData();
      }
      writer.SetFileOutHtmlOwari();
      // Checked once per file, after its end, so a stop in the middle of a page is noticed here
      // and no further page is begun.
      if (!Finished(writer)) return false;
    }
  }
  return true;
}

// Writes one file per group with a link for each page that passes IsWritten, the test OutputPages
// uses too, so a refused page gets no link.
bool CMyWebBaseListDlgModel::OutputGroups() {
  const std::string folder = OutputFolder();
  for (const auto& group : m_pMyWebGroupFile->m_MyWebGroupDataList) {
    if (!IsWritten(*group)) continue;
    CHTMLFileMyWebGroup writer(folder, group->m_strGroupFileName, m_strCarNameForMyWeb, m_nMyWebDesignType,
                               m_bMyWebEntityFlg);
    writer.SetKyoriTanni(m_wKyoriTanni);
    writer.SetGroupData(*group);
    writer.SetGroupFileInfo(*m_pMyWebGroupFile);
    writer.SetFileOutHtmlSengen();
    for (const auto& page : group->m_MyWebPageDataList) {
      if (!IsWritten(*page)) continue;
      writer.SetPageData(*page);
      writer.SetFileOutHtmlPageLink();
    }
    writer.SetFileOutHtmlOwari();
    if (!Finished(writer)) return false;
  }
  return true;
}

// One writer serves the whole site map: a group link, then its page links, each followed by the
// titles of that page's enabled sections.
bool CMyWebBaseListDlgModel::OutputIndexMap() {
  CHTMLFileMyWebIndexMap writer(OutputFolder(), SiteMapName(m_strCarNameForMyWeb), m_strCarNameForMyWeb,
                                m_nMyWebDesignType, m_bMyWebEntityFlg);
  writer.SetKyoriTanni(m_wKyoriTanni);
  writer.SetGroupFileInfo(*m_pMyWebGroupFile);
  writer.SetFileOutHtmlSengen();
  for (const auto& group : m_pMyWebGroupFile->m_MyWebGroupDataList) {
    // Skipping the group also skips its pages, which OutputPages has not written either.
    if (!IsWritten(*group)) continue;
    writer.SetGroupData(*group);
    writer.SetGroupFileInfo(*m_pMyWebGroupFile);
    writer.SetFileOutHtmlGroupLink();
    for (const auto& page : group->m_MyWebPageDataList) {
      if (!IsWritten(*page)) continue;
      writer.SetPageData(*page);
      writer.SetFileOutHtmlPageLink();
      for (const auto& section : page->m_MyWebPageSectionDataList) {
        if (section->m_bYuukou != 1) continue;
        writer.SetPageSectionData(*section);
        writer.SetFileOutHtmlSectionTitle();
      }
    }
  }
  writer.SetFileOutHtmlOwari();
  return Finished(writer);
}

bool CMyWebBaseListDlgModel::OutputCss() {
  const std::string folder = OutputFolder();
  m_nMyWebCSSType = 0;
  // The constructor does the writing, so the temporary can go straight to Finished. The type is 0
  // for the page style sheet and 1 for the site map's, and m_nMyWebCSSType keeps the last one
  // used.
  if (!Finished(CCSSFileMyWebPage(folder, g_strMyWebCssFileName, m_strCarNameForMyWeb, m_nMyWebCSSType)))
    return false;
  m_nMyWebCSSType = 1;
  return Finished(
      CCSSFileMyWebPage(folder, g_strMyWebIndexMapCssFileName, m_strCarNameForMyWeb, m_nMyWebCSSType));
}

// The two flags are independent, so the site map, the folder, both or neither may be opened.
// RunOutput comes here only when no file is missing.
void CMyWebBaseListDlgModel::OpenOutput() {
  const std::string folder = OutputFolder();
  if (m_bMyWebOpenBrowser == 1) ShellOpenReporting(folder + SiteMapName(m_strCarNameForMyWeb) + g_strHtmlExt);
  if (m_bMyWebOpenFolder == 1) ShellOpenReporting(folder);
}
