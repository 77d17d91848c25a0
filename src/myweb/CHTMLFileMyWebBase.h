#pragma once
// What the three home-page HTML writers (page, group page, site map) share: their members, the copies
// of the records they write from, the unit label, the time and period texts, and the head and footer
// lines they have in common.
#include <string>

#include "myweb/CMyHtmlGenBase.h"
#include "myweb/CMyWebGroupData.h"
#include "myweb/CMyWebPageData.h"
#include "myweb/CMyWebPageSectionData.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

class CMyWebGroupFile;

class CHTMLFileMyWebBase {
 public:
  CHTMLFileMyWebBase(const CHTMLFileMyWebBase&) = delete;
  CHTMLFileMyWebBase& operator=(const CHTMLFileMyWebBase&) = delete;
  /// Closes the file.
  virtual ~CHTMLFileMyWebBase() { m_aMyHtmlGen.Close(); }

  /// 0 "Km", 1 "Mile"; any other value is reported and leaves the label as it was.
  void SetKyoriTanni(WORD wKyoriTanni);
  /// Copies the home-page title and the top-page file name.
  void SetGroupFileInfo(const CMyWebGroupFile& file);
  void SetGroupData(const CMyWebGroupData& group) { m_aMyWebGroupData = group; }
  void SetPageData(const CMyWebPageData& page) { m_aMyWebPageData = page; }
  void SetPageSectionData(const CMyWebPageSectionData& section) { m_aMyWebPageSectionData = section; }
  /// True when the writer's base stopped: the run writes no further file.
  bool IsStopped() const { return m_aMyHtmlGen.IsStopped(); }
  /// True when the file could not be created.
  bool OpenFailed() const { return m_aMyHtmlGen.OpenFailed(); }

  /// "所要時間 ..." of a span rounded to the second; empty under 59.5 seconds and for a span that is not
  /// valid.
  static std::string GetSyoyouJikanText(const COleDateTimeSpan& span);
  /// The year and month of the first date, or the range to the last; empty while no section set them.
  static std::string GetKikanText(const COleDateTime& first, const COleDateTime& last);

  std::string m_strFilePath;
  std::string m_strDataPath;
  std::string m_strFileName;
  CMyHtmlGenBase m_aMyHtmlGen;
  int m_nMyWebDesignType = -1;  ///< -1 when the constructor refused the type
  std::string m_strCarName3;
  std::string m_strHomePageTitle;
  std::string m_strTopPageFileName;
  CMyWebGroupData m_aMyWebGroupData;
  CMyWebPageData m_aMyWebPageData;
  CMyWebPageSectionData m_aMyWebPageSectionData;
  WORD m_wKyoriTanni = 0;
  std::string m_strKyoriTanni;
  COleDateTime m_dtLastEventDate;
  std::string m_strLastSectionTitle;
  int m_nLastLogNo = 0;

 protected:
  /// Stores the texts, checks the design type (reported under className), opens folder + name + ".html".
  CHTMLFileMyWebBase(const std::string& strDataPath, const std::string& strFileName,
                     const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg,
                     const char* className);

  /// The upper table of a page or group page: marks, titles, period, total time, picture and comment.
  struct TitleBlock {
    const char* what;  ///< "ページ" or "グループ", in the comments around the table
    BOOL bNewMark;
    const std::string* groupTitle;  ///< the group title line of a page; null for a group page
    const std::string& heading;
    const COleDateTime& first;
    const COleDateTime& last;
    BOOL bJikanSyuukeiJogai;
    const COleDateTimeSpan& total;
    BOOL bGazouAri;
    const std::string& pictureFile;
    const std::string& pictureTitle;
    const std::string& comment;  ///< written as typed
  };

  /// DOCTYPE to <body>: the generator comments, the title and the style sheet link.
  void WriteHead(const std::string& title, const std::string& cssFileName);
  /// The head with "MyWeb0.css", the menu paragraph and the two top lines of a page or group page.
  void WriteHeadAndMenu(const std::string& title);
  void WriteTitleBlock(const TitleBlock& block);
  /// The two bottom lines and the opening of the bottom link paragraph.
  void WriteFooterStart();
  /// The menu link of the group, the middle dot and the Home link.
  void WriteMenuLinks();
  /// From the keep notice to </html>.
  void WriteFooterEnd();
  /// The address of the current group's, page's or top page's file as it goes into a link.
  std::string GroupHref() const;
  std::string PageHref() const;
  std::string TopPageHref() const;
  /// The section title table up to its cell, and from the end of the cell on.
  void BeginSectionTitle(const char* tableClass);
  void EndSectionTitle();
  /// The current section's log date and odometer reading with the unit.
  void WriteDateAndOdometer();
  /// The current section's time required, unless it is excluded.
  void WriteSectionTime();
  /// The remembered previous section compared with the current one: 0 nothing, 1 short, 2 full block;
  /// the current section becomes the remembered one.
  int NextSectionTitleKind();

 private:
  const char* m_className;
};
