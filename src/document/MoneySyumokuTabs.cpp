/*
 * Builds the tab captions and decides from those same captions which lines a tab lists, so the
 * catch-all name has to stay last.
 */
#include "document/MoneySyumokuTabs.h"

#include <algorithm>

#include "settings/CSetteiMoneySyumokuFile.h"
#include "tables/ConstStrings.h"

std::vector<std::string> MoneySyumokuTabNames() {
  std::vector<std::string> names{"一覧"};
  const CSetteiMoneySyumokuFile store;
  for (const auto& syumoku : store.m_SetteiMoneySyumokuTabDataList) {
    // names already holds "一覧", so the loop ends at size 31, that is after 30 categories.
    if (static_cast<int>(names.size()) > kMoneyTabSyumokuMax) break;
    names.push_back(syumoku->m_strSyumokuName);
  }
  names.emplace_back(g_strMoneySyumokuSonota);
  return names;
}

bool IsSyumokuOnTab(const std::vector<std::string>& names, int nTab, const std::string& strSyumoku) {
  const int nCount = static_cast<int>(names.size());
  if (nTab < 0 || nTab >= nCount) return false;
  if (nTab == 0 || names[static_cast<std::size_t>(nTab)] == strSyumoku) return true;
  if (nTab != nCount - 1) return false;
  // Starts past "一覧", so a category of that very name still lands here.
  return std::find(names.begin() + 1, names.end(), strSyumoku) == names.end();
}

int TabInRange(int nTab, int nTabs) { return nTab >= 0 && nTab < nTabs ? nTab : 0; }
