#include "dialogs/DialogFieldStates.h"

void DialogFieldStates::Put(Field field, const std::string& text) {
  Date& date = m_dates[field];
  date.put = text;
  date.hasPut = true;
}

void DialogFieldStates::Entered(Field field, const std::string& text) {
  Date& date = m_dates[field];
  // Given back after a refusal, or back from its calendar, the field still compares with the text it
  // had when the user came to it.
  if (!date.givenBack && !date.inside) date.entered = text;
  date.inside = true;
  date.givenBack = false;
}

void DialogFieldStates::CalendarShown(Field field, bool shown) { m_dates[field].calendar = shown; }

void DialogFieldStates::Refusing(Date& date, const std::string& text) {
  date.refused = text;
  date.hasRefused = true;
  date.givenBack = true;
}

DialogFieldStates::Leave DialogFieldStates::Left(Field field, const std::string& text, Reading reading,
                                                 bool mayBeEmpty, bool towardButton) {
  Date& date = m_dates[field];
  // The refusal's own message or the calendar takes the focus: the user did not leave.
  if (date.telling || date.calendar) return Leave::stay;
  date.inside = false;
  if (text == date.entered) {
    Release(field);
    return Leave::stay;
  }
  switch (reading) {
    case Reading::blank: Release(field); return mayBeEmpty ? Leave::clear : Leave::keep;
    case Reading::date: Release(field); return towardButton ? Leave::keep : Leave::take;
    case Reading::none: break;
  }
  Refusing(date, text);
  return Leave::check;
}

DialogFieldStates::Take DialogFieldStates::AtOk(Field field, const std::string& text, Reading reading,
                                                bool mayBeEmpty) {
  Drop(field);  // OK tells, not the leave check
  Date& date = m_dates[field];
  if (date.hasPut && text == date.put) {
    Release(field);
    return Take::asPut;
  }
  if (reading == Reading::date || (reading == Reading::blank && mayBeEmpty)) {
    Release(field);
    return reading == Reading::date ? Take::take : Take::clear;
  }
  Refusing(date, text);
  return Take::refuse;
}

DialogFieldStates::DateText DialogFieldStates::StateOf(Field field, const std::string& text,
                                                       Reading reading) const {
  const auto found = m_dates.find(field);
  if (found != m_dates.end()) {
    const Date& date = found->second;
    // A field the program never showed a date in holds the text the field was made with.
    if (!date.hasPut || text == date.put) return DateText::put;
    if (date.hasRefused && text == date.refused) return DateText::refused;
    return reading == Reading::blank ? DateText::emptied : DateText::typed;
  }
  return DateText::put;
}

void DialogFieldStates::Telling(Field field) {
  m_dates[field].telling = true;
  Hold(field);
}

void DialogFieldStates::Told(Field field) { m_dates[field].telling = false; }

int DialogFieldStates::Queue(Field field) {
  m_pending = field;
  return ++m_tickets[field];
}

bool DialogFieldStates::Due(Field field, int ticket) const {
  const auto found = m_tickets.find(field);
  return found != m_tickets.end() && found->second == ticket;
}

DialogFieldStates::Field DialogFieldStates::Pending() const { return m_pending; }

void DialogFieldStates::Drop(Field field) {
  ++m_tickets[field];
  if (m_pending == field) m_pending = nullptr;
}

void DialogFieldStates::Hold(Field refused) { m_held = refused; }

void DialogFieldStates::Release(Field field) {
  if (m_held == field) m_held = nullptr;
}

bool DialogFieldStates::HeldFor(Field field) const { return m_held && m_held != field; }
