#pragma once
// The favourite shop list (143): shops of one category over a virtual list; picks one with OK.
#include "dialogs/gui/FavouriteListDlg.h"

class COkiniiriShopDlgModel;

class COkiniiriShopDlg : public FavouriteListDlg {
 public:
  /// Opens the model (the caller has set its category).
  COkiniiriShopDlg(wxWindow* parent, COkiniiriShopDlgModel& model);

 private:
  int ComboSelection() const override;
  bool IsButtonEnabled() const override;
  void OnComboSelchange(int index) override;
  void OnShinki() override;
  void OnHensyuu() override;
  void OnSakujo() override;
  void OnHomePage() override;
  bool OnChoose() override;

  COkiniiriShopDlgModel& m_model;
};
