/*
 * Decides what happens to a date field's text when the focus leaves it or OK takes it. StateOf
 * classifies the text against the one last put there, and the two static tables turn that state
 * into an action, which the caller carries out. Queued checks are tracked per field by ticket,
 * while a single m_held field marks the refusal that makes the other fields wait.
 */
#include "dialogs/DialogFieldStates.h"

// Only typed text depends on towardButton, and only emptied text on mayBeEmpty.
DialogFieldStates::Leave DialogFieldStates::LeaveOf(DateText text, bool mayBeEmpty, bool towardButton) {
  switch (text) {
    case DateText::put: return Leave::stay;
    case DateText::typed: return towardButton ? Leave::keep : Leave::take;
    case DateText::emptied: return mayBeEmpty ? Leave::clear : Leave::keep;
    case DateText::refused: return Leave::check;
  }
  return Leave::stay;
}

DialogFieldStates::Take DialogFieldStates::TakeOf(DateText text, bool mayBeEmpty) {
  switch (text) {
    case DateText::put: return Take::asPut;
    case DateText::typed: return Take::take;
    case DateText::emptied: return mayBeEmpty ? Take::clear : Take::refuse;
    case DateText::refused: return Take::refuse;
  }
  return Take::refuse;
}

void DialogFieldStates::Put(Field field, const std::string& text) {
  Date& date = m_dates[field];
  date.put = text;
  date.hasPut = true;
}

DialogFieldStates::DateText DialogFieldStates::StateOf(Field field, const std::string& text,
                                                       Reading reading) const {
  const auto found = m_dates.find(field);
  // A field the program never showed a date in holds the text the field was made with. A date put
  // that no user could type (a year before 1000 from a book made elsewhere) is the program's too.
  if (found == m_dates.end() || !found->second.hasPut || text == found->second.put) return DateText::put;
  switch (reading) {
    case Reading::date: return DateText::typed;
    case Reading::blank: return DateText::emptied;
    case Reading::none: return DateText::refused;
  }
  return DateText::refused;
}

DialogFieldStates::Leave DialogFieldStates::Left(Field field, const std::string& text, Reading reading,
                                                 bool mayBeEmpty, bool towardButton) {
  const Date& date = m_dates[field];
  // The refusal's own message or the calendar takes the focus: the user did not leave.
  if (date.telling || date.calendar) return Leave::stay;
  const Leave leave = LeaveOf(StateOf(field, text, reading), mayBeEmpty, towardButton);
  // A refused text keeps an existing hold until its check runs; any other outcome settles the
  // field and frees the others.
  if (leave != Leave::check) Release(field);
  return leave;
}

DialogFieldStates::Take DialogFieldStates::AtOk(Field field, const std::string& text, Reading reading,
                                                bool mayBeEmpty) {
  Drop(field);  // OK tells, not the leave check
  // On a refusal the hold is left as it was, so a field already held stays held.
  const Take take = TakeOf(StateOf(field, text, reading), mayBeEmpty);
  if (take != Take::refuse) Release(field);
  return take;
}

void DialogFieldStates::CalendarShown(Field field, bool shown) { m_dates[field].calendar = shown; }

void DialogFieldStates::Telling(Field field) {
  m_dates[field].telling = true;
  Hold(field);
}

// Ends only the telling state; the hold set by Telling lasts until Release.
void DialogFieldStates::Told(Field field) { m_dates[field].telling = false; }

int DialogFieldStates::Queue(Field field) {
  Check& check = m_checks[field];
  check.queued = true;
  // Each queueing makes earlier tickets stale: after tickets 1 and 2, Due accepts only 2.
  return ++check.ticket;
}

bool DialogFieldStates::Due(Field field, int ticket) const {
  const auto found = m_checks.find(field);
  return found != m_checks.end() && found->second.queued && found->second.ticket == ticket;
}

bool DialogFieldStates::Queued(Field field) const {
  const auto found = m_checks.find(field);
  return found != m_checks.end() && found->second.queued;
}

void DialogFieldStates::Drop(Field field) {
  Check& check = m_checks[field];
  check.queued = false;
  // Raising the ticket as well keeps a dropped check from matching later: queue gives 1, drop
  // moves to 2, and the next queue gives 3.
  ++check.ticket;
}

void DialogFieldStates::Hold(Field refused) { m_held = refused; }

void DialogFieldStates::Release(Field field) {
  // Another field's hold is left alone, so settling one field cannot free a refusal elsewhere.
  if (m_held == field) m_held = nullptr;
}

bool DialogFieldStates::HeldFor(Field field) const { return m_held && m_held != field; }
