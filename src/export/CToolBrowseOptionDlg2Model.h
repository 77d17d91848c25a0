#pragma once
// The second browse settings dialog without its window: per target its output switch, its security
// level (BrowseSecurityLevel) and, but for pc1, its sort order. The caller fills every member.
struct CToolBrowseOptionDlg2Model {
  int m_bFileOutPc2 = 0;
  int m_bFileOutKeitai1 = 0;
  int m_bFileOutPc1 = 0;
  int m_bFileOutWeb1 = 0;
  int m_iSecurityLevelKeitai1 = 0;
  int m_iSecurityLevelPc1 = 0;
  int m_iSecurityLevelWeb1 = 0;
  int m_iSecurityLevelPc2 = 0;
  int m_bKoujunKeitai1 = 0;
  int m_bKoujunPc2 = 0;
  int m_bKoujunWeb1 = 0;
};
