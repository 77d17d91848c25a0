#pragma once
// Dates typed into a date field in the forms users write them, and the field's calendar.
class wxDatePickerCtrl;
class wxDateTime;

/// GTK's date field reads typed text only in the locale's own form, takes a year of one to four digits
/// there and puts anything else back without a word. With this, ParseTypedDate alone reads what is
/// typed, in its forms and in the field's own: a date typed in any form tells the field's date-change
/// handlers as a pick does, as the field is left; other text (a year of fewer than four digits too)
/// stays as typed, a message says which form is expected and the field takes the focus back with its
/// text selected, the field keeping the date it held. An emptied field keeps its empty text and the
/// date it held until OK, or becomes no date where the field may be empty. The calendar opens on the
/// field's date. Esc with the calendar open closes only the calendar; a day clicked in it (the day
/// shown as well) closes it.
void BindTypedDates(wxDatePickerCtrl* picker);

/// At OK: the text in the field becomes the field's date (its change handlers run when it differs), so
/// OK never reads the date shown before. A text that is no date (or none, where the field needs one)
/// shows the message that says what to type, gives the field the focus with its text selected, and
/// gives false; a check still pending from leaving the field is dropped, so that one box shows. A text
/// left as the program put it is the date the field was given, taken as it is (a year before 1000 from
/// a book made elsewhere too). A refused field holds the other fields' tests (HoldFieldTests) until it
/// is judged again.
bool TakeTypedDate(wxDatePickerCtrl* picker);

/// A step of the dialog puts the date (wxInvalidDateTime: none) into the field. The same date as the
/// field holds leaves a text the user typed, emptied or had refused as it is, so that only the user or
/// a step that really changes the date changes the text; another date is shown in the field's form.
void PutDate(wxDatePickerCtrl* picker, const wxDateTime& date);
