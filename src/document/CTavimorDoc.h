#pragma once
// One car's record book: its entries in date order, the working transfer record, the car's master
// data, the browse settings, the three totals collections, the site structure, the seven graph settings
// and the window state that travels in the .car file. Everything the windowing framework does for the
// document goes through its DocHost.
//
// Where each method is defined, in this folder (a test, scripts/check-method-map, holds the map true):
//   CTavimorDocLifecycle.cpp (making, opening, closing; list and window state): CTavimorDoc
//     ~CTavimorDoc CreateStoredObjects RegRead TitleFromPath WriteTitleToProfile SetModifiedFlag
//     MarkShownPageChanged UpdateAllViews OnNewDocument OnOpenDocument SetTopItemAlarmList SetTopItemLogList
//     SetScrollPosXAlarmList SetScrollPosXLogList SetGraphREFCurrent GetDateOnly GetDateHourMinute DispOrNot
//     OnViewListWindow OnViewGraphWindow
//   CTavimorDocSave.cpp (saving, asking about a path another program changed): OnSaveDocument DoFileSave
//     SaveModified
//   CTavimorDocGraph.cpp (the graph's layout and zoom): LayoutGraph GraphZoom GraphZoomIn GraphZoomOut
//     GraphZoomInH GraphZoomOutH GraphZoomInV GraphZoomOutV GraphZoomReset
//   CTavimorDocCarData.cpp (the car's data dialogs and the car list): OnToolCarData1 OnToolCarData2
//     OnToolCarData3 OnToolCarList OnToolPartsList UpdateCarList MakeCarDescription
//   CTavimorDocCommands.cpp (recalculation and the maker's home page): OnLogRecalc OnHelpHomePage
//     ShellOpenReporting
//   CTavimorDocSerialize.cpp (the .car file): FileClassRegistry Serialize ReadBody AdoptContents
//     SerializeValues SerializeObjects AfterLoad
//   CTavimorDocLogList.cpp (the entry list; making, inserting, deleting, editing): CreateLog FindLogInsertPos
//     InsertLogBefore TakeLog MakeFirstRandomNumber MakeRandomNumber DeleteLog EditLog EditLog2 AddEventTitle
//     OnLogNewTeiki DrawRandomTags PrepareLogData TakeEditedEntry StoreLogData
//   CTavimorDocEditKyuuyu.cpp (the refuelling editor): EditKyuuyu FillKyuuyuValues TakeKyuuyuValues
//     ConvertNenpiUnit
//   CTavimorDocEditSoukou.cpp (the driving editor): EditSoukou FillSoukouValues TakeSoukouValues
//   CTavimorDocEditTeiki.cpp (the maintenance wizard): EditTeiki FillTeikiPages TakeTeikiPages
//   CTavimorDocRecalc.cpp (recalculation of entries and totals): ChangeSequence RecalculateLogs
//     RecalculateSyuukei ClearNenpiTotal SetLogCalcValues
//   CTavimorDocNumbering.cpp (numbering and event titles): CheckLogMostNewItem2 CheckLogMostOldItem2
//     RebuildEventTitleList MakeEventTitleList
//   CTavimorDocAlarm.cpp (warnings and cautions): CheckAlarm SetAlarmKakuninzumi
//   CTavimorDocNenpi.cpp (the entries' fuel economy): CheckLogNenpi ResetNenpiTotal ClearLogNenpiValues
//   CTavimorDocNenpiJouken.cpp (the fuel-economy totals' conditions): MakeNenpiSyuukeiJoukenList
//     MakeNenpiSyuukeiJoukenListSyousai
//   CTavimorDocNenpiSyuukei.cpp (the fuel-economy totals and the totals files): ClearNenpiSyuukeiList
//     CalSyuukeiDataNenpi RebuildNenpiSyuukeiSyousai SaveSyuukeiData1File WriteSyuukeiFiles
//     GetSyuukeiFileTitle
//   CTavimorDocToolOption.cpp (the settings commands): OnToolOptionSyuukei OnToolOption OnToolOptionMoney
//   CTavimorDocSyuukeiLists.cpp (the money and driving totals windows): OnToolSyuukeiMoney
//     OnToolSyuukeiSoukou
//   CTavimorDocMoneySyuukei.cpp (the money totals): CalSyuukeiDataManey CalMoneySyuukei
//   CTavimorDocSoukouSyuukei.cpp (the driving totals): CalSyuukeiDataSoukou CalSoukouSyuukeiByPeriod
//   CTavimorDocIndicators.cpp (the status-bar texts): FormatNenpiValue SetSyuuukeiDataForIndicators
//   CTavimorDocMyWeb.cpp (home-page sections): CheckMyWebPageSections MakeMyWebData
//   CTavimorDocMyWebCommands.cpp (the home-page commands): CheckCarNameForMyWeb OnToolMyWeb OnToolMyWebOption
//     EditMyWebPageSection DeleteMyWebPageSection MoveMyWebPageSection
//   CTavimorDocBrowse.cpp (the browse export command): GetBrowseRootFolder CheckCarNameForBrowse OnToolBrowse
//   CTavimorDocBrowseOption.cpp (the browse settings): OnToolBrowseOption
//   CTavimorDocBrowsePages.cpp (the mobile and pc2 browse pages): FileOutBrowseKeitaiMenu
//     FileOutBrowsePc2Menu FileOutBrowseIndexAll FileOutBrowseKeitai FileOutBrowsePc2 FileOutBrowseKeitaiLog
//     FileOutBrowseKeitaiAlarm FileOutBrowseKeitaiNenpi FileOutBrowseKeitaiSyakensyou FileOutBrowsePc2Log
//     FileOutBrowsePc2Alarm FileOutBrowsePc2Nenpi FileOutBrowsePc2Syakensyou
//   CTavimorDocBrowsePc1.cpp (the pc1 browse pages, XML, XSL, CSS and SVG): FileOutBrowsePc1Html
//     FileOutBrowseXmlIchiran FileOutBrowseXmlSoukou FileOutBrowseXmlTeikiOil FileOutBrowseXmlTeiki
//     FileOutBrowseXmlSensya FileOutBrowseXmlKyuuyu FileOutBrowseXmlAlarm FileOutBrowseXsl FileOutBrowseCss
//     FileOutBrowseSvgSoukou FileOutBrowseSvgNenpi
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/DocStoredValues.h"
#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Types.h"

class CDataByLogType1;
class CGraph;
class CGraphProtStyle;
class CGraphREF;
class CLog;
class CLogData;
class CMyWebGroupFile;
class CNenpiSyuukeiJouken;
class CSetteiCarData;
class CSyuukeiData1;
class CSyuukeiData2Money;
class CSyukeiData3Soukou;
class DocHost;
struct EditKyuuyuValues;
struct EditSoukouValues;
struct EditTeikiPages;

/// A .car file whose version word is newer than this program writes.
class CarFileVersionException : public ArchiveException {
 public:
  using ArchiveException::ArchiveException;
};

/// A file whose first word no record book begins with (a text, a picture): not a .car file at all.
class NotACarFileException : public ArchiveException {
 public:
  using ArchiveException::ArchiveException;
};

class CTavimorDoc : public DocStoredValues {
 public:
  static constexpr int kTabSlotCount = DocStoredValues::kTabSlots;
  static constexpr int kGraphTypeCount = 7;
  static constexpr int kListTabCount = 7;
  static constexpr WORD kFileVersion = 1;
  /// The highest version word a newer record book is taken to have: see ReadBody.
  static constexpr WORD kNewestPlausibleVersion = 8;
  /// A list position: an index into m_LogList; npos is the null position (the end of the list).
  using LogPos = std::size_t;
  static constexpr LogPos npos = static_cast<LogPos>(-1);

  /// A new, empty record book with every default; reads the profile and makes the data folder.
  explicit CTavimorDoc(DocHost& host);
  ~CTavimorDoc();
  CTavimorDoc(const CTavimorDoc&) = delete;
  CTavimorDoc& operator=(const CTavimorDoc&) = delete;

  // ---- lifecycle (CTavimorDocLifecycle.cpp) ----
  /// Reads the profile section "init" into the folder members and makes the data folder.
  void RegRead();
  /// Names and saves the new file, then asks for the car's basic data. TRUE.
  BOOL OnNewDocument();
  /// Reads the file; a refused file changes nothing in this document and writes nothing anywhere.
  BOOL OnOpenDocument(const std::string& strPathName);
  /// Writes the file through a temporary file; a failure keeps the old file and tells the user.
  BOOL OnSaveDocument(const std::string& strPathName);
  /// The framework's save command: saves under the path name, asking for one when there is none.
  BOOL DoFileSave();
  /// Whether a closing document may go: unmodified, saved, or the user's answer to the question.
  BOOL SaveModified();
  /// Writes m_strTitle to the profile value "init"/"title".
  void WriteTitleToProfile();
  /// The file's base name without folder and extension.
  static std::string TitleFromPath(const std::string& strPathName);

  void SetModifiedFlag(BOOL bModified = TRUE);
  BOOL IsModified() const { return m_bModified; }
  /// Moves with every change of what a window shows (each mark of a change and each refresh of the
  /// windows): a picture kept with the revision it was drawn at is stale once the two differ.
  unsigned long long Revision() const { return m_nRevision; }
  /// A change the windows show that the book does not store (the graph's reference mode).
  void MoveRevision() { ++m_nRevision; }
  /// Moves with every layout that clears or plots the entries' graph data (a window's, a printout's): a
  /// layout that plotted a page knows the entries still hold its plots while this has not moved since.
  unsigned long long m_nGraphLayoutSerial = 0;
  /// Marks the book changed by the page it shows only: the page number is part of what a kept page is
  /// kept for, so the pages kept for the others stay good.
  void MarkShownPageChanged();
  const std::string& GetPathName() const { return m_strPathName; }
  void UpdateAllViews();

  void SetTopItemAlarmList(int nTabNumber, int nTopItemAlarmList);
  void SetTopItemLogList(int nTabNumber, int nTopItemLogList);
  void SetScrollPosXAlarmList(int nTabNumber, int nScrollPosXAlarmList);
  void SetScrollPosXLogList(int nTabNumber, int nScrollPosXLogList);
  /// Selects the settings of graph type 0 to 6; any other value is an internal error.
  void SetGraphREFCurrent(int nGraphType);
  /// The same calendar day at 00:00:00; an invalid date gives an invalid date.
  static COleDateTime GetDateOnly(const COleDateTime& dt);
  /// The same day, hour and minute with seconds 0; an invalid date gives an invalid date.
  static COleDateTime GetDateHourMinute(const COleDateTime& dt);
  /// Whether the entry belongs to the list tab m_wTabCurFocus; null gives FALSE.
  BOOL DispOrNot(CLog* pLog);
  void OnViewListWindow();
  void OnViewGraphWindow();

  // ---- the graph's zoom (CTavimorDocGraph.cpp): the settings' step, a new layout, the modified mark;
  // the result is the step's (1 when a further step the same way is possible). ----
  int GraphZoomIn();
  int GraphZoomOut();
  int GraphZoomInH();
  int GraphZoomOutH();
  int GraphZoomInV();
  int GraphZoomOutV();
  int GraphZoomReset();

  // ---- the car basic data of a new file (CTavimorDocCarData.cpp) ----
  /// Runs the car basic-data dialog; a new file's data cannot be left unconfirmed.
  void OnToolCarData1();
  /// The certificate and owner dialogs: on OK the fields, the modified flag and the car list.
  void OnToolCarData2();
  void OnToolCarData3();
  /// The list of every car, to look at and delete from.
  void OnToolCarList();
  /// The parts of every car; the parts dialog keeps its own file, the book is not touched.
  void OnToolPartsList();
  /// Puts a copy of this car's data into the car list file.
  void UpdateCarList();
  /// Rebuilds m_strCarDescription from maker, car name and model year.
  void MakeCarDescription();

  // ---- commands (CTavimorDocCommands.cpp) ----
  /// Recalculates entries and totals as of now and refreshes the windows; the book stays unmodified.
  void OnLogRecalc();
  /// Opens the maker's home page; a failure beeps and names the shell's error.
  void OnHelpHomePage();

  // ---- the file (CTavimorDocSerialize.cpp) ----
  /// Writes or reads the whole .car file; reading ends with the after-load steps.
  void Serialize(CArchive& ar);
  /// The classes a .car file may hold: the entries, their page sections and the totals rows.
  static const ClassRegistry& FileClassRegistry();

  // ---- the log list (CTavimorDocLogList.cpp) ----
  /// A new, unlisted entry built from the record by its element type; null for an unknown type.
  CLog* CreateLog(CLogData* pLogData);
  /// The position of the first entry dated later than the working record, or npos.
  LogPos FindLogInsertPos() const;
  /// Inserts before the position (npos appends) and marks the document changed.
  void InsertLogBefore(LogPos aLogListPos, std::unique_ptr<CLog> pLog);
  /// The first random tag: seeded with the seconds since 1970.
  static WORD MakeFirstRandomNumber();
  /// The second random tag: seeded with the minute of the local time.
  static int MakeRandomNumber();
  /// Asks, then deletes the entry at the position.
  void DeleteLog(LogPos aLogListPos);
  /// A new maintenance entry of the type m_wLogElementTypeCurrent.
  void EditLog();
  /// A new entry (TRUE) or a change of the entry at the position, by its element type.
  void EditLog2(BOOL bShinki, LogPos aLogListPos);
  /// Rebuilds "MyEvent.dat" from the entries.
  void AddEventTitle();

  // ---- the editing paths (CTavimorDocEdit*.cpp) ----
  void EditKyuuyu(BOOL bShinki, LogPos aLogListPos);
  void EditSoukou(BOOL bShinki, LogPos aLogListPos);
  void EditTeiki(BOOL bShinki, LogPos aLogListPos);
  void OnLogNewKyuuyu() { EditKyuuyu(TRUE, npos); }
  void OnLogNewSoukou() { EditSoukou(TRUE, npos); }
  void OnLogNewTeiki();
  /// An on-board meter reading in the car's meter unit as Km/L; 0.0 when none was entered.
  double ConvertNenpiUnit(double dNenpi, BOOL bValid) const;

  // ---- recalculation (CTavimorDocRecalc.cpp) ----
  /// Renumbering, event titles, alarms, fuel economy and the driving values, in that order.
  void RecalculateLogs();
  /// The fuel-economy, money and driving totals, then the status texts; the files wait for
  /// WriteSyuukeiFiles.
  void RecalculateSyuukei();
  /// The fuel-economy accumulators to 0.
  void ClearNenpiTotal();

  // ---- numbering, event titles, alarms, fuel economy, driving values ----
  /// Count and CountALL from the newest entry; a maintenance spot met for the first time is added to
  /// "AlarmData.dat".
  void CheckLogMostNewItem2();
  /// CountOldest and CountALLOldest from the oldest entry; stores the list row of m_pLogSelectAfterRecalc.
  void CheckLogMostOldItem2();
  /// Rewrites "MyEvent2.dat": the distinct event titles in the order of first use from the oldest entry.
  void RebuildEventTitleList();
  /// m_strListEventTitle: the distinct event titles in the order of first use from the newest entry.
  void MakeEventTitleList();
  /// Raises the warning or caution of the newest entry of each spot as of timeStandard; counts them.
  void CheckAlarm(const COleDateTime& timeStandard);
  /// Toggles the acknowledgement of the entry's raised warning, else of its raised caution.
  void SetAlarmKakuninzumi(LogPos aLogListPos);
  /// The fuel economy of every full-tank section with the document's sums, best and worst.
  void CheckLogNenpi(const COleDateTime& timeStandard);
  /// The overall averages in Km-based units from the sums of the statistics sections.
  void ResetNenpiTotal();
  /// Clears the section distance and fuel, the twelve figures and the previous tank's values of one
  /// refuelling entry.
  void ClearLogNenpiValues(CLog* pLog);
  /// The driving entries' economies, pattern rates and fuel costs.
  void SetLogCalcValues(const COleDateTime& timeStandard);

  // ---- totals periods and fuel-economy totals ----
  /// Told by the detailed fuel-economy rebuild after each of its stages (the list window's progress).
  class NenpiSyuukeiProgress {
   public:
    virtual ~NenpiSyuukeiProgress() = default;
    virtual void Step() = 0;
  };
  /// Deletes every fuel-economy totals row.
  void ClearNenpiSyuukeiList();
  /// The standard conditions: all event titles, then each title of "MyEvent2.dat" from the last to the
  /// first. The totals collection then holds standard totals.
  void MakeNenpiSyuukeiJoukenList();
  /// The detailed conditions: every combination of event title, driving pattern, air conditioner, fuel
  /// kind, fuel brand (favourite filling stations), fuel additive, engine oil and engine-oil additive.
  /// The totals collection then holds detailed totals.
  void MakeNenpiSyuukeiJoukenListSyousai();
  /// The rows of the whole period, every year, quarter and month and the used user periods over the
  /// present conditions; sets m_dtOldestLog and m_dtNewestLog. Nothing without entries.
  void CalSyuukeiDataNenpi();
  /// The detailed totals on behalf of the list window: rows of the detailed conditions over the periods
  /// up to today, written to the detailed totals file; clears m_bSyuukeiDataDirty.
  void RebuildNenpiSyuukeiSyousai(NenpiSyuukeiProgress* pProgress = nullptr);
  /// Writes the fuel-economy totals file of the kind the collection holds, named by this document's
  /// own title. False after the collection's failure messages.
  bool SaveSyuukeiData1File();
  /// Writes the totals files that recalculations have left unwritten, under the title they were
  /// calculated for. Whatever reads them calls it first, and saving, opening another book and closing
  /// do; the files are rebuilt on every open, so nothing is lost by writing them late.
  void WriteSyuukeiFiles();
  /// True while a recalculation has left a totals file unwritten.
  bool HasUnwrittenSyuukeiFiles() const { return m_nUnwrittenSyuukeiFiles != 0; }
  /// The title the totals files of this document are named by ("NoName" while it has none).
  std::string GetSyuukeiFileTitle() const;

  // ---- the totals settings commands (CTavimorDocToolOption.cpp) ----
  /// The totals-period settings: the detailed fuel-economy flag and the five editable period slots of
  /// each totals collection; on OK the whole recalculation with the new periods.
  void OnToolOptionSyuukei();
  /// The basic options: three program defaults saved to their file, three document settings.
  void OnToolOption();
  /// The money-category settings; whatever the dialog ends with, the money totals follow the categories.
  void OnToolOptionMoney();

  // ---- the money and driving totals windows (CTavimorDocSyuukeiLists.cpp) ----
  /// The money totals window on its two kept tabs; a tab that comes back changed marks the document
  /// modified.
  void OnToolSyuukeiMoney();
  /// The driving totals window on its kept tab, likewise.
  void OnToolSyuukeiSoukou();

  // ---- money and driving totals, status texts ----
  /// Rebuilds the money line rows and grand totals from the entries; their file waits for
  /// WriteSyuukeiFiles (every caller passes FALSE; the detailed variant is never built). An empty book
  /// gets empty totals.
  void CalSyuukeiDataManey(BOOL bMoneySyuukeiSyousai);
  /// One line row per money line of every entry, in entry then line order, then the grand totals.
  void CalMoneySyuukei();
  /// Rebuilds the driving totals rows from the driving entries; their file waits likewise (FALSE as above).
  void CalSyuukeiDataSoukou(BOOL bSoukouSyuukeiSyousai);
  /// One walk over the driving entries into the rows of every period and event-title condition.
  void CalSoukouSyuukeiByPeriod();
  /// The whole-period figures and the three status-bar texts from the current totals.
  void SetSyuuukeiDataForIndicators();
  /// An economy figure with two decimals: 0 gives "--.--", one that rounds to 0.00 gives "****".
  static std::string FormatNenpiValue(double dValue);

  // ---- home-page sections (CTavimorDocMyWeb.cpp) ----
  /// Repairs the target page of every entry's page section against the transfer file and reports each
  /// repair; the caller marks the document modified.
  void CheckMyWebPageSections();
  /// Copies every page section onto its target page of the transfer file's structure with counters,
  /// periods and total times, and writes the result as the extracted structure "MyWebGroup.dat".
  void MakeMyWebData();

  // ---- home-page commands (CTavimorDocMyWebCommands.cpp); each writes the title to the profile before
  // it opens a working file ----
  /// Command 32810: the home-page car name, the extraction, then the extracted-data list and its run.
  void OnToolMyWeb();
  /// TRUE when the home-page car name is usable, after the car-name editor when it is the default or
  /// not a usable file name.
  BOOL CheckCarNameForMyWeb();
  /// Command 32806: the settings dialog over the transfer file; the document takes the result back only
  /// when the transfer file was written before and read after the dialog.
  void OnToolMyWebOption();
  /// Adds (bShinki) or edits the section at nPos of the entry through the section dialog, then the check.
  void EditMyWebPageSection(BOOL bShinki, CLog* pLog, std::size_t nPos);
  /// Asks, then removes the entry's section at nPos.
  void DeleteMyWebPageSection(CLog* pLog, std::size_t nPos);
  /// Moves the entry's section at nPos one place up (nUp 1) or down (nUp 0).
  void MoveMyWebPageSection(CLog* pLog, std::size_t nPos, int nUp);

  // ---- browse export (CTavimorDocBrowse*.cpp) ----
  /// The browse-data command: name check, confirmation, the files of the chosen targets and the
  /// index, then the browser and/or the folder.
  void OnToolBrowse();
  /// TRUE when the browse name and folder strings can be used, after the name editor when the name is
  /// still the default or not usable; FALSE when the editor was cancelled or its name is still unusable.
  BOOL CheckCarNameForBrowse();
  /// The browse settings command: the first settings dialog; each changed value is stored and marks
  /// the book modified.
  void OnToolBrowseOption();
  /// Program folder + browse name + "/" + the browse-data folder (ends with "/").
  std::string GetBrowseRootFolder() const;
  void FileOutBrowsePc1Html();
  void FileOutBrowseXmlIchiran();
  void FileOutBrowseXmlSoukou();
  void FileOutBrowseXmlTeikiOil();
  void FileOutBrowseXmlTeiki();
  void FileOutBrowseXmlSensya();
  void FileOutBrowseXmlKyuuyu();
  void FileOutBrowseXmlAlarm();
  void FileOutBrowseXsl();
  void FileOutBrowseCss();
  void FileOutBrowseSvgSoukou();
  void FileOutBrowseSvgNenpi();
  void FileOutBrowseKeitaiMenu();
  void FileOutBrowsePc2Menu();
  void FileOutBrowseIndexAll();
  /// The thirteen pages of a target, in the order of its menu.
  void FileOutBrowseKeitai();
  void FileOutBrowsePc2();
  void FileOutBrowseKeitaiLog(WORD wLogElementType, const std::string& strFileName,
                              const std::string& strTitle);
  void FileOutBrowsePc2Log(WORD wLogElementType, const std::string& strFileName, const std::string& strTitle);
  void FileOutBrowseKeitaiAlarm(const std::string& strFileName, const std::string& strTitle);
  void FileOutBrowseKeitaiNenpi(const std::string& strFileName, const std::string& strTitle);
  void FileOutBrowseKeitaiSyakensyou(const std::string& strFileName, const std::string& strTitle);
  void FileOutBrowsePc2Alarm(const std::string& strFileName, const std::string& strTitle);
  void FileOutBrowsePc2Nenpi(const std::string& strFileName, const std::string& strTitle);
  void FileOutBrowsePc2Syakensyou(const std::string& strFileName, const std::string& strTitle);

  // ---- members not kept in DocStoredValues ----
  std::vector<std::unique_ptr<CLog>> m_LogList;
  std::vector<std::unique_ptr<CNenpiSyuukeiJouken>> m_NenpiSyuukeiJoukenList;
  std::unique_ptr<CMyWebGroupFile> m_pMyWebGroupFile;
  std::unique_ptr<CLogData> m_pLogData;
  std::string m_strDataPath;
  std::unique_ptr<CDataByLogType1> m_pDataByLogType1;
  std::unique_ptr<CSetteiCarData> m_pSetteiCarData;
  std::unique_ptr<CSyuukeiData1> m_pSyuukeiData1;
  std::unique_ptr<CSyuukeiData2Money> m_pSyuukeiData2Money;
  std::unique_ptr<CSyukeiData3Soukou> m_pSyukeiData3Soukou;
  std::string m_strBrowseDataFolder;
  std::string m_strWebDataFolder;
  std::string m_strBrowsePcDataFolder;
  std::string m_strBrowsePc2DataFolder;
  std::string m_strBrowseImodeDataFolder;
  std::string m_strBrowseKeitaiDataFolder;
  std::string m_strBrowseWeb1DataFolder;
  std::string m_strBrowseJskyDataFolder;
  std::string m_strBrowseAuDataFolder;
  std::string m_strBrowseCeDataFolder;
  std::string m_strBrowseEbookDataFolder;
  std::string m_strMyWebDataFolder;
  std::string m_strProgramFolder;
  int m_bShinkiFile = 0;
  std::string m_strTitle;
  CGraphREF* m_pGraphREFCurrent = nullptr;
  std::array<std::unique_ptr<CGraphREF>, kGraphTypeCount> m_pGraphREF;
  /// The graph page's layout for the current settings and the series styles (not stored).
  std::unique_ptr<CGraph> m_pGraph;
  std::unique_ptr<CGraphProtStyle> m_pGraphProtStyle;
  int m_nWindowTypeCurrent = 0;
  CLog* m_pLogSelectAfterRecalc = nullptr;

 private:
  /// The shell's "open" of a page or folder; a failure beeps and names the shell's error.
  static void ShellOpenReporting(const std::string& strTarget);
  /// The stored objects of a new document (entries and totals rows none).
  void CreateStoredObjects();
  /// Takes every stored value and object of a document that has read a whole file.
  void AdoptContents(CTavimorDoc& loaded);
  /// Reads the version word, the values and the objects (no after-load step).
  void ReadBody(CArchive& ar);
  void SerializeValues(CArchive& ar);
  void SerializeObjects(CArchive& ar);
  void AfterLoad();
  /// The current graph settings laid out again.
  void LayoutGraph();
  /// One zoom step of the current settings, then the layout and the modified mark.
  int GraphZoom(int (CGraphREF::*step)());
  /// Takes the entry at the position out of the list (the caller owns it).
  std::unique_ptr<CLog> TakeLog(LogPos aLogListPos);
  /// Mark modified, totals dirty, recalculate entries and totals (views are the caller's).
  void ChangeSequence(CLog* pLogSelect);
  /// The working record becomes the new-entry record or the record of the entry at the position;
  /// false (after a message) for an entry of a class that has no record.
  bool PrepareLogData(BOOL bShinki, LogPos aLogListPos);
  /// The new entry's two random tags into the working record.
  void DrawRandomTags();
  /// A date an editor gives back (its member in the editor's values) and the entry's stored date.
  struct EditedDay {
    COleDateTime* given;
    COleDateTime stored;
  };
  /// The editor's values into the working record (take does that). For a listed entry the days the
  /// editor shows without their time of day keep the entry's time while the day is the same; when the
  /// record then leaves the entry as it is, false: nothing is to be stored and the book stays unchanged.
  /// Otherwise the values are taken again with the days as the editor gave them, and true.
  bool TakeEditedEntry(BOOL bShinki, LogPos aLogListPos, std::initializer_list<EditedDay> days,
                       const std::function<void()>& take);
  /// Makes the entry (new) or writes the record into the listed one and re-inserts it by date.
  void StoreLogData(BOOL bShinki, LogPos aLogListPos);
  void FillKyuuyuValues(EditKyuuyuValues& v, BOOL bShinki) const;
  void TakeKyuuyuValues(const EditKyuuyuValues& v);
  void FillSoukouValues(EditSoukouValues& v, BOOL bShinki) const;
  void TakeSoukouValues(const EditSoukouValues& v);
  void FillTeikiPages(EditTeikiPages& pages, BOOL bShinki) const;
  void TakeTeikiPages(const EditTeikiPages& pages);

  /// Which totals files wait for WriteSyuukeiFiles (kUnwritten... bits).
  enum : unsigned { kUnwrittenNenpi = 1, kUnwrittenMoney = 2, kUnwrittenSoukou = 4 };
  unsigned m_nUnwrittenSyuukeiFiles = 0;

  DocHost& m_host;
  BOOL m_bModified = FALSE;
  unsigned long long m_nRevision = 0;
  std::string m_strPathName;
  /// The file at m_strPathName as this book read or last saved it: a save asks before it writes over
  /// another one put there since.
  platform::KnownFile m_knownFile;
};
