#pragma once
// Dates typed into a date field in the forms users write them, and the field's calendar. What each
// field's text is (the program's, typed, emptied, refused) is kept by its dialog (FieldStatesOf).
#include <functional>

class wxDatePickerCtrl;
class wxDateEvent;
class wxDateTime;
class wxWindow;

/// GTK's date field reads typed text only in the locale's own form, takes a year of one to four digits
/// there and puts anything else back without a word. With this, ParseTypedDate alone reads what is
/// typed, in its forms and in the field's own: a date typed in any form tells the field's date-change
/// handlers as a pick does, as the field is left (left for a button pressed with the mouse, that
/// button's action takes it); other text (a year of fewer than four digits too) stays as typed, a
/// message says which form is expected and the field takes the focus back with its text selected, the
/// field keeping the date it held. An emptied field keeps its empty text and the date it held until
/// OK, or becomes no date where the field may be empty. The calendar opens on the date the field holds
/// and changes the text only when a day is picked in it: a day clicked (the day shown as well), or the
/// day its keys are on (the arrows, Page Up and Down move it across months) with Space or Return, which
/// closes it; Esc with the calendar open closes only the calendar.
void BindTypedDates(wxDatePickerCtrl* picker);

/// What a date's step did, as the field's date-change handler tells it back (TellDateStep): nothing the
/// dialog shows changed, something it shows changed, or the step refused the date with its message.
enum class DateStep { quiet, shown, refused };
void TellDateStep(wxDateEvent& event, DateStep step);
/// Runs the date's step (controls into the model, its action, the model back; false: it refused the
/// date with its message) and tells what it did, judged from what window shows before and after it:
/// every control's text, label, tick, choice and visibility, the date field itself apart.
void TellDateStep(wxDateEvent& event, wxWindow* window, const std::function<bool()>& step);

/// At OK: the text in the field becomes the field's date (its change handlers run when it differs), so
/// OK never reads the date shown before. A text that is no date (or none, where the field needs one)
/// shows the message that says what to type, gives the field the focus with its text selected, and
/// gives false; a check still pending from leaving the field is dropped, so that one box shows. A date
/// whose step changes what the dialog shows, or refuses it, gives false as well, the field having the
/// focus: OK stores only what the user saw. A text left as the program put it is the date the field
/// was given, taken as it is (a year before 1000 from a book made elsewhere too).
bool TakeTypedDate(wxDatePickerCtrl* picker);
/// TakeTypedDate for every date field shown in the window, in order, up to the first that gives false;
/// a button that opens a dialog of its own asks it first.
bool TakeTypedDates(wxWindow* window);

/// A step of the dialog puts the date (wxInvalidDateTime: none) into the field. The same date as the
/// field holds leaves a text the user typed, emptied or had refused as it is, so that only the user or
/// a step that really changes the date changes the text; another date is shown in the field's form.
void PutDate(wxDatePickerCtrl* picker, const wxDateTime& date);
