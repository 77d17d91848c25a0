#pragma once
// The money-category settings dialog without its window: the store "MoneySyumokuData.dat" with its
// list of categories the money-line dialog offers and its list of tab categories, one selection in
// each, the button states and every operation (each saves the store at once).
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSetteiMoneySyumokuFile;

class CToolOptionMoneyDlgModel {
 public:
  static constexpr int kMoneyTabSyumokuMax = 30;
  /// The name editor, run on a name; true (and the new name) on OK.
  using NameEditor = std::function<bool(std::string& name)>;
  struct Buttons {
    bool addTab, hensyuu, sakujo, ok, up, down;  // the left list's ("＞" is fed by it)
    bool sakujoTab, upTab, downTab;              // the tab list's
  };

  CToolOptionMoneyDlgModel();
  ~CToolOptionMoneyDlgModel();

  /// Loads the store; nothing is selected.
  void OnInitDialog();
  std::vector<std::string> ListNames() const;
  std::vector<std::string> TabNames() const;
  int Selection() const { return m_nSel; }        ///< -1 when nothing is selected
  int SelectionTab() const { return m_nSelTab; }  ///< -1 when nothing is selected
  /// The selections the list boxes now show (-1 for none).
  void OnLbnSelchangeListMoneySyumoku(int nSel, int nSelTab);
  Buttons EnableButtons() const;

  void OnBnClickedButtonMoneySyumokuShinki(const NameEditor& edit);
  void OnBnClickedButtonMoneySyumokuHensyuu(const NameEditor& edit);
  void OnBnClickedButtonMoneySyumokuSakujo();
  void OnBnClickedButtonMoneySyumokuUp();
  void OnBnClickedButtonMoneyDown();
  void OnBnClickedButtonMoneySyumokuReset();
  void OnBnClickedButtonMoneySyumokuAddTab();
  void OnBnClickedButtonMoneySyumokuSakujoTab();
  void OnBnClickedButtonMoneySyumokuUpTab();
  void OnBnClickedButtonMoneySyumokuDownTab();
  void OnBnClickedButtonMoneySyumokuResetTab();
  /// "選　択": true when the dialog may close with OK (m_strSelectSyumoku then holds the choice).
  bool OnOK();
  /// "戻　る": saves; the dialog closes.
  void OnCancel();

  int m_nSyumokuSelectMode = 0;  ///< 0 settings, 1 pick
  std::string m_strSelectSyumoku;

 private:
  void Save();
  /// The message of a command that needs a selection; then both lists refilled, nothing selected, saved.
  void NoSelection(const char* text);
  void Move(bool tab, int step, const char* noSelectionText);
  void Remove(bool tab, const char* question);

  std::unique_ptr<CSetteiMoneySyumokuFile> m_pSetteiMoneySyumokuFile;
  int m_nSel = -1;
  int m_nSelTab = -1;
};
