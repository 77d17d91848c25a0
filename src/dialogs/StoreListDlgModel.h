#pragma once
// A list dialog over a settings store without its window: the store is loaded when the dialog opens
// and saved after every change; created, edited and chosen records move to its head. The dialog's
// model derives from it, names its store member and gives the cell texts, the filter and the serial.
//
//   class CFooDlgModel : public StoreListDlgModel<CSetteiFooFile, CSetteiFooData> {
//     CFooDlgModel() : StoreListDlgModel(m_pSetteiFooFile) {}
//     std::string Cell(const CSetteiFooData& r, int c) const override { return r.GetListData(c); }
//     std::unique_ptr<CSetteiFooFile> m_pSetteiFooFile;
//   };
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/StoreListRows.h"
#include "platform/Seams.h"
#include "platform/ShellOpenReporting.h"
#include "platform/Types.h"
#include "settings/SetteiFileBase.h"

template <class Store, class T>
class StoreListDlgModel : public StoreListRows {
 public:
  explicit StoreListDlgModel(std::unique_ptr<Store>& store) : m_store(store) {}

  std::string CellText(std::size_t row, int nColumn) const override { return Cell(RecordAt(row), nColumn); }
  const T& RecordAt(std::size_t row) const { return *List()[RecordOf(row)]; }

  void OnLvnColumnclickList(int nColumn) override {
    m_sort.Click(nColumn);
    const auto& list = List();
    SortRows([&](std::size_t i) { return Cell(*list[i], nColumn); });
  }

  /// The largest serial number of all records, shown or not, met by the last fill.
  DWORD m_dwMaxNo = 0;

 protected:
  virtual std::string Cell(const T& rec, int nColumn) const = 0;
  virtual bool IsShown(const T&) const { return true; }
  virtual DWORD SerialOf(const T&) const { return 0; }

  std::vector<std::unique_ptr<T>>& List() const { return m_store->RecordList(); }

  /// Creates (and thereby loads) the store; the sort state starts afresh.
  void OpenStore() {
    m_store = std::make_unique<Store>();
    m_dwMaxNo = 0;
    m_sort = ListSortState();
  }

  /// The shown records in store order, nothing selected; raises m_dwMaxNo over every record.
  void SetListData() {
    const auto& list = List();
    Refill(list.size(), [&](std::size_t i) {
      if (const DWORD no = SerialOf(*list[i]); no > m_dwMaxNo) m_dwMaxNo = no;
      return IsShown(*list[i]);
    });
  }

  /// The record of the first selected row; null after showing text (when there is one) when no row is
  /// selected.
  T* FirstSelected(std::string_view noSelectionText) const {
    if (Selection().empty()) {
      if (!noSelectionText.empty()) platform::MessageBox(noSelectionText);
      return nullptr;
    }
    return List()[RecordOf(Selection().front())].get();
  }

  /// The record of the first selected row heads the store, which is saved; null after showing text
  /// when no row is selected. The record stays the store's.
  T* ChooseFirstSelected(std::string_view noSelectionText) {
    T* rec = FirstSelected(noSelectionText);
    if (!rec) return nullptr;
    settei::MoveToFront(List(), rec);
    MovedToFront(RecordOf(Selection().front()));
    m_store->SaveSetteiFile();
    return rec;
  }

  /// Asks, then removes the records of every selected row and saves the store once; refills.
  void DeleteSelected() {
    if (Selection().empty()) return;
    if (platform::MessageBox("削除してもよろしいですか？", platform::MB_OKCANCEL) != platform::IDOK) return;
    auto& list = List();
    const std::vector<bool> gone = SelectedRecords(list.size());
    std::vector<std::unique_ptr<T>> kept;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!gone[i]) kept.push_back(std::move(list[i]));
    list = std::move(kept);
    m_store->SaveSetteiFile();
    SetListData();
  }

  /// Opens the address of every selected record in row order; one without an address is named.
  void OpenSelectedURLs(std::string T::*url, std::string T::*name) const {
    for (std::size_t row : Selection()) {
      const T& rec = RecordAt(row);
      if (!(rec.*url).empty())
        ShellOpenReporting(rec.*url);
      else
        platform::MessageBox(rec.*name + "のＵＲＬが入力されていません", platform::MB_OK,
                             platform::MB_ICONWARNING);
    }
  }

  /// A new record (both dates now) heads the store, which is saved; refilled with row 0 selected.
  void AddNewAtHead(std::unique_ptr<T> rec) {
    m_store->AddNew(std::move(rec));
    SetListData();
    SelectFirstRow();
  }

  /// An edited record (update date now) heads the store, which is saved; refilled with row 0 selected.
  void ChangedToHead(T* rec) {
    m_store->Changed(rec);
    SetListData();
    SelectFirstRow();
  }

 private:
  std::unique_ptr<Store>& m_store;
};
