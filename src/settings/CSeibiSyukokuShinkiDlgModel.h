#pragma once
// The small editor of a maintenance spot's name and quantity unit ("整備箇所　新規/編集"): both texts in
// and, after OK, out; no limits and no tests (any name is accepted).
#include <string>

struct CSeibiSyukokuShinkiDlgModel {
  std::string m_strSeibiKasyoName;
  std::string m_strSeibiKasyoTanni;
};
