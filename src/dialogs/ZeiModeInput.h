#pragma once
// What a tax mode makes of the amount fields of a money line, a fuel or an additive, and the
// two-decimal rule of typed quantities.
#include <string>

/// Which amount fields a ZeiMode lets the user type into and whether its tax fields are shown.
struct ZeiModeInput {
  bool totalEditable = false;  ///< the total is typed (mode 1)
  bool tankaEditable = true;   ///< the unit price is typed (modes 0 and 2)
  bool taxShown = true;        ///< the tax rate, the tax and their labels (modes 0 and 1)
};

/// Mode 0: unit price typed, tax shown; mode 1: total typed, tax shown; mode 2: unit price typed, no
/// tax. Any other mode is taken as mode 0.
ZeiModeInput ZeiModeInputOf(int zeiMode);

/// The quantity with exactly two decimals read back equals the quantity; otherwise the message (the
/// field's own text) is shown and false returned.
bool CheckTwoDecimals(double value, const char* message);
