#pragma once
// What one dialog knows of its fields between the user's keys and its model: the state of each date
// field's text, the leave check queued for a field, and the field refused that holds the others' checks.
// The window side asks it what to do and does it; nothing here touches a window.
#include <map>
#include <string>

class DialogFieldStates {
 public:
  using Field = const void*;  ///< a field's identity, never read through

  /// What a date field's text is.
  enum class DateText {
    put,      ///< the program's: the date the field holds, as the program showed it
    typed,    ///< the user's, not taken yet
    emptied,  ///< the user's, empty
    refused,  ///< the user's, no date; told, and the field given the focus back
  };
  /// What the text reads as.
  enum class Reading { date, blank, none };
  /// What leaving a date field does.
  enum class Leave {
    stay,   ///< nothing: the text is the one the field was entered with, or its refusal is being told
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

  /// The program showed the field's date as text.
  void Put(Field field, const std::string& text);
  /// The focus came to the field, showing text.
  void Entered(Field field, const std::string& text);
  /// The focus left the field showing text; towardButton: for a button pressed with the mouse, whose
  /// action takes the field first, where the user sees what its step does.
  Leave Left(Field field, const std::string& text, Reading reading, bool mayBeEmpty, bool towardButton);
  /// OK takes the field: its leave check is dropped, and a refusal begins (Told ends it).
  Take AtOk(Field field, const std::string& text, Reading reading, bool mayBeEmpty);
  DateText StateOf(Field field, const std::string& text, Reading reading) const;

  /// The field's calendar opened or closed: the focus the calendar takes and gives back is no leave or
  /// entry of the user's.
  void CalendarShown(Field field, bool shown);

  /// A mouse button is being pressed on a button of the dialog: a field left now is left for it.
  void PressingButton(bool pressing) { m_pressingButton = pressing; }
  bool PressingButton() const { return m_pressingButton; }

  /// The refusal's message is about to show: the focus it takes is no leave of the user's, and the
  /// other fields' checks wait until the field is judged again.
  void Telling(Field field);
  /// The refusal's message was answered.
  void Told(Field field);

  /// A leave check of the field is queued; its ticket.
  int Queue(Field field);
  /// The check of that ticket is still to run: no later leave or OK took it over.
  bool Due(Field field, int ticket) const;
  /// The field whose leave check is queued and not run yet, or nullptr.
  Field Pending() const;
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
    std::string entered;  ///< the text when the user entered the field
    std::string put;
    bool hasPut = false;
    std::string refused;  ///< the text last refused
    bool hasRefused = false;
    bool inside = false;     ///< entered by the user and not left since
    bool givenBack = false;  ///< refused: the focus coming back is no new entry
    bool telling = false;
    bool calendar = false;
  };
  void Refusing(Date& date, const std::string& text);
  std::map<Field, Date> m_dates;
  std::map<Field, int> m_tickets;  ///< the last ticket of each field
  Field m_pending = nullptr;
  Field m_held = nullptr;
  bool m_pressingButton = false;
};
