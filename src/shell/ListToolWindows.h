#pragma once
// The list window's tool windows (fuel-economy totals, money lines, page sections) as the refresh and the
// selection bookkeeping reach them (ListToolWindowSet in gui/).
class CLog;

class ListToolWindows {
 public:
  virtual ~ListToolWindows() = default;
  /// Refresh step 7: the page-section window fills its lists again.
  virtual void RefillPageSection() {}
  /// Refresh step 10: the fuel-economy totals window, when shown, shows the new totals.
  virtual void RefreshNenpiTotals() {}
  /// Refresh step 12: the windows whose switches are on are shown or refreshed.
  virtual void ShowSwitchedOn() {}
  /// The selected entry changed: the windows whose switches are on show it.
  virtual void ShowForEntry(CLog*) {}
  /// No entry, or an edit or delete begins: the money and page-section windows close, switches kept on.
  virtual void CloseEntryWindows() {}
};
