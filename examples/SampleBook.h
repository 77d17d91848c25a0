#pragma once
// The sample record book shipped with the program: one invented car's two years, made through the
// document's own editing paths by a scripted user, the same bytes on every run.
#include <string>

namespace sample {

/// The name the book is saved under while it is made: the car data keeps it as the car's file name.
inline constexpr char kSampleFileName[] = "sample.car";

/// Makes the sample book and writes it to strOutPath. Runs in a private, temporary configuration and
/// data folder with a fixed clock and random sequence, and leaves the caller's folders, current folder
/// and message handler as they were. Returns an empty string, or what went wrong.
std::string WriteSampleBook(const std::string& strOutPath);

}  // namespace sample
