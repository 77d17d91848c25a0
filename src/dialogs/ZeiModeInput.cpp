/*
 * Turns a tax mode into flags for the amount fields, and checks a typed quantity, showing the
 * message itself on failure.
 */
#include "dialogs/ZeiModeInput.h"

#include "platform/MoneyArithmetic.h"
#include "platform/Seams.h"

ZeiModeInput ZeiModeInputOf(int zeiMode) {
  switch (zeiMode) {
    case 1: return {true, false, true};
    case 2: return {false, true, false};
    default: return {false, true, true};
  }
}

bool CheckTwoDecimals(double value, const char* message) {
  if (money::HasAtMostTwoDecimals(value)) return true;
  platform::MessageBox(message);
  return false;
}
