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

/// A favourites list over its model, with Editor as the dialog of its editor model.
template <class Model, class Editor>
class FavouriteListDlgOf : public FavouriteListDlg {
 protected:
  /// Opens the model (the caller has set its filter) and shows it.
  FavouriteListDlgOf(wxWindow* parent, Model& model, const char* dialogName, const char* listName,
                     const char* comboName)
      : FavouriteListDlg(parent, model, dialogName, listName, comboName, model.ComboEntries()), m_model(model) {
    m_model.OnInitDialog();
    ShowModel();
  }

 private:
  int ComboSelection() const override { return m_model.m_nComboSelection; }
  bool IsButtonEnabled() const override { return m_model.IsButtonEnabled(); }
  void OnComboSelchange(int index) override { m_model.OnComboSelchange(index); }
  void OnShinki() override { m_model.OnBnClickedButtonShinki(Runner()); }
  void OnHensyuu() override { m_model.OnBnClickedButtonHensyuu(Runner()); }
  void OnSakujo() override { m_model.OnBnClickedButtonSakujo(); }
  void OnHomePage() override { m_model.OnBnClickedButtonHomePage(); }
  bool OnChoose() override { return m_model.OnOK(); }
  typename Model::ShinkiRunner Runner() {
    return [this](auto& editorModel) {
      Editor dlg(this, editorModel);
      return dlg.ShowModal() == wxID_OK;
    };
  }

  Model& m_model;
};
