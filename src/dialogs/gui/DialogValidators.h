#pragma once
// The validators every editing dialog uses: texts with a code page 932 byte limit (and digits-only or
// lower-case entry), integers and decimals in a range, our date type on a picker that may hold none,
// and the form tests that run when a field is left.
#include <wx/validate.h>

#include <functional>
#include <string>

#include "platform/DateTime.h"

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

/// A field refused and given the focus back holds the other fields' tests until it is judged again: the
/// focus leaving the field a Tab or a click took it to must run no step there, whose message would
/// stand over the refusal's and whose step would run for a field the user never left.
void HoldFieldTests(wxWindow* refused);
/// The field was judged and taken: the other fields' tests run again.
void ReleaseFieldTests(wxWindow* field);
/// True while a field other than this one is refused and held.
bool FieldTestsHeld(const wxWindow* field);

/// Runs test after the field has lost the focus (once the focus change is over); when it fails the
/// field gets the focus back with its whole text selected.
void BindFieldTest(wxWindow* field, std::function<bool()> test);
