#pragma once
// The second browse settings dialog (187): per target an output check, a descending check (not for
// pc1) and one row of security radios.
#include <wx/dialog.h>

#include <array>

struct CToolBrowseOptionDlg2Model;

class CToolBrowseOptionDlg2 : public wxDialog {
 public:
  CToolBrowseOptionDlg2(wxWindow* parent, CToolBrowseOptionDlg2Model& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  CToolBrowseOptionDlg2Model& m_model;
  /// What each check and radio row showed, so that an untouched one keeps a value it cannot show.
  std::array<int, 11> m_shown{};
};
