#pragma once
// The tests of a car name that becomes part of an output folder or file name, and of the folder
// strings the browse data is written under.
#include <string_view>

/// True when the name holds none of \ / : , ; * ? " < > | and "." (whole characters only).
bool CheckNoForbiddenChar(std::string_view strName);
/// True when every character is half-width: printable ASCII (a space included) or half-width katakana.
bool CheckHankakuOnly(std::string_view strName);
/// The browse name a run may use: not empty and passing both tests.
bool IsUsableBrowseName(std::string_view strName);
/// A folder string that stays under the folder it is appended to: relative, no ".." piece.
bool IsContainedFolder(std::string_view strFolder);
