/*
 * Binds a quantity to a text field and filters what is entered in two stages: OnChar refuses
 * single keys, and OnText cleans text that arrives otherwise, such as by pasting. On OK, wx calls
 * Validate before TransferFromWindow, so a refused text does not reach the value.
 */
#include "dialogs/gui/QuantityValidator.h"

#include <wx/textctrl.h>

#include "dialogs/gui/DialogValidators.h"
#include "platform/Seams.h"

// The value is held by pointer and shared with each clone, so it must outlive them.
QuantityValidator::QuantityValidator(dialogs::Quantity* value, dialogs::QuantityEntry entry,
                                     std::int64_t max100)
    : m_value(value), m_entry(entry), m_max100(max100) {
  Bind(wxEVT_CHAR, &QuantityValidator::OnChar, this);
  Bind(wxEVT_TEXT, &QuantityValidator::OnText, this);
}

bool QuantityValidator::TransferToWindow() {
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!text) return false;
  const std::string shown = dialogs::QuantityEditText(m_value->n100);
  // Shown again after a picker, a quantity typed meanwhile is still the user's, not the part's.
  if (!m_opened) m_opened = shown;
  text->ChangeValue(wxString::FromUTF8(shown));
  return true;
}

bool QuantityValidator::TransferFromWindow() {
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!text) return false;
  *m_value = dialogs::ReadQuantity(text->GetValue().utf8_string()).value_or(dialogs::Quantity{});
  return true;
}

bool QuantityValidator::Validate(wxWindow*) {
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  // A disabled field cannot be corrected by the user, so it does not hold up OK.
  if (!text || !text->IsEnabled()) return true;
  const auto refusal = dialogs::QuantityRefusal(m_entry, text->GetValue().utf8_string(),
                                                m_opened.value_or(std::string()), m_max100);
  if (!refusal) return true;
  platform::MessageBox(*refusal, platform::MB_OK, platform::MB_ICONWARNING);
  GiveFocusBack(text);
  return false;
}

void QuantityValidator::OnChar(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Printable keys other than those the edit takes are refused; editing keys pass.
  if (key >= WXK_SPACE && key < WXK_DELETE && !dialogs::TakesQuantityChar(m_entry, static_cast<char>(key)) &&
      !event.HasAnyModifiers())
    return;
  event.Skip();
}

void QuantityValidator::OnText(wxCommandEvent& event) {
  event.Skip();
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!text) return;
  const wxString typed = text->GetValue();
  wxString fixed;
  for (wxUniChar c : typed) {
    // For example, 0xFF13 minus 0xFF10 is 3, which gives the character 3.
    if (c >= 0xFF10 && c <= 0xFF19)
      c = static_cast<wchar_t>('0' + (c.GetValue() - 0xFF10));  // full-width digit
    if (c == 0xFF0E) c = '.';
    if ((c >= '0' && c <= '9') || c == '.') fixed += c;
  }
  // Clean text is left alone, which keeps the caret and the undo state undisturbed.
  if (fixed == typed) return;
  const long at = text->GetInsertionPoint();
  // ChangeValue sends no wxEVT_TEXT, so this handler is not entered again.
  text->ChangeValue(fixed);
  // The text may have become shorter: 1a2 with the caret at 3 becomes 12, and the caret goes to 2.
  text->SetInsertionPoint(std::min(at, text->GetLastPosition()));
}
