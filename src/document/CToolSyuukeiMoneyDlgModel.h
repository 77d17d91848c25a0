#pragma once
// The money totals window (195) without its controls: its own copy of the money totals read from the
// totals file, the money lines listed by category tab with the sum of those shown, and the grand-total
// rows listed by period tab.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CMoneySougouSyuukeiData;
class CMoneySyuukeiData;
class CSyuukeiData2Money;

class CToolSyuukeiMoneyDlgModel {
 public:
  static constexpr int kSyuukeiTabCount = 6;
  static const std::array<const char*, kSyuukeiTabCount> kSyuukeiTabText;
  static constexpr int kMoneyLogColumnCount = 20;

  CToolSyuukeiMoneyDlgModel();
  ~CToolSyuukeiMoneyDlgModel();

  /// The window opens: the totals read from the file of strTitle, the category tabs from the money
  /// categories, both kept tabs selected (0 when out of range) and both lists filled.
  void OnInitDialog(const std::string& strTitle);
  void OnTcnSelchangeTabMoneyLog(int nTab);
  void OnTcnSelchangeTabSyuukei(int nTab);
  /// Whether the last category tab ("その他の種目") is selected and the category names no tab.
  bool IsSyumokuInTab(const std::string& strSyumoku) const;

  // The money lines of the category tab; m_nGoukeiKingaku is the sum of their totals with expenses.
  std::size_t MoneyLogRowCount() const { return m_moneyRows.size(); }
  std::string MoneyLogCell(std::size_t nRow, int nColumn) const;
  static std::string MoneyLogColumnTitle(int nColumn);
  static int MoneyLogColumnWidth(int nColumn);

  // The grand-total rows of the period tab: five columns, then one per category tab after "一覧".
  std::size_t SyuukeiRowCount() const { return m_syuukeiRows.size(); }
  std::string SyuukeiCell(std::size_t nRow, int nColumn) const;
  int SyuukeiColumnCount() const;
  std::string SyuukeiColumnTitle(int nColumn) const;
  int SyuukeiColumnWidth(int nColumn) const;

  std::unique_ptr<CSyuukeiData2Money> m_pSyuukeiData2Money;
  std::vector<std::string> m_strSyumokuTab;  ///< "一覧", the tab categories, "その他の種目"
  int m_nCountSyumokuTab = 0;
  int m_nTabSyumoku = 0;  ///< set before the run, read after it
  int m_nTabSyuukei = 0;  ///< set before the run, read after it
  int m_nGoukeiKingaku = 0;

 private:
  void SetListMoneyLogData();
  void SetListSyuukeiData();

  std::vector<const CMoneySyuukeiData*> m_moneyRows;
  std::vector<const CMoneySougouSyuukeiData*> m_syuukeiRows;
};
