#include "shell/ForwardedOpens.h"

#include <algorithm>
#include <utility>

void ForwardedOpens::Hold(const std::vector<std::string>& files) {
  // A double click repeated while the dialog is open asks for the same book again: it opens once.
  for (const std::string& file : files)
    if (std::find(m_files.begin(), m_files.end(), file) == m_files.end()) m_files.push_back(file);
}

std::vector<std::string> ForwardedOpens::TakeReady() {
  if (IsDialogRunning()) return {};
  return std::exchange(m_files, {});
}
