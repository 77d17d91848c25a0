#pragma once
// A favourites list without its window: a store-backed list filtered by the text picked in a list of
// entries, with new and edit through an editor model, delete, and the choice handed back as a copy.
// The dialog's model names its filter, store and chosen record members and maps the editor's members
// to the record's fields.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/StoreListDlgModel.h"

/// The texts a favourites list tells when no row is selected at OK and at edit.
struct FavouriteListTexts {
  const char* noSelection;
  const char* posNull;
};

template <class Store, class T, class Editor>
class FavouriteListDlgModel : public StoreListDlgModel<Store, T> {
  using Base = StoreListDlgModel<Store, T>;

 public:
  /// Runs the editor on its model; true when it ended with OK.
  using ShinkiRunner = std::function<bool(Editor&)>;

  FavouriteListDlgModel(std::unique_ptr<Store>& store, std::string& filter, std::unique_ptr<T>& chosen,
                        const FavouriteListTexts& texts)
      : Base(store), m_filter(filter), m_chosen(chosen), m_texts(texts) {}

  /// The texts of the filter list, in order.
  virtual std::vector<std::string> ComboEntries() const = 0;
  /// OK, 編集, 削除 and ﾎｰﾑﾍﾟｰｼﾞ.
  bool IsButtonEnabled() const { return this->IsAnySelected(); }

  /// A new record through the editor, preset to the shown filter; it heads the store with the next
  /// serial number and the list shows its filter.
  void OnBnClickedButtonShinki(const ShinkiRunner& run) {
    Editor editor;
    PresetEditor(editor, m_filter);
    if (!run(editor)) return;
    TakeFilter(editor);
    auto rec = std::make_unique<T>();
    ToRecord(editor, *rec);
    SetSerial(*rec, static_cast<int>(this->m_dwMaxNo + 1));
    this->AddNewAtHead(std::move(rec));
  }
  /// The first selected record through the editor; it heads the store and the list shows its filter.
  void OnBnClickedButtonHensyuu(const ShinkiRunner& run) {
    T* rec = this->FirstSelected(m_texts.posNull);
    if (!rec) return;
    Editor editor;
    FromRecord(editor, *rec);
    if (!run(editor)) return;
    TakeFilter(editor);
    ToRecord(editor, *rec);
    this->ChangedToHead(rec);
  }
  void OnBnClickedButtonSakujo() { this->DeleteSelected(); }
  /// The first selected record heads the store, which is saved, and a copy of it is handed back. False
  /// (after the message) when no row is selected.
  bool OnOK() {
    const T* rec = this->ChooseFirstSelected(m_texts.noSelection);
    if (!rec) return false;
    m_chosen = std::make_unique<T>(*rec);
    OnChosen(*rec);
    return true;
  }

  /// Entry index of the filter list picked by the user: its records, row 0 selected.
  void OnComboSelchange(int index) {
    const std::vector<std::string> entries = ComboEntries();
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    m_nComboSelection = index;
    m_filter = entries[static_cast<std::size_t>(index)];
    this->SetListData();
    this->SelectFirstRow();
  }

  int m_nComboSelection = -1;  ///< selected entry of the filter list, -1 none

 protected:
  /// Loads the store and fills the list for the filter; the filter list selects the equal entry.
  void OpenList() {
    m_chosen.reset();
    this->OpenStore();
    const std::vector<std::string> entries = ComboEntries();
    const auto found = std::find(entries.begin(), entries.end(), m_filter);
    m_nComboSelection = found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    this->SetListData();
  }
  virtual void PresetEditor(Editor& editor, const std::string& filter) const = 0;
  virtual void FromRecord(Editor& editor, const T& rec) const = 0;
  virtual void ToRecord(const Editor& editor, T& rec) const = 0;
  /// The editor's filter text, and its entry in the filter list (-1: the list keeps its selection).
  virtual std::string FilterOf(const Editor& editor) const = 0;
  virtual int ComboEntryOf(const Editor& editor) const = 0;
  virtual void SetSerial(T&, int) const {}
  virtual void OnChosen(const T&) {}

 private:
  void TakeFilter(const Editor& editor) {
    m_filter = FilterOf(editor);
    if (const int entry = ComboEntryOf(editor); entry >= 0) m_nComboSelection = entry;
  }

  std::string& m_filter;
  std::unique_ptr<T>& m_chosen;
  const FavouriteListTexts& m_texts;
};
