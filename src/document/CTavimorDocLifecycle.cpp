// Construction, the profile, new / open / close, and the small services of the document.
#include <new>

#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/LogTabFilter.h"
#include "document/LogWalkAhead.h"
#include "export/CDataByLogType1.h"
#include "graph/CGraph.h"
#include "graph/CGraphProtStyle.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Cp932.h"
#include "platform/FileFaults.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/LargePages.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "records/CLog.h"
#include "records/CLogData.h"
#include "settings/CSetteiCarData.h"
#include "tables/ConstStrings.h"

namespace {

const char kNewFileText[] =
    "Tavimorをご使用いただきありがとうございます。\n\n新規ファイルを作成します。ファイル名をつけて一旦保存し"
    "てください。"
    "\n\nこのあと「名前を付けて保存」ダイアログが表示されます。";
const char kCarDataFirstText[] = "車両の基本データを入力してください。\n\n次に開くﾀﾞｲｱﾛｸﾞで入力できます。";
const char kNewerVersionText[] = "このﾌｧｲﾙはﾊﾞｰｼﾞｮﾝが新しいものです。最新のTavimorをお使いください。";
const char kDamagedText[] =
    "\nは壊れているか途中で切れているため開けませんでした。ファイルはそのまま残します。";
const char kUnreadableText[] = "\nを開けませんでした。";
const char kNotARecordBookText[] = "\nを開けませんでした。\nTavimorの記録簿（carファイル）ではありません。";
const char kFolderCreateText[] = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCTavimorDoc::RegRead()";
// A folder setting as this platform reads it ("\" as "/", ending with "/"); an empty one stays empty.
std::string FolderSetting(const char* key, const char* def) {
  const std::string value = platform::Profile::Get().GetString("init", key, def);
  return value.empty() ? value : platform::NormaliseFolder(value);
}

void CheckTab(int nTabNumber, const char* text) {
  if (nTabNumber < 0 || nTabNumber >= CTavimorDoc::kTabSlotCount) platform::FatalError(text);
}

}  // namespace

CTavimorDoc::CTavimorDoc(DocHost& host) : m_host(host) {
  RegRead();
  m_pLogData = std::make_unique<CLogData>();
  m_pLogData->Init();
  CreateStoredObjects();
  ClearNenpiTotal();
  m_pGraph = std::make_unique<CGraph>();
  m_pGraphProtStyle = std::make_unique<CGraphProtStyle>();
  SetGraphREFCurrent(0);
  LayoutGraph();
}

CTavimorDoc::~CTavimorDoc() {
  // Closing is the last chance for the totals files; a failure has been told, and nothing may leave here.
  try {
    WriteSyuukeiFiles();
  } catch (...) {
  }
  // The totals before the entries: freed after them, their rows took about a millisecond longer.
  m_pSyuukeiData2Money.reset();
  m_pSyuukeiData1.reset();
  m_pSyukeiData3Soukou.reset();
  logwalk::FreeAll(m_LogList);
}

void CTavimorDoc::CreateStoredObjects() {
  m_pSyuukeiData1 = std::make_unique<CSyuukeiData1>(0);
  m_pSyuukeiData2Money = std::make_unique<CSyuukeiData2Money>(0);
  m_pSyukeiData3Soukou = std::make_unique<CSyukeiData3Soukou>(0);
  m_pMyWebGroupFile = std::make_unique<CMyWebGroupFile>();
  m_pDataByLogType1 = std::make_unique<CDataByLogType1>();
  m_pSetteiCarData = std::make_unique<CSetteiCarData>();
  m_pSetteiCarData->m_strCarFileName = m_strPathName;
  for (int i = 0; i < kGraphTypeCount; ++i)
    m_pGraphREF[static_cast<std::size_t>(i)] = std::make_unique<CGraphREF>(i);
}

void CTavimorDoc::RegRead() {
  platform::Profile& profile = platform::Profile::Get();
  m_strDataPath = profile.GetDataFolder();
  m_strBrowsePcDataFolder = FolderSetting("browsepcdatafolder", g_strBrowseFolderName[0]);
  m_strBrowsePc2DataFolder = FolderSetting("browsepc2datafolder", g_strBrowseFolderName[1]);
  m_strBrowseImodeDataFolder = FolderSetting("browseimodedatafolder", "i-mode\\");
  m_strBrowseKeitaiDataFolder = FolderSetting("browsekeitaidatafolder", g_strBrowseFolderName[2]);
  m_strBrowseJskyDataFolder = FolderSetting("browsejskydatafolder", "jsky\\");
  m_strBrowseAuDataFolder = FolderSetting("browseaudatafolder", "au\\");
  m_strBrowseCeDataFolder = FolderSetting("browsecedatafolder", "ce\\");
  m_strBrowseEbookDataFolder = FolderSetting("browseebookdatafolder", "ebook\\");
  m_strBrowseWeb1DataFolder = FolderSetting("browseweb1datafolder", g_strBrowseFolderName[3]);
  m_strMyWebDataFolder = FolderSetting("mywebdatafolder", g_strMyWebFolder);
  m_strBrowseDataFolder = FolderSetting("browsedatafolder", "browsedata\\");
  m_strWebDataFolder = FolderSetting("webdatafolder", "");
  m_strProgramFolder = platform::GetProgramFolder();
  // One level only, as before: a missing parent is reported and construction goes on.
  const int err = platform::MakeLastFolderLevel(m_strDataPath);
  if (err == 0) return;
  platform::TellFolderFault(m_strDataPath, kFolderCreateText + std::string(platform::FolderErrnoText(err)));
}

std::string CTavimorDoc::TitleFromPath(const std::string& strPathName) {
  // Only "/" separates folders here; a "\" is part of the name (made safe wherever it names a file).
  const std::size_t slash = strPathName.rfind('/');
  std::string name = slash == std::string::npos ? strPathName : strPathName.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  // A name that is not UTF-8 was most likely made on Windows: read as the code page, so the title
  // shows and reaches the profile instead of being dropped there as invalid text.
  return cp932::Utf8OrCp932ToUtf8(name);
}

void CTavimorDoc::WriteTitleToProfile() {
  platform::Profile::Get().WriteString("init", "title", m_strTitle);
  platform::Profile::Get().Flush();
}

void CTavimorDoc::SetModifiedFlag(BOOL bModified) {
  const BOOL b = bModified ? TRUE : FALSE;
  // Every change marks the book, also one already marked.
  if (b) ++m_nRevision;
  if (b == m_bModified) return;
  m_bModified = b;
  m_host.ModifiedChanged(b != FALSE);
}

void CTavimorDoc::MarkShownPageChanged() {
  const unsigned long long revision = m_nRevision;
  SetModifiedFlag(TRUE);
  m_nRevision = revision;
}

void CTavimorDoc::UpdateAllViews() {
  ++m_nRevision;
  m_host.UpdateAllViews();
}

BOOL CTavimorDoc::OnNewDocument() {
  m_bShinkiFile = 1;
  platform::MessageBox(kNewFileText);
  // The file must have a name before anything else: the save-as dialog comes back until it has one.
  while (m_strPathName.empty()) {
    const std::string path = m_host.AskSaveFileName(m_strTitle);
    if (!path.empty()) OnSaveDocument(path);
    m_pSetteiCarData->m_strCarFileName = m_strPathName;
  }
  platform::MessageBox(kCarDataFirstText);
  OnToolCarData1();
  return TRUE;
}

BOOL CTavimorDoc::OnOpenDocument(const std::string& strPathName) {
  const platform::MessageScope oneBoxPerFault;
  WriteSyuukeiFiles();  // of the book this one replaces, under its title
  const std::string strOldTitle = m_strTitle;
  m_strTitle = TitleFromPath(strPathName);
  // Read piece by piece as the records are: a whole file's pages would cost more than its reading.
  platform::FileStream file;
  switch (file.Open(strPathName)) {
    case platform::ReadResult::ok: break;
    case platform::ReadResult::refused:
      platform::MessageBox(strPathName + kDamagedText);
      m_strTitle = strOldTitle;
      return FALSE;
    default:
      platform::MessageBox(strPathName + kUnreadableText);
      m_strTitle = strOldTitle;
      return FALSE;
  }
  // Most of what the program ever holds is allocated from here on: in large pages, not 4 KB faults. The
  // entries and their totals take about one and a half times the bytes of their file; pages given
  // beyond what they take are work for nothing.
  const platform::LargeHeapPages largePages(file.Size() / 4 * 7);
  // The file is read into a document of its own, so that a refused file leaves this one as it was.
  CTavimorDoc loaded(m_host);
  try {
    CArchive ar(file, FileClassRegistry());
    loaded.ReadBody(ar);
  } catch (const CarFileVersionException&) {
    platform::MessageBox(kNewerVersionText);
    m_strTitle = strOldTitle;
    return FALSE;
  } catch (const NotACarFileException&) {
    platform::MessageBox(strPathName + kNotARecordBookText);
    m_strTitle = strOldTitle;
    return FALSE;
  } catch (const ArchiveException&) {
    // A read that failed halfway is told as a file that could not be read, as when it fails at once.
    const bool bUnreadable = file.Result() == platform::ReadResult::unreadable;
    platform::MessageBox(strPathName + (bUnreadable ? kUnreadableText : kDamagedText));
    m_strTitle = strOldTitle;
    return FALSE;
  } catch (const std::bad_alloc&) {
    platform::MessageBox(strPathName + kDamagedText);
    m_strTitle = strOldTitle;
    return FALSE;
  }
  AdoptContents(loaded);
  AfterLoad();
  // What was read, to tell another program's file from this one at the next save.
  m_knownFile.contentHash = file.HashToEnd();
  m_knownFile.identity = file.Identity();
  m_knownFile.place = platform::PlaceOf(strPathName);
  m_strPathName = strPathName;
  // Not unmarked here: AfterLoad did so before the book's check, and a value confirmed in an editor that
  // the check opened is a change the user made.
  m_host.PathNameChanged(m_strPathName, m_strTitle);
  WriteTitleToProfile();
  return TRUE;
}

void CTavimorDoc::SetTopItemAlarmList(int nTabNumber, int nTopItemAlarmList) {
  CheckTab(nTabNumber,
           "CTavimorDoc::SetTopItemAlarmList( int nTabNumber , int nTopItemAlarmList) "
           "nTabNumber:配列値を超えています。開発者に連絡してください。");
  m_nTopItemAlarmList[static_cast<std::size_t>(nTabNumber)] = nTopItemAlarmList;
}

void CTavimorDoc::SetTopItemLogList(int nTabNumber, int nTopItemLogList) {
  CheckTab(nTabNumber,
           "CTavimorDoc::SetTopItemLogList( int nTabNumber , int nTopItemLogList) "
           "nTabNumber:配列値を超えています。開発者に連絡してください。");
  m_nTopItemLogList[static_cast<std::size_t>(nTabNumber)] = nTopItemLogList;
  m_wTabCurFocus = static_cast<WORD>(nTabNumber);
}

void CTavimorDoc::SetScrollPosXAlarmList(int nTabNumber, int nScrollPosXAlarmList) {
  CheckTab(nTabNumber,
           "CTavimorDoc::SetScrollPosXAlarmList( int nTabNumber , int nScrollPosXAlarmList) "
           "nTabNumber:配列値を超えています。開発者に連絡してください。");
  m_nScrollPosXAlarmList[static_cast<std::size_t>(nTabNumber)] = nScrollPosXAlarmList;
}

void CTavimorDoc::SetScrollPosXLogList(int nTabNumber, int nScrollPosXLogList) {
  CheckTab(nTabNumber,
           "CTavimorDoc::SetScrollPosXLogList( int nTabNumber , int nScrollPosXLogList) "
           "nTabNumber:配列値を超えています。開発者に連絡してください。");
  m_nScrollPosXLogList[static_cast<std::size_t>(nTabNumber)] = nScrollPosXLogList;
}

void CTavimorDoc::SetGraphREFCurrent(int nGraphType) {
  if (nGraphType < 0 || nGraphType >= kGraphTypeCount)
    platform::FatalError("Bad  code m_nGraphTypeCurrent : CTavimorDoc::SetGraphREFCurrent(void)");
  m_nGraphTypeCurrent = nGraphType;
  m_pGraphREFCurrent = m_pGraphREF[static_cast<std::size_t>(nGraphType)].get();
}

COleDateTime CTavimorDoc::GetDateOnly(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return COleDateTime(-1, -1, -1, 0, 0, 0);
  return COleDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), 0, 0, 0);
}

COleDateTime CTavimorDoc::GetDateHourMinute(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return COleDateTime(-1, -1, -1, 0, 0, 0);
  return COleDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), dt.GetHour(), dt.GetMinute(), 0);
}

BOOL CTavimorDoc::DispOrNot(CLog* pLog) {
  return LogShownUnder(m_wTabCurFocus, pLog, "Bad  code wTabCurFocus :CTavimorView::DispOrNot(CLog* pLog) ");
}

void CTavimorDoc::OnViewListWindow() {
  m_nWindowTypeCurrent = 0;
  m_host.ShowDocumentWindow(0);
}

void CTavimorDoc::OnViewGraphWindow() {
  m_nWindowTypeCurrent = 1;
  m_host.ShowDocumentWindow(1);
}
