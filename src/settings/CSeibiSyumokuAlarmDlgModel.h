#pragma once
// The maintenance-spot dialog ("整備箇所") without its window: the spots of one periodic category in the
// store's most-recently-used order, the selection and its buttons, new, edit, delete and the choice.
// Every change is saved at once, so a cancelled dialog keeps them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/CSeibiSyukokuShinkiDlgModel.h"

class CSetteiAlarmData;
class CSetteiAlarmFile;

class CSeibiSyumokuAlarmDlgModel {
 public:
  /// Runs the name-and-unit editor on the values; true on OK.
  using Editor = std::function<bool(CSeibiSyukokuShinkiDlgModel&)>;

  CSeibiSyumokuAlarmDlgModel();
  ~CSeibiSyumokuAlarmDlgModel();

  /// Loads "AlarmData.dat" (or makes the default spots) and lists the category's spots; none selected.
  void OnInitDialog();

  static int ColumnCount() { return 2; }
  static std::string ColumnTitle(int nColumn);
  static int ColumnWidth(int nColumn);
  std::size_t RowCount() const { return m_rows.size(); }
  std::string CellText(std::size_t row, int nColumn) const;

  void SetSelection(const std::vector<std::size_t>& rows) { m_selection = rows; }
  const std::vector<std::size_t>& Selection() const { return m_selection; }
  /// Edit, delete and OK: exactly when a row is selected.
  bool EnableButtons() const { return !m_selection.empty(); }

  /// New spot through the editor (both texts empty): at the head, saved, row 0 selected.
  void OnBnClickedButtonShinki(const Editor& editor);
  /// The first selected spot through the editor; on OK renamed, to the head, saved, row 0 selected.
  /// Without a selection the developer message and nothing else.
  void OnBnClickedButtonHensyuu(const Editor& editor);
  /// Asks, then deletes the selected spots and saves once.
  void OnBnClickedButtonSakujo();
  /// The first selected spot is chosen: to the head, saved, its name, category and a copy handed back.
  /// False (after the message) when no row is selected, so the dialog never ends without a choice.
  bool OnOK();

  std::string m_strSeibiKasyoName;  ///< out: the chosen (or last created) spot's name
  std::string m_strTeikiSyumoku;    ///< in: the category text the list shows
  int m_iTeikiSyubetu = 0;          ///< in: category of new and edited spots; out: the chosen one's
  /// The chosen spot after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiAlarmData> m_pSetteiAlarmData;

 private:
  void SetListData();
  CSetteiAlarmData* FirstSelected() const;

  std::unique_ptr<CSetteiAlarmFile> m_pSetteiAlarmFile;
  std::vector<CSetteiAlarmData*> m_rows;
  std::vector<std::size_t> m_selection;
};
