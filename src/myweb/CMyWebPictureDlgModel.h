#pragma once
// The picture half that the group, page and page-section edit dialogs share: the home-page folders, the
// choice of a picture with its copy into the image folder, the buttons that open the picture or a
// folder, and which picture controls may be used. The file dialog is asked through a function, so the
// copies can be tested on real files without a display.
#include <functional>
#include <string>

/// What the picture file dialog starts with; the answer is the chosen full path, or "" on cancel.
struct PictureFileRequest {
  std::string strStartFolder;
  std::string strInitialName;
};
using PictureFileAsker = std::function<std::string(const PictureFileRequest&)>;

/// The picture controls that may be used now.
struct PictureControlStates {
  bool bTitle = false;
  bool bFileName = false;
  bool bSansyou1 = false;
  bool bSansyou2 = false;
  bool bFolder1 = false;
  bool bFolder2 = false;
  bool bOpen = false;
};

class CMyWebPictureDlgModel {
 public:
  /// strDlgClass names the dialog in its own messages ("CMyWebGroupDataEditDlg").
  explicit CMyWebPictureDlgModel(std::string strDlgClass);
  virtual ~CMyWebPictureDlgModel() = default;

  /// The folders, then the last picture folder of the program defaults.
  void OnInitDialog();
  /// The home-page folder (profile "init"/"mywebdatafolder") and its "image/" folder, each made when missing.
  void ReadPath();
  PictureControlStates EnablePictureControls() const;
  /// After "画像あり" was cleared with a picture text left: asks whether to clear both; true when cleared.
  bool AskClearPicture();
  /// The picture choice of "参照１" (1) or "参照２" (2); false when no file was chosen.
  bool PhotoFileSansyou(int nSansyouType, const PictureFileAsker& ask);
  /// "開く": the picture, when its name is a plain file name of the image folder.
  void OnOpenPicture() const;
  /// "ﾌｫﾙﾀﾞ1": the last picture folder, read again from the program defaults.
  void OnOpenFolder1();
  /// "ﾌｫﾙﾀﾞ2": the image folder.
  void OnOpenFolder2() const;

  std::string m_strGazouTitle;
  std::string m_strGazouFileName;
  int m_bGazouAri = 0;
  std::string m_strMyWebDataFolder;
  std::string m_strMyWebFolder;
  std::string m_strMyWebImageFolder;  ///< ends with "/"
  std::string m_strLastPictureFolder;

 protected:
  /// The message for a picture button other than 1 and 2 ("" for none).
  std::string m_strBadSansyouTypeText;

 private:
  void CopyIntoImageFolder(const std::string& strPath, const std::string& strName) const;
  std::string m_strDlgClass;
};
