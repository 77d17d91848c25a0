#pragma once
// The mechanisms that trade plain code for frames (docs/graph-window.md, "What trades plainness for
// frames") can each be switched off for a run, so that one build measures itself with and without them:
// TAVIMOR_WITHOUT lists the names to switch off, separated by commas (TAVIMOR_WITHOUT=pages-ahead,...).
// Switched off, a mechanism leaves wx's own path.
#include <string_view>

/// Whether the comma-separated list names `name` (spaces around a name are ignored).
bool ListNames(std::string_view list, std::string_view name);

/// Whether TAVIMOR_WITHOUT, read once at the first call, names the mechanism `name`.
bool FrameTrickOff(std::string_view name);
