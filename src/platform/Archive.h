#pragma once
// A byte-compatible reader and writer of the Windows framework's archive format: little-endian
// primitives, length-prefixed code page 932 strings, dates, and class-tagged object records that
// share one index map of classes and objects.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DateTime.h"
#include "platform/StoredObjectIndex.h"
#include "platform/Types.h"

/// The one exception for every archive that cannot be read: early end, unknown class, bad schema,
/// impossible count or length. Callers turn it into the user's message.
class ArchiveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CArchive;
class CObject;

namespace platform {
class FileStream;
}

/// Name, schema and factory of a class that archives create by name.
struct ClassInfo {
  const char* name;
  WORD schema;
  std::unique_ptr<CObject> (*create)();
};

/// Base of every record written as an object record.
class CObject {
 public:
  virtual ~CObject() = default;
  virtual const ClassInfo& GetClassInfo() const = 0;
  virtual void Serialize(CArchive& ar) = 0;
};

/// The explicit table of classes that archives may create by name.
class ClassRegistry {
 public:
  /// The process-wide registry that archives use unless given another.
  static ClassRegistry& Global();
  /// Adds a class; adding the same ClassInfo twice is harmless.
  void Add(const ClassInfo& info);
  /// The class registered under this name, or nullptr.
  const ClassInfo* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, const ClassInfo*> m_byName;
};

class CArchive {
 public:
  enum Mode { store, load };

  /// A storing archive that appends to its own buffer (see Bytes()).
  CArchive();
  /// A loading archive over bytes that the caller keeps alive for the archive's life.
  explicit CArchive(std::string_view bytes, const ClassRegistry& registry = ClassRegistry::Global());
  /// A loading archive over an opened file, read piece by piece as the records need it. A read that
  /// fails throws ArchiveException as damaged bytes do; the stream's Result() tells the two apart.
  explicit CArchive(platform::FileStream& stream, const ClassRegistry& registry = ClassRegistry::Global());

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }

  /// What a storing archive has written so far.
  const std::string& Bytes() const {
    m_out.resize(m_written);
    return m_out;
  }
  /// How many bytes a loading archive has left (of a file read piece by piece: as far as it is known).
  std::size_t Remaining() const { return m_inSize - m_inOffset - m_pos; }
  /// A file ends exactly after its last record: bytes left over make a loading archive malformed.
  void ExpectEnd();

  /// What a reader of one kind of value keeps while the archive lives (a memo of the values read so
  /// far); the archive only owns it. Each kind keeps its own: readers of two kinds never reset each other.
  struct ReaderState {
    virtual ~ReaderState() = default;
  };
  template <class S>
  S& ReaderStateOf() {
    static const char kind = 0;
    for (auto& [owner, state] : m_readerStates)
      if (owner == &kind) return static_cast<S&>(*state);
    m_readerStates.emplace_back(&kind, std::make_unique<S>());
    return static_cast<S&>(*m_readerStates.back().second);
  }

  // Primitives, store.
  /// A storing archive writes into this buffer's memory (its bytes written over), which TakeBytes hands
  /// back: a caller that saves again and again keeps one buffer instead of getting fresh pages each time.
  void UseBuffer(std::string&& buffer) {
    m_out = std::move(buffer);
    m_written = 0;
  }
  /// What a storing archive wrote, moved out; the archive is empty afterwards.
  std::string TakeBytes() {
    m_out.resize(m_written);
    m_written = 0;
    return std::move(m_out);
  }

  // Numbers are written inline: every field of every record passes here.
  CArchive& operator<<(BYTE v) { return WriteLittleEndian(static_cast<std::uint8_t>(v)); }
  CArchive& operator<<(WORD v) { return WriteLittleEndian(static_cast<std::uint16_t>(v)); }
  CArchive& operator<<(std::int32_t v) {
    return WriteLittleEndian(static_cast<std::uint32_t>(v));
  }  // int, LONG, BOOL
  CArchive& operator<<(DWORD v) { return WriteLittleEndian(static_cast<std::uint32_t>(v)); }
  CArchive& operator<<(float v) { return WriteLittleEndian(std::bit_cast<std::uint32_t>(v)); }
  CArchive& operator<<(double v) { return WriteLittleEndian(std::bit_cast<std::uint64_t>(v)); }
  CArchive& operator<<(std::string_view utf8);  // archived string in code page 932
  CArchive& operator<<(const std::string& utf8) { return *this << std::string_view(utf8); }
  CArchive& operator<<(const char* utf8) { return *this << std::string_view(utf8); }
  CArchive& operator<<(const COleDateTime& v) {
    return *this << static_cast<std::int32_t>(v.GetStatus()) << v.GetValue();
  }
  /// An archived string whose code page 932 bytes the caller has made (see CodePageBytes).
  void WriteCodePageString(std::string_view cp932);
  /// The code page bytes of a text as operator<< writes them, into out (the text itself when ASCII).
  static std::string_view CodePageBytes(std::string_view utf8, std::string& out);
  CArchive& operator<<(const CRect& v);
  CArchive& operator<<(const CSize& v);
  CArchive& operator<<(const CPoint& v);

  // Primitives, load. Each throws ArchiveException when the bytes run out.
  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(std::int32_t& v);
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(std::string& utf8);  // also reads the UTF-16 form
  CArchive& operator>>(COleDateTime& v);
  CArchive& operator>>(CRect& v);
  CArchive& operator>>(CSize& v);
  CArchive& operator>>(CPoint& v);

  /// Colours are DWORD 0x00BBGGRR.
  void WriteColor(COLORREF c) { *this << static_cast<DWORD>(c); }
  COLORREF ReadColor();

  /// A list count: WORD below 0xFFFF, else WORD 0xFFFF and a DWORD.
  void WriteCount(std::size_t n);
  /// Reads a count and refuses one larger than the bytes left could hold at minElementBytes each.
  std::size_t ReadCount(std::size_t minElementBytes = 2);

  /// Writes a null (nullptr), a back-reference to an object already written, or a new object record.
  void WriteObject(const CObject* obj);
  /// Writes a new object record for obj even when this object was written before (records made one
  /// after another in one reused object); nothing later in the archive can refer back to it.
  void WriteNewObject(const CObject& obj);

  /// The result of reading one object record.
  struct ObjectRef {
    CObject* ptr = nullptr;          // null for a null record
    std::unique_ptr<CObject> owned;  // set only when the record held a new object
  };
  /// Reads one object record. A back-reference gives the earlier object, not owned. After a failure
  /// inside an object record, or malformed data anywhere, the archive refuses every further read (its
  /// map may name objects freed by the failure).
  ObjectRef ReadObject();

  /// Reads a new object record of class T (or derived); null, back-references and other classes are
  /// malformed here since the caller takes ownership.
  template <class T>
  std::unique_ptr<T> ReadOwnedObject() {
    ObjectRef ref = ReadObject();
    if (!ref.owned) Fail("object record is not a new object");
    T* typed = dynamic_cast<T*>(ref.owned.get());
    if (!typed) Fail(std::string("unexpected class ") + ref.owned->GetClassInfo().name);
    ref.owned.release();
    return std::unique_ptr<T>(typed);
  }

  /// Object list: count, then each element as an object record.
  template <class T>
  void WriteObjectList(const std::vector<std::unique_ptr<T>>& list) {
    WriteCount(list.size());
    m_storedObjects.Reserve(m_nextIndex + list.size());  // no regrowth halfway through a long list
    for (const auto& p : list) WriteObject(p.get());
  }
  /// Reads an object list into a fresh vector; on failure nothing is kept (the exception propagates).
  template <class T>
  std::vector<std::unique_ptr<T>> ReadObjectList() {
    std::size_t n = ReadCount(2);
    std::vector<std::unique_ptr<T>> list;
    list.reserve(n);
    try {
      for (std::size_t i = 0; i < n; ++i) list.push_back(ReadOwnedObject<T>());
    } catch (...) {
      m_failed = true;  // the elements read so far are freed with the list
      throw;
    }
    return list;
  }

  /// Reads past an object list that the reader rebuilds anyway: each record is checked as ReadObjectList
  /// checks it, but read into one reused object of its class, with its texts left unconverted. Only for
  /// records whose loading sets every field (nothing appended to what an earlier record left).
  template <class T>
  void SkipObjectList() {
    std::size_t n = ReadCount(2);
    const bool wasSkipping = m_bSkipping;
    m_bSkipping = true;
    try {
      for (std::size_t i = 0; i < n; ++i)
        if (!dynamic_cast<T*>(ReadObject().ptr)) Fail("unexpected class in a skipped list");
    } catch (...) {
      m_bSkipping = wasSkipping;
      throw;
    }
    m_bSkipping = wasSkipping;
  }

  /// Raw bytes (for reserved blocks kept as they are).
  void WriteBytes(std::string_view bytes);
  std::string ReadBytes(std::size_t n);

 private:
  /// Makes sure that the next n bytes (n at most FileStream::kMinBufferBytes) are in m_in.
  void Need(std::size_t n) {
    // The common case in one test, so that it stays inline in every read.
    if (m_mode == load && !m_failed && n <= m_in.size() - m_pos) [[likely]]
      return;
    NeedMore(n);
  }
  void NeedMore(std::size_t n);
  /// Throws what Need found wrong.
  [[noreturn]] void RefuseRead() const;
  /// The next n bytes, taken: a view into m_in, or of a piece longer than the stream's buffer, into
  /// m_longPiece. Valid until the next read.
  std::string_view Take(std::size_t n) {
    if (m_mode == load && !m_failed && n <= m_in.size() - m_pos) [[likely]] {
      const std::string_view bytes(m_in.data() + m_pos, n);
      m_pos += n;
      return bytes;
    }
    return TakeMore(n);
  }
  std::string_view TakeMore(std::size_t n);
  /// The stream's bytes from the current position on, at least n of them where the file has them.
  void Refill(std::size_t n);
  /// Whether n bytes are left; a file read piece by piece is looked at again before it is found short.
  bool HasBytesLeft(std::size_t n);
  /// Inline, so that each field's fixed size makes its copy a plain load: every field passes here.
  [[gnu::always_inline]] void ReadRaw(void* dst, std::size_t n) {
    Need(n);
    if (n) std::memcpy(dst, m_in.data() + m_pos, n);
    m_pos += n;
  }
  /// The bytes of an unsigned number, least significant first, so the files are the same on any host.
  template <class U>
  CArchive& WriteLittleEndian(U v) {
    unsigned char b[sizeof(U)];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(b, &v, sizeof v);
    } else {
      for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
    }
    WriteRaw(b, sizeof b);
    return *this;
  }
  void WriteRaw(const void* src, std::size_t n) {
    // Inline, and a plain copy into room made beforehand: every field of every record passes here.
    if (m_mode != store) [[unlikely]]
      RefuseWrite();
    if (m_out.size() - m_written < n) [[unlikely]]
      MakeRoom(n);
    std::memcpy(m_out.data() + m_written, src, n);
    m_written += n;
  }
  /// Grows the buffer so that n more bytes fit after those written.
  void MakeRoom(std::size_t n);
  [[noreturn]] static void RefuseWrite();
  /// Marks a loading archive as failed and throws ArchiveException.
  [[noreturn]] void Fail(const std::string& why);
  void WriteStringLength(std::size_t n);
  std::size_t ReadStringLength(bool& wide);
  /// Code page bytes of the archive to UTF-8, each distinct short text converted once.
  void ConvertText(std::string_view bytes, std::string& utf8);
  /// Keeps a converted text for its next time.
  void RememberText(std::uint32_t hash, std::string_view bytes, std::string_view utf8);
  std::uint32_t TakeIndex();
  /// The class tag or new class record of obj, then obj itself (remembered for back-references).
  void WriteObjectRecord(const CObject& obj, bool bRemember);
  ObjectRef ReadObjectRecord();

  Mode m_mode;
  // The bytes written are the first m_written of m_out; the rest is room (or an earlier save's bytes
  // about to be written over), trimmed off when the bytes are asked for.
  mutable std::string m_out;
  std::size_t m_written = 0;
  std::string m_scratch;  ///< the code page bytes of the string being written
  // The input's bytes in hand: all of them, or of a stream the piece from file offset m_inOffset on.
  std::string_view m_in;
  std::size_t m_pos = 0;  ///< within m_in
  std::size_t m_inOffset = 0;
  std::size_t m_inSize = 0;  ///< the input's size (as far as the stream knows it)
  platform::FileStream* m_stream = nullptr;
  std::string m_longPiece;
  bool m_failed = false;
  const ClassRegistry* m_registry = nullptr;
  // One index counter shared by classes and objects, from 1 (0 is the null object).
  std::uint32_t m_nextIndex = 1;
  StoredObjectIndex<CObject> m_storedObjects;
  std::unordered_map<const ClassInfo*, std::uint32_t> m_storedClasses;
  const ClassInfo* m_pLastClass = nullptr;  ///< of the last object record written, when its class was stored
  std::uint32_t m_nLastClassIndex = 0;
  std::vector<const ClassInfo*> m_loadedClasses;  // by index (objects leave nullptr)
  std::vector<CObject*> m_loadedObjects;          // by index (classes leave nullptr)
  // The UTF-8 of the short non-ASCII texts read so far, by their code page bytes: a record book repeats
  // a few thousand texts (categories, shops, brands, titles) in every entry. An open-addressed table
  // over one run of bytes (each text's code page bytes, then its UTF-8), so that a look-up touches a
  // few pages that stay in the caches, and nothing points into the input (a stream's buffer is
  // written over piece by piece).
  struct ConvertedText {
    std::uint32_t hash;
    std::uint32_t at;      ///< of its code page bytes in m_convertedBytes, its UTF-8 right after
    std::uint16_t nBytes;  ///< 0: a free slot
    std::uint16_t nUtf8Bytes;
  };
  std::vector<ConvertedText> m_convertedSlots;  // a power of two of them, at most half in use
  std::string m_convertedBytes;
  std::size_t m_nConvertedTexts = 0;
  // While a list is skipped: its records go into one object per class, their texts stay unconverted.
  bool m_bSkipping = false;
  std::unordered_map<const ClassInfo*, std::unique_ptr<CObject>> m_skipObjects;
  std::vector<std::pair<const void*, std::unique_ptr<ReaderState>>> m_readerStates;  // by kind
};

/// Declares the class info members of a serialisable record inside its class body.
#define TAV_DECLARE_SERIAL(cls)              \
 public:                                     \
  static const ClassInfo& StaticClassInfo(); \
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }

/// Defines them in the record's source file, with the schema written in files.
#define TAV_IMPLEMENT_SERIAL(cls, schemaValue)                                                         \
  const ClassInfo& cls::StaticClassInfo() {                                                            \
    static const ClassInfo info{#cls, static_cast<WORD>(schemaValue),                                  \
                                []() -> std::unique_ptr<CObject> { return std::make_unique<cls>(); }}; \
    return info;                                                                                       \
  }
