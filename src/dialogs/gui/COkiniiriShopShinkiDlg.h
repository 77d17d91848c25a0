#pragma once
// The favourite shop editor (144): moves the model's members to and from its controls, refills the
// brand list when a category is picked and tests the number and address fields when they are left.
#include <wx/dialog.h>

class COkiniiriShopShinkiDlgModel;

class COkiniiriShopShinkiDlg : public wxDialog {
 public:
  COkiniiriShopShinkiDlg(wxWindow* parent, COkiniiriShopShinkiDlgModel& model);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void SetComboKeiretu();

  COkiniiriShopShinkiDlgModel& m_model;
};
