#pragma once
// The favourite additive list (141): additives of one use over a virtual list; picks one with OK.
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriTenkazaiDlgModel;

class COkiniiriTenkazaiDlg : public FavouriteListDlg {
 public:
  /// Opens the model (the caller has set its use).
  COkiniiriTenkazaiDlg(wxWindow* parent, COkiniiriTenkazaiDlgModel& model);

 private:
  int ComboSelection() const override;
  bool IsButtonEnabled() const override;
  void OnComboSelchange(int index) override;
  void OnShinki() override;
  void OnHensyuu() override;
  void OnSakujo() override;
  void OnHomePage() override;
  bool OnChoose() override;

  COkiniiriTenkazaiDlgModel& m_model;
};
