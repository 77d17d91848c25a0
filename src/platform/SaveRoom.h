#pragma once
// Room to write a file into: an archive that starts with memory for about the file's last size does not
// copy and clear its bytes again and again while they grow (in a fresh process each doubling also takes
// its pages one fault at a time).
#include <string>

namespace platform {

/// Memory for writing about as much as the regular file at path holds now; empty when there is none.
std::string RoomForFile(const std::string& path);

}  // namespace platform
