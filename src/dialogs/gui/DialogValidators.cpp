/*
 * Moves values between dialog controls and the variables behind them, and refuses input that does
 * not fit. The text validator also corrects what is typed as it changes, the number validator
 * judges only in Validate, and the date validator leaves typed forms to the typed-date functions.
 * Leave tests run after the focus change has finished, through a queue and a hold mark kept per
 * top-level window. The validators keep bare pointers, so the variables must outlive the controls.
 */
#include "dialogs/gui/DialogValidators.h"

#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <cmath>
#include <cstdlib>

#include "dialogs/DialogFieldStates.h"
#include "dialogs/FieldChecks.h"
#include "dialogs/gui/TypedDates.h"
#include "platform/Cp932.h"
#include "platform/Seams.h"

namespace {

// The focus is given back after the box has closed, because the box takes it while it is open.
void Refuse(wxWindow* window, const std::string& text) {
  platform::MessageBox(text, platform::MB_OK, platform::MB_ICONWARNING);
  GiveFocusBack(window);
}

}  // namespace

// ---- Cp932TextValidator ----

Cp932TextValidator::Cp932TextValidator(std::string* value, int maxBytes, int flags)
    : m_value(value), m_maxBytes(maxBytes), m_flags(flags) {
  // wx attaches a clone of the validator, and Clone goes through this constructor, so the attached
  // copy has its own handlers.
  Bind(wxEVT_CHAR, &Cp932TextValidator::OnChar, this);
  Bind(wxEVT_TEXT, &Cp932TextValidator::OnText, this);
}

wxTextEntry* Cp932TextValidator::Entry() const { return dynamic_cast<wxTextEntry*>(GetWindow()); }

// ChangeValue sends no text event, so OnText does not run here: a stored value over the byte limit
// is shown uncut and is left for Validate to refuse.
bool Cp932TextValidator::TransferToWindow() {
  if (wxTextEntry* entry = Entry()) entry->ChangeValue(wxString::FromUTF8(*m_value));
  return true;
}

bool Cp932TextValidator::TransferFromWindow() {
  if (wxTextEntry* entry = Entry()) *m_value = cp932::Representable(entry->GetValue().utf8_string());
  return true;
}

bool Cp932TextValidator::Validate(wxWindow*) {
  wxTextEntry* entry = Entry();
  if (!entry || !GetWindow()->IsEnabled()) return true;
  if (dialogs::FitsByteLimit(entry->GetValue().utf8_string(), m_maxBytes)) return true;
  Refuse(GetWindow(), dialogs::TextLimitText(m_maxBytes));
  return false;
}

void Cp932TextValidator::OnChar(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Digit fields refuse every printable key but the digits; editing keys pass.
  if ((m_flags & kDigits) && key >= WXK_SPACE && key < WXK_DELETE && (key < '0' || key > '9') &&
      !event.HasAnyModifiers())
    return;
  event.Skip();
}

// Pasted text does not pass through OnChar as single keys, so the whole text is filtered again
// here. With kDigits "12a3" becomes "123"; with kLower "Ab1" becomes "ab1".
void Cp932TextValidator::OnText(wxCommandEvent& event) {
  event.Skip();
  wxTextEntry* entry = Entry();
  if (!entry) return;
  const std::string typed = entry->GetValue().utf8_string();
  std::string fixed = cp932::Representable(typed);
  if (m_flags & kDigits) std::erase_if(fixed, [](char c) { return c < '0' || c > '9'; });
  if (m_flags & kLower)
    for (char& c : fixed)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (m_maxBytes > 0 && !dialogs::FitsByteLimit(fixed, m_maxBytes) &&
      !dialogs::FitsByteLimit(typed, m_maxBytes))
    fixed = cp932::CutToBytes(fixed, static_cast<std::size_t>(m_maxBytes));
  if (fixed == typed) return;
  // Replacing the text would lose the caret's place. It is put back, but no further than the end,
  // since the corrected text may be shorter.
  const long at = entry->GetInsertionPoint();
  entry->ChangeValue(wxString::FromUTF8(fixed));
  entry->SetInsertionPoint(std::min(at, entry->GetLastPosition()));
}

// ---- NumberRangeValidator ----

NumberRangeValidator::NumberRangeValidator(int* value, int low, int high)
    : m_int(value),
      m_low(low),
      m_high(high),
      m_lowText(std::to_string(low)),
      m_highText(std::to_string(high)) {}

NumberRangeValidator::NumberRangeValidator(double* value, double low, double high, std::string lowText,
                                           std::string highText)
    : m_double(value),
      m_low(low),
      m_high(high),
      m_lowText(std::move(lowText)),
      m_highText(std::move(highText)) {}

// The clone writes to the same number as the original. The base part starts fresh, so it belongs
// to no window until wx attaches it.
NumberRangeValidator::NumberRangeValidator(const NumberRangeValidator& other)
    : wxValidator(),
      m_int(other.m_int),
      m_double(other.m_double),
      m_low(other.m_low),
      m_high(other.m_high),
      m_lowText(other.m_lowText),
      m_highText(other.m_highText) {}

bool NumberRangeValidator::TransferToWindow() {
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!text) return false;
  if (m_int) {
    text->ChangeValue(wxString::FromUTF8(std::to_string(*m_int)));
  } else {
    // A value of 2.5 arrives as "2.500000" and is shown as "2.5"; the loop stops once the
    // character before the last zero is the point.
    std::string shown = std::to_string(*m_double);  // "5.000000": trailing zeros go, one decimal stays
    while (shown.size() > 1 && shown.back() == '0' && shown[shown.size() - 2] != '.') shown.pop_back();
    text->ChangeValue(wxString::FromUTF8(shown));
  }
  return true;
}

// Converts without judging: an empty text gives 0 and "12abc" gives 12 in an integer field.
// Refusing such input is the work of Validate, which has to run first where it matters.
bool NumberRangeValidator::TransferFromWindow() {
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!text) return false;
  const std::string value = text->GetValue().utf8_string();
  if (m_int)
    *m_int = std::atoi(value.c_str());
  else
    *m_double = std::strtod(value.c_str(), nullptr);
  return true;
}

// The whole text must be one number, apart from blanks after it. "12 " passes, while "3.5" in an
// integer field stops at the point and is refused.
bool NumberRangeValidator::Validate(wxWindow*) {
  auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!text) return true;
  const std::string value = text->GetValue().utf8_string();
  const char* begin = value.c_str();
  char* end = nullptr;
  const double number = m_int ? static_cast<double>(std::strtol(begin, &end, 10)) : std::strtod(begin, &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (value.empty() || end == begin || *end != '\0') {
    Refuse(GetWindow(), m_int ? "整数を入力してください。" : "数字を入力してください。");
    return false;
  }
  // strtod accepts "nan", and NaN compares false with both bounds, so it needs its own test.
  if (number < m_low || number > m_high || std::isnan(number)) {
    Refuse(GetWindow(), m_int ? dialogs::IntRangeText(static_cast<int>(m_low), static_cast<int>(m_high))
                              : dialogs::DecimalRangeText(m_lowText, m_highText));
    return false;
  }
  return true;
}

// ---- OleDateValidator ----

void OleDateValidator::SetWindow(wxWindow* window) {
  wxValidator::SetWindow(window);
  BindTypedDates(dynamic_cast<wxDatePickerCtrl*>(window));
}

bool OleDateValidator::Validate(wxWindow*) {
  return TakeTypedDate(dynamic_cast<wxDatePickerCtrl*>(GetWindow()));
}

bool OleDateValidator::TransferToWindow() {
  auto* picker = dynamic_cast<wxDatePickerCtrl*>(GetWindow());
  if (!picker) return false;
  // Months count from 1 in DateParts but from 0 in wxDateTime: December is 12 here and 11 there,
  // hence the minus one below and the plus one when the date is read back.
  const COleDateTime::DateParts parts = m_value->GetDateParts();
  const bool none =
      m_value->GetStatus() != COleDateTime::valid || *m_value == COleDateTime::EmptyDate() || parts.year < 0;
  // Every step of a dialog brings the data back: a date it did not change leaves the text as the user has it.
  PutDate(picker, none ? wxInvalidDateTime
                       : wxDateTime(static_cast<wxDateTime::wxDateTime_t>(parts.day),
                                    static_cast<wxDateTime::Month>(parts.month - 1), parts.year));
  return true;
}

bool OleDateValidator::TransferFromWindow() {
  auto* picker = dynamic_cast<wxDatePickerCtrl*>(GetWindow());
  if (!picker) return false;
  const wxDateTime picked = picker->GetValue();
  if (!picked.IsValid()) {
    // No date picked: a null date stays what it was, a real one becomes the empty date.
    if (m_value->GetStatus() == COleDateTime::valid) *m_value = COleDateTime::EmptyDate();
    return true;
  }
  const COleDateTime::DateParts parts = m_value->GetDateParts();
  if (parts.year == picked.GetYear() && parts.month == picked.GetMonth() + 1 && parts.day == picked.GetDay())
    return true;
  COleDateTime date;
  date.SetDate(picked.GetYear(), picked.GetMonth() + 1, picked.GetDay());
  *m_value = date;
  return true;
}

// ---- field tests ----

void GiveFocusBack(wxWindow* field) {
  field->SetFocus();
  // Selecting all leaves the caret at the end, in view; moving the caret there again (ShowPosition on
  // GTK) would drop the selection, and what the user types next would be added to the refused text.
  if (auto* entry = dynamic_cast<wxTextEntry*>(field)) entry->SelectAll();
}

namespace {

// The dialog keeps the states of its fields for as long as it lives.
struct FieldStatesData : wxClientData {
  DialogFieldStates states;
};

// The states are created on first use and owned by the top-level window as its client object,
// which deletes them with it. Setting another client object on that dialog would destroy them.
FieldStatesData& DataOf(wxWindow* window) {
  wxWindow* top = wxGetTopLevelParent(window);
  wxWindow* owner = top ? top : window;
  auto* data = dynamic_cast<FieldStatesData*>(owner->GetClientObject());
  if (!data) {
    data = new FieldStatesData;
    owner->SetClientObject(data);
  }
  return *data;
}

}  // namespace

DialogFieldStates& FieldStatesOf(wxWindow* window) { return DataOf(window).states; }

void QueueLeaveCheck(wxWindow* field, std::function<void()> check) {
  const int ticket = FieldStatesOf(field).Queue(field);
  // Pending calls of a destroyed field go with it, so a dialog closed meanwhile is never touched.
  field->CallAfter([field, check, ticket] {
    DialogFieldStates& states = FieldStatesOf(field);
    if (!states.Due(field, ticket)) return;  // OK ran it, or a later leave queued another
    // The entry goes before check runs: check may open a box and move the focus, and a leave
    // queued meanwhile must not be dropped with this one.
    states.Drop(field);
    check();
  });
}

// If A fails after the user moved to B, giving A the focus makes B lose it. The hold set on A
// first keeps B's test from running then, so two bad fields cannot pull the focus back and forth.
void BindFieldTest(wxWindow* field, std::function<bool()> test) {
  field->Bind(wxEVT_KILL_FOCUS, [field, test](wxFocusEvent& event) {
    event.Skip();
    if (FieldStatesOf(field).HeldFor(field)) return;
    QueueLeaveCheck(field, [field, test] {
      DialogFieldStates& states = FieldStatesOf(field);
      if (test()) {
        states.Release(field);
        return;
      }
      states.Hold(field);
      GiveFocusBack(field);
    });
  });
}
