#pragma once
// The confirmation before a browse export, without its window: one summary line per target, the
// output, security and order settings (changed through "設定") and what to open after the run.
#include <functional>
#include <string>

class CDataByLogType1;
struct CToolBrowseOptionDlg2Model;

class CBrowseFileOutKakuninDlgModel {
 public:
  /// The thirteen values the dialog shows, from and to the browse settings.
  void FromSettings(const CDataByLogType1& settings);
  void ToSettings(CDataByLogType1& settings) const;
  /// The four summary lines from the members.
  void MakeSummaryText();
  /// "設定": the second settings dialog over the eleven target values; on OK they come back and the
  /// summary lines are rebuilt. True when it ended with OK.
  bool OnButtonSettei(const std::function<bool(CToolBrowseOptionDlg2Model&)>& runDlg2);

  std::string m_strSummaryPc1;
  std::string m_strSummaryPc2;
  std::string m_strSummaryKeitai1;
  std::string m_strSummaryWeb1;
  int m_bFileOutPc2 = 0;
  int m_bFileOutKeitai1 = 0;
  int m_bFileOutPc1 = 0;
  int m_bFileOutWeb1 = 0;
  int m_bOpenBrowser = 0;
  int m_iSecurityLevelPc2 = 2;
  int m_iSecurityLevelKeitai1 = 2;
  int m_iSecurityLevelPc1 = 2;
  int m_iSecurityLevelWeb1 = 2;
  int m_bOpenFolder = 0;
  int m_bKoujunKeitai1 = 0;
  int m_bKoujunPc2 = 0;
  int m_bKoujunWeb1 = 0;
};
