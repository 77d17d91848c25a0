// Saving: where the book's path leads now against the file it was read from, what is asked, and the
// write itself.
#include <cerrno>

#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/SavePathCase.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/SaveRoom.h"
#include "platform/Seams.h"
#include "settings/CSetteiDefFile.h"

namespace {

const char kSaveFailedText[] = "carファイルの保存に失敗しました。 ";
const char kCheckDestinationText[] = "ファイルの保存先が有効であるか確認してください。 ";

const char kChangedOnDiskText[] =
    "\nは、開いた後（または前回の保存の後）にほかのプログラムによって書き換えられています。\n\n"
    "上書きすると、ほかのプログラムが保存した内容は失われます。\n"
    "名前を付けて保存すると、両方の内容が残ります。";

const char kChangedByAnotherText[] = "\nは、開いた後（または前回の保存の後）にほかのプログラムによって、\n";
const char kLinkedElsewhereText[] = "次のファイルを指すリンクにされています。\n";
const char kLinkReplacedText[] =
    "\n\n上書きすると、このリンクを記録簿のファイルに置き換えます。リンク先のファイルはそのまま残ります。\n"
    "名前を付けて保存すると、両方の内容が残ります。";

const char kOtherFolderText[] = "別のフォルダの次のファイルを指すようにされています。\n";
const char kSavedWhereOpenedText[] = "\n\n上書きすると、記録簿を開いたときの次のファイルに保存します。\n";
const char kOtherFileStaysText[] =
    "\n指す先のファイルはそのまま残ります。\n名前を付けて保存すると、両方の内容が残ります。";

const char kLinkToNoFileText[] = "ファイルのない次の名前を指すリンクにされています。\n";
const char kFolderToNoFileText[] = "別のフォルダの、ファイルのない次の名前を指すようにされています。\n";
const char kFolderGoneText[] = "次のフォルダが移動または削除され、どのファイルも指さなくなっています。\n";
const char kLinksStayText[] = "\nリンクは書き換えません。\n名前を付けて保存すると、別の名前で保存します。";

// Neither the path nor the file read can take the book: what went of the file read, and the one way left.
const char kFileReadGoneText[] = "\n\n記録簿を開いたときの次のファイルも、移動または削除されています。\n";
const char kFolderReadGoneText[] =
    "\n\n記録簿を開いたときのファイルがあった次のフォルダも、移動または削除されています。\n";
const char kFileReadWasThereText[] = "\n\n記録簿を開いたときのファイルも、このフォルダにありました。";
const char kOnlySaveAsText[] = "\n上書きできる場所がないため、名前を付けて保存してください。";

// The folder the file read lay in, by its real path.
std::string FolderOf(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

// The question a case of the save asks, for the book saved through path and read from known: what another
// program changed on the way, where the path leads now, and where 上書きする saves, or that no place is left.
std::string SaveQuestion(const std::string& path, const SavePathCheck& check,
                         const platform::KnownFile& known) {
  const platform::PathPlace& now = check.now.place;
  const std::string& openedFrom = known.place.leadsTo;
  const std::string movedFolder =
      check.what == SavePathCase::folderGone ? MovedFolder(path, check, known) : std::string();
  // The end of a question whose 上書きする saves into the file read, when that cannot take the book either.
  const auto orNowhere = [&](const std::string& savedWhereOpened) {
    switch (check.fileRead) {
      case FileReadNow::there: return savedWhereOpened;
      case FileReadNow::gone: return kFileReadGoneText + openedFrom + kOnlySaveAsText;
      case FileReadNow::folderGone: break;
    }
    if (movedFolder == FolderOf(openedFrom)) return kFileReadWasThereText + std::string(kOnlySaveAsText);
    return kFolderReadGoneText + FolderOf(openedFrom) + kOnlySaveAsText;
  };
  const std::string changed = path + kChangedByAnotherText;
  // A link into a folder that is not there names the file as its text spells it.
  const std::string& leadsTo = now.leadsTo.empty() ? now.linkedAs : now.leadsTo;
  switch (check.what) {
    case SavePathCase::changedOnDisk: return path + kChangedOnDiskText;
    case SavePathCase::linkElsewhere: return changed + kLinkedElsewhereText + leadsTo + kLinkReplacedText;
    case SavePathCase::folderElsewhere:
      return changed + kOtherFolderText + now.leadsTo +
             orNowhere(kSavedWhereOpenedText + openedFrom + kOtherFileStaysText);
    case SavePathCase::linkToNoFile:
      return changed + kLinkToNoFileText + leadsTo +
             orNowhere(kSavedWhereOpenedText + openedFrom + kLinksStayText);
    case SavePathCase::folderToNoFile:
      return changed + kFolderToNoFileText + now.leadsTo +
             orNowhere(kSavedWhereOpenedText + openedFrom + kLinksStayText);
    case SavePathCase::folderGone:
      return changed + kFolderGoneText + movedFolder +
             orNowhere(kSavedWhereOpenedText + openedFrom + kLinksStayText);
    default: return {};
  }
}

}  // namespace

BOOL CTavimorDoc::OnSaveDocument(const std::string& strPathName) {
  const platform::MessageScope oneBoxPerFault;
  const std::string strOldTitle = m_strTitle;
  const std::string strOldProfileTitle = platform::Profile::Get().GetString("init", "title", "NoName");
  // The book takes the name of the file it is written to once it is written: a question answered with
  // キャンセル leaves every file as it was, the settings included.
  bool bNameTaken = false;
  const auto takeName = [&](const std::string& path) {
    m_strTitle = TitleFromPath(path);
    WriteTitleToProfile();
    bNameTaken = true;
  };
  CArchive ar;
  // About the size of the book as it was read or last saved.
  std::string room = platform::RoomForFile(strPathName);
  if (room.empty() && !m_strPathName.empty()) room = platform::RoomForFile(m_strPathName);
  ar.UseBuffer(std::move(room));
  Serialize(ar);
  // Nothing saved: nothing is named after the new path.
  const auto keepOldName = [&] {
    if (!bNameTaken) return;
    m_strTitle = strOldTitle;
    platform::Profile::Get().WriteString("init", "title", strOldProfileTitle);
    platform::Profile::Get().Flush();
  };
  const auto fail = [&](const std::string& path, const std::string& reason) {
    platform::MessageBox(std::string(kSaveFailedText) + "\n" + path + "\n" + kCheckDestinationText + "\n" +
                         reason);
    keepOldName();
    return FALSE;
  };
  const auto saveAs = [&] {
    keepOldName();
    const std::string path = m_host.AskSaveFileName(m_strTitle);
    return path.empty() ? FALSE : OnSaveDocument(path);
  };
  // Over its own file (by the path it was read or saved under, or the file that path led to) the book
  // replaces only the file it read or saved there; over another one (which the file dialog asked about)
  // only what is there now.
  const bool bOwnFile =
      m_knownFile.identity && (strPathName == m_strPathName || strPathName == m_knownFile.place.leadsTo);
  const platform::KnownFile named = bOwnFile ? m_knownFile : platform::CurrentFileAt(strPathName);
  std::string path = strPathName;
  platform::ReplaceGuard guard;
  for (;;) {
    // Looked at again after every question and every change that lands during the write: a path that
    // leads to the book's file by then is saved through without another question.
    const SavePathCheck check = CheckSavePath(path, named);
    guard.expected = check.now;
    guard.bFollowLink = true;
    switch (check.what) {
      case SavePathCase::sameFile:
      case SavePathCase::sameFileOtherWay: guard.expected = named; break;
      case SavePathCase::fileGone: break;  // nothing there to lose
      case SavePathCase::changedOnDisk:
      case SavePathCase::linkElsewhere:
      case SavePathCase::folderElsewhere:
      case SavePathCase::linkToNoFile:
      case SavePathCase::folderToNoFile:
      case SavePathCase::folderGone: {
        // Where neither the path nor the file read can take the book, 上書きする is not offered.
        const bool bNowhere = SavesIntoFileRead(check.what) && check.fileRead != FileReadNow::there;
        const int answer =
            platform::MessageBox(SaveQuestion(path, check, named),
                                 bNowhere ? platform::MB_SAVEAS_CANCEL : platform::MB_OVERWRITE_SAVEAS_CANCEL,
                                 platform::MB_ICONWARNING);
        if (answer == (bNowhere ? platform::IDOK : platform::IDNO)) return saveAs();
        if (answer != platform::IDYES) {
          keepOldName();
          return FALSE;
        }
        // A link aimed elsewhere is replaced like the file it replaced, never followed to a file nobody
        // chose; a file another program put at the place is written over.
        if (check.what == SavePathCase::linkElsewhere) guard.bFollowLink = false;
        if (check.what == SavePathCase::changedOnDisk || check.what == SavePathCase::linkElsewhere) break;
        // The path leads elsewhere or nowhere: nothing there is the book's, so it goes to the file it was
        // read from, while that is still where it was (never into a folder put in its place), and is named
        // by that file's path from then on. The links stay as they are. The file read gone while asked:
        // the path is looked at again, and the question says so.
        if (!platform::IsStillThere(named.place) || !platform::IdentityOf(named.place.leadsTo)) continue;
        path = named.place.leadsTo;
        continue;
      }
    }
    guard.bChanged = false;
    // A read-only file is kept and a link keeps naming the saved book (WriteFileAtomic sees to both).
    if (platform::WriteFileAtomic(path, ar.Bytes(), platform::Durability::durable, &guard)) break;
    // Changed while this save ran: asked about again, as it stands now.
    if (guard.bChanged) continue;
    return fail(path, platform::SaveFailureReason(errno));
  }
  // The totals files with the book, under the title they were calculated for, before the new name
  // replaces it.
  WriteSyuukeiFiles();
  takeName(path);
  m_knownFile = guard.written;
  m_strPathName = path;
  SetModifiedFlag(FALSE);
  m_host.PathNameChanged(m_strPathName, m_strTitle);
  return TRUE;
}

BOOL CTavimorDoc::DoFileSave() {
  if (!m_strPathName.empty()) return OnSaveDocument(m_strPathName);
  const std::string path = m_host.AskSaveFileName(m_strTitle);
  return path.empty() ? FALSE : OnSaveDocument(path);
}

BOOL CTavimorDoc::SaveModified() {
  if (!m_bModified) return TRUE;
  int iAutoSaveOnClose = 0;
  {
    CSetteiDefFile defFile;
    iAutoSaveOnClose = defFile.m_pSetteiDefData->m_iAutoSaveOnClose;
  }
  if (iAutoSaveOnClose != 0) return DoFileSave();
  switch (m_host.AskSaveChanges(m_strTitle)) {
    case platform::IDYES: return DoFileSave();
    case platform::IDNO: return TRUE;
    default: return FALSE;
  }
}
