#pragma once
// A part's quantity on a wxTextCtrl: digits and one point are typed (full-width ones become half-width),
// the value is held in hundredths, and OK refuses what is no number or lies outside 0 to the limit.
#include <wx/validate.h>

#include <cstdint>

#include "dialogs/PartsQuantity.h"

class QuantityValidator : public wxValidator {
 public:
  explicit QuantityValidator(dialogs::Quantity* value, std::int64_t max100 = dialogs::kSuuryouMax100);
  wxObject* Clone() const override { return new QuantityValidator(m_value, m_max100); }
  bool TransferToWindow() override;
  /// Reads what stands in the edit; a text that is no number reads as 0.
  bool TransferFromWindow() override;
  bool Validate(wxWindow* parent) override;

 private:
  void OnChar(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);

  dialogs::Quantity* m_value;
  std::int64_t m_max100;
};
