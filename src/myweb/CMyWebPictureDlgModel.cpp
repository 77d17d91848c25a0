/*
 * Keeps the picture texts and folders of an edit dialog and carries out its picture buttons.
 * ReadPath must run first, through OnInitDialog, because the copy, the open buttons and the
 * control states use the image folder it builds. A choice goes from the file dialog through
 * PhotoFileSansyou, which splits the path, saves the program defaults and may offer a copy into
 * the image folder. Only the bare file name stays in the model, so the picture is later looked for
 * in the image folder.
 */
#include "myweb/CMyWebPictureDlgModel.h"

#include <filesystem>
#include <system_error>

#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "platform/ShellOpenReporting.h"
#include "settings/CSetteiDefFile.h"
#include "tables/ConstStrings.h"

namespace {

constexpr char kImageFolder[] = "image/";

// Builds a new defaults object at each call, so the answer does not depend on the copy held in the
// model.
std::string LastPictureFolderOfDefaults() {
  return CSetteiDefFile().m_pSetteiDefData->m_strLastPictureFolder;
}

// The error_code form reports a failure as false instead of throwing. Without bOverwrite an
// existing target is left alone and also gives false.
bool CopyFile(const std::string& from, const std::string& to, bool bOverwrite) {
  std::error_code error;
  const auto options =
      bOverwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
  return std::filesystem::copy_file(from, to, options, error) && !error;
}

}  // namespace

CMyWebPictureDlgModel::CMyWebPictureDlgModel(std::string strDlgClass)
    : m_strDlgClass(std::move(strDlgClass)) {}

void CMyWebPictureDlgModel::OnInitDialog() {
  ReadPath();
  m_strLastPictureFolder = LastPictureFolderOfDefaults();
}

void CMyWebPictureDlgModel::ReadPath() {
  // The parts are joined without a separator, so each folder must end with "/": a data folder
  // "web/" gives the program folder followed by "web/image/".
  m_strMyWebDataFolder = platform::NormaliseFolder(
      platform::Profile::Get().GetString("init", "mywebdatafolder", g_strMyWebFolder));
  m_strMyWebFolder = platform::GetProgramFolder() + m_strMyWebDataFolder;
  m_strMyWebImageFolder = m_strMyWebFolder + kImageFolder;
  // The order matters: only the last level is made, so the home-page folder must exist before its
  // image folder. A failure is reported and the loop goes on.
  for (const std::string& folder : {m_strMyWebFolder, m_strMyWebImageFolder}) {
    if (const int err = platform::MakeLastFolderLevel(folder); err != 0) {
      platform::MessageBox(std::string(platform::kFolderCreateFailedText) + m_strDlgClass +
                           "::ReadPath(void)" + platform::FolderErrnoText(err));
    }
  }
}

PictureControlStates CMyWebPictureDlgModel::EnablePictureControls() const {
  PictureControlStates s;
  if (m_bGazouAri) {
    s.bTitle = s.bFileName = s.bSansyou1 = s.bSansyou2 = true;
    s.bFolder1 = !m_strLastPictureFolder.empty();
    s.bFolder2 = !m_strMyWebImageFolder.empty();
  }
  // Does not depend on m_bGazouAri: a picture name left behind after the flag was cleared can
  // still be opened.
  s.bOpen = !m_strGazouFileName.empty() && !m_strMyWebImageFolder.empty();
  return s;
}

bool CMyWebPictureDlgModel::AskClearPicture() {
  // There is nothing to ask while the picture flag is set or when both texts are already empty.
  if (m_bGazouAri || (m_strGazouFileName.empty() && m_strGazouTitle.empty())) return false;
  if (platform::MessageBox("画像ファイル名もしくは画像タイトルに文字が入力されています。クリアしますか？\n\n"
                           "クリアしなくても支障はありません。",
                           platform::MB_OKCANCEL) != platform::IDOK)
    return false;
  m_strGazouFileName.clear();
  m_strGazouTitle.clear();
  return true;
}

bool CMyWebPictureDlgModel::PhotoFileSansyou(int nSansyouType, const PictureFileAsker& ask) {
  // One defaults object serves from here to the save, so the values not touched below go back as
  // they were loaded.
  CSetteiDefFile defaults;
  m_strLastPictureFolder = defaults.m_pSetteiDefData->m_strLastPictureFolder;
  std::string strStart;
  if (nSansyouType == 1) {
    strStart = m_strLastPictureFolder;
  } else if (nSansyouType == 2) {
    strStart = m_strMyWebImageFolder;
  } else if (!m_strBadSansyouTypeText.empty()) {
    // The message does not end the method; the file dialog is still asked, with an empty start
    // folder.
    platform::MessageBox(m_strBadSansyouTypeText);
  }
  const std::string strPath = ask(PictureFileRequest{strStart, m_strGazouFileName});
  // A cancel leaves before the save and keeps the picture name, but the last folder has already
  // been refreshed from the defaults.
  if (strPath.empty()) return false;
  // "/a/b/c.jpg" gives the name "c.jpg" and the folder "/a/b/"; the slash stays with the folder. A
  // path without a slash is all name and gives an empty folder.
  const std::size_t slash = strPath.rfind('/');
  const std::string strName = slash == std::string::npos ? strPath : strPath.substr(slash + 1);
  const std::string strFolder = slash == std::string::npos ? std::string() : strPath.substr(0, slash + 1);

  // The model takes the folder for every type, but the defaults below take it only for type 1.
  m_strLastPictureFolder = strFolder;
  if (nSansyouType == 1) {
    defaults.m_pSetteiDefData->m_strLastPictureFile = strName;
    defaults.m_pSetteiDefData->m_strLastPictureFolder = strFolder;
  }
  defaults.SaveSetteiFile();
  // Judged by the start folder, not the chosen file's folder: "参照２" never offers the copy.
  if (strStart != m_strMyWebImageFolder) CopyIntoImageFolder(strPath, strName);
  m_strGazouFileName = strName;
  return true;
}

// Tries the copy without overwriting first, so an existing picture is replaced only after a second
// question. It returns nothing: the caller takes the picture name whether or not a copy was made.
void CMyWebPictureDlgModel::CopyIntoImageFolder(const std::string& strPath,
                                                const std::string& strName) const {
  const std::string strTarget = m_strMyWebImageFolder + strName;
  if (platform::MessageBox("選択されたファイルはマイウェブ用画像フォルダ内のファイルではありません。\n\n"
                           "マイウェブ用画像フォルダにコピーしますか？\n\n\nコピー元　：　" +
                               strPath + "\n\nコピー先　：　" + strTarget,
                           platform::MB_OKCANCEL, platform::MB_ICONQUESTION) != platform::IDOK) {
    platform::MessageBox("マイウェブ画像用フォルダ　：　" + m_strMyWebImageFolder +
                         "　　\n\nこのマイウェブ画像用フォルダに選択したファイル　｢　" + strName +
                         "　｣がない場合はマイウェブ（生成されたホープページ）上で画像が表示されません。");
    return;
  }
  if (CopyFile(strPath, strTarget, false)) {
    platform::MessageBox(
        "ファイルをコピーしました。\n\nコピー元　：　" + strPath + "\n\nコピー先　：　" + strTarget,
        platform::MB_OK, platform::MB_ICONINFORMATION);
    return;
  }
  if (platform::MessageBox(
          "同じ名称のファイルがマイウェブ用画像フォルダに存在します。\n\n上書きしてよろしいですか？"
          "\n\n\n上書き元　：　" +
              strPath + "\n\n上書き先　：　" + strTarget,
          platform::MB_OKCANCEL, platform::MB_ICONQUESTION) != platform::IDOK) {
    platform::MessageBox(
        "ファイルの上書きをキャンセルしました。\n\n上書きをキャンセルしたファイル　：　" + strPath,
        platform::MB_OK, platform::MB_ICONINFORMATION);
    return;
  }
  if (CopyFile(strPath, strTarget, true)) {
    platform::MessageBox(
        "ファイルを上書きコピーしました。\n\nコピー元　：　" + strPath + "\n\nコピー先　：　" + strTarget,
        platform::MB_OK, platform::MB_ICONINFORMATION);
  } else {
    platform::MessageBox(
        "ファイルの上書きに失敗しました。エクスプローラーを使用してファイルを上書きしてください。\n\n"
        "nコピー元　：　" +
        strPath + "\n\nコピー先　：　" + strTarget);
  }
}

void CMyWebPictureDlgModel::OnOpenPicture() const {
  // Only a plain name of a file in the image folder is handed to the shell, never a path.
  if (m_strGazouFileName.empty() || platform::SafeFileName(m_strGazouFileName) != m_strGazouFileName) return;
  ShellOpenReporting(m_strMyWebImageFolder + m_strGazouFileName);
}

void CMyWebPictureDlgModel::OnOpenFolder1() {
  // Read again because a choice with type 2 changes the member without changing the stored
  // default.
  m_strLastPictureFolder = LastPictureFolderOfDefaults();
  ShellOpenReporting(m_strLastPictureFolder);
}

void CMyWebPictureDlgModel::OnOpenFolder2() const { ShellOpenReporting(m_strMyWebImageFolder); }
