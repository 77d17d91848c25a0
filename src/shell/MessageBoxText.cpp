#include "shell/MessageBoxText.h"

#include <vector>

namespace {

struct Char {
  char32_t c;
  std::size_t begin, end;  // its bytes in the line
};

std::vector<Char> Decode(std::string_view line) {
  std::vector<Char> chars;
  for (std::size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n && i + k < line.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
    chars.push_back({c, i, std::min(i + n, line.size())});
    i += n;
  }
  return chars;
}

bool IsLatinWord(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Marks that may not begin a line: closing punctuation, the long-vowel mark and small kana.
bool MayNotBeginLine(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"。、，．・：；！？）」』】〕ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ"
      U"｡､｣ｰｧｨｩｪｫｯｬｭｮ.,:;!?)]}%";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Marks that may not end a line: opening brackets.
bool MayNotEndLine(char32_t c) {
  static constexpr std::u32string_view kMarks = U"（「『【〔｢([{";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Where a reader pauses anyway: after a full stop, a comma, a closing bracket or a space.
bool IsPause(char32_t c) {
  static constexpr std::u32string_view kMarks = U"。、！？」』）｡､｣ ";
  return kMarks.find(c) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (MayNotBeginLine(after) || MayNotEndLine(before)) return false;
  return !(IsLatinWord(before) && IsLatinWord(after)) &&
         !(before < 0x80 && after < 0x80 && before != U' ' && after != U' ');
}

// A last line of a character or two reads badly ("…くださ" / "い"). The rest of the line from a break
// before `at` still fits one line: break at the last pause there, else where the last line gets a
// quarter of the width; else keep `at`.
std::size_t EarlierBreakForLastLine(const std::vector<Char>& chars, const std::vector<int>& rest,
                                    std::size_t start, std::size_t at, int nMaxColumns) {
  std::size_t pauseAt = 0, fairAt = 0;
  for (std::size_t k = start + 1; k < at; ++k) {
    if (rest[k] > nMaxColumns || !MayBreakBetween(chars[k - 1].c, chars[k].c)) continue;
    if (IsPause(chars[k - 1].c) || chars[k].c == U' ') pauseAt = k;
    if (rest[k] * 4 >= nMaxColumns) fairAt = k;
  }
  return pauseAt != 0 ? pauseAt : fairAt != 0 ? fairAt : at;
}

void WrapLine(std::string_view line, int nMaxColumns, std::string& out) {
  const std::vector<Char> chars = Decode(line);
  // rest[k]: the columns from character k to the end of the line.
  std::vector<int> rest(chars.size() + 1, 0);
  for (std::size_t k = chars.size(); k-- > 0;) rest[k] = rest[k + 1] + MessageColumnWidth(chars[k].c);
  std::size_t start = 0;
  int width = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    width += MessageColumnWidth(chars[i].c);
    if (width <= nMaxColumns || i == start) continue;
    // Break before some character in (start, i]: after the last pause (a sentence or clause ends) unless
    // that leaves a stub, else at the last place allowed at all, else (one unbroken run) right here.
    std::size_t at = 0, pauseAt = 0;
    int before = 0;
    for (std::size_t k = start + 1; k <= i; ++k) {
      before += MessageColumnWidth(chars[k - 1].c);
      if (!MayBreakBetween(chars[k - 1].c, chars[k].c)) continue;
      at = k;
      if ((IsPause(chars[k - 1].c) || chars[k].c == U' ') && before * 4 >= nMaxColumns) pauseAt = k;
    }
    if (pauseAt != 0) at = pauseAt;
    if (at == 0) at = i;
    if (rest[at] * 4 < nMaxColumns) at = EarlierBreakForLastLine(chars, rest, start, at, nMaxColumns);
    std::size_t lineEnd = at;
    while (lineEnd > start && chars[lineEnd - 1].c == U' ') --lineEnd;
    // A piece of nothing but blanks is dropped with the blanks that end every other piece.
    if (lineEnd > start) {
      out.append(line.substr(chars[start].begin, chars[lineEnd - 1].end - chars[start].begin));
      out += '\n';
    }
    start = at;
    while (start < chars.size() && chars[start].c == U' ') ++start;
    width = 0;
    if (start > i) {  // the blanks ran past this character: go on from the first one after them
      i = start - 1;
      continue;
    }
    for (std::size_t k = start; k <= i; ++k) width += MessageColumnWidth(chars[k].c);
  }
  if (start < chars.size()) out.append(line.substr(chars[start].begin));
}

}  // namespace

int MessageColumnWidth(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2; }

std::string WrapMessageText(std::string_view text, int nMaxColumns) {
  std::string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', from);
    WrapLine(text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from),
             nMaxColumns, out);
    if (nl == std::string_view::npos) return out;
    out += '\n';
    from = nl + 1;
  }
}
