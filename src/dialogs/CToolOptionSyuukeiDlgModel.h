#pragma once
// The totals-period settings dialog without its window: five named periods for each of the three
// totals (tab 0 fuel economy, 1 money, 2 driving), of which the rows of one tab are on the screen.
#include <array>
#include <string>

#include "platform/DateTime.h"

struct ToolOptionSyuukeiValues;

class CToolOptionSyuukeiDlgModel {
 public:
  static constexpr int kTabCount = 3, kRowCount = 5;
  static constexpr int kKikanNameMaxBytes = 20;
  template <class T>
  using Tabs = std::array<std::array<T, kRowCount>, kTabCount>;
  template <class T>
  using Rows = std::array<T, kRowCount>;

  /// Empty names, flags 0, every date now.
  CToolOptionSyuukeiDlgModel();
  void FromValues(const ToolOptionSyuukeiValues& values);
  void ToValues(ToolOptionSyuukeiValues& values) const;

  /// Tab 0 on the screen.
  void OnInitDialog();
  /// The rows of m_nTabCurrent into the working rows.
  void LoadTabData();
  /// The working rows into the arrays of nTab (another number copies nothing).
  void SaveTabData(int nTab);
  /// The working rows belong to the tab left; they are kept and those of nTab are shown.
  void OnTcnSelchangeTab(int nTab);
  /// The rows on the screen belong to nTab, the selected tab, and are kept.
  void OnOK(int nTab);
  /// The detailed fuel-economy switch shows only on the fuel-economy tab.
  bool IsSyousaiShown() const { return m_nTabCurrent == 0; }

  int m_bNenpiSyuukeiSyousai = 0;
  Tabs<std::string> m_strKikanNameTab;
  Tabs<COleDateTime> m_dtKikanStartTab;
  Tabs<COleDateTime> m_dtKikanEndTab;
  Tabs<int> m_bKikanYuukouTab;

  Rows<std::string> m_strKikanName;
  Rows<COleDateTime> m_dtKikanStart;
  Rows<COleDateTime> m_dtKikanEnd;
  Rows<int> m_bKikanYuukou;
  int m_nTabCurrent = 0;
  int m_nTabPrev = 0;
};
