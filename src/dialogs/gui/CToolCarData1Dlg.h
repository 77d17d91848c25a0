#pragma once
// The car basic-data dialog (149): moves the model's members to and from its controls and shows the
// items the model allows.
#include <wx/dialog.h>

#include <functional>

class CSetteiShopData;
class CToolCarData1DlgModel;

class CToolCarData1Dlg : public wxDialog {
 public:
  /// Picks a favourite shop into the copy; false when the pick was cancelled.
  using ShopPicker = std::function<bool(wxWindow* parent, CSetteiShopData& picked)>;

  CToolCarData1Dlg(wxWindow* parent, CToolCarData1DlgModel& model, ShopPicker pickShop = nullptr);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void SetItemEnable();
  void OnBnClickedCheckNenpikei(wxCommandEvent&);
  void OnBnClickedButtonShopSelect(wxCommandEvent&);
  void OnEnKillfocusEditOrgaNo(wxFocusEvent& event);
  void OnOK(wxCommandEvent&);

  CToolCarData1DlgModel& m_model;
  ShopPicker m_pickShop;
};
