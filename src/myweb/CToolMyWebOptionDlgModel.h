#pragma once
// The home-page settings dialog without its window: its own copy of the site structure from the transfer
// file, the two lists with their entry texts, the selection kept in the structure, the group and page
// commands (each saving the transfer file), the chooser-mode locks and the top-page check. The edit
// dialogs and the car-name editor are run through the functions the window fills in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMyWebGroupData;
class CMyWebGroupFile;
class CMyWebGroupDataEditDlgModel;
class CMyWebPageData;
class CMyWebPageDataEditDlgModel;

class CToolMyWebOptionDlgModel {
 public:
  enum Mode { kModeSettings = 0, kModeChooser = 1 };
  /// The edit that gets the focus after a refused close.
  enum Focus { kFocusNone, kFocusHomePageTitle, kFocusTopPageFileName };
  static constexpr int kHomePageTitleMax = 50;
  static constexpr int kTopPageFileNameMax = 40;
  static constexpr int kHyoujiKoumokuCount = 7;

  /// Which controls may be used now.
  struct ControlStates {
    bool bGroupEdit = false, bGroupDelete = false, bGroupUp = false, bGroupDown = false, bGroupAdd = true;
    bool bPageEdit = false, bPageDelete = false, bPageUp = false, bPageDown = false, bPageAdd = false;
    bool bSelect = false, bTopPageEdits = true, bCarNameEdit = true;
  };

  CToolMyWebOptionDlgModel();
  ~CToolMyWebOptionDlgModel();
  CToolMyWebOptionDlgModel(const CToolMyWebOptionDlgModel&) = delete;
  CToolMyWebOptionDlgModel& operator=(const CToolMyWebOptionDlgModel&) = delete;

  /// Loads the transfer file into the dialog's own structure, takes its top-page data and fills the lists.
  void OnInitDialog();
  /// Rebuilds the entry texts of both lists and finds the current group.
  void SetListBoxData();
  const std::vector<std::string>& GroupEntries() const { return m_groupEntries; }
  const std::vector<std::string>& PageEntries() const { return m_pageEntries; }
  /// The selected group and page entries, -1 for none.
  int SelectedGroup() const;
  int SelectedPage() const;
  ControlStates GetControlStates() const;
  /// An entry's text at the current display item: "×　" when not valid, then the title or
  /// "（title）　" and the item.
  std::string EntryText(const CMyWebGroupData& group) const;
  std::string EntryText(const CMyWebPageData& page) const;

  void OnSelectGroup(int nIndex);
  void OnSelectPage(int nIndex);
  void OnHyoujiKoumoku(int nItem);

  void OnGroupAdd();
  void OnGroupEdit();
  void OnGroupDelete();
  void OnGroupUp();
  void OnGroupDown();
  void OnPageAdd();
  void OnPageEdit();
  void OnPageDelete();
  void OnPageUp();
  void OnPageDown();
  /// "CarNameの編集": the car-name editor in its home-page wording.
  void OnCarNameEdit();

  /// The check both closing buttons run; kFocusNone when it passes.
  Focus CheckTopPageData() const;
  /// "戻　る": true when the dialog may close (with Cancel); the top-page data are stored and saved.
  bool OnCancel();
  /// "選択": true when the dialog may close (with OK), the selected page handed back.
  bool OnOK();

  CMyWebGroupFile& Structure() { return *m_pMyWebGroupFile; }

  int m_iMode = kModeSettings;
  /// The title of the book whose structure the dialog edits (empty: the profile's).
  std::string m_strDocTitle;
  std::string m_strHomePageTitle;
  std::string m_strTopPageFileName;
  int m_nToolMyWebHyoujiKoumoku = 0;
  std::string m_strCarNameForMyWeb;
  std::string m_strSelectPageTitle;
  std::string m_strSelectPageFileName;

  /// The group and page edit dialogs and the car-name editor; true when they end with OK.
  std::function<bool(CMyWebGroupDataEditDlgModel&)> runGroupEditor;
  std::function<bool(CMyWebPageDataEditDlgModel&)> runPageEditor;
  std::function<bool(std::string&)> runCarNameEditor;

 private:
  void StoreTopPageAndSave();
  void MoveGroup(int nStep);
  void MovePage(int nStep);

  std::unique_ptr<CMyWebGroupFile> m_pMyWebGroupFile;
  CMyWebGroupData* m_pCurGroup = nullptr;
  std::vector<std::string> m_groupEntries;
  std::vector<std::string> m_pageEntries;
};
