#pragma once
// The parts list without its window: the parts of every car in "Parts.pdt" through their four states
// (favourite, ordered, in stock, used), one state per tab; the rows, sort, selection, button states and
// guidance text, and every move between the states through the four small parts dialogs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/ListSort.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

class CSetteiPartsData;
class CSetteiPartsFile;
class CToolEditOderPartsDlgModel;
class CToolEditStockPartsDlgModel;
class CToolPartsOderDlgModel;
class CToolPartsSuuryouDlgModel;

class CToolPartsListMainDlgModel {
 public:
  /// The four dialogs the list opens, each run modally on its model; true when it ends with OK.
  struct Dialogs {
    std::function<bool(CToolEditOderPartsDlgModel&)> editOderParts;
    std::function<bool(CToolPartsOderDlgModel&)> partsOder;
    std::function<bool(CToolEditStockPartsDlgModel&)> editStockParts;
    std::function<bool(CToolPartsSuuryouDlgModel&)> partsSuuryou;
  };
  /// What the buttons show for the tab and the selection.
  struct ButtonStatus {
    bool bTouroku = false, bHensyuu = false, bSakujo = false, bModosu = false, bTugi = false, bOk = false;
    std::string strModosu, strTugi;
  };

  static const std::array<const char*, 4> kTabNames;
  static constexpr int kColumnWidth = 120;

  explicit CToolPartsListMainDlgModel(Dialogs dialogs = {});
  ~CToolPartsListMainDlgModel();
  void SetDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }

  /// Loads the store and shows tab m_iTab in store order, nothing selected.
  void OnInitDialog();

  int ColumnCount() const;
  std::string ColumnTitle(int nColumn) const;
  std::size_t RowCount() const { return m_rows.size(); }
  std::string CellText(std::size_t row, int nColumn) const;

  /// Another tab: its parts in store order, nothing selected.
  void OnTcnSelchangeTab(int iTab);
  /// The header of a column was clicked: the rows are sorted by it; the selection follows its parts.
  void OnLvnColumnclickList(int nColumn);
  /// The rows now selected in the list; the buttons and the guidance text follow.
  void SetSelection(std::vector<std::size_t> rows);
  const std::vector<std::size_t>& Selection() const { return m_selection; }
  const ButtonStatus& Buttons() const { return m_buttons; }

  /// "ﾊﾟｰﾂ登録": a new favourite part at the head of the store.
  void OnBnClickedButtonPartsTouroku();
  /// "次へ": order (tab 0), receive (tab 1), copy to the favourites (tab 3).
  void OnBnClickedButtonTugi();
  /// "戻す": after one question every selected part goes back one state.
  void OnBnClickedButtonMaeniModosu();
  /// "編集": the first selected part's names, numbers, category, quantity, remarks and car.
  void EditPartsDataTouroku();
  /// "削除": after the question the selected parts leave the store.
  void OnBnClickedButtonSakujo();
  /// "パーツを使用": uses the chosen quantity of the selected stock part (splitting it when less than
  /// all), saves the store and keeps a copy of the used part in m_pSetteiPartsData. True when the dialog
  /// closes with OK.
  bool OnBnClickedOk();
  /// Closing: every change so far reaches the file.
  void OnBnClickedCancel();

  int m_iTab = 0;
  int m_bShiyouMode = 0;
  COleDateTime m_timeShiyoubi;
  std::unique_ptr<CSetteiPartsFile> m_pSetteiPartsFile;
  /// The used part after OK in use mode: a copy, never a record of the store.
  std::unique_ptr<CSetteiPartsData> m_pSetteiPartsData;
  DWORD m_dwMaxNo = 0;
  ListSortState m_sort;  ///< m_nSortSubItem, m_bSortFlag
  std::string m_strSetsumei;

 private:
  void SetListData();
  void SetButtonStatus();
  void AddPartsOkiniiri(bool bCopy);
  void SetPartsOder();
  void SetPartsStock();
  /// Store positions of the selected rows, in row order.
  std::vector<std::size_t> SelectedIndices() const;
  CSetteiPartsData& Part(std::size_t index) const;

  Dialogs m_dialogs;
  std::vector<std::size_t> m_rows;  ///< store position per row
  std::vector<std::size_t> m_selection;
  ButtonStatus m_buttons;
};

/// Splits a stock part: the used piece keeps usedN100 hundredths and the returned stock piece the rest,
/// each with its money recomputed so that the two hold the part's money once (mode 1: the total shared
/// by quantity, the used piece's share cut to whole yen; the expenses stay with the used piece).
std::unique_ptr<CSetteiPartsData> SplitPartsData(CSetteiPartsData& used, std::int64_t usedN100);
