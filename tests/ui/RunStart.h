#pragma once
// What a scenario does at the very start of the next program run, before its steps.
#include <functional>

namespace ui {

/// Run once, by the next RunProgram, on the steps' thread as soon as the program's start is done (its main
/// window shown with the books asked for), before its main loop's first pass and ahead of the steps.
std::function<void()>& AtStartOfNextRun();

}  // namespace ui
