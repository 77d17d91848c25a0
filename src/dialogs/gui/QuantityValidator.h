#pragma once
// A part's quantity on a wxTextCtrl: digits, and where decimals are typed one point, go in (full-width
// ones become half-width); the value is held in hundredths, and OK refuses what is no number (in a
// digits-only edit, what is not digits alone) or lies outside 0 to the limit.
#include <wx/validate.h>

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/PartsQuantity.h"

class QuantityValidator : public wxValidator {
 public:
  explicit QuantityValidator(dialogs::Quantity* value,
                             dialogs::QuantityEntry entry = dialogs::QuantityEntry::decimals,
                             std::int64_t max100 = dialogs::kSuuryouMax100);
  wxObject* Clone() const override { return new QuantityValidator(m_value, m_entry, m_max100); }
  bool TransferToWindow() override;
  /// Reads what stands in the edit; a text that is no number reads as 0.
  bool TransferFromWindow() override;
  bool Validate(wxWindow* parent) override;

 private:
  void OnChar(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);

  dialogs::Quantity* m_value;
  dialogs::QuantityEntry m_entry;
  std::int64_t m_max100;
  std::optional<std::string> m_opened;  ///< what the edit showed when its dialog opened
};
