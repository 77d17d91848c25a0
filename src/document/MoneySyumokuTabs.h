#pragma once
// The category tabs of the money lists (the money totals window and the money log window): "一覧", the
// tab categories of "MoneySyumokuData.dat" in their order, "その他の種目"; and which lines a tab lists.
#include <string>
#include <vector>

/// The tab categories shown at most; a longer list read from a file shows its first 30.
inline constexpr int kMoneyTabSyumokuMax = 30;

/// "一覧", the first 30 tab categories of the store, then "その他の種目".
std::vector<std::string> MoneySyumokuTabNames();

/// Whether a line of the category is listed under tab nTab of these names: tab 0 lists every line, a
/// category tab the lines of its own category, the last tab ("その他の種目") also those of a category
/// that no other tab after "一覧" names. Byte comparisons; a tab outside the names lists nothing.
bool IsSyumokuOnTab(const std::vector<std::string>& names, int nTab, const std::string& strSyumoku);

/// A tab number kept in a file for a control of nTabs tabs: itself when in range, else 0.
int TabInRange(int nTab, int nTabs);
