#pragma once
// The output options asked before the home page is written (204). The caller sets the four members
// before the run and reads them back after OK.
#include <wx/dialog.h>

class CMyWebHtmlFileOutKakuninDlg : public wxDialog {
 public:
  explicit CMyWebHtmlFileOutKakuninDlg(wxWindow* parent);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  int m_nMyWebDesignType = 0;
  int m_bMyWebEntityFlg = 0;
  int m_bMyWebOpenBrowser = 0;
  int m_bMyWebOpenFolder = 0;
};
