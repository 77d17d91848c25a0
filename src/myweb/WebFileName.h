#pragma once
// The rules for names that become home-page files or parts of their links.
#include <string>
#include <string_view>

/// The longest file name the file systems take, in bytes.
constexpr std::size_t kMaxWebFileNameBytes = 255;

/// True when the name may be a page or group file name (given without ".html"): well-formed UTF-8
/// without control characters (NUL included), none of . # % & * | \ : " < > ? / or a half-width blank,
/// not a device name (nul, NUL, com1 ... as a whole, all lower or all upper case), and short enough that
/// the name with ".html" fits in kMaxWebFileNameBytes. The empty name passes; callers refuse it first.
bool CheckWebFileName(std::string_view name);

/// The top-page rule: CheckWebFileName without the point (the top page carries its extension, so the
/// name alone must fit).
bool CheckTopPageFileName(std::string_view name);

/// The home-page car name: CheckWebFileName, and short enough for the site map's file name
/// "indexmap-" + name + ".html".
bool CheckWebCarName(std::string_view name);

/// A refused name as a message shows it: bytes that are not UTF-8 read as code page 932, and each
/// control character as U+FFFD, so the message neither breaks nor hides what was wrong.
std::string WebFileNameForMessage(std::string_view name);

/// A file name as it goes into href or src: "%", "#" and "?" percent-encoded, so the link finds the file.
std::string EncodeWebFileName(std::string_view name);
