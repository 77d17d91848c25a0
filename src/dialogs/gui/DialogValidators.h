#pragma once
// The validators every editing dialog uses: texts with a code page 932 byte limit (and digits-only or
// lower-case entry), integers and decimals in a range, our date type on a picker that may hold none,
// and the form tests that run when a field is left.
#include <wx/validate.h>

#include <functional>
#include <string>

#include "platform/DateTime.h"

class DialogFieldStates;
class wxTextEntry;
class wxWindow;

/// A text member on a wxTextCtrl or wxComboBox. What code page 932 cannot hold becomes "?" as it is
/// typed, and typing stops at the byte limit; a longer value brought in is refused at OK.
class Cp932TextValidator : public wxValidator {
 public:
  enum Flags { kPlain = 0, kDigits = 1, kLower = 2 };
  Cp932TextValidator(std::string* value, int maxBytes, int flags = kPlain);
  wxObject* Clone() const override { return new Cp932TextValidator(m_value, m_maxBytes, m_flags); }
  bool TransferToWindow() override;
  bool TransferFromWindow() override;
  bool Validate(wxWindow* parent) override;

 private:
  wxTextEntry* Entry() const;
  void OnChar(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);

  std::string* m_value;
  int m_maxBytes;
  int m_flags;
};

/// An int or a decimal member on a wxTextCtrl, refused outside [low, high] with the standard prompts.
class NumberRangeValidator : public wxValidator {
 public:
  NumberRangeValidator(int* value, int low, int high);
  NumberRangeValidator(double* value, double low, double high, std::string lowText, std::string highText);
  wxObject* Clone() const override { return new NumberRangeValidator(*this); }
  bool TransferToWindow() override;
  bool TransferFromWindow() override;
  bool Validate(wxWindow* parent) override;

 private:
  NumberRangeValidator(const NumberRangeValidator& other);
  int* m_int = nullptr;
  double* m_double = nullptr;
  double m_low, m_high;
  std::string m_lowText, m_highText;
};

/// A date member on a wxDatePickerCtrl made with wxDP_ALLOWNONE: the null or empty date shows no date
/// and stays so; an unchanged day keeps its time of day. The field takes "2026/12/01" and the other
/// typed forms of ParseTypedDate; at OK a typed text that is no date is refused (TakeTypedDate).
class OleDateValidator : public wxValidator {
 public:
  explicit OleDateValidator(COleDateTime* value) : m_value(value) {}
  wxObject* Clone() const override { return new OleDateValidator(m_value); }
  /// Also lets the field take the date forms users type (TypedDates.h).
  void SetWindow(wxWindow* window) override;
  bool TransferToWindow() override;
  bool TransferFromWindow() override;
  bool Validate(wxWindow*) override;

 private:
  COleDateTime* m_value;
};

/// A refused field takes the focus back with its whole text selected, so that typing replaces it.
void GiveFocusBack(wxWindow* field);

/// The states of the fields of the dialog the window is in, kept by that dialog: its date fields'
/// texts, the leave check queued for a field, the refused field that holds the others' checks.
DialogFieldStates& FieldStatesOf(wxWindow* window);
/// The field's leave check: runs check once the focus change is over, unless OK ran the field's check
/// meanwhile or a later leave queued another (FieldStatesOf().Queued()); one check per field.
void QueueLeaveCheck(wxWindow* field, std::function<void()> check);

/// Runs test as the field's leave check after it has lost the focus; when it fails the field gets the
/// focus back with its whole text selected, and holds the other fields' tests until it is judged again.
void BindFieldTest(wxWindow* field, std::function<bool()> test);
