#pragma once
// A test of one mechanism of the frames table (docs/graph-window.md) asserts what that mechanism does,
// not what the user sees: in a run that switches it off (TAVIMOR_WITHOUT) it skips, naming the switch.
#include <gtest/gtest.h>

#include "widgets/FrameTricks.h"

#define SKIP_WITHOUT(trick) \
  if (FrameTrickOff(trick)) \
  GTEST_SKIP() << "TAVIMOR_WITHOUT switches " << FrameTrickName(trick) << " off: this test is of it"
