#pragma once
// A column of a list's header as the lists are filled: its title and its classic width.
#include <string>

struct ListHeaderColumn {
  std::string strTitle;
  int nWidth = 0;
};
