#pragma once
// What one dialog knows of its fields between the user's keys and its model: the named state of each
// date field's text and the table that says what leaving or taking it does, the leave check queued for
// each field, and the field refused that holds the others' checks. The window side asks it what to do
// and does it; nothing here touches a window.
#include <map>
#include <string>

class DialogFieldStates {
 public:
  using Field = const void*;  ///< a field's identity, never read through

  /// What a date field's text is.
  enum class DateText {
    put,      ///< the program's: the date the field holds, as the program showed it
    typed,    ///< the user's, a date not taken yet
    emptied,  ///< the user's, empty
    refused,  ///< the user's, no date: refused as the field is left or taken
  };
  /// What the text reads as.
  enum class Reading { date, blank, none };
  /// What leaving a date field does.
  enum class Leave {
    stay,   ///< nothing: the text is the program's, or its refusal or the calendar took the focus
    clear,  ///< the field holds no date (one that may be empty)
    keep,   ///< the text stays as it is until OK or the button the user presses takes it
    take,   ///< the date becomes the field's, its step runs
    check,  ///< a leave check is queued, which refuses the text once the focus has moved
  };
  /// What OK (or a button that opens a dialog) does with a date field.
  enum class Take {
    asPut,   ///< the date held stays, as it was given (a year a user cannot type too)
    clear,   ///< no date
    take,    ///< the date read from the text becomes the field's
    refuse,  ///< the message says what to type, the field takes the focus back
  };

  /// The table (docs/dialogs.md shows it): what leaving a field with that text does; towardButton:
  /// left for a button pressed with the mouse, whose action takes the field first, where the user
  /// sees what its step does.
  static Leave LeaveOf(DateText text, bool mayBeEmpty, bool towardButton);
  /// The table: what OK does with a field with that text.
  static Take TakeOf(DateText text, bool mayBeEmpty);

  /// The program showed the field's date as text.
  void Put(Field field, const std::string& text);
  DateText StateOf(Field field, const std::string& text, Reading reading) const;
  /// The focus left the field showing text: LeaveOf its state, unless the focus went to the refusal's
  /// message or the calendar.
  Leave Left(Field field, const std::string& text, Reading reading, bool mayBeEmpty, bool towardButton);
  /// OK takes the field: TakeOf its state; its leave check is dropped.
  Take AtOk(Field field, const std::string& text, Reading reading, bool mayBeEmpty);

  /// The field's calendar opened or closed: the focus the calendar takes and gives back is no leave of
  /// the user's.
  void CalendarShown(Field field, bool shown);
  /// The refusal's message is about to show: the focus it takes is no leave of the user's, and the
  /// other fields' checks wait until the field is judged again.
  void Telling(Field field);
  /// The refusal's message was answered.
  void Told(Field field);

  /// A leave check of the field is queued, replacing one queued before; its ticket.
  int Queue(Field field);
  /// The check of that ticket is still to run: no later leave or OK took it over.
  bool Due(Field field, int ticket) const;
  /// A check of the field is queued and not run yet.
  bool Queued(Field field) const;
  /// The field's queued check stands down: OK runs it now, or it ran.
  void Drop(Field field);

  /// A field refused holds the other fields' checks until it is judged again: the focus moving to it
  /// must set off no step of the field it leaves.
  void Hold(Field refused);
  void Release(Field field);
  /// True while a field other than this one is refused and held.
  bool HeldFor(Field field) const;

 private:
  struct Date {
    std::string put;
    bool hasPut = false;
    bool telling = false;
    bool calendar = false;
  };
  struct Check {
    int ticket = 0;
    bool queued = false;
  };
  std::map<Field, Date> m_dates;
  std::map<Field, Check> m_checks;
  Field m_held = nullptr;
};
