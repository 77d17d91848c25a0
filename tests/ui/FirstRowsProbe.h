#pragma once
// The program's start as bench/first_rows.sh measures it: from a mark the caller takes just before it
// starts this process with a book, until the list window has drawn the book's rows.

namespace ui {

/// Runs the program on the book and prints "first-rows-ms <ms> start-up-ms <ms> cpu-ms <ms>" (the second:
/// until the start-up had opened the book, before the first paint; the third: processor time used).
int RunFirstRowsProbe(int argc, char** argv);

}  // namespace ui
