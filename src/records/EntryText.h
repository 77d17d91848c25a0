#pragma once
// One text of an entry in the room of a pointer. An entry holds dozens of texts that are nearly always
// empty or short (a refuelling's engine-oil block, a drive's shop block), and a book holds thousands of
// entries: as strings of 32 bytes each they made most of an entry's size and of the memory an open
// writes. Here an empty text is a null pointer, a text of up to six bytes sits in the pointer's own room
// (a two-letter Japanese title is six), and a longer one is a block on the heap that copies share (a
// book repeats its shops, categories and brands in entry after entry). A text never changes in place:
// assigning gives it another block, so a shared block is never written.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class EntryText {
 public:
  static constexpr std::size_t kInlineMax = sizeof(std::uintptr_t) - 2;  // and its terminating zero

  EntryText() noexcept = default;
  EntryText(std::string_view text) { Assign(text); }  // NOLINT: a text converts to it as to a string
  EntryText(const std::string& text) : EntryText(std::string_view(text)) {}  // NOLINT
  EntryText(const char* text) : EntryText(ViewOf(text)) {}                   // NOLINT
  EntryText(const EntryText& o) noexcept : m_bits(o.m_bits) { Share(); }
  EntryText(EntryText&& o) noexcept : m_bits(o.m_bits) { o.m_bits = 0; }
  ~EntryText() { Release(); }

  EntryText& operator=(const EntryText& o) noexcept {
    if (m_bits != o.m_bits) {
      Release();
      m_bits = o.m_bits;
      Share();
    }
    return *this;
  }
  EntryText& operator=(EntryText&& o) noexcept {
    if (this != &o) {
      Release();
      m_bits = o.m_bits;
      o.m_bits = 0;
    }
    return *this;
  }
  EntryText& operator=(std::string_view text) {
    EntryText t(text);  // first: the text may be this one's own
    return *this = std::move(t);
  }
  EntryText& operator=(const std::string& text) { return *this = std::string_view(text); }
  EntryText& operator=(const char* text) { return *this = ViewOf(text); }

  operator std::string() const {
    return std::string(view());
  }  // NOLINT: read as a string wherever one is asked
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  std::string_view view() const noexcept {
    if (m_bits == 0) return {};
    if (IsInline()) return {InlineChars(), InlineSize()};
    const Block* block = reinterpret_cast<const Block*>(m_bits);
    return {BlockChars(block), block->size};
  }
  /// The text with a terminating zero, as a string's.
  const char* c_str() const noexcept {
    if (m_bits == 0) return "";
    return IsInline() ? InlineChars() : BlockChars(reinterpret_cast<const Block*>(m_bits));
  }
  const char* data() const noexcept { return c_str(); }
  std::size_t size() const noexcept { return view().size(); }
  std::size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return m_bits == 0; }
  void clear() noexcept {
    Release();
    m_bits = 0;
  }

  friend bool operator==(const EntryText& a, const EntryText& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const EntryText& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const EntryText& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const EntryText& a, const char* b) noexcept { return a.view() == ViewOf(b); }
  friend auto operator<=>(const EntryText& a, const EntryText& b) noexcept { return a.view() <=> b.view(); }
  friend std::string operator+(const EntryText& a, std::string_view b) { return Join(a.view(), b); }
  friend std::string operator+(const EntryText& a, const std::string& b) { return Join(a.view(), b); }
  friend std::string operator+(const EntryText& a, const char* b) { return Join(a.view(), ViewOf(b)); }
  friend std::string operator+(std::string_view a, const EntryText& b) { return Join(a, b.view()); }
  friend std::string operator+(const std::string& a, const EntryText& b) { return Join(a, b.view()); }
  friend std::string operator+(const char* a, const EntryText& b) { return Join(ViewOf(a), b.view()); }
  friend std::string operator+(const EntryText& a, const EntryText& b) { return Join(a.view(), b.view()); }
  friend std::string& operator+=(std::string& a, const EntryText& b) { return a.append(b.view()); }

 private:
  // The low bit of the first byte tells an inline text (1) from a heap block's address (0, as every block
  // is aligned); in an inline text the rest of that byte is its length and the other seven its bytes.
  static_assert(std::endian::native == std::endian::little, "the inline mark sits in the address's low byte");

  // A heap text: how many texts share it, its length, then its bytes and a terminating zero. The
  // program keeps its documents on one thread, so the count needs no atomic operations.
  struct Block {
    std::uint32_t refs;
    std::uint32_t size;
  };
  static const char* BlockChars(const Block* block) noexcept {
    return reinterpret_cast<const char*>(block + 1);
  }

  bool IsInline() const noexcept { return (m_bits & 1u) != 0; }
  std::size_t InlineSize() const noexcept { return (m_bits & 0xFFu) >> 1; }
  const char* InlineChars() const noexcept { return reinterpret_cast<const char*>(&m_bits) + 1; }
  void Share() noexcept {
    if (m_bits != 0 && !IsInline()) ++reinterpret_cast<Block*>(m_bits)->refs;
  }

  // A null C string counts as an empty text, as an unset one does everywhere else in the record book.
  static std::string_view ViewOf(const char* text) noexcept {
    return text ? std::string_view(text) : std::string_view();
  }
  static std::string Join(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
  }

  void Assign(std::string_view text);  // on an empty one
  // Inline: an entry's texts are mostly empty, and a closing book lets go of hundreds of thousands.
  void Release() noexcept {
    if (m_bits != 0 && !IsInline()) ReleaseBlock();
  }
  void ReleaseBlock() noexcept;

  std::uintptr_t m_bits = 0;
};

static_assert(sizeof(EntryText) == sizeof(void*));

class CArchive;
/// Archived as any string is: code page 932 bytes behind their length.
CArchive& operator<<(CArchive& ar, const EntryText& text);
/// Texts repeated within one archive come to share one block.
CArchive& operator>>(CArchive& ar, EntryText& text);
