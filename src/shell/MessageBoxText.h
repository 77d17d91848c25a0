#pragma once
// How a message box lays out its text: the message's own line breaks stay, and a line too long for the
// box is broken where Japanese is read in pieces (after 。、and the like, between words), never inside
// a run of Latin letters or digits and never before a mark that may not begin a line.
#include <string>
#include <string_view>

/// The widest line of a message box, in half-width columns (32 full-width characters).
inline constexpr int kMessageBoxColumns = 64;

/// Width of one character in half-width columns: 1 for ASCII and half-width kana, 2 otherwise.
int MessageColumnWidth(char32_t c);

/// The text with a line break added wherever a line would run past nMaxColumns.
std::string WrapMessageText(std::string_view text, int nMaxColumns = kMessageBoxColumns);
