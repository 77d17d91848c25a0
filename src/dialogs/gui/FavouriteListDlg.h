#pragma once
// What the favourite list dialogs share: a filter list above a virtual list of the model's rows, the
// buttons 新規作成, 編集, 削除, ﾎｰﾑﾍﾟｰｼﾞ, OK and Cancel. Each action reads the list's selection into the
// model, lets the dialog's model act, and shows the model again.
#include <wx/dialog.h>

#include <string>
#include <vector>

class ModelListCtrl;
class StoreListRows;
class wxChoice;
class wxListEvent;

class FavouriteListDlg : public wxDialog {
 public:
  ModelListCtrl* List() const { return m_list; }
  wxChoice* Combo() const { return m_combo; }

 protected:
  /// Loads the layout dialogName with the list listName (an "unknown" placeholder) and the filter
  /// list comboName filled with entries.
  FavouriteListDlg(wxWindow* parent, StoreListRows& rows, const char* dialogName, const char* listName,
                   const char* comboName, const std::vector<std::string>& entries);

  /// Columns, rows, selection, the filter's entry and the buttons from the model; focus to OK.
  void ShowModel();

  virtual int ComboSelection() const = 0;
  virtual bool IsButtonEnabled() const = 0;
  virtual void OnComboSelchange(int index) = 0;
  virtual void OnShinki() = 0;
  virtual void OnHensyuu() = 0;
  virtual void OnSakujo() = 0;
  virtual void OnHomePage() = 0;
  /// True when a record was chosen and the dialog may end with OK.
  virtual bool OnChoose() = 0;

 private:
  void SetButtonStatus();
  void TakeSelection();
  void Act(void (FavouriteListDlg::*action)());
  void OnOK();
  void OnCharHook(wxKeyEvent& event);
  void OnLvnColumnclickList(wxListEvent& event);

  StoreListRows& m_rows;
  ModelListCtrl* m_list = nullptr;
  wxChoice* m_combo = nullptr;
};
