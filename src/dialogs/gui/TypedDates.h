#pragma once
// Dates typed into a date field in the forms users write them.
class wxDatePickerCtrl;

/// GTK's date field reads typed text only in the locale's own form and puts anything else back without
/// a word. With this, the field takes "2026/12/01", "2026-12-01" and the other forms of ParseTypedDate
/// as well; other text it cannot read stays as typed, a message says which form is expected and the
/// field takes the focus back with its text selected.
void BindTypedDates(wxDatePickerCtrl* picker);
