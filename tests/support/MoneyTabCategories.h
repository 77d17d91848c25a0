#pragma once
// The money categories' tab list of "MoneySyumokuData.dat" made to hold given names, for the tests of
// the windows that show one tab per category.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/CSetteiMoneySyumokuFile.h"

namespace testenv {

inline void WriteMoneyTabCategories(const std::vector<std::string>& names) {
  CSetteiMoneySyumokuFile store;
  store.m_SetteiMoneySyumokuTabDataList.clear();
  for (const std::string& name : names) {
    auto data = std::make_unique<CSetteiMoneySyumokuData>();
    data->m_strSyumokuName = name;
    store.m_SetteiMoneySyumokuTabDataList.push_back(std::move(data));
  }
  store.RenumberTab();
  ASSERT_TRUE(store.SaveSetteiFile());
}

}  // namespace testenv
