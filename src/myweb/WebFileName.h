#pragma once
// The rules for names that become home-page files or parts of their links.
#include <string>
#include <string_view>

/// True when the name may be a page or group file name (given without ".html"): none of
/// . # % & * | \ : " < > ? / or a half-width blank, and not a device name (nul, NUL, com1 ... as a whole,
/// all lower or all upper case). The empty name passes; callers refuse it first.
bool CheckWebFileName(std::string_view name);

/// The top-page rule: CheckWebFileName without the point (the top page carries its extension).
bool CheckTopPageFileName(std::string_view name);

/// A file name as it goes into href or src: "%", "#" and "?" percent-encoded, so the link finds the file.
std::string EncodeWebFileName(std::string_view name);
