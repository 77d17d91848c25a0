#include "platform/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "platform/Seams.h"

namespace cp932 {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

/// How many bytes from the start are ASCII, eight at a time: most texts are, or begin so.
std::size_t AsciiPrefixLength(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080ULL) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

/// Length of the well-formed UTF-8 character at pos, or 0 when the byte there does not start one
/// (overlong forms, surrogates, values above U+10FFFF and cut sequences are not well formed).
std::size_t Utf8CharLength(std::string_view s, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = at(pos);
  const std::size_t left = s.size() - pos;
  const auto cont = [&](std::size_t i) { return (at(pos + i) & 0xC0) == 0x80; };
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return left >= 2 && cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3 || !cont(1) || !cont(2)) return 0;
    const unsigned char c1 = at(pos + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || !cont(1) || !cont(2) || !cont(3)) return 0;
    const unsigned char c1 = at(pos + 1);
    if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

/// One input unit: a well-formed character, or a single byte that is not one.
std::size_t Utf8UnitLength(std::string_view s, std::size_t pos) {
  const std::size_t n = Utf8CharLength(s, pos);
  return n == 0 ? 1 : n;
}

/// Writes the UTF-8 form of a character at p (at most four bytes); returns the end.
char* PutUtf8(char* p, std::uint32_t cp) {
  if (cp >= 0x10000) {
    *p++ = static_cast<char>(0xF0 | (cp >> 18));
    *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x80) {
    *p++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *p++ = static_cast<char>(0xC0 | (cp >> 6));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *p++ = static_cast<char>(0xE0 | (cp >> 12));
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return p;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  char bytes[4];
  out.append(bytes, PutUtf8(bytes, cp));
}

class Descriptor {
 public:
  Descriptor(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
    if (m_cd == reinterpret_cast<iconv_t>(-1)) {
      platform::FatalError(std::string("The text converter from ") + from + " to " + to +
                           " is not available (glibc iconv).");
    }
  }
  ~Descriptor() { iconv_close(m_cd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  iconv_t get() const { return m_cd; }

 private:
  iconv_t m_cd;
};

// One pair for the process, opened at the first lookup and never closed: texts are still converted
// while the process exits (a document writing its totals from a static destructor), after every
// thread_local is gone. iconv descriptors keep state, so a lookup holds the mutex while it uses them.
struct Descriptors {
  Descriptor toCp932{"CP932", "UTF-8"};
  Descriptor toUtf8{"UTF-8", "CP932"};
};

std::mutex& LookupMutex() {
  static std::mutex* const mutex = new std::mutex;
  return *mutex;
}

Descriptors& SharedDescriptors() {
  static Descriptors* const descriptors = new Descriptors;
  return *descriptors;
}

/// Converts as much of the input as iconv accepts, appending to out. Returns the bytes consumed;
/// error is 0 when everything was converted, else iconv's errno at the stop.
std::size_t ConvertRun(iconv_t cd, std::string_view in, std::string& out, int& error) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  for (;;) {
    const std::size_t old = out.size();
    const std::size_t room = inLeft * 3 + 16;  // a code page 932 byte never needs more than 3 UTF-8 bytes
    out.resize(old + room);
    char* outPtr = out.data() + old;
    std::size_t outLeft = room;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const int saved = errno;
    out.resize(old + room - outLeft);
    if (result != static_cast<std::size_t>(-1)) {
      error = 0;
      break;
    }
    if (saved != E2BIG) {
      error = saved;
      break;
    }
  }
  return in.size() - inLeft;
}

/// Reads one character code of code page 932 bytes the way the C runtime's multibyte compare does:
/// a lead byte with its trail as one code (lead << 8 | trail), any other byte as itself.
unsigned NextCode(std::string_view s, std::size_t& pos, bool foldCase) {
  const auto c = static_cast<unsigned char>(s[pos++]);
  if (IsLeadByte(c) && pos < s.size()) {
    return (static_cast<unsigned>(c) << 8) | static_cast<unsigned char>(s[pos++]);
  }
  if (foldCase && c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  return c;
}

int CompareBytes(std::string_view a, std::string_view b, bool foldCase) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned ca = NextCode(a, i, foldCase);
    const unsigned cb = NextCode(b, j, foldCase);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// Each character is converted by iconv once and remembered: the files hold the same few thousand
// characters over and over, and a table lookup is far cheaper than a call into iconv.
constexpr std::uint16_t kUnmappable = 0;        // no code page 932 code (U+0000 never gets here)
constexpr std::uint16_t kNotLookedUp = 0xFFFF;  // 0xFF is no lead byte, so no code is 0xFFFF
constexpr std::uint32_t kNoCodePoint = 0xFFFFFFFF;
constexpr std::uint32_t kCodePointNotLookedUp = 0xFFFFFFFE;

std::uint32_t DecodeUtf8(std::string_view ch) {
  const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(ch[k])); };
  switch (ch.size()) {
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  }
}

/// Asks iconv for the code page 932 code of one character of the basic plane.
std::uint16_t LookUpCode(std::uint32_t cp) {
  std::string utf8;
  AppendUtf8(utf8, cp);
  std::string out;
  int error = 0;
  {
    const std::lock_guard<std::mutex> lock(LookupMutex());
    ConvertRun(SharedDescriptors().toCp932.get(), utf8, out, error);
  }
  if (error != 0 || out.empty() || out.size() > 2) return kUnmappable;
  const auto first = static_cast<unsigned char>(out[0]);
  return out.size() == 1 ? first
                         : static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(out[1]));
}

/// A table of 0x10000 entries for the life of the process (never freed, for the same reason as the
/// descriptors), every entry set to fill.
template <typename T>
T* ProcessTable(T fill) {
  T* table = new T[0x10000];
  std::fill_n(table, 0x10000, fill);
  return table;
}

// The tables are filled as characters are met, by any thread. Two threads meeting the same new
// character both store the same value, so each entry is read and written as a relaxed atomic.
template <typename T>
T LoadEntry(T& entry) {
  return std::atomic_ref<T>(entry).load(std::memory_order_relaxed);
}

template <typename T>
void StoreEntry(T& entry, T value) {
  std::atomic_ref<T>(entry).store(value, std::memory_order_relaxed);
}

/// The table of codes by character of the basic plane. Callers take it once per text rather than
/// passing the initialisation guard for every character.
std::uint16_t* CodeTable() {
  static std::uint16_t* const table = ProcessTable<std::uint16_t>(kNotLookedUp);
  return table;
}

/// The code page 932 code of a character outside ASCII: one byte, or lead << 8 | trail.
std::uint16_t CodeOf(std::uint16_t* table, std::uint32_t cp) {
  if (cp > 0xFFFF) return kUnmappable;  // code page 932 holds nothing beyond the basic plane
  std::uint16_t& entry = table[cp];
  std::uint16_t code = LoadEntry(entry);
  if (code == kNotLookedUp) [[unlikely]] {
    code = LookUpCode(cp);
    StoreEntry(entry, code);
  }
  return code;
}

/// The character of a code page 932 code (a byte from 0x80, or lead << 8 | next byte).
std::uint32_t CodePointOf(unsigned code) {
  static std::uint32_t* const table = ProcessTable<std::uint32_t>(kCodePointNotLookedUp);
  std::uint32_t& entry = table[code];
  std::uint32_t cp = LoadEntry(entry);
  if (cp != kCodePointNotLookedUp) return cp;
  std::string bytes;
  if (code > 0xFF) bytes += static_cast<char>(code >> 8);
  bytes += static_cast<char>(code & 0xFF);
  std::string out;
  int error = 0;
  {
    const std::lock_guard<std::mutex> lock(LookupMutex());
    ConvertRun(SharedDescriptors().toUtf8.get(), bytes, out, error);
  }
  const std::size_t n = out.empty() ? 0 : Utf8CharLength(out, 0);
  if (error != 0 || n == 0 || n != out.size()) {
    cp = kNoCodePoint;
  } else {
    cp = n == 1 ? static_cast<unsigned char>(out[0]) : DecodeUtf8(out);
  }
  StoreEntry(entry, cp);
  return cp;
}

}  // namespace

bool IsAscii(std::string_view text) { return AsciiPrefixLength(text) == text.size(); }

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  FromUtf8(utf8, out);
  return out;
}

void FromUtf8(std::string_view utf8, std::string& out) {
  out.resize(utf8.size());
  out.resize(FromUtf8(utf8, out.data()));
}

std::size_t FromUtf8(std::string_view utf8, char* out) {
  const std::size_t ascii = AsciiPrefixLength(utf8);
  if (ascii != 0) std::memcpy(out, utf8.data(), ascii);
  if (ascii == utf8.size()) return ascii;
  char* p = out + ascii;
  std::uint16_t* table = CodeTable();
  const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  std::size_t i = ascii;
  while (i < size) {
    const unsigned char c = in[i];
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      ++i;
      continue;
    }
    std::uint32_t cp = 0;
    std::size_t n = 0;
    // Japanese text is three-byte characters of the basic plane: decoded here without the general
    // checks (the range test below refuses the overlong forms and the surrogates as they do).
    if ((c & 0xF0) == 0xE0 && i + 2 < size && (in[i + 1] & 0xC0) == 0x80 && (in[i + 2] & 0xC0) == 0x80) {
      cp = (c & 0x0Fu) << 12 | (in[i + 1] & 0x3Fu) << 6 | (in[i + 2] & 0x3Fu);
      if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) n = 3;
    }
    if (n == 0) {
      n = Utf8CharLength(utf8, i);
      if (n == 0) {  // a byte that is not UTF-8
        *p++ = '?';
        ++i;
        continue;
      }
      cp = DecodeUtf8(utf8.substr(i, n));
    }
    const std::uint16_t code = CodeOf(table, cp);
    if (code == kUnmappable) {
      *p++ = '?';
    } else if (code > 0xFF) {
      *p++ = static_cast<char>(code >> 8);
      *p++ = static_cast<char>(code & 0xFF);
    } else {
      *p++ = static_cast<char>(code);
    }
    i += n;
  }
  return static_cast<std::size_t>(p - out);
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  ToUtf8(bytes, out);
  return out;
}

void ToUtf8(std::string_view bytes, std::string& out) {
  out.clear();
  if (IsAscii(bytes)) {
    out.assign(bytes);
    return;
  }
  // A code page byte never becomes more than four UTF-8 bytes (U+FFFD takes three).
  out.resize(bytes.size() * 4);
  char* p = out.data();
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      ++i;
      continue;
    }
    const bool lead = IsLeadByte(c) && i + 1 < bytes.size();
    const unsigned code =
        lead ? (static_cast<unsigned>(c) << 8 | static_cast<unsigned char>(bytes[i + 1])) : c;
    const std::uint32_t cp = CodePointOf(code);
    if (cp != kNoCodePoint) {
      p = PutUtf8(p, cp);
      i += lead ? 2 : 1;
      continue;
    }
    p = PutUtf8(p, 0xFFFD);
    // An unknown code of a lead and a trail byte is one bad character; otherwise skip the one byte.
    const bool pair = lead && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]));
    i += pair ? 2 : 1;
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = AsciiPrefixLength(text); i < text.size();) {
    const std::size_t n = Utf8CharLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Utf8OrCp932ToUtf8(std::string_view bytes) {
  return IsUtf8(bytes) ? std::string(bytes) : ToUtf8(bytes);
}

std::string Utf16LeToUtf8(std::string_view utf16le) {
  std::string out;
  out.reserve(utf16le.size());
  const std::size_t units = utf16le.size() / 2;
  const auto unit = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[2 * k])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[2 * k + 1])) << 8;
  };
  for (std::size_t k = 0; k < units; ++k) {
    const std::uint32_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
      const std::uint32_t low = unit(k + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) {
      out += kReplacementUtf8;
    } else {
      AppendUtf8(out, u);
    }
  }
  if (utf16le.size() % 2 != 0) out += kReplacementUtf8;
  return out;
}

std::string Representable(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return ToUtf8(FromUtf8(utf8));
}

std::size_t ByteLength(std::string_view utf8) {
  if (IsAscii(utf8)) return utf8.size();
  return FromUtf8(utf8).size();
}

std::string CutToBytes(std::string_view utf8, std::size_t maxBytes) {
  if (IsAscii(utf8)) return std::string(utf8.substr(0, maxBytes));
  const std::string bytes = FromUtf8(utf8);
  if (bytes.size() <= maxBytes) return std::string(utf8);
  // Every input unit became exactly one code page 932 character, so count the characters that fit
  // and take as many units of the UTF-8 text.
  std::size_t pos = 0;
  std::size_t characters = 0;
  for (;;) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(bytes[pos])) && pos + 1 < bytes.size();
    const std::size_t width = pair ? 2 : 1;
    if (pos + width > maxBytes) break;
    pos += width;
    ++characters;
  }
  std::size_t offset = 0;
  for (std::size_t k = 0; k < characters; ++k) offset += Utf8UnitLength(utf8, offset);
  return std::string(utf8.substr(0, offset));
}

int Compare(std::string_view utf8a, std::string_view utf8b) {
  if (IsAscii(utf8a) && IsAscii(utf8b)) return CompareBytes(utf8a, utf8b, false);
  return CompareBytes(FromUtf8(utf8a), FromUtf8(utf8b), false);
}

int CompareNoCase(std::string_view utf8a, std::string_view utf8b) {
  if (IsAscii(utf8a) && IsAscii(utf8b)) return CompareBytes(utf8a, utf8b, true);
  return CompareBytes(FromUtf8(utf8a), FromUtf8(utf8b), true);
}

std::string SortKeyNoCase(std::string_view utf8) {
  const std::string bytes = IsAscii(utf8) ? std::string(utf8) : FromUtf8(utf8);
  std::string key;
  key.reserve(bytes.size() * 2);
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned code = NextCode(bytes, i, true);
    key.push_back(static_cast<char>(code >> 8));
    key.push_back(static_cast<char>(code & 0xFF));
  }
  return key;
}

}  // namespace cp932
