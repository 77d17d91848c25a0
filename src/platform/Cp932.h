#pragma once
// The one boundary between in-memory UTF-8 and the code page 932 bytes of every file.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

/// True when every byte is below 0x80: the text is the same in UTF-8 and in code page 932.
bool IsAscii(std::string_view text);

/// UTF-8 to code page 932 bytes; a character the code page cannot hold becomes "?".
std::string FromUtf8(std::string_view utf8);

/// Code page 932 bytes to UTF-8; a byte sequence that is not valid becomes U+FFFD.
std::string ToUtf8(std::string_view bytes);

/// The same two conversions into out (replacing what it held), so a caller converting many texts can
/// keep one buffer.
void FromUtf8(std::string_view utf8, std::string& out);
void ToUtf8(std::string_view bytes, std::string& out);
/// UTF-8 to code page 932 bytes at out, which has room for utf8.size() bytes (no character takes more
/// code page bytes than UTF-8 bytes); returns how many were written.
std::size_t FromUtf8(std::string_view utf8, char* out);

/// True when the text is well-formed UTF-8 (no overlong form, surrogate or cut sequence).
bool IsUtf8(std::string_view text);

/// Bytes that may be UTF-8 or code page 932, as a file name made on another system may be, as UTF-8:
/// well-formed UTF-8 stays as it is, anything else is read as code page 932.
std::string Utf8OrCp932ToUtf8(std::string_view bytes);

/// UTF-16LE code units (as read from an archive's wide string) to UTF-8; bad surrogates become U+FFFD.
std::string Utf16LeToUtf8(std::string_view utf16le);

/// UTF-8 with every character that code page 932 cannot hold replaced by "?" (what will be saved).
std::string Representable(std::string_view utf8);

/// How many code page 932 bytes the text takes.
std::size_t ByteLength(std::string_view utf8);

/// The longest head of the text that fits in maxBytes code page 932 bytes, cut at a character boundary.
std::string CutToBytes(std::string_view utf8, std::size_t maxBytes);

/// Byte order of the two texts in code page 932 (<0, 0, >0), as the record book sorts texts.
int Compare(std::string_view utf8a, std::string_view utf8b);

/// As Compare, but ASCII letters compare without case.
int CompareNoCase(std::string_view utf8a, std::string_view utf8b);

/// A key whose byte order (as unsigned chars) is CompareNoCase's order of the texts: each character
/// code as two bytes. For sorting many texts, each converted once.
std::string SortKeyNoCase(std::string_view utf8);

}  // namespace cp932
