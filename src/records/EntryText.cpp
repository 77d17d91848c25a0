#include "records/EntryText.h"

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/Archive.h"

void EntryText::Assign(std::string_view text) {
  if (text.empty()) {
    m_bits = 0;
  } else if (text.size() <= kInlineMax) {
    m_bits = 0;  // the bytes after the text stay zero, so the text ends in one
    auto* bytes = reinterpret_cast<unsigned char*>(&m_bits);
    bytes[0] = static_cast<unsigned char>(text.size() << 1 | 1u);
    std::memcpy(bytes + 1, text.data(), text.size());
  } else {
    // Entries' texts come from a file whose size is checked: one beyond 4 GB is no one's.
    if (text.size() >= UINT32_MAX - sizeof(Block)) throw std::length_error("entry text");
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + text.size() + 1));
    if (!block) throw std::bad_alloc();
    block->refs = 1;
    block->size = static_cast<std::uint32_t>(text.size());
    char* chars = reinterpret_cast<char*>(block + 1);
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = '\0';
    m_bits = reinterpret_cast<std::uintptr_t>(block);
  }
}

void EntryText::ReleaseBlock() noexcept {
  auto* block = reinterpret_cast<Block*>(m_bits);
  if (--block->refs == 0) std::free(block);
}

CArchive& operator<<(CArchive& ar, const EntryText& text) { return ar << text.view(); }

namespace {

// The longer texts read from one archive, so that the entries of a book share one block for each text
// they repeat. Open addressing over a power of two of slots; a text whose few slots are taken is simply
// not remembered.
class ReadTexts : public CArchive::ReaderState {
 public:
  static constexpr std::size_t kLongest = 256;  // longer texts are memos, seldom repeated

  EntryText Shared(std::string_view text) {
    if (m_slots.empty()) m_slots.resize(kSlots);
    const std::size_t h = std::hash<std::string_view>()(text);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
      EntryText& slot = m_slots[(h + probe) & (kSlots - 1)];
      if (slot.empty()) return slot = EntryText(text);
      if (slot.view() == text) return slot;
    }
    return EntryText(text);
  }

  // Each text is read here first; it keeps its room from one text to the next. Held by the archive, not
  // by the thread, so that a book read from a static object's destructor at exit has it still.
  std::string m_read;

 private:
  static constexpr std::size_t kSlots = 4096;
  static constexpr std::size_t kProbes = 8;
  std::vector<EntryText> m_slots;
};

}  // namespace

CArchive& operator>>(CArchive& ar, EntryText& text) {
  ReadTexts& memo = ar.ReaderStateOf<ReadTexts>();
  std::string& read = memo.m_read;
  ar >> read;
  if (read.size() <= EntryText::kInlineMax || read.size() > ReadTexts::kLongest)
    text = read;
  else
    text = memo.Shared(read);
  return ar;
}
