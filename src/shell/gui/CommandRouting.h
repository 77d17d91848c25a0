#pragma once
// Which window answers a command: the record book's commands that nobody handles yet are disabled
// (wx would leave them enabled).
#include <wx/event.h>

/// True when the static event table (or one of its base tables) has a menu handler for the id.
bool EventTableHandlesCommand(const wxEventTable* table, int id);

/// Declares the public query of a class with an event table.
#define TAVIMOR_DECLARE_COMMAND_QUERY() \
 public:                                \
  bool HandlesCommand(int id) const { return EventTableHandlesCommand(GetEventTable(), id); }
