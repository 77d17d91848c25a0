#pragma once
// The money-category name editor without its window: the name and the three names it refuses.
#include <string>

class CMoneySyumokuEditModel {
 public:
  static constexpr int kSyumokuMaxBytes = 20;

  /// True when the name may be taken; otherwise the refusal's message has been shown.
  bool OnOK() const;

  std::string m_strSyumoku;
};
