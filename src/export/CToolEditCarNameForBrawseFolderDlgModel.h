#pragma once
// The editor of a car name that becomes part of a folder or file name, without its window: the labels
// of its two modes (browse data, home page) and the three tests of its OK button.
#include <string>

class CToolEditCarNameForBrawseFolderDlgModel {
 public:
  enum Mode : int { kModeBrowse = 0, kModeMyWeb = 1 };
  /// Bytes the name edit takes.
  static constexpr int kMaxNameBytes = 20;

  /// The two labels of the mode.
  void OnInitDialog();
  /// The three tests on m_strCarName in order (forbidden characters, double-byte characters, the
  /// default names of the mode); the first failing one is told and the dialog stays open (false).
  bool OnOK() const;

  std::string m_strCarName;
  std::string m_strLabel1;
  std::string m_strLabel2;
  int m_iMode = kModeBrowse;
};
